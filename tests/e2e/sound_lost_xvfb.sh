#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound device fails under the game or cannot be opened at all: the game goes on without
# sound through the logos, the hub and a scene change, and ends normally when asked. SDL's
# disk driver plays into a file: into /dev/full its first write fails and SDL drops the
# device, as when a sound card goes away; in a folder that does not exist it cannot open.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
source "$here/lib/game_window.sh"
begin_display_session sound-lost || fail "no virtual display"
enter_game_folder "$1"
use_built_data
echo '(fullscreen 0)' > config.cfg
export SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=1

play_with_sound_into() {
  local file="$1" expected="$2" status
  SDL_DISKAUDIOFILE="$file" ./main 2>stderr.txt &
  PROGRAM_PID=$!
  window=$(wait_for_window "Zandoriel") || fail "no game window appeared: $(cat stderr.txt)"
  xdotool windowfocus "$window" 2>/dev/null
  sleep 1; click_at 320 240; sleep 1.5; click_at 320 240; sleep 2.5
  click_area a_start a_home; sleep 2.5
  # Long enough for the game to look for a device again (and, into /dev/full, lose it again).
  click_area a_home a_book; sleep 4
  alive
  kill -TERM "$PROGRAM_PID"
  wait_for_exit "$PROGRAM_PID"
  status=$?
  PROGRAM_PID=""
  [[ $status -eq 0 ]] || fail "sound into $file: main ended with status $status: $(cat stderr.txt)"
  grep -q 'AddressSanitizer\|runtime error:' stderr.txt && fail "sound into $file: sanitizer report: $(cat stderr.txt)"
  grep -q "$expected" stderr.txt || fail "sound into $file: no \"$expected\" on stderr: $(cat stderr.txt)"
  echo "ok: sound into $file: the game played on silently and ended normally"
}

play_with_sound_into /dev/full "The sound device was lost; the game goes on without sound."
play_with_sound_into "$WORK/no-such-folder/sound.raw" "No sound:"
