#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole game played through from a first start: tests/soak/playthrough.sh BUILD_DIR
# Runs BUILD_DIR/tests/playthrough (the real program with bots for hands and a clock the bots
# move) in a fresh game folder with a fresh settings folder, on a private Xvfb display with
# SDL's dummy sound device. It prints each award with the map pieces stored after it, the
# games, the hidden pieces and the closing story, and fails on any fault it sees.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
e2e="$here/../e2e/lib"
build="$(cd "${1:?usage: tests/soak/playthrough.sh BUILD_DIR}" && pwd)"
playthrough="$build/tests/playthrough"
[[ -x "$playthrough" ]] || { echo "FAIL: $playthrough is not built (cmake --build $build --target playthrough)" >&2; exit 1; }
source "$e2e/xvfb.sh"
source "$e2e/game_folder.sh"
begin_display_session playthrough || fail "no virtual display"
enter_game_folder "$build/game"
use_built_data
pictures="$WORK/pictures"
printf '(fullscreen 0)\n(savepath "%s")\n' "$pictures" > config.cfg
echo "playthrough: display $DISPLAY, game folder $GAME, settings $XDG_CONFIG_HOME"

started=$(date +%s)
# A generous bound on the whole run (it takes minutes); a hang ends as a failure.
timeout --signal=KILL "${PLAYTHROUGH_TIMEOUT:-1800}" "$playthrough" 2>"$WORK/stderr.txt"
status=$?
echo "playthrough: $(( $(date +%s) - started )) s, exit status $status"
if [[ -s "$WORK/stderr.txt" ]]; then
  echo "playthrough: the program's error output:"
  tail -n 40 "$WORK/stderr.txt"
fi
[[ $status -eq 0 ]] || fail "the playthrough failed (status $status)"
saved=$(find "$pictures" -name '*.bmp' 2>/dev/null | wc -l)
[[ $saved -ge 1 ]] || fail "the painter's picture is not in $pictures"
settings_text=$(cat "$XDG_CONFIG_HOME/zandoriel/settings.ini")
echo "playthrough: settings file at the end: $(echo $settings_text)"
grep -qx 'mapPieces=0' <<<"$settings_text" || fail "the settings file does not end with mapPieces=0"
echo "ok: the whole game played through"
