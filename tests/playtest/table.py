#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Can a child win every level? One table: game, difficulty, level, hands, win rate, ticks to win.

    tests/playtest/table.py PLAYTEST_PROGRAM [SEEDS] [JOBS] [FILTER]

Runs the playtest program (tests/playtest/playtest.cpp) once per game and difficulty and share of
the seeds, JOBS processes at a time (the number of cores by default), SEEDS seeds each (10 by
default), and gathers the tries it prints. FILTER (a gtest filter such as '*comets*:*sky*') plays only
those games. A row misses its goal when a child wins that level in
fewer than 2 of 3 tries, or, for the first level of a game played by the youngest hands, in fewer
than 9 of 10. The games without levels report their task (the hats followed, a song practised, the
quiz answered, a picture coloured and saved) as one row, which a child should always manage: 9 of 10. Ends with status 1 when a run failed (a bot stuck, an error shown), not for a missed
goal: the goals are what the levels are tuned to.
"""
import collections
import concurrent.futures
import os
import statistics
import subprocess
import sys

GOAL = 2 / 3
FIRST_LEVEL_GOAL = 9 / 10
AGES = ["age 4", "age 6", "age 8"]
TICKS_PER_SECOND = 30
# Each game's seeds are shared out over this many processes, so that two cores stay busy to the end.
SHARES = 2
# Games with a task instead of levels.
TASKS = {"hats", "xylophone", "instruments", "painter"}


def cases(program, only):
    listing = subprocess.run([program, "--gtest_list_tests", f"--gtest_filter={only}"], capture_output=True, text=True,
                             check=True).stdout
    suite, found = "", []
    for line in listing.splitlines():
        if not line.startswith(" "):
            suite = line.strip()
        else:
            found.append(suite + line.strip().split()[0])
    return found


def run(program, case, first, count):
    env = dict(os.environ, ZAN_PLAYTEST_SEEDS=f"{first} {count}")
    done = subprocess.run([program, f"--gtest_filter={case}"], capture_output=True, text=True, env=env)
    tries = [line.split()[1:] for line in done.stdout.splitlines() if line.startswith("attempt ")]
    # A run the bot could not finish even with perfect hands ends early; the table says so.
    stuck = [line[len("stuck "):] for line in done.stdout.splitlines() if line.startswith("stuck ")]
    failures = [line for line in done.stdout.splitlines() if "Failure" in line or "error" in line.lower()]
    if done.returncode != 0:
        failures.append(f"{case} seeds {first}-{first + count - 1}: status {done.returncode}")
        failures += [line for line in done.stdout.splitlines()[-40:] if line.strip() and not line.startswith("attempt ")]
    return tries, stuck, failures


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else os.cpu_count() or 1
    only = sys.argv[4] if len(sys.argv) > 4 and sys.argv[4] else "*"

    work = []
    for case in cases(program, only):
        share = max(seeds // SHARES, 1)
        for first in range(1, seeds + 1, share):
            work.append((case, first, min(share, seeds + 1 - first)))
    tries = collections.defaultdict(list)
    failures, stuck = [], []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for found, left, failed in pool.map(lambda w: run(program, *w), work):
            failures += failed
            stuck += left
            for game, difficulty, level, age, won, ticks in found:
                tries[(game, int(difficulty), int(level), int(age))].append((won == "1", int(ticks)))

    first_levels = {}
    for game, difficulty, level, age in tries:
        key = (game, difficulty)
        first_levels[key] = min(level, first_levels.get(key, level))

    rows = []
    for (game, difficulty, level, age), results in sorted(tries.items()):
        wins = [ticks for won, ticks in results if won]
        rate = len(wins) / len(results)
        first = level == first_levels[(game, difficulty)] and age == 0 and difficulty in (0, 1)
        goal = FIRST_LEVEL_GOAL if first or game in TASKS else GOAL
        median = statistics.median(wins) if wins else None
        rows.append((game, str(difficulty) if difficulty else "-", "-" if game in TASKS else str(level), AGES[age],
                     f"{len(wins)}/{len(results)} = {100 * rate:.0f} %",
                     "-" if median is None else f"{median:.0f} ({median / TICKS_PER_SECOND:.0f} s)",
                     f">= {100 * goal:.0f} %", "met" if rate >= goal else "MISS"))

    header = ("game", "difficulty", "level", "hands", "won / tries", "median ticks to win", "goal", "result")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip()
    print()
    print(f"levels won by child-paced hands ({seeds} seeds a game and difficulty):")
    print(line(header))
    print(line(tuple("-" * w for w in widths)))
    for r in rows:
        print(line(r))
    missed = sum(1 for r in rows if r[7] == "MISS")
    print(f"\n{len(rows) - missed} met, {missed} missed")
    for line in stuck:
        print(f"run ended early, perfect hands could not finish the level either: {line}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
