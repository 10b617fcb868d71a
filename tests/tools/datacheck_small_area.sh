#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# datacheck on the demo data with one button shrunk below what a small hand can hit: it fails
# and names the scene and the area. Usage: datacheck_small_area.sh DATACHECK GAME_DIR/data_demo
set -u
datacheck="$1"
# The real folder, never a link to it: only its copy is changed below.
data="$(cd "$2" && pwd -P)" || exit 1
# Beside the data, so that its files can be hard links.
work="$(mktemp -d "$(dirname "$data")/datacheck-small-area.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# The demo data as hard links, but for the one scene rewritten: the easy answer of the difficulty
# dialog becomes a 31x40 px strip.
cp -al "$data" "$work/data_demo" || { echo "cannot link the data beside it"; exit 1; }
scene="$work/data_demo/ascreen/difficulty.as"
rm "$scene"
awk '
  /^strParam: 1$/ { shrink = 1 }
  shrink && /^Point: / { n++; x = (n == 2 || n == 3) ? 130 : 100; y = (n > 2) ? 139 : 100; print "Point: " x "," y; next }
  /^:End/ { shrink = 0 }
  { print }
' "$data/ascreen/difficulty.as" >"$scene"
out="$("$datacheck" "$work/data_demo" 2>&1)" && { echo "datacheck passed a 31x40 px button"; exit 1; }
expected="the area 'easy' of the scene 'difficulty' is 31x40 px"
grep -qF "$expected" <<<"$out" || { echo "no message naming the area: $out"; exit 1; }
grep -qx "datacheck: 1 problem" <<<"$out" || { echo "expected that one problem only, got: $out"; exit 1; }
echo "datacheck names the small area: $(grep -F "$expected" <<<"$out")"
