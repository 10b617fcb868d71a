#!/usr/bin/env python3
"""Writes the domino levels: map01.txt ... and the obstacles of each level's background,
blocked01.svg ..., from the descriptions below. Run it after changing them; its outputs are
kept beside it.

A level is a road the child is to build, written as the way out of each cell from the start
cell on the site's top row ("D" down, "R" right, "L" left, "U" up; the last "D" leaves at the
bottom), the indexes of its pieces that lie on the site from the start (the rest wait in the
tray), extra pieces for the tray that the road does not need, and the blocked cells, in site
columns 0 to 11 (grid column 4 to 15) and rows 0 to 11, each with the thing drawn on it.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
TRAY = 4
CELL = 40

# Sides a road enters a cell from, by the way it moved into it.
ENTERED = {"D": "top", "U": "bottom", "R": "left", "L": "right"}
BENDS = {("top", "R"): 2, ("top", "L"): 3, ("bottom", "R"): 0, ("bottom", "L"): 1,
         ("left", "D"): 1, ("right", "D"): 0, ("left", "U"): 3, ("right", "U"): 2}

LEVELS = [
    # 1: straight down; two gaps to fill.
    dict(start=5, path="D" * 12, preset=[0, 1, 3, 5], extra=[], things={
        (1, 2): "tree", (9, 1): "tree", (2, 7): "rock", (8, 6): "pond", (10, 10): "flowers", (3, 10): "bush"}),
    # 2: a step to the right around a pond.
    dict(start=3, path="DD" + "RRRD" + "RD" + "D" * 8, preset=[0, 5, 6, 7], extra=[0], things={
        (3, 4): "pond", (4, 4): "pond", (3, 5): "pond", (1, 1): "tree", (10, 2): "rock", (9, 8): "bush", (1, 9): "flowers"}),
    # 3: two steps, left then right.
    dict(start=7, path="DD" + "LLLD" + "DD" + "RRRD" + "D" * 6, preset=[0, 6, 7], extra=[1, 4], things={
        (7, 3): "rock", (8, 3): "rock", (5, 6): "tree", (6, 7): "bush", (2, 9): "pond", (3, 9): "pond", (10, 5): "tree"}),
    # 4: up and over a heap of rocks.
    dict(start=2, path="D" * 6 + "RRRU" + "UUR" + "RRD" + "D" * 8, preset=[0, 1, 9], extra=[6, 0], things={
        (6, 5): "rock", (7, 5): "rock", (6, 6): "rock", (7, 6): "rock", (7, 4): "tree",
        (9, 9): "pond", (10, 9): "pond", (1, 9): "tree", (2, 11): "flowers"}),
    # 5: a long way round the lake.
    dict(start=1, path="DD" + "RRRRRRRD" + "DD" + "LLLLLD" + "D" * 6, preset=[0, 12], extra=[3, 5, 6], things={
        (1, 3): "pond", (2, 3): "pond", (3, 3): "pond", (2, 4): "pond", (3, 4): "pond", (4, 3): "tree",
        (10, 8): "rock", (0, 8): "tree", (6, 10): "bush", (9, 11): "flowers"}),
    # 6: zigzag through the forest.
    dict(start=10, path="DD" + "LLLLLD" + "DD" + "RRRD" + "DD" + "LLLLLD" + "DD" + "RRRD", preset=[0], extra=[4, 5, 2, 6],
         things={(9, 3): "tree", (10, 3): "tree", (8, 3): "tree", (1, 2): "tree", (6, 6): "tree", (7, 6): "tree",
                 (0, 6): "tree", (2, 7): "rock", (9, 7): "pond", (10, 7): "pond", (11, 9): "tree", (8, 10): "bush",
                 (0, 11): "flowers"}),
]


def pieces_of(start, path):
    """The road's pieces as (type, site column, row), in road order."""
    cells = []
    column, row, entered = start, 0, "top"
    for move in path:
        cells.append((column, row, entered, move))
        column += {"R": 1, "L": -1}.get(move, 0)
        row += {"D": 1, "U": -1}.get(move, 0)
        entered = ENTERED[move]
    assert row == 12, "the road must leave at the bottom, not at row %d" % row
    pieces, i = [], 0
    while i < len(cells):
        column, row, entered, move = cells[i]
        if (entered, move) in BENDS:
            pieces.append((BENDS[(entered, move)], column, row))
            i += 1
            continue
        # A straight takes two cells; it starts at its left or upper cell.
        assert i + 1 < len(cells) and cells[i + 1][3] == move, "a straight of odd length at %d,%d" % (column, row)
        other = cells[i + 1]
        if move in "DU":
            pieces.append((5, column, min(row, other[1])))
        else:
            pieces.append((4, min(column, other[0]), row))
        i += 2
    return pieces


def check_tray_room(number, kinds):
    """Every tray piece must find a place as the game places them, or the road cannot be built."""
    taken = set()
    for kind in kinds:
        def cells(column, row):
            if kind == 5:
                return [(column, row), (column, row + 1)]
            if kind >= 4:
                return [(column, row), (column + 1, row)]
            return [(column, row)]
        for row in range(12):
            found = next((c for c in range(TRAY) if all(x < TRAY and y < 12 and (x, y) not in taken for x, y in cells(c, row))), None)
            if found is not None:
                taken.update(cells(found, row))
                break
        else:
            raise AssertionError("level %d: no room in the tray for a piece of type %d" % (number, kind))


