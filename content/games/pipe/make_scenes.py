#!/usr/bin/env python3
"""Writes the pipe game's patch-button sources: for each difficulty a scene (pipe-NN.as) whose
areas are the buttons, and the buttons to draw on its background (buttonsNN.svg), so that the
two always agree; and the shapes of the eight hole kinds (shapes.svg), which holes, patches and
buttons share. Run it after changing a layout and commit what it writes.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Kind k: its colour and its shape, drawn around (0, 0) within about 27 pixels. The easiest
# difficulty uses the first three, so they are the plainest shapes.
KINDS = [
    ("#e84a3c", '<circle r="24"/>'),
    ("#2f5fa8", '<rect x="-22" y="-22" width="44" height="44" rx="4"/>'),
    ("#7cc444", '<path d="M0,-26 L27,21 L-27,21 Z"/>'),
    ("#ffd23f", None),  # a star, made below
    ("#ff7aa2", '<path d="M0,24 C-34,2 -28,-26 -12,-26 C-4,-26 0,-18 0,-13 C0,-18 4,-26 12,-26 C28,-26 34,2 0,24 Z"/>'),
    ("#9b6ad6", '<path d="M0,-28 L21,0 L0,28 L-21,0 Z"/>'),
    ("#ff9f1c", None),  # a hexagon, made below
    ("#2ec4b6", '<path d="M-9,-25 H9 V-9 H25 V9 H9 V25 H-9 V9 H-25 V-9 H-9 Z"/>'),
]

# Buttons: (first x, y) of each row, the button size and the gap between buttons.
LAYOUTS = {
    3: dict(rows=[3], size=110, gap=40, top=300),
    5: dict(rows=[5], size=100, gap=18, top=305),
    8: dict(rows=[4, 4], size=86, gap=24, top=262),
}


def polygon(corners, outer, inner=None, turn=-90):
    points = []
    for i in range(corners * (2 if inner else 1)):
        radius = inner if inner and i % 2 else outer
        angle = math.radians(turn + i * 360 / (corners * (2 if inner else 1)))
        points.append("%.1f,%.1f" % (radius * math.cos(angle), radius * math.sin(angle)))
    return '<path d="M%s Z"/>' % " L".join(points)


def shapes():
    lines = ["<!-- The eight hole kinds' shapes, filled and outlined by whoever uses them. Written by make_scenes.py. -->", "<defs>"]
    for kind, (colour, shape) in enumerate(KINDS):
        if kind == 3:
            shape = polygon(5, 29, 12)
        if kind == 6:
            shape = polygon(6, 26, turn=0)
        lines.append('  <g id="shape%d">%s</g>' % (kind, shape))
    lines.append("</defs>")
    return "\n".join(lines) + "\n"


def buttons(kinds):
    layout = LAYOUTS[kinds]
    size, gap = layout["size"], layout["gap"]
    placed = []
    kind = 0
    for row, count in enumerate(layout["rows"]):
        width = count * size + (count - 1) * gap
        left = (640 - width) // 2
        top = layout["top"] + row * (size + gap)
        for i in range(count):
            placed.append((kind, left + i * (size + gap), top))
            kind += 1
    return placed, size


def write(name, text):
    with open(os.path.join(HERE, name), "w", newline="\n") as stream:
        stream.write(text)


def main():
    write("shapes.svg", shapes())
    for kinds in LAYOUTS:
        placed, size = buttons(kinds)
        svg = ["<!-- The %d patch buttons. Written by make_scenes.py. -->" % kinds]
        scene = ["# Pipe with %d hole kinds: the patch buttons, each giving the kind it mends." % kinds,
                 "# Written by make_scenes.py.",
                 "bmpBackground: Pipe\\bkg%02d" % kinds, ""]
        scale = size / 110
        for kind, x, y in placed:
            colour = KINDS[kind][0]
            svg.append('<g transform="translate(%d,%d)">' % (x, y))
            svg.append('  <rect x="4" y="8" width="%d" height="%d" rx="18" fill="#8e5626"/>' % (size - 4, size - 4))
            svg.append('  <rect x="0" y="0" width="%d" height="%d" rx="18" fill="#fff4dc" stroke="#3a2314" stroke-width="4"/>' % (size - 4, size - 4))
            svg.append('  <use xlink:href="#shape%d" transform="translate(%d,%d) scale(%.2f)" fill="%s" stroke="#3a2314" stroke-width="5" stroke-linejoin="round"/>'
                       % (kind, (size - 4) // 2, (size - 4) // 2, 1.45 * scale, colour))
            svg.append("</g>")
            scene += [":ActiveArea", "strName: patch%d" % kind, "strProc: PipeProc", "strParam: %d" % kind,
                      "Point: %d,%d" % (x, y), "Point: %d,%d" % (x + size, y),
                      "Point: %d,%d" % (x + size, y + size), "Point: %d,%d" % (x, y + size), ":End"]
        write("buttons%02d.svg" % kinds, "\n".join(svg) + "\n")
        write("pipe-%02d.as" % kinds, "\n".join(scene) + "\n")


if __name__ == "__main__":
    main()
