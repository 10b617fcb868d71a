#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A long session on the real game under Xvfb: rounds of scripted play with the real mouse and
# keys (the house, the home, the book and every workplace, the crossroads and its places, the
# profession films on the first visits, minigames started from the playroom and left with
# Escape), while the game's resident memory (VmRSS) is read every 10 seconds. Fails when the
# game ends early or fails, or when its memory grows:
#
#   tests/soak/long_session.sh BUILD_DIR
#
# BUILD_DIR holds tools/scenearea and the game folder (its ZAN_GAME_DIR, else BUILD_DIR/game).
# SOAK_SECONDS (default 600) is the length of the play. The first round, and at least the
# first WARMUP_SECONDS (default 60), are left out: every picture, sound, film and game the
# rounds use is met for the first time then, and the allocator settles. Of the samples after it, the mean of the last third may be at
# most GROWTH_LIMIT_MB (default 8) above the mean of the first third. The rounds repeat the
# same walk, so a flat game shows the same mix of screens in both thirds; the noise between
# them is a scene's pictures (a 640x480 background is 0.6 MB) and a film's decoder, about
# 2 MB, while a leak of one scene's pictures per visit (the walk makes some 40 visits a
# round) would grow the game by tens of MB over the run.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../e2e/lib/xvfb.sh"
source "$here/../e2e/lib/game_folder.sh"
source "$here/../e2e/lib/game_window.sh"
sources="$(cd "$here/../.." && pwd)"
build="$(cd "${1:?usage: tests/soak/long_session.sh BUILD_DIR}" && pwd)"
game_dir="$(sed -n 's/^ZAN_GAME_DIR:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null)"
[[ -x "$game_dir/main" ]] || game_dir="$build/game"
[[ -x "$game_dir/main" ]] || fail "no main in $game_dir"
scenearea="$build/tools/scenearea"
[[ -x "$scenearea" ]] || fail "no $scenearea (the scenearea target builds it)"

SOAK_SECONDS="${SOAK_SECONDS:-600}"
SAMPLE_SECONDS=10
WARMUP_SECONDS="${WARMUP_SECONDS:-60}"
GROWTH_LIMIT_MB="${GROWTH_LIMIT_MB:-8}"
# A sanitizer build keeps freed memory in quarantine until it is full; a small quarantine
# fills during the warm-up, so what is left to see is the game's own use.
if grep -q '^ZAN_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  build_kind="sanitizer build (quarantine 16 MB)"
  export ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=16"
else
  build_kind="optimised build"
fi

begin_display_session long-session || fail "no virtual display"
enter_game_folder "$game_dir"
use_built_data
echo '(fullscreen 0)' > config.cfg
samples="$WORK/rss.txt"

click_area() {
  local centre
  centre=$("$scenearea" "data_demo/ascreen/$1.as" "$2") || fail "no area $2 in $1"
  click_at $centre
}

./main 2>stderr.txt &
PROGRAM_PID=$!
window=$(wait_for_window "Zandoriel") || fail "no game window appeared: $(cat stderr.txt)"
xdotool windowfocus "$window" 2>/dev/null
started=$(date +%s)
elapsed() { echo $(( $(date +%s) - started )); }

# Resident memory every SAMPLE_SECONDS seconds from the window's appearance, as "seconds kB".
(
  next=0
  while kill -0 "$PROGRAM_PID" 2>/dev/null; do
    now=$(( $(date +%s) - started ))
    if (( now >= next )); then
      kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$PROGRAM_PID/status" 2>/dev/null) || break
      [[ -n "$kb" ]] && echo "$now $kb" >> "$samples"
      next=$(( next + SAMPLE_SECONDS ))
    fi
    sleep 0.5
  done
) &
sampler=$!

scenes=0 films=0 games=0
# SHOTS=folder keeps a picture of every step, to see that the walk goes where it means to.
snapshot() { [[ -n "${SHOTS:-}" ]] && cp "$WORK/now.png" "$SHOTS/$(printf %04d "$((scenes + games))")-$1.png"; }

# The walk keeps in step with the game by looking: a hub scene is on screen when the window
# is close to the scene's background picture (its sprites and the pointer differ a little;
# another scene differs in most pixels). Both row orders of the picture file are tried.
reference() {
  local scene="$1" background
  [[ -f "$WORK/ref-$scene-0.png" ]] && return 0
  background=$(sed -n 's/^bmpBackground: *//p' "data_demo/ascreen/$scene.as" | tr -d '\r' | tr '\\' '/')
  convert "data_demo/bitmaps/$background.tga" "$WORK/ref-$scene-0.png" || fail "no background for $scene"
  convert "$WORK/ref-$scene-0.png" -flip "$WORK/ref-$scene-1.png"
}
on_scene() {
  local error
  reference "$1"
  import -window "$window" "$WORK/now.png" 2>/dev/null || return 1
  for flip in 0 1; do
    error=$(compare -metric RMSE "$WORK/now.png" "$WORK/ref-$1-$flip.png" null: 2>&1 | sed -n 's/.*(\(.*\))/\1/p')
    awk -v e="${error:-1}" 'BEGIN { exit !(e < 0.2) }' && return 0
  done
  return 1
}
# Waits up to 20 seconds for the scene.
wait_for_scene() {
  for _ in $(seq 40); do
    alive
    on_scene "$1" && return 0
    sleep 0.5
  done
  return 1
}

# From one hub scene through the area with that parameter or name to the next scene; false
# once the session's time is up.
go() {
  local from="$1" area="$2" to="$3"
  (( $(elapsed) < SOAK_SECONDS )) || return 1
  wait_for_scene "$from" || fail "the walk lost its way: $from is not on screen"
  click_area "$from" "$area"
  sleep 1
  wait_for_scene "$to" || fail "$area in $from did not lead to $to"
  scenes=$((scenes + 1))
  snapshot "$to"
  sleep 1
}

