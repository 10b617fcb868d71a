# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A scratch game folder for the whole-program tests of `main`. Source after xvfb.sh.

# The sanitizer builds would report what the X, GL and session-bus libraries that SDL loads
# keep until exit; their stacks cannot be told apart cheaply from ours. Leaks of our own code
# are caught by the unit tests, which run the same engine under LeakSanitizer.
export ASAN_OPTIONS="detect_leaks=0"
export SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*" >&2; exit 1; }

# Makes $WORK/game with links to the built programs and private settings folders (the user's and
# the system-wide one), and enters it.
enter_game_folder() {
  BUILT="$(cd "$1" && pwd)"
  GAME="$WORK/game"
  mkdir -p "$GAME"
  for program in main loader; do
    [[ -x "$BUILT/$program" ]] && ln -s "$BUILT/$program" "$GAME/$program"
  done
  export XDG_CONFIG_HOME="$WORK/config"
  export XDG_CONFIG_DIRS="$WORK/system"
  cd "$GAME"
}

# The data folder built beside the programs (make data), as a player has it.
use_built_data() {
  [[ -d "$BUILT/data_demo" ]] || fail "no data_demo beside the programs in $BUILT (make data builds it)"
  ln -s "$BUILT/data_demo" "$GAME/data_demo"
}
