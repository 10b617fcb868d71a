#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# datacheck on the built data with its languages spoiled, in a scratch copy made of links: a
# language that lacks a voice the scenes name, lacks a banner text, or a folder no line of
# languages.txt names, each fails the check with its own message. The copy is made of hard links
# beside the build's game folder, so it costs no room.
# Usage: datacheck_languages.sh GAME_DIR TOOLS_DIR
set -uo pipefail
game_dir="$(cd "$1" && pwd)"
tools="$(cd "$2" && pwd)"

fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -d "$game_dir/data_demo/lang/de" ]] || fail "no German folder in the built data"
work="$(mktemp -d "$game_dir/../datacheck-languages-XXXXXX")"
trap 'rm -rf "$work"' EXIT
# The real folder's files, never the link a build's game folder holds: only the copy is changed.
cp -al "$(cd "$game_dir/data_demo" && pwd -P)" "$work/data_demo" || fail "cannot copy the data as links"

"$tools/datacheck" "$work/data_demo" >/dev/null 2>&1 || fail "the unspoiled copy does not pass"

# German without the comets dialog's voice.
"$tools/voltool" extract "$game_dir/data_demo/lang/de/sounds.vol" "$work/german" >/dev/null || fail "cannot unpack"
rm "$work/german/speech/comets-gameinfo.wav" || fail "no German comets voice to take away"
# Files are links to the built ones: each spoiled file is removed first, never written through.
rm "$work/data_demo/lang/de/sounds.vol"
"$tools/voltool" create "$work/data_demo/lang/de/sounds.vol" "$work/german" >/dev/null || fail "cannot pack"
# Polish without the text the painter shows when a picture could not be saved.
rm "$work/data_demo/lang/pl/bitmaps/texts.txt"
grep -v liNotSaved "$game_dir/data_demo/lang/pl/bitmaps/texts.txt" >"$work/data_demo/lang/pl/bitmaps/texts.txt"
# A folder of a language nobody named.
mkdir -p "$work/data_demo/lang/fr"

output="$("$tools/datacheck" "$work/data_demo" 2>&1)" && fail "the spoiled copy passed"
for expected in \
  "lang/de/sounds.vol: does not say the voice speech\\comets-gameinfo, which the base language says" \
  "lang/pl/bitmaps/texts.txt: has no text liNotSaved" \
  "lang/fr: a language folder that languages.txt does not name"; do
  grep -qF "$expected" <<<"$output" || fail "no problem '$expected' in:
$output"
done
echo "PASS"
