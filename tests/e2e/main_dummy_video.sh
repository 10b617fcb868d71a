#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On SDL's dummy video driver (no display at all) the game starts and runs; SIGTERM ends it
# like closing the window. Without its data folder it ends with a clear error on stderr and a
# failure status. Under a file-size limit of nothing at all ("ulimit -f 0", a disk that takes no
# byte) it starts all the same, on the default settings.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
WORK="$(mktemp -d /tmp/zandoriel-dummy-XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
enter_game_folder "$1"
export SDL_VIDEODRIVER=dummy

timeout 20 ./main 2>stderr.txt
status=$?
[[ $status -ne 0 && $status -ne 124 ]] || fail "main without data ended with status $status"
grep -q 'Error: Cannot find the game data' stderr.txt || fail "no error text on stderr: $(cat stderr.txt)"

# The game started in the background as process $1 must still run 3 s later and end with
# status 0 on SIGTERM. $2 says how it was started, for the failure messages.
runs_until_sigterm() {
  local pid="$1" how="$2" status
  sleep 3
  kill -0 "$pid" 2>/dev/null || fail "main $how did not keep running: $(cat stderr.txt)"
  kill -TERM "$pid"
  wait_for_exit "$pid"
  status=$?
  [[ $status -eq 0 ]] || fail "main $how ended with status $status after SIGTERM: $(cat stderr.txt)"
}

use_built_data
./main 2>stderr.txt &
runs_until_sigterm $! "with its data"

# The limit is the game's own; stderr goes through a pipe to a writer without it.
rm -rf "$XDG_CONFIG_HOME"
(ulimit -f 0 && exec ./main) 2> >(cat > stderr.txt) &
runs_until_sigterm $! "under a file-size limit of 0"
[[ ! -s "$XDG_CONFIG_HOME/zandoriel/settings.ini" ]] || fail "a settings file was written past the limit"
echo "ok"
