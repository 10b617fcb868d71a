#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every figure of the performance goals in one table: figure, ours, peer, ratio, goal, pass/fail.

    bench/table.py BUILD_DIR
    bench/table.py --comparisons BUILD_DIR   (each ours / peer pair alone, as bench/run.sh prints it)

Reads what bench/run.sh and bench/desktop/run.sh left in BUILD_DIR/bench: the benchmark
programs' JSON files (median of the repetitions, CPU time; wall time for the scene change) and
desktop.txt. A figure that was not measured is shown as such, and the script then ends with
status 1.

A comparison is a pair of benchmarks named "<case>/ours" and "<case>/peer", or one named
"<case>/paired" that measured both in turns and reports the CPU time of each, in nanoseconds,
as its counters "ours" and "peer".
"""
import glob
import json
import math
import os
import re
import sys

# The absolute budget of one tick + draw of a screen, and of a hub scene change, in ms.
SCREEN_BUDGET_MS = 1.0
# One tick + draw of a screen against one frame copy, its peer: at most this many copies.
SCREEN_COPIES = 4.0
SCENE_CHANGE_BUDGET_MS = 33.0
STARTUP_MARGIN_MS = 50.0
MEMORY_MARGIN_MB = 20.0
# What the walk of the desktop run may leave behind: caches settle, leaks do not.
GROWTH_LIMIT_MB = 5.0

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
# The options a benchmark was registered with follow its name ("/iterations:150/process_time").
OPTIONS = re.compile(r"(/(iterations|repeats|threads|min_time|min_warmup_time):[^/]+|/process_time|/real_time|/manual_time)+$")


PAIRED = "/paired"
SIDES = ("ours", "peer")


def figure_names(name):
    """The figures one benchmark gives: both sides of a paired one, else itself."""
    if name.endswith(PAIRED):
        return [f"{name[: -len(PAIRED)]}/{side}" for side in SIDES]
    return [name]


def figures_of(name, b):
    """(name, dict(cpu_ms, real_ms)) for each figure one benchmark result gives."""
    if name.endswith(PAIRED):
        return [(each, {"cpu_ms": b[side] * 1e-6, "real_ms": b[side] * 1e-6})
                for each, side in zip(figure_names(name), SIDES)]
    scale = TO_MS.get(b.get("time_unit", "ns"), 1e-6)
    return [(name, {"cpu_ms": b["cpu_time"] * scale, "real_ms": b["real_time"] * scale})]


def load_benchmarks(folder):
    """name -> dict(cpu_ms, real_ms, error) from every benchmark JSON file of the folder."""
    found = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        try:
            with open(path) as f:
                runs = json.load(f).get("benchmarks", [])
        except (OSError, ValueError):
            continue
        for b in runs:
            name = OPTIONS.sub("", b.get("run_name", b["name"]))
            if b.get("error_occurred"):
                error = {"error": b.get("error_message", "error")}
                found.update((each, error) for each in figure_names(name))
                continue
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            for each, figure in figures_of(name, b):
                if each not in found or "error" not in found[each]:
                    found[each] = figure
    return found


def print_comparisons(benchmarks):
    print()
    print("comparisons (median CPU time, ours / peer):")
    cases = sorted(name[: -len("/ours")] for name in benchmarks if name.endswith("/ours"))
    for case in cases:
        ours, peer = benchmarks[case + "/ours"], benchmarks.get(case + "/peer")
        if "error" in ours or not peer or "error" in peer:
            print(f"{case}: {ours.get('error') or (peer or {}).get('error') or 'no peer benchmark'}")
            continue
        print(f"{case}: ours / peer = {ours['cpu_ms'] / peer['cpu_ms']:.2f}  "
              f"({ours['cpu_ms'] * 1000:.1f} us vs {peer['cpu_ms'] * 1000:.1f} us)")
    if not cases:
        print("(no comparisons found)")


def load_desktop(path):
    figures = {}
    try:
        with open(path) as f:
            for line in f:
                words = line.split()
                if words:
                    figures[words[0]] = words[1:]
    except OSError:
        pass
    return figures


rows = []
missing = []


def row(figure, ours, peer, ratio, goal, passed):
    verdict = "n/a" if passed is None else ("pass" if passed else "FAIL")
    rows.append((figure, ours, peer, ratio, goal, verdict))
    if passed is None:
        missing.append(figure)


def fmt(value, unit, digits=2):
    if value is None or (isinstance(value, float) and math.isnan(value)):
        return "-"
    return f"{value:.{digits}f} {unit}"


def ratio_text(ours, peer):
    if ours is None or peer is None or peer <= 0:
        return "-", None
    return f"{ours / peer:.2f}x", ours / peer


def desktop_rows(desktop):
    goals = [
        ("a_logo_shows", "CPU while a logo shows", 1.0),
        ("idle_in_the_hub", "CPU idle in the hub", 0.6),
        ("a_dialog_shows", "CPU while a dialog shows", 1.0),
        ("a_film_plays", "CPU while a film plays", 1.0),
        ("in_the_background", "CPU in the background", 0.05),
        # One core and SDL's software renderer, the game and the floor alike: the same goals.
        ("idle_in_the_hub_on_one_core", "CPU idle in the hub, software renderer, one core", 0.6),
        ("a_film_plays_on_one_core", "CPU while a film plays, software renderer, one core", 1.0),
    ]
    for key, figure, limit in goals:
        values = desktop.get("cpu_" + key)
        if not values:
            row(figure, "-", "-", "-", f"<= {limit}x floor", None)
            continue
        game, floor, _, _, hz, seconds = map(float, values)
        share = lambda ticks: 100.0 * ticks / hz / seconds
        text, ratio = ratio_text(game, floor)
        row(figure, f"{share(game):.1f} % core", f"{share(floor):.1f} % core", text, f"<= {limit}x floor",
            None if ratio is None else ratio <= limit)

    startup = desktop.get("startup")
    game_ms = floor_ms = None
    if startup:
        try:
            game_ms, floor_ms = float(startup[0]), float(startup[1])
        except ValueError:
            pass
    ok = None
    if game_ms is not None and floor_ms is not None and not math.isnan(game_ms) and not math.isnan(floor_ms):
        ok = game_ms <= floor_ms + STARTUP_MARGIN_MS
    row("start-up to the first frame", fmt(game_ms, "ms", 0), fmt(floor_ms, "ms", 0),
        "-" if ok is None else f"+{game_ms - floor_ms:.0f} ms", f"<= floor + {STARTUP_MARGIN_MS:.0f} ms", ok)

    hub = desktop.get("cpu_idle_in_the_hub")
    if hub:
        game_mb, floor_mb = float(hub[2]) / 1024, float(hub[3]) / 1024
        row("resident memory in the hub", f"{game_mb:.1f} MB", f"{floor_mb:.1f} MB", f"+{game_mb - floor_mb:.1f} MB",
            f"<= floor + {MEMORY_MARGIN_MB:.0f} MB", game_mb <= floor_mb + MEMORY_MARGIN_MB)
    else:
        row("resident memory in the hub", "-", "-", "-", f"<= floor + {MEMORY_MARGIN_MB:.0f} MB", None)

    # Flat over the session: what the game holds at the end of the walk (a game played, a film,
    # the background) against what it held idle in the hub.
    last = desktop.get("cpu_in_the_background")
    if hub and last:
        grown = (float(last[2]) - float(hub[2])) / 1024
        row("resident memory, hub -> end of the walk", f"{float(last[2]) / 1024:.1f} MB", f"{float(hub[2]) / 1024:.1f} MB",
            f"{grown:+.1f} MB", f"flat (<= +{GROWTH_LIMIT_MB:.0f} MB)", grown <= GROWTH_LIMIT_MB)
    else:
        row("resident memory, hub -> end of the walk", "-", "-", "-", f"flat (<= +{GROWTH_LIMIT_MB:.0f} MB)", None)


def pair_rows(benchmarks, case, figure, limit):
    ours, peer = benchmarks.get(case + "/ours"), benchmarks.get(case + "/peer")
    if not ours or not peer or "error" in ours or "error" in peer:
        note = (ours or {}).get("error", "not measured")
        row(figure, note, "-", "-", f"<= {limit}x peer", None)
        return
    text, ratio = ratio_text(ours["cpu_ms"], peer["cpu_ms"])
    row(figure, fmt(ours["cpu_ms"] * 1000, "us", 1), fmt(peer["cpu_ms"] * 1000, "us", 1), text, f"<= {limit}x peer",
        ratio <= limit)


def screen_rows(benchmarks):
    change = benchmarks.get("hub_scene_change")
    if change and "error" not in change:
        row("hub scene change (load to first frame)", fmt(change["real_ms"], "ms", 1), "-", "-",
            f"<= {SCENE_CHANGE_BUDGET_MS:.0f} ms", change["real_ms"] <= SCENE_CHANGE_BUDGET_MS)
    else:
        row("hub scene change (load to first frame)", (change or {}).get("error", "not measured"), "-", "-",
            f"<= {SCENE_CHANGE_BUDGET_MS:.0f} ms", None)
    screens = sorted(name[len("screen/"):-len("/ours")] for name in benchmarks
                     if name.startswith("screen/") and name.endswith("/ours"))
    goal = f"<= {SCREEN_COPIES:.0f}x peer and <= {SCREEN_BUDGET_MS:.0f} ms"
    if not screens:
        row("tick + draw of every screen", "not measured", "-", "-", goal, None)
    for screen in screens:
        ours, peer = benchmarks[f"screen/{screen}/ours"], benchmarks.get(f"screen/{screen}/peer")
        figure = f"tick + draw: {screen}"
        if "error" in ours:
            row(figure, ours["error"], "-", "-", goal, None)
            continue
        peer_ms = peer.get("cpu_ms") if peer and "error" not in peer else None
        text, ratio = ratio_text(ours["cpu_ms"], peer_ms)
        # Without its peer the ratio is not measured, and neither is the figure.
        passed = None if ratio is None else ratio <= SCREEN_COPIES and ours["cpu_ms"] <= SCREEN_BUDGET_MS
        row(figure, fmt(ours["cpu_ms"] * 1000, "us", 0), fmt(None if peer_ms is None else peer_ms * 1000, "us", 0),
            text, goal, passed)


def main():
    arguments = sys.argv[1:]
    comparisons = arguments[:1] == ["--comparisons"]
    if comparisons:
        arguments = arguments[1:]
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    folder = os.path.join(arguments[0], "bench")
    benchmarks = load_benchmarks(folder)
    if comparisons:
        print_comparisons(benchmarks)
        return 0
    desktop_rows(load_desktop(os.path.join(folder, "desktop.txt")))
    screen_rows(benchmarks)
    pair_rows(benchmarks, "can_frame", "CAN frame vs SDL's palettised blit", 1.0)
    pair_rows(benchmarks, "avi_frame", "AVI frame vs decoding alone", 1.1)

    header = ("figure", "ours", "peer", "ratio", "goal", "result")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip()
    print()
    print("performance goals (ours against its peer in one run):")
    print(line(header))
    print(line(tuple("-" * w for w in widths)))
    for r in rows:
        print(line(r))
    failed = sum(1 for r in rows if r[5] == "FAIL")
    print(f"\n{len(rows) - failed - len(missing)} met, {failed} missed, {len(missing)} not measured")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
