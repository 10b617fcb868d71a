#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source folder includes a folder above it.

The engine is built in layers, lowest first; a layer may include its own folder and any layer
below it, never one above. Inside games/, a game may include the minigame kit and itself but
not another game; only the registry (games/minigames.*) names the games.

    check_includes.py SOURCE_ROOT
"""
import pathlib
import re
import sys

LAYERS = ["platform", "base", "resources", "graphics", "audio", "shell", "scene", "flow", "games", "app"]
RANK = {name: rank for rank, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
GAME_KIT = "kit"


def problems_of(root, path):
    relative = path.relative_to(root)
    folder = relative.parts[0]
    text = path.read_text(encoding="utf-8", errors="replace")
    for match in INCLUDE.finditer(text):
        included = match.group(1)
        parts = included.split("/")
        target = parts[0]
        if target not in RANK:
            continue
        line = text.count("\n", 0, match.start()) + 1
        where = f"{relative}:{line}"
        if RANK[target] > RANK[folder]:
            yield f'{where}: {folder}/ includes "{included}", a folder above it'
            continue
        if folder == "games" and target == "games" and len(relative.parts) > 2 and len(parts) > 2:
            own, other = relative.parts[1], parts[1]
            if other not in (own, GAME_KIT):
                yield f'{where}: the game {own} includes another game, "{included}"'


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = []
    for folder in LAYERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                found.extend(problems_of(root, path))
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} include(s) against the layers: {' < '.join(LAYERS)}")
        return 1
    print(f"includes follow the layers: {' < '.join(LAYERS)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
