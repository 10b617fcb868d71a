#!/usr/bin/env bash
# Under a real X server the game opens its window "Zandoriel" and ends on Escape; without its
# data it shows the "Error" box, which a press of Return closes, and ends with a failure status.
set -u
source "$(dirname "$0")/support/common.bash"
make_game_folder "$1"
cd "$GAME"
start_xvfb
export SDL_AUDIODRIVER=dummy

# The error box.
./main 2>stderr.txt &
pid=$!
box=$(wait_for_window "Error") || fail "no error box appeared"
xdotool key --window "$box" Return 2>/dev/null
wait_with_timeout "$pid" 20 || fail "main did not end after the error box was closed"
[[ $WAIT_STATUS -ne 0 ]] || fail "main ended with status 0 after an error"
grep -q 'Cannot find the game data' stderr.txt || fail "no error text on stderr"

# The game window.
make_startup_pictures
echo '(fullscreen 0)' > config.cfg
./main 2>stderr.txt &
pid=$!
wait_for_window "Zandoriel" >/dev/null || fail "no game window appeared: $(cat stderr.txt)"
# SDL may make the window again while it sets up its renderer: look once more when settled.
sleep 1
window=$(wait_for_window "Zandoriel") || fail "the game window went away: $(cat stderr.txt)"
xdotool mousemove --window "$window" 320 240
sleep 1
[[ -n "${SCREENSHOT:-}" ]] && import -window root "$SCREENSHOT"

xdotool windowfocus "$window" 2>/dev/null
xdotool key Escape
wait_with_timeout "$pid" 20 || fail "main did not end on Escape"
[[ $WAIT_STATUS -eq 0 ]] || fail "main ended with status $WAIT_STATUS: $(cat stderr.txt)"
echo "ok"
