#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The child lock under a real X server and window manager: with "childLock=1" in the settings,
# Ctrl+C, Ctrl+Q, Alt+F4 (the window manager's close request) and Alt+Enter leave the game
# running in full screen, though config.cfg asks for a window; Ctrl+Alt+Q let go after one
# second does nothing, held for three seconds it ends the game; Alt+Tab does not switch to the
# other window on the screen. Without the lock Alt+Tab switches, and Alt+F4 ends the game.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"
command -v openbox >/dev/null || fail "openbox is missing (tools/setup.sh installs it)"
begin_display_session lock-e2e || fail "no virtual display"
enter_game_folder "$1"
use_built_data
echo '(fullscreen 0)' > config.cfg
openbox >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null; end_display_session' EXIT

# Another program's window, for Alt+Tab to switch to.
xmessage -geometry 200x100+0+0 "another program" >/dev/null 2>&1 &
OTHER_PID=$!
trap 'kill $WM_PID $OTHER_PID 2>/dev/null; end_display_session' EXIT
wait_for_window "xmessage" >/dev/null || fail "no other window appeared"

screen_width=$(xwininfo -root | awk '/Width:/ { print $2 }')

# Starts the game and waits until its window is up and the logos are skipped.
start_game() {
  ./main 2>stderr.txt &
  PROGRAM_PID=$!
  wait_for_window "Zandoriel" >/dev/null || fail "no game window appeared: $(cat stderr.txt)"
  sleep 1
  WINDOW=$(wait_for_window "Zandoriel") || fail "the game window went away: $(cat stderr.txt)"
  xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW" 2>/dev/null
  # Escape skips each logo; the hub ignores it.
  for _ in 1 2 3 4; do xdotool key Escape; sleep 0.5; done
}

expect_running_full_screen() {
  sleep 1
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1 ended the locked game: $(cat stderr.txt)"
  local width
  width=$(xwininfo -id "$WINDOW" 2>/dev/null | awk '/Width:/ { print $2 }')
  [[ "$width" == "$screen_width" ]] || fail "after $1 the window is $width wide, not the screen's $screen_width"
}

# Alt+Tab, and whether the game's window is still the active one after it.
game_stays_active_after_alt_tab() {
  xdotool key alt+Tab
  sleep 1
  local active
  active=$(xdotool getactivewindow 2>/dev/null) || return 1
  (( active == WINDOW ))
}

hold_parents_chord() {
  xdotool keydown ctrl alt q
  sleep "$1"
  xdotool keyup q alt ctrl
}

mkdir -p "$XDG_CONFIG_HOME/zandoriel"
printf 'musicEnabled=0\nhighQualityEnabled=1\nmapPieces=0\nchildLock=1\n' >"$XDG_CONFIG_HOME/zandoriel/settings.ini"
start_game
expect_running_full_screen "the start"
for keys in ctrl+c ctrl+q ctrl+x alt+F4 alt+Return; do
  xdotool key "$keys"
  expect_running_full_screen "$keys"
done
game_stays_active_after_alt_tab || fail "Alt+Tab took the locked game out of the front"
expect_running_full_screen "alt+Tab"
hold_parents_chord 1
expect_running_full_screen "Ctrl+Alt+Q let go after one second"
hold_parents_chord 3.6
wait_for_exit "$PROGRAM_PID"
status=$?
PROGRAM_PID=""
[[ $status -eq 0 ]] || fail "holding Ctrl+Alt+Q for three seconds did not end the game well (status $status): $(cat stderr.txt)"

printf 'musicEnabled=0\nhighQualityEnabled=1\nmapPieces=0\nchildLock=0\n' >"$XDG_CONFIG_HOME/zandoriel/settings.ini"
start_game
game_stays_active_after_alt_tab && fail "without the lock Alt+Tab did not switch windows, so the locked check proves nothing"
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW" 2>/dev/null
sleep 0.5
xdotool key alt+F4
wait_for_exit "$PROGRAM_PID"
status=$?
PROGRAM_PID=""
[[ $status -eq 0 ]] || fail "without the lock Alt+F4 did not end the game (status $status): $(cat stderr.txt)"
echo "ok"
