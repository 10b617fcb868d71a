#!/usr/bin/env bash
# Without its data folder the game ends with a clear error and a failure status, also where
# there is no display at all.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
WORK="$(mktemp -d /tmp/zandoriel-nodata-XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
enter_game_folder "$1"

SDL_VIDEODRIVER=dummy timeout 20 ./main 2>stderr.txt
status=$?
[[ $status -ne 0 && $status -ne 124 ]] || fail "main ended with status $status"
grep -q 'Error: Cannot find the game data' stderr.txt || fail "no error text on stderr: $(cat stderr.txt)"
echo "ok: status $status, $(cat stderr.txt)"