def thing(kind, x, y):
    cx, cy = x + 20, y + 20
    if kind == "tree":
        return ('<g stroke="#3a2314" stroke-width="2.5" stroke-linejoin="round">'
                '<rect x="%d" y="%d" width="8" height="14" fill="#b8743a"/>'
                '<circle cx="%d" cy="%d" r="14" fill="#3f9b3a"/><circle cx="%d" cy="%d" r="4" fill="#7cc444" stroke="none"/></g>'
                % (cx - 4, cy + 4, cx, cy - 3, cx - 5, cy - 8))
    if kind == "rock":
        return ('<path d="M%d,%d L%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#a9a39a" stroke="#3a2314" stroke-width="2.5" stroke-linejoin="round"/>'
                '<path d="M%d,%d L%d,%d" stroke="#fff4dc" stroke-width="3" stroke-linecap="round"/>'
                % (x + 5, y + 34, x + 9, y + 14, x + 22, y + 6, x + 35, y + 16, x + 36, y + 34, x + 14, y + 16, x + 20, y + 12))
    if kind == "pond":
        return ('<rect x="%d" y="%d" width="40" height="40" fill="#7cc8f0"/>'
                '<path d="M%d,%d q5,-4 10,0 M%d,%d q5,-4 10,0" fill="none" stroke="#fff4dc" stroke-width="2.5" stroke-linecap="round"/>'
                % (x, y, x + 8, y + 16, x + 20, y + 28))
    if kind == "bush":
        return ('<g fill="#3f9b3a" stroke="#3a2314" stroke-width="2.5"><circle cx="%d" cy="%d" r="10"/><circle cx="%d" cy="%d" r="10"/>'
                '<circle cx="%d" cy="%d" r="11"/></g><circle cx="%d" cy="%d" r="3" fill="#e84a3c" stroke="#3a2314" stroke-width="1.5"/>'
                % (cx - 8, cy + 5, cx + 8, cy + 5, cx, cy - 4, cx + 4, cy - 2))
    # flowers
    out = ['<g stroke="#3a2314" stroke-width="1.5">']
    for dx, dy, colour in ((-9, -8, "#ff7aa2"), (8, -4, "#ffd23f"), (-3, 9, "#9b6ad6")):
        out.append('<circle cx="%d" cy="%d" r="6" fill="%s"/><circle cx="%d" cy="%d" r="2" fill="#fff4dc" stroke="none"/>'
                   % (cx + dx, cy + dy, colour, cx + dx, cy + dy))
    out.append("</g>")
    return "".join(out)


def pond_joins(things):
    """Water between two pond cells side by side, so that a lake reads as one."""
    out = []
    for (column, row), kind in things.items():
        if kind != "pond":
            continue
        x, y = (column + TRAY) * CELL, row * CELL
        out.append('<rect x="%d" y="%d" width="40" height="40" rx="12" fill="#7cc8f0" stroke="#3a2314" stroke-width="3"/>' % (x, y))
    for (column, row), kind in things.items():
        if kind != "pond":
            continue
        x, y = (column + TRAY) * CELL, row * CELL
        if things.get((column + 1, row)) == "pond":
            out.append('<rect x="%d" y="%d" width="40" height="34" fill="#7cc8f0"/>' % (x + 20, y + 3))
        if things.get((column, row + 1)) == "pond":
            out.append('<rect x="%d" y="%d" width="34" height="40" fill="#7cc8f0"/>' % (x + 3, y + 20))
    return out


def main():
    for number, level in enumerate(LEVELS, 1):
        pieces = pieces_of(level["start"], level["path"])
        cells = set()
        for kind, column, row in pieces:
            cells.add((column, row))
            if kind == 4:
                cells.add((column + 1, row))
            if kind == 5:
                cells.add((column, row + 1))
        for where in level["things"]:
            assert where not in cells, "level %d: a thing on the road at %s" % (number, where)
        lines = ['; Level %d, written by make_levels.py: the background, what cannot be built on,' % number,
                 '; the pieces in the tray and the pieces already on the site.',
                 '(background "bkg%02d")' % number]
        for column, row in sorted(level["things"], key=lambda c: (c[1], c[0])):
            lines.append("(blocked %d %d)" % (column + TRAY, row))
        tray = [p for i, p in enumerate(pieces) if i not in level["preset"]] + [(t, 0, 0) for t in level["extra"]]
        # The tray is shuffled by a fixed rule, so that the pieces do not lie in road order.
        tray = tray[1::2] + tray[0::2]
        for kind, _, _ in tray:
            lines.append("(piece %d)" % kind)
        check_tray_room(number, [kind for kind, _, _ in tray])
        for i in level["preset"]:
            kind, column, row = pieces[i]
            lines.append("(piece_set %d %d %d)" % (kind, column + TRAY, row))
        with open(os.path.join(HERE, "map%02d.txt" % number), "w") as out:
            out.write("\n".join(lines) + "\n")

        drawn = pond_joins(level["things"])
        for (column, row), kind in sorted(level["things"].items()):
            x, y = (column + TRAY) * CELL, row * CELL
            if kind == "pond":
                drawn.append('<path d="M%d,%d q5,-4 10,0 M%d,%d q5,-4 10,0" fill="none" stroke="#fff4dc" stroke-width="2.5" stroke-linecap="round"/>'
                             % (x + 8, y + 16, x + 20, y + 28))
            else:
                drawn.append(thing(kind, x, y))
        with open(os.path.join(HERE, "blocked%02d.svg" % number), "w") as out:
            out.write("<!-- Level %d's blocked cells, written by make_levels.py. -->\n" % number)
            out.write("\n".join(drawn) + "\n")


if __name__ == "__main__":
    main()
