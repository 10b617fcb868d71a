#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every long run of tests/soak (each tests/soak/*.sh but this one) against a test build:
#   tests/soak/run.sh BUILD_DIR
# Each run gets the build folder as its argument, prints what it tried (seeds, ticks, figures)
# and fails with a non-zero status; all runs go on after a failure and the failures are listed.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: tests/soak/run.sh BUILD_DIR}" && pwd)"

failed=()
ran=0
for run in "$here"/*.sh; do
  [[ "$(basename "$run")" == run.sh ]] && continue
  name="$(basename "$run" .sh)"
  echo "soak: $name"
  ran=$((ran + 1))
  if ! bash "$run" "$build"; then
    failed+=("$name")
    echo "soak: $name FAILED"
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "soak: ${#failed[@]} of $ran runs failed: ${failed[*]}" >&2
  exit 1
fi
echo "soak: all $ran runs passed"