# A workplace: its film plays on the first visit and is closed with Escape, then back the
# way it came.
declare -A filmSeen=()
workplace() {
  local from="$1" place="$2"
  (( $(elapsed) < SOAK_SECONDS )) || return 1
  wait_for_scene "$from" || fail "the walk lost its way: $from is not on screen"
  click_area "$from" "$place"
  if [[ -z "${filmSeen[$place]:-}" ]]; then
    filmSeen[$place]=1
    films=$((films + 1))
    sleep 4
    xdotool key Escape
  fi
  sleep 1
  # A film that came up late is still playing: it is closed again.
  wait_for_scene "$place" || { xdotool key Escape; wait_for_scene "$place"; } || fail "$from did not lead to $place"
  scenes=$((scenes + 1))
  snapshot "$place"
  sleep 1
  go "$place" return "$from"
}

# Starts the minigame with that key from the playroom: its information dialog is answered,
# the difficulty (if it asks) is the easiest; the pointer wanders over the game for a while
# and Escape leaves it.
minigame() {
  local key="$1" entry info
  (( $(elapsed) < SOAK_SECONDS )) || return 1
  entry=$(grep -l "\.key = '$key'" "$sources"/games/*/*_entry.cpp | head -n 1)
  [[ -n "$entry" ]] || fail "no minigame with the key $key"
  info=$(sed -n 's/.*\.infoDialog = "\(.*\)".*/\1/p' "$entry")
  wait_for_scene a_games || fail "the walk lost its way: the playroom is not on screen"
  click_area a_games "game-$key"; sleep 4
  click_area "$info" play; sleep 3
  if grep -q 'asksDifficulty = true' "$entry"; then
    click_area difficulty easy; sleep 3
  fi
  alive
  for point in "200 150" "440 150" "440 330" "200 330" "320 240"; do
    xdotool mousemove --window "$window" $point
    sleep 1
  done
  import -window "$window" "$WORK/now.png" 2>/dev/null && snapshot "game-$key"
  xdotool key Escape
  sleep 1
  wait_for_scene a_games || fail "Escape did not end the minigame $key"
  games=$((games + 1))
  sleep 1
}

# The same few games every round (one asks the difficulty), so that every round after the
# first meets nothing new.
gameKeys=(0 3 8)

round() {
  go a_start a_home a_home || return 1
  go a_home a_book a_book || return 1
  for place in a_alchemist2 a_cook2 a_engineer2 a_fireman2 a_magician2 a_musician2 a_painter2 \
               a_plumber2 a_programmer2; do
    workplace a_book "$place" || return 1
  done
  go a_book a_cross3 a_cross3 || return 1
  workplace a_cross3 a_gardener2 || return 1
  workplace a_cross3 a_railroader2 || return 1
  go a_cross3 a_astronomer a_astronomer || return 1
  workplace a_astronomer a_astronomer2 || return 1
  go a_astronomer return a_cross3 || return 1
  go a_cross3 return a_book || return 1
  go a_book return a_home || return 1
  go a_home a_games a_games || return 1
  for key in "${gameKeys[@]}"; do
    minigame "$key" || return 1
  done
  go a_games return a_home || return 1
  go a_home return a_start || return 1
}

# Both logos clicked away.
sleep 1; click_at 320 240; sleep 1.5; click_at 320 240
wait_for_scene a_start || fail "the hub did not come after the logos"
rounds=0
firstRoundEnd=$SOAK_SECONDS
while (( $(elapsed) < SOAK_SECONDS )); do
  round && (( rounds == 0 )) && firstRoundEnd=$(elapsed)
  rounds=$((rounds + 1))
done
alive
sleep "$SAMPLE_SECONDS"
kill -TERM "$PROGRAM_PID"
wait_for_exit "$PROGRAM_PID"
status=$?
PROGRAM_PID=""
wait "$sampler" 2>/dev/null
[[ $status -eq 0 ]] || fail "main ended with status $status: $(cat stderr.txt)"

echo "long session: $(elapsed) s on the $build_kind, $rounds rounds: $scenes scene changes, $films films," \
     "$games minigames started and left"
python3 - "$samples" "$WARMUP_SECONDS" "$GROWTH_LIMIT_MB" "$firstRoundEnd" <<'PY'
import sys
path, warmup, limit, first_round = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
# Until the first round is over, the walk still meets things for the first time.
warmup = max(warmup, first_round)
samples = [tuple(map(int, line.split())) for line in open(path) if line.strip()]
print("resident memory (MB) every 10 s:")
for i in range(0, len(samples), 10):
    print("  " + "  ".join(f"{t:4d}s {kb / 1024:6.1f}" for t, kb in samples[i:i + 10]))
after = [kb / 1024 for t, kb in samples if t >= warmup]
if len(after) < 6:
    print(f"FAIL: only {len(after)} samples after the {warmup:.0f} s warm-up")
    sys.exit(1)
third = len(after) // 3
first, last = after[:third], after[-third:]
mean_first, mean_last = sum(first) / len(first), sum(last) / len(last)
growth = mean_last - mean_first
print(f"after {warmup:.0f} s of warm-up: {len(after)} samples, min {min(after):.1f} MB, max {max(after):.1f} MB")
print(f"mean of the first third {mean_first:.1f} MB, of the last third {mean_last:.1f} MB: "
      f"growth {growth:+.1f} MB (limit {limit:.0f} MB)")
if growth > limit:
    print("FAIL: the game's memory grows over the session")
    sys.exit(1)
print("ok: memory stays flat")
PY
