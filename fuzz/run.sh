#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build for a bounded time each.
#   fuzz/run.sh BUILD_DIR          (FUZZ_SECONDS per target, default 60)
# New inputs collect in BUILD_DIR/fuzz-corpus/<target>, findings in BUILD_DIR/fuzz-findings.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: fuzz/run.sh BUILD_DIR}" && pwd)"
seconds="${FUZZ_SECONDS:-60}"

mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name '*_fuzz' -perm -u+x | sort)
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "fuzz: no targets in $build/fuzz" >&2
  exit 1
fi

# Archives to start the volume target from, packed from the script seeds by voltool.
seed_volumes() {
  local out="$1"
  mkdir -p "$out"
  [[ -x "$build/tools/voltool" ]] || return 0
  "$build/tools/voltool" create "$out/scripts.vol" "$here/seeds/parser" >/dev/null
  local empty; empty="$(mktemp -d)"
  "$build/tools/voltool" create "$out/empty.vol" "$empty" >/dev/null
  rmdir "$empty"
}

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/fuzz-findings"
failed=()
for target in "${targets[@]}"; do
  name="$(basename "$target")"
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  options=()
  # Text seeds go with the text dictionary: the edge numbers are hard to reach by mutation.
  if [[ -d "$here/seeds/${name%_fuzz}" ]]; then
    seeds+=("$here/seeds/${name%_fuzz}")
    options+=("-dict=$here/text.dict")
  fi
  # Binary seeds are kept as hex text, one input per file: fuzz/seeds/<target>/*.hex.
  if compgen -G "$here/seeds/$name/*.hex" >/dev/null; then
    mkdir -p "$build/fuzz-seeds/$name"
    for seed in "$here/seeds/$name"/*.hex; do
      python3 -c 'import sys; sys.stdout.buffer.write(bytes.fromhex(open(sys.argv[1]).read()))' "$seed" \
        >"$build/fuzz-seeds/$name/$(basename "$seed" .hex)"
    done
    seeds+=("$build/fuzz-seeds/$name")
  fi
  if [[ "$name" == volume_fuzz ]]; then
    seed_volumes "$build/fuzz-seeds/volume"
    seeds+=("$build/fuzz-seeds/volume")
  fi
  echo "fuzz: $name for ${seconds} s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${options[@]}" \
       -artifact_prefix="$build/fuzz-findings/$name-" "$corpus" "${seeds[@]}"; then
    failed+=("$name")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: findings in ${failed[*]} (see $build/fuzz-findings)" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran ${seconds} s each without a finding"
