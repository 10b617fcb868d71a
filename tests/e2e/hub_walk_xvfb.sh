#!/usr/bin/env bash
# A child's first walk, on the real game under Xvfb with the built data: both logos are
# clicked away, then the house, the home, the book and a workplace (its movie plays on this
# first visit and is clicked away), and back to the book through the workplace's door. Every
# stop is photographed and must not be black. The game then ends as on closing the window.
# SHOTS=folder keeps the pictures.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
source "$here/lib/game_window.sh"
begin_display_session hub-walk || fail "no virtual display"
enter_game_folder "$1"
use_built_data
echo '(fullscreen 0)' > config.cfg
shots="${SHOTS:-$WORK/shots}"
mkdir -p "$shots"

./main 2>stderr.txt &
PROGRAM_PID=$!
wait_for_window "Zandoriel" >/dev/null || fail "no game window appeared: $(cat stderr.txt)"
sleep 1
window=$(wait_for_window "Zandoriel") || fail "the game window went away: $(cat stderr.txt)"
xdotool windowfocus "$window" 2>/dev/null

sleep 1; photograph logo-publisher
click_at 320 240; sleep 1.5; photograph logo-maker
click_at 320 240; sleep 3; photograph a_start
click_area a_start a_home; sleep 3; photograph a_home
click_area a_home a_book; sleep 3; photograph a_book
click_area a_book a_alchemist2; sleep 3; photograph movie-alchemist
click_at 320 240; sleep 4; photograph a_alchemist2
click_area a_alchemist2 a_book; sleep 3; photograph back-in-a_book

kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID"
status=$?
PROGRAM_PID=""
[[ $status -eq 0 ]] || fail "main ended with status $status: $(cat stderr.txt)"
echo "ok: $(ls "$shots" | wc -l) screens photographed in $shots"
