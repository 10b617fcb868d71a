# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for driving a program's window on a private virtual X display. Source this file.
# start_xvfb picks a free display number itself and exports DISPLAY; stop_xvfb ends it.

XVFB_PID=""
# A scratch folder and the program under test of a session, cleaned up when the script exits.
WORK=""
PROGRAM_PID=""

# XVFB_SCREENS replaces the one screen of 800x600 (for example "+xinerama -screen 0 ... -screen 1 ...").
start_xvfb() {
  local work="$1" number_file="$1/display" waited=0
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/setup.sh installs it)" >&2; return 1; }
  # -displayfd: the server chooses the first free display and writes its number to fd 5.
  # shellcheck disable=SC2086 # the screens are several words
  # -noreset: a server that resets when its last client leaves refuses the next one for a moment,
  # which is when a test starts its next program.
  Xvfb -displayfd 5 ${XVFB_SCREENS:--screen 0 800x600x24} -nolisten tcp -noreset 5>"$number_file" 2>"$work/xvfb.log" &
  XVFB_PID=$!
  while [[ ! -s "$number_file" ]]; do
    (( waited++ < 100 )) || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; return 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$number_file")"
  # The number is written once the server listens; wait until it also answers a client, so that
  # the first program started never finds the display closed.
  waited=0
  until xwininfo -root >/dev/null 2>&1; do
    (( waited++ < 50 )) || { echo "Xvfb on $DISPLAY does not answer:" >&2; cat "$work/xvfb.log" >&2; return 1; }
    sleep 0.1
  done
}

stop_xvfb() {
  [[ -n "$XVFB_PID" ]] || return 0
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

# Prints the id of the window titled exactly $1, waiting up to 20 seconds for it. (xwininfo,
# since xdotool's anchored name search also matches the root window on some servers.)
wait_for_window() {
  local id
  for _ in $(seq 200); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v want="\"$1\":" '$2 == want { print $1; exit }')
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to 20 seconds for process $1 to end and returns its exit status (124 if it did not).
wait_for_exit() {
  local pid="$1" waited=0
  while kill -0 "$pid" 2>/dev/null; do
    (( waited++ < 200 )) || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; return 124; }
    sleep 0.1
  done
  wait "$pid"
}

# Makes the scratch folder $WORK, starts the display, and arranges that on exit the program
# in $PROGRAM_PID and the display are ended and the folder is removed.
begin_display_session() {
  WORK="$(mktemp -d "/tmp/zandoriel-$1-XXXXXX")"
  trap end_display_session EXIT
  start_xvfb "$WORK"
}

end_display_session() {
  [[ -n "$PROGRAM_PID" ]] && kill "$PROGRAM_PID" 2>/dev/null
  PROGRAM_PID=""
  stop_xvfb
  [[ -n "$WORK" ]] && rm -rf "$WORK"
}
