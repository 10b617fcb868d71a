#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb in the desktop's language: a first scene whose one area starts
# Comets leads through its information dialog and the difficulty dialog to the level banner,
# photographed while it stands. With LANG=de_DE.UTF-8 and pl_PL.UTF-8 the banner shows other
# words than in English; an unknown locale shows the English ones. (What the voices say is
# checked on the headless platform: GameLanguageTest.) SHOTS=folder keeps the pictures.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
source "$here/lib/game_window.sh"
begin_display_session game-language || fail "no virtual display"
enter_game_folder "$1"
[[ -d "$BUILT/data_demo/lang/de" ]] || fail "the built data has no German (make data builds it)"

# The built data, but for a first scene that starts Comets wherever it is clicked.
mkdir -p data_demo/ascreen
for entry in "$BUILT"/data_demo/*; do [[ "$(basename "$entry")" == ascreen ]] || ln -s "$entry" data_demo/; done
for scene in "$BUILT"/data_demo/ascreen/*; do ln -s "$scene" data_demo/ascreen/; done
rm data_demo/ascreen/a_start.as
printf 'bmpBackground: a_start\n:ActiveArea\nstrProc: AdvProc\nstrParam: !1\nPoint: 0,0\nPoint: 639,0\nPoint: 639,479\nPoint: 0,479\n:End\n' \
  >data_demo/ascreen/a_start.as
echo '(fullscreen 0)' >config.cfg
shots="${SHOTS:-$WORK/shots}"
mkdir -p "$shots"
# Where the banner stands in the middle of the picture.
banner_region=240x48+200+216

# Plays up to the first level's banner under the locale $1 and keeps its picture as $2.png.
banner_in() {
  env -u LC_ALL -u LC_MESSAGES LANG="$1" ./main 2>stderr.txt &
  PROGRAM_PID=$!
  window=$(wait_for_window "Zandoriel") || fail "$1: no game window: $(cat stderr.txt)"
  sleep 1; click_at 320 240; sleep 1.5; click_at 320 240; sleep 3
  click_at 320 240; sleep 2; photograph "$2-info"
  click_area comets-gameinfo play; sleep 2; photograph "$2-difficulty"
  # The banner types, holds and blinks away within about three seconds of the level's start, and
  # how soon the level starts depends on the machine: several pictures are taken while it may
  # show, and the one whose banner place differs most from the plain game is kept.
  click_area difficulty 1; sleep 0.8
  local shot
  for shot in 1 2 3 4 5 6; do photograph "$2-$shot"; sleep 0.25; done
  sleep 3; photograph "$2-plain"
  convert "$shots/$2-plain.png" -crop "$banner_region" +repage "$WORK/$2-plain-banner.png" || fail "cannot cut the banner"
  local best="" most=-1 change
  for shot in 1 2 3 4 5 6; do
    convert "$shots/$2-$shot.png" -crop "$banner_region" +repage "$WORK/$2-$shot-banner.png" || fail "cannot cut the banner"
    change=$(compare -fuzz 20% -metric AE "$WORK/$2-$shot-banner.png" "$WORK/$2-plain-banner.png" null: 2>&1 | cut -d' ' -f1)
    change=${change%%.*}
    if (( change > most )); then most=$change; best=$shot; fi
  done
  cp "$shots/$2-$best.png" "$shots/$2.png"
  cp "$WORK/$2-$best-banner.png" "$WORK/$2-banner.png"
  kill -TERM "$PROGRAM_PID"
  wait_for_exit "$PROGRAM_PID"
  local status=$?
  PROGRAM_PID=""
  [[ $status -eq 0 ]] || fail "$1: main ended with status $status: $(cat stderr.txt)"
}

# Pixels that differ between two banners, beyond a little twinkling of the stars behind them.
banner_change() { compare -fuzz 20% -metric AE "$WORK/$1-banner.png" "$WORK/$2-banner.png" null: 2>&1 | cut -d' ' -f1; }
same_words() { (( $(banner_change "$1" "$2") < 60 )); }

banner_in C english
banner_in de_DE.UTF-8 german
banner_in pl_PL.UTF-8 polish
banner_in sv_SE.UTF-8 unknown
echo "banner changes: german $(banner_change english german), polish $(banner_change english polish)," \
  "unknown $(banner_change english unknown)"
same_words english unknown || fail "an unknown locale does not show the English banner"
same_words english german && fail "German shows the English banner"
same_words english polish && fail "Polish shows the English banner"
same_words german polish && fail "Polish shows the German banner"
echo "PASS"
