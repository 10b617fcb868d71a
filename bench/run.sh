#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark program of a build and prints each comparison as a ratio:
#   bench/run.sh BUILD_DIR [DATA_DIR]
# DATA_DIR is the built demo data the screen benchmarks run on (ZAN_BENCH_DATA; by default
# the data folder of `make build`, beside BUILD_DIR).
# A comparison is a pair of benchmarks named "<case>/ours" and "<case>/peer", or one that
# measures both in turns (see bench/table.py); the ratio is ours / peer of the median CPU time
# over BENCH_REPETITIONS runs (5 by default), so below 1 means we are faster.
set -euo pipefail
build="${1:?usage: bench/run.sh BUILD_DIR}"
repetitions="${BENCH_REPETITIONS:-5}"
data="${2:-$build/../game/data_demo}"
[[ -d "$data" ]] && export ZAN_BENCH_DATA="$(cd "$data" && pwd)"
shopt -s nullglob
programs=("$build"/bench/*_bench)
[[ ${#programs[@]} -gt 0 ]] || { echo "bench: no benchmark programs in $build/bench" >&2; exit 1; }
for program in "${programs[@]}"; do
  out="$build/bench/$(basename "$program").json"
  "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=json
done
python3 "$(dirname "$0")/table.py" --comparisons "$build"
