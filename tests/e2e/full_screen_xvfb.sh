#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen covers the monitor the window is on, with the whole 640x480 picture scaled to its
# height and black bars at the sides, under a bare window manager (twm), under none, and under
# one that follows the desktop standards (openbox); on a screen made of two monitors (Xinerama)
# it covers the one the window was moved to and leaves the other alone. Each case runs on its own
# display and photographs what it sees. Xvfb lays the screens of its Xinerama on top of each
# other, so the two monitors are a nested Xephyr's, side by side. SHOTS=folder keeps the pictures.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
[[ -d "${1:-}" ]] || fail "usage: full_screen_xvfb.sh GAME_DIR"
BUILT_ARG="$(cd "$1" && pwd)"

# A monitor of the 16:9 shape, so that the picture has bars; with two, a 4:3 one on the left.
WIDE="1280x720"
ONE_MONITOR="-screen 0 ${WIDE}x24"
TWO_MONITORS="two"
RIGHT_MONITOR="1280x720+800+0"
NESTED_PID=""

# Xephyr on the Xvfb display, with a monitor of 800x600 and one of 1280x720 right of it.
start_two_monitors() {
  local number_file="$WORK/nested-display"
  Xephyr -displayfd 5 +xinerama -screen 800x600+0+0 -screen "${WIDE}+800+0" -nolisten tcp \
    5>"$number_file" 2>"$WORK/xephyr.log" &
  NESTED_PID=$!
  for _ in $(seq 100); do [[ -s "$number_file" ]] && break; sleep 0.1; done
  [[ -s "$number_file" ]] || fail "Xephyr did not start: $(cat "$WORK/xephyr.log")"
  export DISPLAY=":$(head -n 1 "$number_file")"
}

# The game's window as xwininfo gives it: WIDTHxHEIGHT+X+Y on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { printf "%dx%d+%d+%d\n", w, h, x, y }'
}

# The mean brightness of a part of the screen's picture, WIDTHxHEIGHT+X+Y.
brightness() { convert "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }
at_least() { python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) >= float(sys.argv[2]) else 1)" "$1" "$2"; }

# The picture on a 1280x720 monitor at X: 960x720 in the middle, 160 black pixels either side.
check_letterboxed() {
  local shot="$1" x="$2" name="$3" part value
  for part in "150x720+$((x + 5))+0" "150x720+$((x + 1125))+0"; do
    value=$(brightness "$shot" "$part")
    at_least "$value" 0.002 && fail "$name: the bar $part is not black ($value)"
  done
  # Each edge of the picture shows something: not cropped to a corner, nothing left out.
  for part in "10x700+$((x + 165))+10" "10x700+$((x + 1105))+10" "940x10+$((x + 170))+5" "940x10+$((x + 170))+705"; do
    value=$(brightness "$shot" "$part")
    at_least "$value" 0.05 || fail "$name: the picture's edge $part is black ($value)"
  done
}

# One case: WM (twm, openbox or none), the screens, whether the game starts in a window, where
# to move that window before Alt+Enter, and the geometry full screen must have.
run_case() {
  local name="$1" wm="$2" screens="$3" start="$4" move_to="$5" want="$6" window shot wm_pid=""
  if [[ "$screens" == "$TWO_MONITORS" ]]; then
    XVFB_SCREENS="-screen 0 2200x800x24" begin_display_session "full-screen-$name" || fail "no virtual display"
    start_two_monitors
  else
    XVFB_SCREENS="$screens" begin_display_session "full-screen-$name" || fail "no virtual display"
  fi
  enter_game_folder "$BUILT_ARG"
  use_built_data
  shots="${SHOTS:-$WORK/shots}"
  mkdir -p "$shots"
  case "$wm" in
  twm)
    # Windows go where they ask to be, instead of being placed by hand.
    printf 'UsePPosition "on"\nRandomPlacement\n' >"$WORK/twmrc"
    twm -f "$WORK/twmrc" >"$WORK/wm.log" 2>&1 & wm_pid=$! ;;
  openbox) openbox --sm-disable >"$WORK/wm.log" 2>&1 & wm_pid=$! ;;
  esac
  # Until the window manager has taken the screen, the game would not see it.
  [[ -n "$wm_pid" ]] && sleep 1
  [[ "$start" == window ]] && echo '(fullscreen 0)' >config.cfg
  ./main 2>stderr.txt &
  PROGRAM_PID=$!
  wait_for_window Zandoriel >/dev/null || fail "$name: no game window: $(cat stderr.txt)"
  sleep 1.5
  window=$(wait_for_window Zandoriel) || fail "$name: the game window went away: $(cat stderr.txt)"
  if [[ "$start" == window ]]; then
    [[ "$(geometry "$window")" == 640x480+* ]] || fail "$name: the window is $(geometry "$window"), not 640x480"
    if [[ -n "$move_to" ]]; then
      xdotool windowmove "$window" ${move_to/,/ }
      sleep 1
    fi
    local centre
    centre=$(geometry "$window" | awk -F'[x+]' '{ print $3 + $1 / 2, $4 + $2 / 2 }')
    xdotool mousemove ${centre}
    xdotool windowfocus "$window" 2>/dev/null
    sleep 0.5
    xdotool key alt+Return
    sleep 1.5
  fi
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$name: the game ended: $(cat stderr.txt)"
  window=$(wait_for_window Zandoriel) || fail "$name: no window after full screen"
  [[ "$(geometry "$window")" == "$want" ]] || fail "$name: full screen is $(geometry "$window"), not $want"
  shot="$shots/$name.png"
  import -window root "$shot" || fail "$name: no screenshot"
  check_letterboxed "$shot" "${want#*+}" "$name"
  if [[ "$screens" == "$TWO_MONITORS" ]]; then
    local left
    left=$(brightness "$shot" 800x600+0+0)
    at_least "$left" 0.002 && fail "$name: the game reaches onto the left monitor ($left)"
  fi
  # Alt+Enter again: a window of the picture's size.
  xdotool key alt+Return
  sleep 1.5
  window=$(wait_for_window Zandoriel) || fail "$name: no window after leaving full screen"
  [[ "$(geometry "$window")" == 640x480+* ]] || fail "$name: back in a window it is $(geometry "$window")"
  kill "$PROGRAM_PID" 2>/dev/null
  wait "$PROGRAM_PID" 2>/dev/null
  PROGRAM_PID=""
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null
  if [[ -n "$NESTED_PID" ]]; then
    kill "$NESTED_PID" 2>/dev/null
    wait "$NESTED_PID" 2>/dev/null
    NESTED_PID=""
  fi
  end_display_session
  trap - EXIT
  cd "$here"
  echo "ok: $name"
}

for tool in twm openbox Xephyr; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup.sh installs it)"
done
run_case twm-at-start twm "$ONE_MONITOR" full "" "${WIDE}+0+0"
run_case no-window-manager none "$ONE_MONITOR" window "" "${WIDE}+0+0"
run_case twm-right-monitor twm "$TWO_MONITORS" window "1000,100" "$RIGHT_MONITOR"
run_case openbox-right-monitor openbox "$TWO_MONITORS" window "1000,100" "$RIGHT_MONITOR"
