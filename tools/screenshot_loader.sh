#!/usr/bin/env bash
# Takes a picture of the launcher dialog on a virtual display.
# Usage: tools/screenshot_loader.sh [GAME_DIR] [OUTPUT.png]   (defaults: build/game, loader.png)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
game_dir="$(cd "${1:-$top/build/game}" && pwd)"
output="$(realpath -m "${2:-loader.png}")"
source "$top/tests/e2e/lib/xvfb.sh"

work="$(mktemp -d /tmp/zandoriel-screenshot-XXXXXX)"
loader_pid=""
cleanup() {
  [[ -n "$loader_pid" ]] && kill "$loader_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"
# A settings folder of its own, so the picture shows the first-run state and no real file changes.
(cd "$work" && XDG_CONFIG_HOME="$work/config" exec "$game_dir/loader") &
loader_pid=$!
window="$(wait_for_window Lortask)"
[[ -n "$window" ]] || { echo "the dialog did not appear" >&2; exit 1; }
sleep 0.5 # let it finish drawing
import -window "$window" "$output"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$loader_pid" || true
loader_pid=""
echo "$output"
