#!/usr/bin/env python3
"""Writes the sky's level scripts (map01.txt ...) and the figures their pictures reveal
(figures/NAME.svg), from one list of figures: the stars in the order they are joined, the
star the closing line goes to, and the figure's colour and details.

    python3 make_levels.py      (run in this folder; the outputs are committed)
"""

import math

OUTLINE = "#fff3b0"


def circle_points(cx, cy, r, degrees):
    return [(round(cx + r * math.cos(math.radians(a))), round(cy - r * math.sin(math.radians(a)))) for a in degrees]


def star_points(cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(90 + 36 * i)
        points.append((round(cx + r * math.cos(a)), round(cy - r * math.sin(a))))
    return points


BALLOON = [(330, 440), (372, 334)] + circle_points(372, 225, 105, [-60, -20, 20, 60, 100, 140, 180, 220])

# name, stars, close star (index), fill colour, details drawn over the shape
FIGURES = [
    ("house", [(270, 390), (270, 240), (370, 130), (470, 240), (470, 390)], 0, "#e84a3c",
     '<rect x="345" y="300" width="50" height="90" rx="6" fill="#8a5a2b" stroke="{o}" stroke-width="4"/>'
     '<rect x="290" y="260" width="44" height="40" fill="#ffd23f" stroke="{o}" stroke-width="4"/>'
     '<rect x="406" y="260" width="44" height="40" fill="#ffd23f" stroke="{o}" stroke-width="4"/>'),
    ("fish", [(530, 240), (460, 160), (350, 160), (280, 215), (190, 150), (190, 330), (280, 265), (350, 320),
              (460, 320)], 0, "#ff9f1c",
     '<circle cx="470" cy="220" r="14" fill="#ffffff" stroke="{o}" stroke-width="4"/>'
     '<circle cx="474" cy="220" r="6" fill="#1b2450"/>'
     '<path d="M400,170 Q380,240 400,310" fill="none" stroke="{o}" stroke-width="4"/>'),
    ("balloon", BALLOON, 1, "#ff7aa2",
     '<path d="M335,200 Q335,160 360,145" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'),
    ("bigstar", star_points(370, 245, 200, 85), 0, "#ffd23f",
     '<circle cx="345" cy="235" r="9" fill="#3a2314"/><circle cx="395" cy="235" r="9" fill="#3a2314"/>'
     '<path d="M345,270 Q370,295 395,270" fill="none" stroke="#3a2314" stroke-width="6" stroke-linecap="round"/>'),
    ("cat", [(280, 400), (245, 300), (255, 170), (245, 70), (330, 140), (410, 140), (495, 70), (485, 170),
             (495, 300), (460, 400)], 0, "#a0a0a8",
     '<ellipse cx="320" cy="250" rx="18" ry="24" fill="#7cc444" stroke="#3a2314" stroke-width="4"/>'
     '<ellipse cx="420" cy="250" rx="18" ry="24" fill="#7cc444" stroke="#3a2314" stroke-width="4"/>'
     '<path d="M358,300 L382,300 L370,316 Z" fill="#ff7aa2" stroke="#3a2314" stroke-width="3"/>'
     '<path d="M370,316 Q355,340 340,330 M370,316 Q385,340 400,330 M300,310 L230,300 M300,322 L232,330'
     ' M440,310 L510,300 M440,322 L508,330" fill="none" stroke="#3a2314" stroke-width="4" stroke-linecap="round"/>'),
    ("rocket", [(370, 40), (425, 120), (425, 300), (485, 370), (485, 420), (425, 395), (315, 395), (255, 420),
                (255, 370), (315, 300), (315, 120)], 0, "#7cc9f0",
     '<circle cx="370" cy="190" r="32" fill="#ffd23f" stroke="{o}" stroke-width="5"/>'
     '<path d="M335,400 L350,450 L370,425 L390,450 L405,400 Z" fill="#ff9f1c" stroke="{o}" stroke-width="4"'
     ' stroke-linejoin="round"/>'),
]

LABEL_DISTANCE = 20
DIGIT_WIDTH, DIGIT_HEIGHT = 13, 14


def centroid(points):
    return (sum(x for x, _ in points) / len(points), sum(y for _, y in points) / len(points))


def level_script(number, name, points, close):
    cx, cy = centroid(points)
    lines = ["# Sky level %d: %s. Written by make_levels.py." % (number, name)]
    for i, (x, y) in enumerate(points):
        dx, dy = x - cx, y - cy
        length = math.hypot(dx, dy) or 1
        width = DIGIT_WIDTH * len(str(i + 1))
        lx = round(x + LABEL_DISTANCE * dx / length - width / 2)
        ly = round(y + LABEL_DISTANCE * dy / length - DIGIT_HEIGHT / 2)
        lines.append("(node (star %d %d) (no %d %d))" % (x, y, lx, ly))
    if close:
        lines.append("(close %d)" % close)
    lines.append("(picture %s)" % name)
    return "\n".join(lines) + "\n"


def figure_svg(name, points, close, colour, details):
    outline = " ".join("%d,%d" % p for p in points)
    shape = points if close == 0 else points[close:]
    body = " ".join("%d,%d" % p for p in shape)
    parts = ["<!-- %s, written by make_levels.py -->" % name,
             '<g stroke-linejoin="round" stroke-linecap="round">',
             '<polygon points="%s" fill="%s" stroke="%s" stroke-width="6"/>' % (body, colour, OUTLINE)]
    if close:
        parts.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="6"/>'
                     % (" ".join("%d,%d" % p for p in points[:close + 1]), OUTLINE))
    parts.append(details.format(o=OUTLINE))
    parts.append("</g>")
    del outline
    return "\n".join(parts) + "\n"


def main():
    for number, (name, points, close, colour, details) in enumerate(FIGURES, start=1):
        with open("map%02d.txt" % number, "w") as stream:
            stream.write(level_script(number, name, points, close))
        with open("figures/%s.svg" % name, "w") as stream:
            stream.write(figure_svg(name, points, close, colour, details))


if __name__ == "__main__":
    main()
