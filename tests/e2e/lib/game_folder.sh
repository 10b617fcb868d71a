# A scratch game folder for the whole-program tests of `main`. Source after xvfb.sh.

# The sanitizer builds would report what the X, GL and session-bus libraries that SDL loads
# keep until exit; their stacks cannot be told apart cheaply from ours. Leaks of our own code
# are caught by the unit tests, which run the same engine under LeakSanitizer.
export ASAN_OPTIONS="detect_leaks=0"
export SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*" >&2; exit 1; }

# Makes $WORK/game with links to the built programs and a private settings folder, and enters it.
enter_game_folder() {
  local built
  built="$(cd "$1" && pwd)"
  GAME="$WORK/game"
  mkdir -p "$GAME"
  for program in main loader; do
    [[ -x "$built/$program" ]] && ln -s "$built/$program" "$GAME/$program"
  done
  export XDG_CONFIG_HOME="$WORK/config"
  cd "$GAME"
}

# Small pictures the engine needs at start-up, made with ImageMagick.
make_startup_pictures() {
  local bitmaps="$GAME/data_demo/bitmaps"
  mkdir -p "$bitmaps"
  for name in mouse mouse_go mouse_door; do
    convert -size 16x16 xc:'#00ff00' -fill white -draw 'polygon 0,0 0,14 10,10' "$bitmaps/$name.tga"
  done
  convert -size 32x16 xc:'#ff8800' "$bitmaps/loading.tga"
  make_startup_volumes
}

# Empty "sounds" and "tracks" archives (an entry count of 0): with a sound device, even SDL's
# dummy one, the game opens them at start-up.
make_startup_volumes() {
  printf '\0\0\0\0' > "$GAME/data_demo/sounds.vol"
  printf '\0\0\0\0' > "$GAME/data_demo/tracks.vol"
}
