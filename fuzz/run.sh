#!/usr/bin/env bash
# Runs every fuzz program of a build for a bounded time each: fuzz/run.sh BUILD_DIR
# FUZZ_SECONDS sets the time per program (60 by default). Each keeps its corpus in
# BUILD_DIR/fuzz/corpus/<name>, so later runs go on from what earlier ones found, and starts
# from the seeds in fuzz/seeds/<name>/*.hex (hex text, one file per input).
set -euo pipefail
build="${1:?usage: fuzz/run.sh BUILD_DIR}"
seconds="${FUZZ_SECONDS:-60}"
failed=()
shopt -s nullglob
programs=("$build"/fuzz/*_fuzz)
[[ ${#programs[@]} -gt 0 ]] || { echo "fuzz: no fuzz programs in $build/fuzz" >&2; exit 1; }
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  corpus="$build/fuzz/corpus/$name"
  artifacts="$build/fuzz/artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  # Seeds are kept as hex text in fuzz/seeds/<name>/*.hex.
  for seed in "$(dirname "$0")/seeds/$name"/*.hex; do
    python3 -c 'import sys; sys.stdout.buffer.write(bytes.fromhex(open(sys.argv[1]).read()))' "$seed" \
      >"$corpus/seed-$(basename "$seed" .hex)"
  done
  echo "fuzz: $name for ${seconds}s"
  if "$program" -max_total_time="$seconds" -artifact_prefix="$artifacts" -print_final_stats=1 \
       "$corpus" >"$build/fuzz/$name.log" 2>&1; then
    echo "fuzz: $name: $(grep -E '^stat::number_of_executed_units' "$build/fuzz/$name.log" | awk '{print $2}') runs, no finding"
  else
    echo "fuzz: $name FOUND A FAULT, see $build/fuzz/$name.log and $artifacts" >&2
    tail -n 40 "$build/fuzz/$name.log" >&2
    failed+=("$name")
  fi
done
[[ ${#failed[@]} -eq 0 ]] || { echo "fuzz: faults in ${failed[*]}" >&2; exit 1; }
