#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher in the desktop's language on a virtual display: with German, Polish and an
# unknown locale its words differ as they should (the dialog is drawn differently for each
# catalogue, the same for an unknown locale as for plain English), and the language list below
# the options stores the player's choice. The pictures stay in the scratch folder only. Usage: loader_language.sh GAME_DIR
set -uo pipefail
game_dir="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -x "$game_dir/loader" ]] || fail "no loader in $game_dir"
[[ -s "$game_dir/locale/de/LC_MESSAGES/zandoriel-loader.mo" ]] || fail "no German catalogue beside the loader"
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"
command -v import >/dev/null || fail "ImageMagick is missing (tools/setup.sh installs it)"
begin_display_session loader-language || fail "no virtual display"
work="$WORK"

# A game folder with a stand-in game and the list of languages of the data.
mkdir -p "$work/folder/data_demo" "$work/config"
printf '#!/bin/sh\ntouch "$PWD/started"\n' >"$work/folder/main"
chmod +x "$work/folder/main"
printf '(base "en" "English")\n(language "de" "Deutsch")\n(language "pl" "Polski")\n' \
  >"$work/folder/data_demo/languages.txt"
settings="$work/config/zandoriel/settings.ini"

# Starts the launcher under the locale $1, saves its window as $2.png and ends it with keys $3...
run_loader() {
  local locale="$1" shot="$2"
  shift 2
  rm -f "$work/folder/started"
  (cd "$work/folder" && env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" \
    XDG_CONFIG_HOME="$work/config" "$game_dir/loader") &
  PROGRAM_PID=$!
  local window
  window="$(wait_for_window Lortask)"
  [[ -n "$window" ]] || fail "$locale: the dialog did not appear"
  xdotool windowfocus --sync "$window" || fail "cannot focus the dialog"
  sleep 0.5
  import -window "$window" "$work/$shot.png" || fail "$locale: no picture of the dialog"
  xdotool key --delay 100 "$@" || fail "cannot type into the dialog"
  wait_for_exit "$PROGRAM_PID" || fail "$locale: the launcher did not end after $* (status $?)"
  PROGRAM_PID=""
}

same_picture() { [[ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" == "0" ]]; }

run_loader C english Escape
run_loader de_DE.UTF-8 german Escape
run_loader pl_PL.UTF-8 polish Escape
run_loader sv_SE.UTF-8 unknown Escape
same_picture english unknown || fail "an unknown locale does not show the English words"
same_picture english german && fail "German shows the English words"
same_picture english polish && fail "Polish shows the English words"
same_picture german polish && fail "Polish shows the German words"
if [[ -e "$settings" ]] && grep -q '^language=' "$settings"; then fail "Escape stored a language"; fi

# Tab to the list (past START!, Music, High quality graphics), open it (no entry is lit yet),
# go down to the third entry (Polski) and start: the choice is stored for the game.
run_loader de_DE.UTF-8 chosen Tab Tab Tab space Down Down Down Return Return
for _ in $(seq 50); do [[ -e "$work/folder/started" ]] && break; sleep 0.1; done
[[ -e "$work/folder/started" ]] || fail "the game was not started"
grep -qx 'language=pl' "$settings" || fail "the choice was not stored: $(cat "$settings")"

echo "PASS"
