#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the launcher dialog on a virtual display.
# Usage: tools/screenshot_loader.sh [GAME_DIR] [OUTPUT.png]   (defaults: build/game, loader.png)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
game_dir="$(cd "${1:-$top/build/game}" && pwd)"
output="$(realpath -m "${2:-loader.png}")"
source "$top/tests/e2e/lib/xvfb.sh"

begin_display_session screenshot
work="$WORK"
# A settings folder of its own, so the picture shows the first-run state and no real file changes.
(cd "$work" && XDG_CONFIG_HOME="$work/config" exec "$game_dir/loader") &
PROGRAM_PID=$!
window="$(wait_for_window Lortask)"
[[ -n "$window" ]] || { echo "the dialog did not appear" >&2; exit 1; }
sleep 0.5 # let it finish drawing
import -window "$window" "$output"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$PROGRAM_PID" || true
PROGRAM_PID=""
echo "$output"
