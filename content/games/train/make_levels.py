#!/usr/bin/env python3
"""Writes the train levels' sources: for each level a scene (TrainNN.as) whose areas are the
tracks, the rails to draw on its background (tracksNN.svg) and its switches file (levelNN.txt),
so that the three always agree. Run it after changing LEVELS and commit what it writes.

A level is a row of rectangular loops side by side. Neighbours share one side, which both
run along in the same direction (so the loops alternate clockwise and anticlockwise); where
the shared side ends, a switch chooses the loop the train goes on with.

Some junctions do more: "fixed" ones have no sign and send the train across every time, both
ways at once (a figure of eight); "three" ones have a third mode that does the same; "shunt"
turns the last loop into a siding: the train backs out at its far side, runs backwards up the
shared side of the loop before it and turns round again there.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Each level: the x of the loops' sides, their top and bottom, the cargo as (loop, point name).
# Point names: "top", "bottom", "left", "right" (middles of the free sides).
LEVELS = [
    dict(xs=[90, 320, 550], top=110, bottom=370, cargo=[(1, "bottom"), (2, "right"), (2, "top")]),
    dict(xs=[70, 270, 570], top=90, bottom=390, cargo=[(1, "left"), (2, "top"), (2, "bottom"), (1, "top")]),
    dict(xs=[60, 230, 410, 580], top=110, bottom=370, cargo=[(1, "left"), (2, "bottom"), (3, "right"), (3, "top")]),
    dict(xs=[60, 260, 380, 580], top=90, bottom=390, cargo=[(3, "bottom"), (1, "bottom"), (2, "top"), (3, "right"), (1, "left")],
         fixed=[1], three=[2]),
    dict(xs=[50, 190, 320, 450, 590], top=110, bottom=370,
         cargo=[(1, "left"), (2, "bottom"), (3, "top"), (4, "right"), (4, "bottom"), (2, "top")], shunt=True),
]


def loop_points(level, number):
    """The points of loop `number` (from 1) in travel order, each with a name."""
    xs, top, bottom = level["xs"], level["top"], level["bottom"]
    left, right = xs[number - 1], xs[number]
    count = len(xs) - 1
    mid_x, mid_y = (left + right) // 2, (top + bottom) // 2
    tl, tr, br, bl = ("tl", left, top), ("tr", right, top), ("br", right, bottom), ("bl", left, bottom)
    t, b = ("top", mid_x, top), ("bottom", mid_x, bottom)
    l, r = ("left", left, mid_y), ("right", right, mid_y)
    shared_left = number > 1
    shared_right = number < count
    # Odd loops run clockwise, even ones anticlockwise; shared sides get no middle point.
    if number % 2 == 1:
        points = [tl, t, tr] + ([] if shared_right else [r]) + [br, b, bl] + ([] if shared_left else [l])
    else:
        points = [tl] + ([] if shared_left else [l]) + [bl, b, br] + ([] if shared_right else [r]) + [tr, t]
    return points


def index_of(points, name):
    for i, point in enumerate(points):
        if point[0] == name:
            return i
    raise ValueError(name)


def junctions(level):
    """For each shared side: the switch centre and the two redirections (to the left loop, to
    the right loop)."""
    count = len(level["xs"]) - 1
    result = []
    for left in range(1, count):
        right = left + 1
        a, b = loop_points(level, left), loop_points(level, right)
        # Down the shared side when the left loop runs clockwise, else up.
        if left % 2 == 1:
            merge_a, split_a, merge_b, split_b = "tr", "br", "tl", "bl"
            centre = (level["xs"][left], level["bottom"] + 45)
        else:
            merge_a, split_a, merge_b, split_b = "br", "tr", "bl", "tl"
            centre = (level["xs"][left], level["top"] - 45)
        ma, sa, mb, sb = (index_of(a, merge_a), index_of(a, split_a), index_of(b, merge_b), index_of(b, split_b))
        to_left = (right, mb, sb, left, sa, (sa + 1) % len(a))
        to_right = (left, ma, sa, right, sb, (sb + 1) % len(b))
        result.append((centre, to_left, to_right))
    return result


def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="ascii", newline="\n") as stream:
        stream.write(text)


def scene(level, number):
    lines = ["# Train level %d: the tracks are the areas, numbered from 1 (the train starts on 1)." % number,
             "# Written by make_levels.py.", "bmpBackground: Train\\bkg%02d" % number, ""]
    for loop in range(1, len(level["xs"])):
        lines += [":ActiveArea", "strName: %d" % loop]
        lines += ["Point: %d,%d" % (x, y) for _, x, y in loop_points(level, loop)]
        lines += [":End"]
    return "\n".join(lines) + "\n"


def rails(level):
    """Sleepers, then two rails, along every loop."""
    paths = []
    for loop in range(1, len(level["xs"])):
        points = loop_points(level, loop)
        d = "M" + " L".join("%d,%d" % (x, y) for _, x, y in points) + " Z"
        paths.append(d)
    out = ['<g fill="none" stroke-linejoin="round">']
    for d in paths:
        out.append('  <path d="%s" stroke="#3a2314" stroke-width="30"/>' % d)
    for d in paths:
        out.append('  <path d="%s" stroke="#b8743a" stroke-width="26"/>' % d)
    for d in paths:
        out.append('  <path d="%s" stroke="#3a2314" stroke-width="26" stroke-dasharray="5 11"/>' % d)
    for d in paths:
        out.append('  <path d="%s" stroke="#8a7f99" stroke-width="14"/>' % d)
        out.append('  <path d="%s" stroke="#b8743a" stroke-width="8"/>' % d)
    out.append("</g>")
    return "\n".join(out) + "\n"


def switches(level, number):
    lines = ["# Train level %d, written by make_levels.py: the switches (a picture centre, then its" % number,
             "# modes: the track it sends the train on) and the cargo, each on a track point."]
    def redir(fa, fp, f, ta, tp, th):
        return "(redir (from %d %d %d) (to %d %d %d))" % (fa, fp, f, ta, tp, th)

    for left, (centre, to_left, to_right) in enumerate(junctions(level), 1):
        lines.append("(switch %d %d" % centre)
        if left in level.get("fixed", []):
            modes = [("none", [to_left, to_right])]
        else:
            modes = [("switch_l", [to_left]), ("switch_r", [to_right])]
            if left in level.get("three", []):
                modes.append(("switch_x", [to_left, to_right]))
        for picture, redirections in modes:
            lines.append('  (mode "%s" %s)' % (picture, " ".join(redir(*r) for r in redirections)))
        lines[-1] += ")"
    if level.get("shunt"):
        last = len(level["xs"]) - 1
        before = last - 1
        assert last % 2 == 0, "the siding is drawn for a last loop that runs anticlockwise"
        b, a = loop_points(level, last), loop_points(level, before)
        lines.append("(switch %d %d" % (level["xs"][-1], (level["top"] + level["bottom"]) // 2))
        lines.append('  (mode "none" %s %s %s))' % (
            redir(last, index_of(b, "br"), index_of(b, "right"), 0, 0, 0),
            redir(last, index_of(b, "bottom"), index_of(b, "bl"), before, index_of(a, "br"), index_of(a, "tr")),
            redir(before, index_of(a, "br"), index_of(a, "tr"), 0, 0, 0)))
    for loop, name in level["cargo"]:
        _, x, y = loop_points(level, loop)[index_of(loop_points(level, loop), name)]
        lines.append("(cargo %d %d)" % (x, y))
    return "\n".join(lines) + "\n"


def main():
    for number, level in enumerate(LEVELS, 1):
        write("Train%02d.as" % number, scene(level, number))
        write("tracks%02d.svg" % number, rails(level))
        write("level%02d.txt" % number, switches(level, number))


if __name__ == "__main__":
    main()
