#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A child's first walk, on the real game under Xvfb with the built data: both logos are
# clicked away, then the house, the home, the book and a workplace (its movie plays on this
# first visit and is clicked away), a click on a prop that plays a one-shot animation, back to
# the book through the workplace's door, and the magician's stage with its video. Every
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

# Moves the pointer onto the area of the scene with that parameter (or name), without clicking.
point_area() {
  local scene="$1" target="$2" centre
  centre=$("$BUILT/../tools/scenearea" "${DATA_DIR:-data_demo}/ascreen/$scene.as" "$target") \
    || fail "no area for $target in $scene"
  xdotool mousemove --window "$window" $centre
}

# True when two photographs differ inside a rectangle (WxH+X+Y) of the game's picture.
region_differs() {
  local changed
  convert "$shots/$1.png" -crop "$3" +repage "$WORK/region-a.png" || return 1
  convert "$shots/$2.png" -crop "$3" +repage "$WORK/region-b.png" || return 1
  changed=$(compare -metric AE "$WORK/region-a.png" "$WORK/region-b.png" null: 2>&1) || true
  python3 -c "import sys; sys.exit(0 if float(sys.argv[1].split()[0]) > 0 else 1)" "$changed"
}

sleep 1; photograph logo-publisher
click_at 320 240; sleep 1.5; photograph logo-maker
click_at 320 240; sleep 3; photograph a_start
click_area a_start a_home; sleep 3; photograph a_home
click_area a_home a_book; sleep 3; photograph a_book
click_area a_book a_alchemist2; sleep 3; photograph movie-alchemist
click_at 320 240; sleep 4; photograph a_alchemist2

# A one-shot prop: the pointer rests on the alchemist's flasks, then a click makes them hop.
point_area a_alchemist2 a_alchemist2-flasks; sleep 0.5; photograph flasks-still
xdotool click 1; sleep 0.4; photograph flasks-hopping
region_differs flasks-still flasks-hopping 106x80+146+72 || fail "a click on the flasks moved nothing"
sleep 1.5
click_area a_alchemist2 a_book; sleep 3; photograph back-in-a_book

# A video sprite: the magician's crystal ball swirls between two pictures taken a moment apart.
click_area a_book a_magician2; sleep 3; photograph movie-magician
click_at 320 240; sleep 4; photograph a_magician2
sleep 0.6; photograph a_magician2-later
region_differs a_magician2 a_magician2-later 64x64+218+238 || fail "the crystal ball stood still"

kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID"
status=$?
PROGRAM_PID=""
[[ $status -eq 0 ]] || fail "main ended with status $status: $(cat stderr.txt)"
echo "ok: $(ls "$shots" | wc -l) screens photographed in $shots"
