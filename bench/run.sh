#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark program of a build and prints each comparison as a ratio:
#   bench/run.sh BUILD_DIR [DATA_DIR]
# DATA_DIR is the built demo data the screen benchmarks run on (ZAN_BENCH_DATA; by default
# the data folder of `make build`, beside BUILD_DIR).
# A comparison is a pair of benchmarks named "<case>/ours" and "<case>/peer"; the ratio is
# ours / peer of the median CPU time over BENCH_REPETITIONS runs (5 by default), so below 1
# means we are faster.
set -euo pipefail
build="${1:?usage: bench/run.sh BUILD_DIR}"
repetitions="${BENCH_REPETITIONS:-5}"
data="${2:-$build/../game/data_demo}"
[[ -d "$data" ]] && export ZAN_BENCH_DATA="$(cd "$data" && pwd)"
shopt -s nullglob
programs=("$build"/bench/*_bench)
[[ ${#programs[@]} -gt 0 ]] || { echo "bench: no benchmark programs in $build/bench" >&2; exit 1; }
results=()
for program in "${programs[@]}"; do
  out="$build/bench/$(basename "$program").json"
  "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=json
  results+=("$out")
done
python3 - "${results[@]}" <<'PY'
import json, re, sys

# The options a benchmark was registered with follow its name ("/iterations:150/process_time").
OPTIONS = re.compile(r"(/(iterations|repeats|threads|min_time|min_warmup_time):[^/]+|/process_time|/real_time|/manual_time)+$")
def base_name(name):
    return OPTIONS.sub("", name)

medians = {}
for path in sys.argv[1:]:
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            medians[base_name(b.get("run_name", b["name"]))] = (b["cpu_time"], b["time_unit"])

print()
print("comparisons (median CPU time, ours / peer):")
found = False
for name in sorted(medians):
    if not name.endswith("/ours"):
        continue
    case = name[: -len("/ours")]
    peer = medians.get(case + "/peer")
    if peer is None:
        print(f"{case}: no peer benchmark")
        continue
    ours = medians[name]
    found = True
    print(f"{case}: ours / peer = {ours[0] / peer[0]:.2f}  ({ours[0]:.1f} {ours[1]} vs {peer[0]:.1f} {peer[1]})")
if not found:
    print("(no comparisons found)")
PY
