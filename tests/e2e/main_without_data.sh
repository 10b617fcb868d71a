#!/usr/bin/env bash
# Without its data folder the game ends with a clear error and a failure status, also where
# there is no display at all.
set -u
source "$(dirname "$0")/support/common.bash"
make_game_folder "$1"
cd "$GAME"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 ./main 2>stderr.txt
status=$?
[[ $status -ne 0 && $status -ne 124 ]] || fail "main ended with status $status"
grep -q 'Error: Cannot find the game data' stderr.txt || fail "no error text on stderr: $(cat stderr.txt)"
echo "ok: status $status, $(cat stderr.txt)"
