#!/usr/bin/env python3
"""Writes the mower levels' sources: for each level its map file (mapNN.txt) and the obstacles
to paint on its three lawn pictures (obstaclesNN.svg), so that blocked cells and obstacles
always agree. Run it after changing LEVELS and commit what it writes.

Every obstacle fills whole cells of its level's lawn, leaving a margin, and obstacles stand at
least two cells apart, so that the mower can reach every other cell. The first lawns have big
cells, so that a small child has few of them to cut; the later ones have smaller cells and more
obstacles.
"""

import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
LAWN_WIDTH, LAWN_HEIGHT = 640, 480
# Each level: the cell size (width, height), how much smaller than its cells an obstacle is drawn
# on every side (a small obstacle in a big cell leaves a wide berth to a mower steered late),
# obstacles as (kind, column, row, columns wide, rows high) in its cells, and the start.
LEVELS = [
    dict(cell=(80, 80), margin=22, start=(320, 240), obstacles=[("bush", 6, 4, 1, 1)]),
    dict(cell=(80, 80), margin=20, start=(320, 240), obstacles=[("flowers", 1, 4, 2, 1), ("stone", 6, 1, 1, 1)]),
    dict(cell=(80, 60), margin=15, start=(320, 360), obstacles=[("pond", 3, 1, 2, 2), ("bush", 6, 5, 1, 1)]),
    dict(cell=(80, 60), margin=15, start=(96, 420), obstacles=[("bush", 2, 2, 1, 1), ("flowers", 4, 4, 2, 1),
                                                               ("stone", 5, 1, 1, 1)]),
]


def obstacle_svg(cell, margin, kind, column, row, wide, high):
    x, y = column * cell[0] + margin, row * cell[1] + margin
    w, h = wide * cell[0] - 2 * margin, high * cell[1] - 2 * margin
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
        cell = level["cell"]
        art = "".join(obstacle_svg(cell, level["margin"], *o) for o in level["obstacles"])
        with open(os.path.join(HERE, "obstacles%02d.svg" % number), "w") as out:
            out.write("<!-- Obstacles of level %d, written by make_lawns.py. -->\n%s\n" % (number, art))
        lines = [
            "# Level %d of the mower's game, written by make_lawns.py." % number,
            '(background "lawn%02d-cut")' % number,
            '(foreground "lawn%02d")' % number,
            '(collision "lawn%02d-hit")' % number,
            "(voxWidth %d) (voxHeight %d)" % cell,
            "(voxXcnt %d) (voxYcnt %d)" % (LAWN_WIDTH // cell[0], LAWN_HEIGHT // cell[1]),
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
