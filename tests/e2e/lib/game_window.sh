# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Looking at and clicking into the running game's window. Source after game_folder.sh.
# The caller sets `window` (the window id), `shots` (where the pictures go) and PROGRAM_PID
# (the game); scenes are read from $DATA_DIR (default data_demo in the current folder) with
# the build's scenearea tool beside the game folder $BUILT (or $SCENEAREA).

alive() { kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the game ended early: $(cat stderr.txt 2>/dev/null)"; }

# Photographs the game's window and checks it shows a picture, not a black frame.
photograph() {
  local name="$1" brightness
  alive
  import -window "$window" "$shots/$name.png" || fail "no screenshot $name"
  brightness=$(convert "$shots/$name.png" -colorspace Gray -format '%[fx:mean]' info:)
  python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) > 0.05 else 1)" "$brightness" \
    || fail "the $name screen is black (mean $brightness)"
}

click_at() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
}

# Clicks the area of the scene that leads to `target` (by its parameter or name).
click_area() {
  local scene="$1" target="$2" centre
  centre=$("${SCENEAREA:-$BUILT/../tools/scenearea}" "${DATA_DIR:-data_demo}/ascreen/$scene.as" "$target") \
    || fail "no area for $target in $scene"
  click_at $centre
}
