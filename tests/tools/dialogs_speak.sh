#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every dialog of the demo data speaks its question: a child who cannot read hears what the
# choices are. A dialog is a scene with an answer area (DialogScreenHandler); it must name a
# voice. Usage: dialogs_speak.sh GAME_DIR/data_demo
set -u
scenes="$1/ascreen"
[[ -d "$scenes" ]] || { echo "no scenes in $scenes"; exit 1; }
dialogs=0
silent=()
for scene in "$scenes"/*.as; do
  grep -qi '^strProc: *DialogScreenHandler' "$scene" || continue
  dialogs=$((dialogs + 1))
  grep -qi '^voice: *[^ ]' "$scene" || silent+=("$(basename "$scene" .as)")
done
[[ $dialogs -gt 0 ]] || { echo "no dialogs found in $scenes"; exit 1; }
[[ ${#silent[@]} -eq 0 ]] || { echo "dialogs without a voice: ${silent[*]}"; exit 1; }
echo "all $dialogs dialogs speak"
