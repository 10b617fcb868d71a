#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one phase of a long make target and notes how long it took:
#   timed_phase.sh LOG NAME COMMAND...   runs COMMAND, adds "NAME<TAB>SECONDS" to LOG, keeps its status
#   timed_phase.sh --summary LOG         prints every phase of LOG and the total
set -u
if [[ "${1:-}" == "--summary" ]]; then
  log="${2:?usage: timed_phase.sh --summary LOG}"
  echo
  echo "time of each phase:"
  awk -F '\t' '{ printf "  %-36s %4d s  (%d min %02d s)\n", $1, $2, $2 / 60, $2 % 60; total += $2 }
    END { printf "  %-36s %4d s  (%d min %02d s)\n", "total", total, total / 60, total % 60 }' "$log"
  exit 0
fi
log="${1:?usage: timed_phase.sh LOG NAME COMMAND...}"
name="${2:?usage: timed_phase.sh LOG NAME COMMAND...}"
shift 2
echo "== $name: $*"
started=$(date +%s)
"$@"
status=$?
took=$(( $(date +%s) - started ))
printf '%s\t%d\n' "$name" "$took" >> "$log"
echo "== $name: $took s"
exit $status
