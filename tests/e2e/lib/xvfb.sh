# Helpers for driving a program's window on a private virtual X display. Source this file.
# start_xvfb picks a free display number itself and exports DISPLAY; stop_xvfb ends it.

XVFB_PID=""

start_xvfb() {
  local work="$1" number_file="$1/display" waited=0
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/setup.sh installs it)" >&2; return 1; }
  # -displayfd: the server chooses the first free display and writes its number to fd 5.
  Xvfb -displayfd 5 -screen 0 800x600x24 -nolisten tcp 5>"$number_file" 2>"$work/xvfb.log" &
  XVFB_PID=$!
  while [[ ! -s "$number_file" ]]; do
    (( waited++ < 100 )) || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; return 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$number_file")"
}

stop_xvfb() {
  [[ -n "$XVFB_PID" ]] || return 0
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

# Prints the id of the visible window titled exactly $1, waiting up to 20 seconds for it.
wait_for_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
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
