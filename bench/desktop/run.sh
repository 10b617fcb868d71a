#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a desktop beside its floor: both run in one virtual display, the same window
# size, at the same time; the game is walked through its screens and, in each, the CPU time
# and resident memory of both programs are sampled over the same seconds. Prints each figure
# as a ratio game / floor. Start-up is the time from starting a program to its first frame
# presented (for the game, the first logo frame: its first present is the loading sign), as
# noted by a preloaded probe in both. The figures also go to BUILD_DIR/bench/desktop.txt, one
# "name value..." line each, for bench/table.py.
#
#   bench/desktop/run.sh BUILD_DIR GAME_DIR
#     BUILD_DIR holds bench/floor, bench/libfirst_frame_probe.so and tools/scenearea;
#     GAME_DIR holds main and data_demo.
set -u
build="$(cd "${1:?usage: run.sh BUILD_DIR GAME_DIR}" && pwd)"
game_dir="$(cd "${2:?usage: run.sh BUILD_DIR GAME_DIR}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../tests/e2e/lib/xvfb.sh"
SAMPLE_SECONDS="${SAMPLE_SECONDS:-3}"
ticks_per_second=$(getconf CLK_TCK)
probe="$build/bench/libfirst_frame_probe.so"
results="$build/bench/desktop.txt"
: > "$results"

begin_display_session desktop-bench || { echo "bench: no virtual display" >&2; exit 1; }
# However the run ends, neither program outlives it (a game left without its display would go on
# using the machine the next measurement runs on).
FLOOR_PID=""
end_bench() {
  local pid
  for pid in "$FLOOR_PID" "$PROGRAM_PID"; do [[ -n "$pid" ]] && kill "$pid" 2>/dev/null; done
  sleep 1
  for pid in "$FLOOR_PID" "$PROGRAM_PID"; do [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; done
  end_display_session
}
trap end_bench EXIT
mkdir -p "$WORK/game" "$WORK/config"
ln -s "$game_dir/main" "$WORK/game/main"
ln -s "$game_dir/data_demo" "$WORK/game/data_demo"
echo '(fullscreen 0)' > "$WORK/game/config.cfg"
export XDG_CONFIG_HOME="$WORK/config"
cd "$WORK/game"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }

# Samples both programs over the same seconds; prints "game_cpu floor_cpu game_rss floor_rss".
sample() {
  local g0 f0 g1 f1
  g0=$(cpu_ticks "$PROGRAM_PID"); f0=$(cpu_ticks "$FLOOR_PID")
  sleep "$SAMPLE_SECONDS"
  g1=$(cpu_ticks "$PROGRAM_PID"); f1=$(cpu_ticks "$FLOOR_PID")
  echo "$(( g1 - g0 )) $(( f1 - f0 )) $(rss_kb "$PROGRAM_PID") $(rss_kb "$FLOOR_PID")"
}

report() {
  local phase="$1" game_cpu floor_cpu game_rss floor_rss
  read -r game_cpu floor_cpu game_rss floor_rss
  echo "cpu_${phase// /_} $game_cpu $floor_cpu $game_rss $floor_rss $ticks_per_second $SAMPLE_SECONDS" >> "$results"
  python3 - "$phase" "$game_cpu" "$floor_cpu" "$game_rss" "$floor_rss" "$ticks_per_second" "$SAMPLE_SECONDS" <<'PY'
import sys
phase, gc, fc, gr, fr, hz, seconds = sys.argv[1], *map(float, sys.argv[2:])
def share(t): return 100.0 * t / hz / seconds
ratio = f"{gc / fc:.2f}" if fc > 0 else "n/a"
print(f"{phase:<22} CPU game / floor = {ratio:>5}  ({share(gc):5.1f} % vs {share(fc):5.1f} % of a core)   "
      f"memory game - floor = {(gr - fr) / 1024:+6.1f} MB  ({gr / 1024:.1f} vs {fr / 1024:.1f} MB)")
PY
}

click_at() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.3; xdotool click 1; }
click_area() {
  local centre
  centre=$("$build/tools/scenearea" "data_demo/ascreen/$1.as" "$2") || { echo "bench: no area $2 in $1" >&2; exit 1; }
  click_at $centre
}

# The start-up of a program as the probe noted it: milliseconds from $1 (ns) to present number
# $3 (counted from 1) in file $2, or nothing.
presented_after() {
  local at
  for _ in $(seq 200); do
    at=$(sed -n "${3}p" "$2" 2>/dev/null)
    [[ -n "$at" ]] && { echo $(( (at - $1) / 1000000 )); return 0; }
    sleep 0.05
  done
}

