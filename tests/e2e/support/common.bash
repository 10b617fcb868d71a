# Shared by the whole-program tests: a scratch game folder and a private X server.

fail() { echo "FAIL: $*" >&2; exit 1; }

# The sanitizer builds report leaks of system libraries that SDL loads; those are not ours.
export LSAN_OPTIONS="suppressions=$(realpath "$(dirname "${BASH_SOURCE[0]}")")/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0"

# A scratch game folder holding links to the built programs; removed on exit.
make_game_folder() {
  local built
  built=$(realpath "$1")
  GAME=$(mktemp -d /tmp/zandoriel-e2e-XXXXXX)
  for program in main loader; do
    [[ -x "$built/$program" ]] && ln -s "$built/$program" "$GAME/$program"
  done
  export XDG_CONFIG_HOME="$GAME/config"
  trap 'stop_xvfb; rm -rf "$GAME"' EXIT
}

# Small pictures the engine needs at start-up, made with ImageMagick.
make_startup_pictures() {
  local bitmaps="$GAME/data_demo/bitmaps"
  mkdir -p "$bitmaps"
  for name in mouse mouse_go mouse_door; do
    convert -size 16x16 xc:'#00ff00' -fill white -draw 'polygon 0,0 0,14 10,10' "$bitmaps/$name.tga"
  done
  convert -size 32x16 xc:'#ff8800' "$bitmaps/loading.tga"
}

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
  local number
  for number in $(seq 90 140); do
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$number"
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      [[ -e /tmp/.X11-unix/X$number ]] && sleep 0.2 && return 0
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null
  done
  fail "no Xvfb display could be started"
}

stop_xvfb() {
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
  return 0
}

# Waits until a window with the given name shows; prints its id.
wait_for_window() {
  local name="$1" id
  for _ in $(seq 100); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v want="\"$name\":" '$2 == want { print $1; exit }')
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits for a background process to end, at most `seconds`; its status in WAIT_STATUS.
wait_with_timeout() {
  local pid="$1" seconds="$2"
  for _ in $(seq $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"; WAIT_STATUS=$?; return 0
    fi
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  return 1
}
