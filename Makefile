# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands: `make play` and `make test`. Both set the machine up first.
BUILD        := build
PLAY_BUILD   := $(BUILD)/release
TEST_BUILD   := $(BUILD)/test
BENCH_BUILD  := $(BUILD)/bench
FUZZ_BUILD   := $(BUILD)/fuzz
PLAYTEST_BUILD := $(BUILD)/playtest
GAME_DIR     := $(CURDIR)/$(BUILD)/game
TEST_GAME_DIR:= $(CURDIR)/$(TEST_BUILD)/game
JOBS         ?= $(shell nproc)
# The unit tests take a slot a core; the whole-program tests, which mostly wait, two more.
TEST_JOBS    := $(shell echo $$(( $(JOBS) + 2 )))

# The compiler cache where it is installed. Paths below the checkout are made relative and the
# build folder is left out of the key, so another checkout of the same sources hits the cache.
CACHE_LAUNCH := $(if $(shell command -v ccache),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR  := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: play game test setup build build-test data contact-sheet voices-sample references bench playtest fuzz soak clean

# A player starts the launcher, which starts the game; without a launcher, the game itself.
play: build
	cd $(GAME_DIR) && if [ -x ./loader ]; then ./loader; else ./main; fi

game: build
	cd $(GAME_DIR) && ./main

# Each phase is timed; the times are printed at the end (and kept in build/phases.txt).
PHASES := $(BUILD)/phases.txt
DATA_TOOLS := svg2tga fontgen voltool canenc datacheck
timed = bash tools/timed_phase.sh $(PHASES)
test:
	@mkdir -p $(BUILD) && : > $(PHASES)
	@$(timed) packages bash tools/setup.sh
	@$(timed) configure cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAN_SANITIZE=ON -DZAN_GAME_DIR=$(TEST_GAME_DIR) $(CACHE_LAUNCH)
	@$(timed) "build: the engine and data tools" cmake --build $(TEST_BUILD) -j $(JOBS) --target $(DATA_TOOLS)
	@$(timed) "build: the data" cmake --build $(TEST_BUILD) -j $(JOBS) --target data
	@$(timed) "build: programs and tests" cmake --build $(TEST_BUILD) -j $(JOBS)
	@$(timed) tests ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(TEST_JOBS)
	@bash tools/timed_phase.sh --summary $(PHASES)

setup:
	@bash tools/setup.sh

# The long runs kept out of `make test`: every screen mashed for a long time, the whole
# playthrough, saves written while the program is killed (tests/soak/*.sh).
soak: setup
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAN_SANITIZE=ON -DZAN_GAME_DIR=$(TEST_GAME_DIR) $(CACHE_LAUNCH)
	cmake --build $(TEST_BUILD) -j $(JOBS)
	bash tests/soak/run.sh $(TEST_BUILD)

CONFIGURE_PLAY := cmake -S . -B $(PLAY_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAN_TESTS=OFF -DZAN_GAME_DIR=$(GAME_DIR) $(CACHE_LAUNCH)

# `build` and `test` build the data folder too (the `data` target of the build).
build: setup
	$(CONFIGURE_PLAY)
	cmake --build $(PLAY_BUILD) -j $(JOBS)

# The game's data folder alone, into build/data/data_demo (which every build folder's game folder
# links to, so `make test` and `make build` share it); only what changed is remade.
data: setup
	$(CONFIGURE_PLAY)
	cmake --build $(PLAY_BUILD) -j $(JOBS) --target data

# Every built picture with its name in one PNG: build/contact-sheet.png.
contact-sheet: setup
	$(CONFIGURE_PLAY)
	cmake --build $(PLAY_BUILD) -j $(JOBS) --target contact-sheet

# The voices of one dialog in every language, with their measurements, in build/voices-sample/.
voices-sample: setup
	$(CONFIGURE_PLAY)
	cmake --build $(PLAY_BUILD) -j $(JOBS) --target voices-sample

# The games' reference pictures (tests/games/reference/<game>/<moment>.png) drawn again on the
# test build's data; the ones that changed are printed, to be looked at and committed.
REFERENCE_TESTS := *WatchTest.*
references: setup
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAN_SANITIZE=ON -DZAN_GAME_DIR=$(TEST_GAME_DIR) $(CACHE_LAUNCH)
	cmake --build $(TEST_BUILD) -j $(JOBS)
	@ZAN_WRITE_REFERENCES=1 $(TEST_BUILD)/tests/unit_tests --gtest_filter='$(REFERENCE_TESTS)' > $(TEST_BUILD)/references.log 2>&1; \
	  status=$$?; grep -E '^(new|changed): ' $(TEST_BUILD)/references.log || echo "No reference picture changed."; \
	  if [ $$status -ne 0 ]; then echo "Some games failed on the way, see $(TEST_BUILD)/references.log"; exit $$status; fi

# Benchmarks against their peers (every screen on the data of `build`), then the game on a
# desktop beside a bare SDL program, then every figure of the goals in one table.
bench: build
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZAN_TESTS=OFF -DZAN_DATA=OFF -DZAN_BENCH=ON -DZAN_GAME_DIR=$(CURDIR)/$(BENCH_BUILD)/game $(CACHE_LAUNCH)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bash bench/run.sh $(BENCH_BUILD) $(GAME_DIR)/data_demo
	-bash bench/desktop/run.sh $(BENCH_BUILD) $(GAME_DIR)
	python3 bench/table.py $(BENCH_BUILD)

# Every level of every game, many seeds, played by the bots on a child's hands (an optimised
# build without sanitizers, on the data of `build`): one table of win rates against the goals.
# PLAYTEST_SEEDS seeds a game and difficulty (10 by default); PLAYTEST_GAMES='*comets*:*sky*' plays
# only those.
PLAYTEST_SEEDS ?= 10
PLAYTEST_GAMES ?= *
playtest: data
	cmake -S . -B $(PLAYTEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZAN_DATA=OFF -DZAN_GAME_DIR=$(GAME_DIR) $(CACHE_LAUNCH)
	cmake --build $(PLAYTEST_BUILD) -j $(JOBS) --target playtest
	python3 tests/playtest/table.py $(PLAYTEST_BUILD)/tests/playtest $(PLAYTEST_SEEDS) $(JOBS) '$(PLAYTEST_GAMES)'

fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAN_TESTS=OFF -DZAN_DATA=OFF -DZAN_FUZZ=ON -DZAN_GAME_DIR=$(CURDIR)/$(FUZZ_BUILD)/game
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	bash fuzz/run.sh $(FUZZ_BUILD)

clean:
	rm -rf $(BUILD)

# Installs the optimised build under PREFIX (DESTDIR=/some/root stages it there): the programs in
# lib/games/zandoriel, the data in share/games/zandoriel, the `zandoriel` command in games/, the
# menu entry, icons, metainfo and manual page. As root it installs what `make build` made and builds only when nothing is built,
# so a `sudo make install` leaves no root-owned files in a built tree.
PREFIX ?= /usr/local
.PHONY: install deb package-check
install:
	@if [ ! -f $(PLAY_BUILD)/build.ninja ] || [ "$$(id -u)" -ne 0 ]; then $(MAKE) build; fi
	DESTDIR="$(DESTDIR)" cmake --install $(PLAY_BUILD) --prefix "$(PREFIX)"

# The Debian package of the same install under /usr, into build/package/.
deb: build
	cd $(PLAY_BUILD) && cpack -G DEB -B $(CURDIR)/$(BUILD)/package
	@ls $(CURDIR)/$(BUILD)/package/*.deb

# The package as a distribution takes it: lintian finds no error and no warning, and the package
# unpacked into a scratch root plays from its menu entry. Not in `make test`, which would
# otherwise build the optimised programs and the data as well.
package-check: deb
	bash tests/desktop/check_package.sh "$$(ls -t $(BUILD)/package/zandoriel_*.deb | head -n 1)" $(GAME_DIR) $(CURDIR)/$(PLAY_BUILD)