# One start of a program on its own: milliseconds to its present number $2 (counted from 1).
time_first_frame() {
  local presents="$WORK/presents" started pid took
  rm -f "$presents"
  started=$(date +%s%N)
  LD_PRELOAD="$probe" FIRST_FRAME_FILE="$presents" $1 2>>"$WORK/stderr.txt" &
  pid=$!
  took=$(presented_after "$started" "$presents" "$2")
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  echo "${took:-nan}"
}
median() { printf '%s\n' "$@" | grep -v nan | sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'; }

# Start-up, taken in turns so that both see the same load on the machine; the median of each.
STARTS="${STARTS:-5}"
game_starts=(); floor_starts=()
for _ in $(seq "$STARTS"); do
  floor_starts+=("$(time_first_frame "$build/bench/floor" 1)")
  game_starts+=("$(time_first_frame ./main 2)")
done
floor_first=$(median "${floor_starts[@]}")
game_first=$(median "${game_starts[@]}")

"$build/bench/floor" &
FLOOR_PID=$!
floor_window=$(wait_for_window "Floor") || { echo "bench: the floor's window did not appear" >&2; exit 1; }
started=$(date +%s%N)
./main 2>"$WORK/stderr.txt" &
PROGRAM_PID=$!
window=$(wait_for_window "Zandoriel") || { echo "bench: no game window: $(cat "$WORK/stderr.txt")" >&2; exit 1; }
shown=$(date +%s%N)
xdotool windowfocus "$window" 2>/dev/null
echo "startup ${game_first:-nan} ${floor_first:-nan}" >> "$results"

echo
echo "desktop (one virtual display, ${SAMPLE_SECONDS} s a sample; CPU as game / floor, below 1 = lighter):"
echo "start-up to a window:  $(( (shown - started) / 1000000 )) ms"
echo "start-up to the first frame (median of $STARTS starts each): game $game_first ms (its first logo frame), floor $floor_first ms"
echo "  game: ${game_starts[*]}; floor: ${floor_starts[*]}"
sleep 0.5
sample | report "a logo shows"
click_at 320 240; sleep 1; click_at 320 240; sleep 3
sample | report "idle in the hub"
# A game's information dialog from the playroom; its one answer starts the game, which Escape
# leaves at once.
click_area a_start a_home; sleep 3
click_area a_home a_games; sleep 3
click_area a_games '!7'; sleep 1.5
sample | report "a dialog shows"
click_area hats-gameinfo 1; sleep 3
xdotool key --window "$window" Escape; sleep 3
click_area a_games a_home; sleep 3
click_area a_home a_book; sleep 3
click_area a_book a_alchemist2; sleep 0.5
sample | report "a film plays"
click_at 320 240; sleep 3
xdotool windowfocus "$floor_window" 2>/dev/null; sleep 1
sample | report "in the background"
kill "$FLOOR_PID" 2>/dev/null; wait "$FLOOR_PID" 2>/dev/null
kill "$PROGRAM_PID" 2>/dev/null; wait "$PROGRAM_PID" 2>/dev/null

# A school's old laptop: one slow core and no usable graphics driver. The floor and the game
# again, both on SDL's software renderer and both held to the same one core, idle in the hub and
# while a film plays.
ONE_CORE="${ONE_CORE:-0}"
export SDL_RENDER_DRIVER=software
taskset -c "$ONE_CORE" "$build/bench/floor" &
FLOOR_PID=$!
floor_window=$(wait_for_window "Floor") || { echo "bench: the floor's window did not appear (software)" >&2; exit 1; }
taskset -c "$ONE_CORE" ./main 2>"$WORK/stderr.txt" &
PROGRAM_PID=$!
window=$(wait_for_window "Zandoriel") || { echo "bench: no game window (software): $(cat "$WORK/stderr.txt")" >&2; exit 1; }
xdotool windowfocus "$window" 2>/dev/null
echo
echo "the same on one core (cpu $ONE_CORE) with SDL's software renderer:"
sleep 1
click_at 320 240; sleep 1; click_at 320 240; sleep 3
sample | report "idle in the hub on one core"
click_area a_start a_home; sleep 3
click_area a_home a_book; sleep 3
click_area a_book a_alchemist2; sleep 0.5
sample | report "a film plays on one core"
kill "$FLOOR_PID" 2>/dev/null; wait "$FLOOR_PID" 2>/dev/null
