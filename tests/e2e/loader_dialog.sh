#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real launcher dialog on a virtual display: Return starts a stand-in game and
# stores the options; Tab and Space untick "Music" first; Escape starts nothing and changes
# nothing; a value locked in the system-wide settings cannot be changed, an unlocked one can.
# Usage: loader_dialog.sh GAME_DIR
set -uo pipefail
game_dir="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -x "$game_dir/loader" ]] || fail "no loader in $game_dir"
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"
begin_display_session loader-e2e || fail "no virtual display"
work="$WORK"

# The launcher starts ./main from its current folder, so the stand-in lives there.
mkdir -p "$work/folder" "$work/config"
cat >"$work/folder/main" <<'GAME'
#!/bin/sh
echo "started with $# arguments" >"$PWD/started"
GAME
chmod +x "$work/folder/main"
settings="$work/config/zandoriel/settings.ini"

# Runs the launcher, types the keys into its dialog and waits for it to end.
run_loader() {
  rm -f "$work/folder/started"
  (cd "$work/folder" && XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/system" exec "$game_dir/loader") &
  PROGRAM_PID=$!
  local window
  window="$(wait_for_window Lortask)"
  [[ -n "$window" ]] || fail "the dialog did not appear"
  xdotool windowfocus --sync "$window" || fail "cannot focus the dialog"
  xdotool key --delay 50 "$@" || fail "cannot type into the dialog"
  wait_for_exit "$PROGRAM_PID" || fail "the launcher did not end well after $* (status $?)"
  PROGRAM_PID=""
}

# The game is started without waiting, so its mark may come a moment after the launcher ends.
expect_started() {
  for _ in $(seq 100); do [[ -s "$work/folder/started" ]] && break; sleep 0.1; done
  [[ "$(cat "$work/folder/started" 2>/dev/null)" == "started with 0 arguments" ]] ||
    fail "$1: the game was not started as expected"
}

expect_settings() {
  [[ "$(cat "$settings" 2>/dev/null)" == "$2" ]] ||
    fail "$1: settings are '$(cat "$settings" 2>/dev/null)', expected '$2'"
}

run_loader Return
expect_started "first run"
expect_settings "first run" $'musicEnabled=1\nhighQualityEnabled=1\nmapPieces=0'

printf 'musicEnabled=1\nhighQualityEnabled=1\nmapPieces=5\n# mine\n' >"$settings"
run_loader Tab space Return
expect_started "music unticked"
expect_settings "music unticked" $'musicEnabled=0\nhighQualityEnabled=1\nmapPieces=5\n# mine'

cp "$settings" "$work/before"
run_loader Tab space Escape
sleep 1
[[ ! -e "$work/folder/started" ]] || fail "Escape started the game"
cmp -s "$settings" "$work/before" || fail "Escape changed the settings"

# "Music" locked on by the system-wide settings: the first Tab passes it by and Space unticks
# "High quality graphics" instead; the locked value is not written to the user's file.
mkdir -p "$work/system/zandoriel"
printf 'musicEnabled=1 locked\n' >"$work/system/zandoriel/settings.ini"
printf 'musicEnabled=0\nhighQualityEnabled=1\nmapPieces=5\n' >"$settings"
run_loader Tab space Return
expect_started "music locked"
expect_settings "music locked" $'musicEnabled=0\nhighQualityEnabled=0\nmapPieces=5'
rm -r "$work/system"

echo "PASS"
