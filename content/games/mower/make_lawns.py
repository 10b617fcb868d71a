#!/usr/bin/env python3
"""Writes the mower levels' sources: for each level its map file (mapNN.txt) and the obstacles
to paint on its three lawn pictures (obstaclesNN.svg), so that blocked cells and obstacles
always agree. Run it after changing LEVELS and commit what it writes.

Every obstacle fills whole cells of the 16 by 12 lawn (40 pixels each), leaving a margin, and
obstacles stand at least two cells apart, so that the mower can reach every other cell.
"""

import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
CELL = 40

# Each level: obstacles as (kind, column, row, columns wide, rows high), and the start.
LEVELS = [
    dict(start=(320, 240), obstacles=[("stone", 3, 2, 1, 1), ("bush", 12, 9, 1, 1)]),
    dict(start=(320, 240), obstacles=[("flowers", 5, 8, 2, 1), ("stone", 11, 2, 1, 1), ("stump", 2, 3, 1, 1)]),
    dict(start=(320, 360), obstacles=[("pond", 7, 2, 2, 2), ("stone", 3, 7, 1, 1), ("bush", 12, 7, 1, 1)]),
    dict(start=(100, 420), obstacles=[("bush", 3, 3, 1, 1), ("stone", 12, 3, 1, 1), ("flowers", 7, 6, 2, 1),
                                      ("stump", 3, 9, 1, 1), ("pond", 11, 8, 2, 2)]),
]


def obstacle_svg(kind, column, row, wide, high):
    x, y = column * CELL + 5, row * CELL + 5
    w, h = wide * CELL - 10, high * CELL - 10
    cx, cy = x + w / 2, y + h / 2
    outline = 'stroke="#3a2314" stroke-width="4" stroke-linejoin="round"'
    if kind == "stone":
        return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#c9b59a" %s/>'
                '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#e5d6c0"/>'
                % (cx, cy, w / 2, h / 2 - 2, outline, cx - 4, cy - 4, w / 6, h / 8))
    if kind == "bush":
        return ('<circle cx="%g" cy="%g" r="%g" fill="#2f7d2b" %s/>'
                '<circle cx="%g" cy="%g" r="4" fill="#ff7aa2"/><circle cx="%g" cy="%g" r="4" fill="#fff4dc"/>'
                '<circle cx="%g" cy="%g" r="4" fill="#ffd23f"/>'
                % (cx, cy, w / 2, outline, cx - 6, cy - 5, cx + 6, cy - 2, cx - 1, cy + 7))
    if kind == "stump":
        return ('<circle cx="%g" cy="%g" r="%g" fill="#b8743a" %s/>'
                '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#8a5426" stroke-width="2.5"/>'
                '<circle cx="%g" cy="%g" r="3" fill="#8a5426"/>'
                % (cx, cy, w / 2, outline, cx, cy, w / 4, cx, cy))
    if kind == "flowers":
        parts = ['<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="#8a5426" %s/>' % (x, y, w, h, outline)]
        colours = ["#ff7aa2", "#ffd23f", "#9b6ad6", "#fff4dc", "#e84a3c"]
        count = wide * 3
        for i in range(count):
            fx = x + (i + 0.5) * w / count
            fy = cy + (4 if i % 2 else -4)
            parts.append('<circle cx="%g" cy="%g" r="6" fill="%s" stroke="#3a2314" stroke-width="2"/>'
                         '<circle cx="%g" cy="%g" r="2" fill="#3a2314"/>' % (fx, fy, colours[i % len(colours)], fx, fy))
        return "".join(parts)
    if kind == "pond":
        return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#7cc8f0" %s/>'
                '<path d="M%g,%g q8,-6 16,0 q8,6 16,0 M%g,%g q8,-6 16,0 q8,6 16,0" fill="none" stroke="#fff4dc" stroke-width="3" stroke-linecap="round"/>'
                % (x, y, w, h, min(w, h) / 2.5, outline, cx - 24, cy - 8, cx - 8, cy + 10))
    raise ValueError(kind)


def blocks(obstacles):
    for kind, column, row, wide, high in obstacles:
        for c in range(column, column + wide):
            for r in range(row, row + high):
                yield c, r


def main():
    for number, level in enumerate(LEVELS, 1):
        art = "".join(obstacle_svg(*o) for o in level["obstacles"])
        with open(os.path.join(HERE, "obstacles%02d.svg" % number), "w") as out:
            out.write("<!-- Obstacles of level %d, written by make_lawns.py. -->\n%s\n" % (number, art))
        lines = [
            "# Level %d of the mower's game, written by make_lawns.py." % number,
            '(background "lawn%02d-cut")' % number,
            '(foreground "lawn%02d")' % number,
            '(collision "lawn%02d-hit")' % number,
            "(voxWidth %d) (voxHeight %d)" % (CELL, CELL),
            "(voxXcnt 16) (voxYcnt 12)",
            "(mapX1 0) (mapY1 0) (mapX2 639) (mapY2 479)",
            "(mControlSensitivity 6.0) (mVelocityMax 4.0) (mVelocityDamp 0.95) (mAcceleration 0.4) (mFullSpeed 1)",
            "(mStartPos %d %d)" % level["start"],
        ]
        lines += ["(block %d %d)" % b for b in blocks(level["obstacles"])]
        with open(os.path.join(HERE, "map%02d.txt" % number), "w") as out:
            out.write("\n".join(lines) + "\n")
    # Tufts of the uncut lawn, the same on every level.
    rng = random.Random(7)
    tufts = []
    for _ in range(260):
        x, y = rng.randrange(4, 636), rng.randrange(6, 478)
        tufts.append("M%d,%d l3,-8 l3,8 l3,-6 l2,6" % (x, y))
    with open(os.path.join(HERE, "tufts.svg"), "w") as out:
        out.write('<!-- Tufts of long grass, written by make_lawns.py. -->\n'
                  '<path d="%s" fill="none" stroke="#2f7d2b" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>\n'
                  % " ".join(tufts))


if __name__ == "__main__":
    main()
