#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves that survive a kill: the settings file and the painter's pictures written while the
# writing program is killed (SIGKILL) at random moments, 1 000 kills of each, every file
# checked after each kill (old or new content, never torn; every reported picture whole; no
# temporaries piling up), then the disk syncs of each save traced.
#   tests/soak/saves.sh BUILD_DIR [KILLS] [SEED]
set -euo pipefail
build="$(cd "${1:?usage: tests/soak/saves.sh BUILD_DIR [KILLS] [SEED]}" && pwd)"
kills="${2:-1000}"
seed="${3:-$(date +%s)}"
program="$build/tests/save_soak"
if [[ ! -x "$program" ]]; then
  echo "saves: $program is missing (build the save_soak target)" >&2
  exit 1
fi
echo "saves: $kills kills of each writer, seed $seed (replay: tests/soak/saves.sh $1 $kills $seed)"
"$program" "$kills" "$seed"
