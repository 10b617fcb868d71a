#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every monkey long: each minigame at each difficulty, each hub scene, each dialog and the whole
# world, mashed for MONKEY_TICKS ticks a screen (100000 unless given) with each seed of
# SOAK_SEEDS (one new one a run unless given: about an hour on two cores), one process a case and seed, SOAK_JOBS at once
# (every core unless given). SOAK_FILTER narrows the cases (a gtest filter, '*Monkey*' unless given).
#   tests/soak/monkey.sh BUILD_DIR
# Prints the ticks each screen ran, the seeds and the time; a failure prints its seed and the
# command that replays it, and the run ends with a non-zero status.
set -uo pipefail
build="$(cd "${1:?usage: tests/soak/monkey.sh BUILD_DIR}" && pwd)"
tests="$build/tests/unit_tests"
[[ -x "$tests" ]] || { echo "monkey: no test program at $tests" >&2; exit 2; }

ticks="${MONKEY_TICKS:-100000}"
jobs="${SOAK_JOBS:-$(nproc)}"
filter="${SOAK_FILTER:-*Monkey*}"
# A run that takes longer than this has hung.
limit="${SOAK_CASE_SECONDS:-7200}"
if [[ -z "${SOAK_SEEDS:-}" ]]; then
  SOAK_SEEDS="$(for _ in 1; do echo $(( $(od -An -N3 -tu4 /dev/urandom) % 1000000 )); done | tr '\n' ' ')"
fi
read -r -a seeds <<< "$SOAK_SEEDS"
# Leaks end a run as they do in the tests (the sanitizers' own default, said out loud).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"

# gtest lists "Suite." lines, then "  Case  # GetParam() = ..." lines.
mapfile -t cases < <("$tests" --gtest_list_tests --gtest_filter="$filter" |
  awk '/^[^ ]/ { suite = $1; next } { print suite $1 }')
if [[ ${#cases[@]} -eq 0 ]]; then
  echo "monkey: no case matches $filter" >&2
  exit 2
fi

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
echo "monkey: ${#cases[@]} cases x ${#seeds[@]} seeds (${seeds[*]}), $ticks ticks a screen, $jobs at once"

# One case with one seed: a line with its ticks and time, and for a failure what it said and the
# command that replays it.
run_one() {
  local seed="$1" name="$2" log start status seconds ran
  log="$logs/$(echo "$name.$seed" | tr '/' '_').log"
  start=$(date +%s)
  MONKEY_SEED="$seed" MONKEY_TICKS="$ticks" timeout "$limit" nice "$tests" --gtest_filter="$name" > "$log" 2>&1
  status=$?
  seconds=$(( $(date +%s) - start ))
  ran="$(grep -o 'seed [0-9]*: [0-9]* ticks' "$log" | tail -1 | sed 's/.*: //')"
  if [[ $status -eq 0 ]] && grep -q '^\[  PASSED  \] 1 test' "$log"; then
    printf 'ok    %-70s seed %-7s %10s %5d s\n' "$name" "$seed" "${ran:-?}" "$seconds"
  else
    # One write, so that the other runs' lines do not fall in between.
    printf '%s\n' "$(printf 'FAIL  %-70s seed %-7s %10s %5d s (status %d)\n' "$name" "$seed" "${ran:-?}" "$seconds" "$status"
      grep -E 'Failure|failed|ERROR: |SUMMARY: |runtime error|Value of|Actual|Expected|seed|stopped|hung|answered' "$log" |
        head -20 | sed 's/^/      /'
      echo "      replay: MONKEY_SEED=$seed MONKEY_TICKS=$ticks $tests --gtest_filter='$name'")"
    touch "$logs/failed.$seed.$(echo "$name" | tr '/' '_')"
  fi
}
export -f run_one
export logs ticks limit tests

start=$(date +%s)
for seed in "${seeds[@]}"; do
  for name in "${cases[@]}"; do printf '%s %s\n' "$seed" "$name"; done
done | xargs -P "$jobs" -L 1 bash -c 'run_one "$0" "$1"'
seconds=$(( $(date +%s) - start ))

failures=$(find "$logs" -name 'failed.*' | wc -l)
runs=$(( ${#cases[@]} * ${#seeds[@]} ))
echo "monkey: $runs runs (${#cases[@]} screens x seeds ${seeds[*]}) of $ticks ticks a screen in ${seconds} s; $failures failed"
[[ $failures -eq 0 ]]
