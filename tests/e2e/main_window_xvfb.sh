#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real X server the game opens its window "Zandoriel" and Escape skips its two logos;
# without its data it shows the "Error" box, which a press of Return closes, and ends with a
# failure status. Until the world's scenes are in the data folder, the hub after the logos
# ends with the clear error that its first scene is missing.
# SCREENSHOT=file.png keeps a picture of the running game.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
begin_display_session main-e2e || fail "no virtual display"
enter_game_folder "$1"

# The error box.
./main 2>stderr.txt &
PROGRAM_PID=$!
box=$(wait_for_window "Error") || fail "no error box appeared"
xdotool key --window "$box" Return 2>/dev/null
wait_for_exit "$PROGRAM_PID"
status=$?
PROGRAM_PID=""
[[ $status -ne 0 && $status -ne 124 ]] || fail "main ended with status $status after an error"
grep -q 'Cannot find the game data' stderr.txt || fail "no error text on stderr"

# The game window.
use_built_data
echo '(fullscreen 0)' > config.cfg
./main 2>stderr.txt &
PROGRAM_PID=$!
wait_for_window "Zandoriel" >/dev/null || fail "no game window appeared: $(cat stderr.txt)"
# SDL may make the window again while it sets up its renderer: look once more when settled.
sleep 1
window=$(wait_for_window "Zandoriel") || fail "the game window went away: $(cat stderr.txt)"
xdotool mousemove --window "$window" 320 240
sleep 1
[[ -n "${SCREENSHOT:-}" ]] && import -window root "$SCREENSHOT"
xdotool windowfocus "$window" 2>/dev/null
if [[ -f data_demo/ascreen/a_start.as ]]; then
    # Escape skips each logo (the hub ignores it) and Ctrl+C ends the game from the hub; keys
    # that come while a screen is still loading are lost, so keep asking until the game ends.
    for _ in $(seq 30); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        xdotool key Escape
        sleep 0.5
        xdotool key ctrl+c
        sleep 0.5
    done
    wait_for_exit "$PROGRAM_PID"
    status=$?
    PROGRAM_PID=""
    [[ $status -eq 0 ]] || fail "main ended with status $status: $(cat stderr.txt)"
else
    xdotool key Escape
    sleep 1
    xdotool key Escape
    box=$(wait_for_window "Error") || fail "no error box for the missing hub scene: $(cat stderr.txt)"
    xdotool key --window "$box" Return 2>/dev/null
    wait_for_exit "$PROGRAM_PID"
    PROGRAM_PID=""
    grep -q 'Cannot open active screen: .*a_start' stderr.txt || fail "the error does not name the hub scene: $(cat stderr.txt)"
fi
echo "ok"
