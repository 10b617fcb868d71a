#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The display server ends under a running game (killed outright, as when the desktop session
# dies): the game must end by itself within a few seconds, in order, with its reason on
# stderr and a failure status; never a signal, a sanitizer report or a hang. Tried while a
# logo plays and in the hub, each on its own virtual display.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
source "$here/lib/game_window.sh"
begin_display_session display-lost || fail "no virtual display"
enter_game_folder "$1"
use_built_data
echo '(fullscreen 0)' > config.cfg

# A hang is what this looks for, so the wait is generous but bounded.
EndWithinSeconds=15

# Starts the game on a fresh display, walks it to `moment`, kills the display and checks the end.
lose_display_during() {
  local moment="$1" waited=0 status
  [[ -n "$XVFB_PID" ]] || start_xvfb "$WORK" || fail "no virtual display for $moment"
  ./main 2>stderr.txt &
  PROGRAM_PID=$!
  window=$(wait_for_window "Zandoriel") || fail "no game window appeared: $(cat stderr.txt)"
  sleep 1
  if [[ "$moment" == hub ]]; then
    click_at 320 240; sleep 1.5; click_at 320 240; sleep 3
  fi
  alive

  kill -KILL "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
  rm -f "$WORK/display"
  while kill -0 "$PROGRAM_PID" 2>/dev/null; do
    (( waited++ < EndWithinSeconds * 10 )) || break
    sleep 0.1
  done
  if kill -0 "$PROGRAM_PID" 2>/dev/null; then
    kill -KILL "$PROGRAM_PID"
    fail "$moment: the game hung after its display was lost: $(cat stderr.txt)"
  fi
  wait "$PROGRAM_PID"
  status=$?
  PROGRAM_PID=""
  (( status < 128 )) || fail "$moment: the game died of signal $((status - 128)): $(cat stderr.txt)"
  (( status != 0 )) || fail "$moment: the game reported success after losing its display"
  grep -q 'AddressSanitizer\|runtime error:\|LeakSanitizer' stderr.txt && fail "$moment: sanitizer report: $(cat stderr.txt)"
  grep -q '^Error: The connection to the display was lost\.' stderr.txt \
    || fail "$moment: no clear message on stderr: $(cat stderr.txt)"
  echo "ok: display lost during $moment: status $status after $((waited / 10)).$((waited % 10)) s"
}

lose_display_during logo
lose_display_during hub
