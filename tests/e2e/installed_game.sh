#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a player has it after installing: the build installed into a scratch root
# (DESTDIR), the layout checked, then the command of the installed menu entry started from
# another folder under Xvfb; START! pressed in the launcher, both logos clicked away, and the
# house and the home photographed, not black. Usage: installed_game.sh GAME_DIR BUILD_DIR
# SHOTS=folder keeps the pictures.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/xvfb.sh"
source "$here/lib/game_folder.sh"
source "$here/lib/game_window.sh"
build="${2:-}"
[[ -f "$build/cmake_install.cmake" ]] || fail "usage: installed_game.sh GAME_DIR BUILD_DIR"
[[ -d "$1/data_demo" ]] || fail "no data_demo in $1 (the data target builds it)"
BUILT="$(cd "$1" && pwd)"
begin_display_session installed || fail "no virtual display"

# UNPACKED=folder plays a tree unpacked from the package instead (dpkg -x build/package/*.deb).
root="${UNPACKED:-$WORK/scratch root}"
if [[ -z "${UNPACKED:-}" ]]; then
  DESTDIR="$root" cmake --install "$build" --prefix /usr >"$WORK/install.log" 2>&1 ||
    fail "the install failed: $(tail -n 5 "$WORK/install.log")"
fi

# Where the standards put things.
app=org.zandoriel.Zandoriel
expected=(usr/games/zandoriel usr/lib/games/zandoriel/main usr/lib/games/zandoriel/loader
  usr/lib/games/zandoriel/libzandoriel_video.so
  usr/share/games/zandoriel/data_demo/ascreen/a_start.as usr/lib/games/zandoriel/data_demo/ascreen/a_start.as
  usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$app.svg usr/share/man/man6/zandoriel.6.gz
  usr/share/doc/zandoriel/copyright usr/share/doc/zandoriel/changelog.gz)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$app.png)
done
for file in "${expected[@]}"; do
  [[ -e "$root/$file" ]] || fail "not installed: /$file"
done
[[ -x "$root/usr/games/zandoriel" ]] || fail "the zandoriel command is not executable"
# FFmpeg's libraries come with the first video, through the video library beside main, and
# not with the game's start.
! readelf -d "$root/usr/lib/games/zandoriel/main" | grep -q 'NEEDED.*libav' ||
  fail "main loads FFmpeg's libraries at start: $(readelf -d "$root/usr/lib/games/zandoriel/main" | grep libav)"
readelf --dyn-syms "$root/usr/lib/games/zandoriel/libzandoriel_video.so" | grep -q ' ZandorielOpenVideo$' ||
  fail "the video library has no entry point"
[[ "$(readlink "$root/usr/lib/games/zandoriel/data_demo")" == ../../../share/games/zandoriel/data_demo ]] ||
  fail "the data link is not relative: $(readlink "$root/usr/lib/games/zandoriel/data_demo")"
[[ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/48x48/apps/$app.png")" == 48x48 ]] ||
  fail "the 48 pixel icon has another size"
# The manual page as `man` shows it, without a warning from the formatter.
man_log="$WORK/man.log"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/zandoriel.6.gz" >"$WORK/man.txt" 2>"$man_log" ||
  fail "man cannot show the manual page: $(cat "$man_log")"
[[ ! -s "$man_log" ]] || fail "the manual page has warnings: $(cat "$man_log")"
grep -q 'zandoriel - point-and-click adventure game' "$WORK/man.txt" || fail "the manual page has no name line"
# The metainfo with what it points at: the desktop entry, the icons.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$root" >"$WORK/tree.log" 2>&1 ||
    fail "the installed tree does not validate: $(cat "$WORK/tree.log")"
fi

# Xvfb has no window manager to make a window full screen, so the game keeps to a window, as a
# parent would set it in the installed game's folder.
echo '(fullscreen 0)' >"$root/usr/lib/games/zandoriel/config.cfg"

# The menu's command, with the scratch root's games folder on the path, from a folder with spaces.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app.desktop")
[[ "$command" == zandoriel ]] || fail "unexpected Exec line '$command'"
elsewhere="$WORK/some other folder"
mkdir -p "$elsewhere" "$WORK/shots"
export XDG_CONFIG_HOME="$WORK/config"
shots="${SHOTS:-$WORK/shots}"
mkdir -p "$shots"
cd "$elsewhere"
PATH="$root/usr/games:$PATH" "$command" >stdout.txt 2>stderr.txt &
PROGRAM_PID=$!
dialog=$(wait_for_window Lortask) || fail "the launcher did not appear: $(cat stderr.txt)"
# Both windows carry the game's icon: the launcher every size it has, the game the largest.
icon_sizes() { xprop -id "$1" -notype 32c _NET_WM_ICON | head -c 40; }
[[ "$(icon_sizes "$dialog")" == "_NET_WM_ICON = 16, 16,"* ]] || fail "the launcher has no icon"
xdotool windowfocus --sync "$dialog" && xdotool key Return || fail "cannot press START!"
wait_for_exit "$PROGRAM_PID" || fail "the launcher did not end after START!"

wait_for_window Zandoriel >/dev/null || fail "no game window appeared: $(cat stderr.txt)"
# SDL may make the window again when it sets up its renderer: the second one is the game's.
sleep 1
window=$(wait_for_window Zandoriel) || fail "the game window went away: $(cat stderr.txt)"
PROGRAM_PID=$(xdotool getwindowpid "$window") || fail "the game window names no process"
[[ "$(readlink "/proc/$PROGRAM_PID/exe")" == "$root/usr/lib/games/zandoriel/main" ]] ||
  fail "the window is not the installed game's"
[[ "$(readlink "/proc/$PROGRAM_PID/cwd")" == "$root/usr/lib/games/zandoriel" ]] ||
  fail "the game does not run in its own folder"
xdotool windowfocus "$window" 2>/dev/null
[[ "$(icon_sizes "$window")" == "_NET_WM_ICON = 128, 128,"* ]] || fail "the game window has no icon"

export DATA_DIR="$root/usr/share/games/zandoriel/data_demo"
sleep 2; photograph logo-publisher
click_at 320 240; sleep 1.5; photograph logo-maker
click_at 320 240; sleep 3; photograph a_start
click_area a_start a_home; sleep 3; photograph a_home
difference=$(compare -metric RMSE "$shots/a_start.png" "$shots/a_home.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) > 0.05 else 1)" "$difference" ||
  fail "the click on the door did not lead home (difference $difference)"

# The game is not our child (the launcher lets it go), so its end is watched by its id.
kill -TERM "$PROGRAM_PID"
for _ in $(seq 200); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the game did not end on TERM"
PROGRAM_PID=""
echo "ok: installed into $root, started from the menu command, $(ls "$shots" | wc -l) screens photographed"
