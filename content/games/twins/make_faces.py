#!/usr/bin/env python3
"""Writes the twins card faces, faces.svg (all 32 pictures on one sheet, 8 by 4, drawn in a
100-unit box and scaled to the card size by the build), and the level files level01.txt ...
Run it after changing them; its outputs are kept beside it."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
O = 'stroke="#3a2314" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'

# Each picture in a 100 by 100 box, on a cream card.
FACES = [
    # 0 apple
    f'<path d="M50,36 C30,22 12,40 17,64 C22,90 42,94 50,88 C58,94 78,90 83,64 C88,40 70,22 50,36 Z" fill="#e84a3c" {O}/>'
    f'<path d="M50,36 L52,20" fill="none" {O}/><path d="M54,26 C60,14 76,14 78,20 C70,28 60,28 54,26 Z" fill="#7cc444" {O}/>',
    # 1 banana
    f'<path d="M22,30 C20,64 44,86 80,74 C84,72 84,66 80,66 C52,70 36,56 32,30 Z" fill="#ffd23f" {O}/>'
    f'<path d="M22,30 L24,22 L31,24 L32,30" fill="#b8743a" {O}/>',
    # 2 cherries
    f'<path d="M36,66 C40,44 50,30 64,20 M66,64 C64,46 64,32 64,20" fill="none" {O}/>'
    f'<circle cx="34" cy="70" r="15" fill="#e84a3c" {O}/><circle cx="66" cy="68" r="15" fill="#e84a3c" {O}/>'
    f'<path d="M64,20 C74,14 84,18 86,24 C78,28 70,26 64,20 Z" fill="#7cc444" {O}/>',
    # 3 pear
    f'<path d="M50,20 C40,20 40,40 34,50 C20,70 30,90 50,90 C70,90 80,70 66,50 C60,40 60,20 50,20 Z" fill="#7cc444" {O}/>'
    f'<path d="M50,20 L50,10" fill="none" {O}/><circle cx="40" cy="66" r="4" fill="#fff4dc"/>',
    # 4 strawberry
    f'<path d="M24,36 C24,28 76,28 76,36 C78,60 62,86 50,90 C38,86 22,60 24,36 Z" fill="#e84a3c" {O}/>'
    f'<path d="M30,32 L38,20 L46,28 L50,16 L54,28 L62,20 L70,32 Z" fill="#3f9b3a" {O}/>'
    '<g fill="#ffd23f"><circle cx="40" cy="48" r="2.5"/><circle cx="58" cy="46" r="2.5"/><circle cx="48" cy="62" r="2.5"/>'
    '<circle cx="36" cy="62" r="2.5"/><circle cx="62" cy="62" r="2.5"/><circle cx="50" cy="76" r="2.5"/></g>',
    # 5 carrot
    f'<path d="M36,32 C44,26 62,30 66,36 L40,90 C36,94 32,90 32,86 Z" fill="#ff9f1c" {O} transform="rotate(20 50 60)"/>'
    f'<path d="M52,30 L44,10 M56,30 L60,8 M60,32 L74,14" fill="none" stroke="#3f9b3a" stroke-width="7" stroke-linecap="round"/>',
    # 6 sun
    f'<g {O}><path d="M50,8 L50,20 M50,80 L50,92 M8,50 L20,50 M80,50 L92,50 M20,20 L28,28 M72,72 L80,80 M80,20 L72,28 M20,80 L28,72" stroke="#ff9f1c" stroke-width="7"/>'
    f'<circle cx="50" cy="50" r="24" fill="#ffd23f"/></g><circle cx="42" cy="46" r="3" fill="#3a2314"/><circle cx="58" cy="46" r="3" fill="#3a2314"/>'
    '<path d="M40,58 C46,64 54,64 60,58" fill="none" stroke="#3a2314" stroke-width="3" stroke-linecap="round"/>',
    # 7 moon
    f'<path d="M60,14 C34,18 22,42 28,62 C34,82 58,92 78,80 C56,80 40,64 42,44 C44,30 50,20 60,14 Z" fill="#ffd23f" {O}/>'
    '<circle cx="70" cy="30" r="4" fill="#ffd23f"/><circle cx="82" cy="50" r="3" fill="#ffd23f"/>',
    # 8 star
    f'<path d="M50,10 L61,38 L90,38 L67,56 L76,86 L50,68 L24,86 L33,56 L10,38 L39,38 Z" fill="#ffd23f" {O}/>',
    # 9 heart
    f'<path d="M50,86 C20,64 10,48 16,32 C22,16 44,16 50,32 C56,16 78,16 84,32 C90,48 80,64 50,86 Z" fill="#ff7aa2" {O}/>'
    '<path d="M26,36 C28,30 32,28 36,28" fill="none" stroke="#fff4dc" stroke-width="5" stroke-linecap="round"/>',
    # 10 fish
    f'<path d="M14,50 C30,24 62,24 74,50 C62,76 30,76 14,50 Z" fill="#2ec4b6" {O}/>'
    f'<path d="M72,50 L90,34 L90,66 Z" fill="#2ec4b6" {O}/><circle cx="32" cy="46" r="4" fill="#3a2314"/>'
    '<path d="M46,38 C50,46 50,54 46,62" fill="none" stroke="#3a2314" stroke-width="3"/>',
    # 11 cat
    f'<path d="M22,40 L24,14 L42,30 L58,30 L76,14 L78,40 C84,70 68,86 50,86 C32,86 16,70 22,40 Z" fill="#ff9f1c" {O}/>'
    '<circle cx="38" cy="52" r="4" fill="#3a2314"/><circle cx="62" cy="52" r="4" fill="#3a2314"/>'
    '<path d="M46,62 L54,62 L50,67 Z" fill="#ff7aa2"/><path d="M50,67 L50,72 M30,64 L14,60 M30,68 L14,72 M70,64 L86,60 M70,68 L86,72" '
    'fill="none" stroke="#3a2314" stroke-width="2.5" stroke-linecap="round"/>',
    # 12 duck
    f'<path d="M20,60 C20,80 40,88 60,86 C80,84 86,68 80,56 C70,62 58,60 56,52 C56,40 60,34 56,26 C50,16 34,18 32,32 C30,44 40,48 40,54 C32,52 24,52 20,60 Z" fill="#ffd23f" {O}/>'
    f'<path d="M32,30 L16,34 L30,40 Z" fill="#ff9f1c" {O}/><circle cx="42" cy="30" r="3.5" fill="#3a2314"/>',
    # 13 beach ball
    f'<circle cx="50" cy="50" r="36" fill="#fff4dc" {O}/><path d="M50,14 C30,30 30,70 50,86 C36,70 36,30 50,14 Z" fill="#e84a3c"/>'
    '<path d="M50,14 C70,30 70,70 50,86 C64,70 64,30 50,14 Z" fill="#2f5fa8"/><path d="M14,50 C30,42 70,42 86,50" fill="none" stroke="#ffd23f" stroke-width="8"/>'
    f'<circle cx="50" cy="50" r="36" fill="none" {O}/>',
    # 14 car
    f'<path d="M12,66 L12,52 L26,50 L36,34 L66,34 L76,50 L88,54 L88,66 Z" fill="#e84a3c" {O}/>'
    f'<path d="M40,38 L50,38 L50,50 L32,50 Z M56,38 L64,38 L70,50 L56,50 Z" fill="#bfe8fb" stroke="#3a2314" stroke-width="3"/>'
    f'<circle cx="30" cy="68" r="10" fill="#3a2314"/><circle cx="70" cy="68" r="10" fill="#3a2314"/>'
    '<circle cx="30" cy="68" r="4" fill="#fff4dc"/><circle cx="70" cy="68" r="4" fill="#fff4dc"/>',
    # 15 sailing boat
    f'<path d="M14,64 L86,64 L74,82 L26,82 Z" fill="#b8743a" {O}/><path d="M50,64 L50,14" fill="none" {O}/>'
    f'<path d="M54,18 L80,58 L54,58 Z" fill="#fff4dc" {O}/><path d="M46,26 L24,58 L46,58 Z" fill="#e84a3c" {O}/>'
    '<path d="M10,90 C20,84 30,96 40,90 C50,84 60,96 70,90 C80,84 88,94 92,90" fill="none" stroke="#2f5fa8" stroke-width="4"/>',
    # 16 house
    f'<rect x="24" y="46" width="52" height="40" fill="#ffd23f" {O}/><path d="M14,50 L50,18 L86,50 Z" fill="#e84a3c" {O}/>'
    f'<rect x="44" y="62" width="14" height="24" fill="#b8743a" stroke="#3a2314" stroke-width="3"/>'
    f'<rect x="29" y="56" width="10" height="10" fill="#bfe8fb" stroke="#3a2314" stroke-width="3"/><rect x="63" y="56" width="9" height="10" fill="#bfe8fb" stroke="#3a2314" stroke-width="3"/>',
    # 17 tree
    f'<rect x="43" y="56" width="14" height="32" fill="#b8743a" {O}/><circle cx="50" cy="40" r="28" fill="#3f9b3a" {O}/>'
    '<circle cx="38" cy="36" r="5" fill="#e84a3c"/><circle cx="60" cy="30" r="5" fill="#e84a3c"/><circle cx="58" cy="50" r="5" fill="#e84a3c"/>',
    # 18 flower
    f'<path d="M50,56 L50,92 M50,78 C40,70 30,72 28,76 C36,82 44,82 50,78" fill="#7cc444" {O}/>'
    f'<g fill="#ff7aa2" {O}><circle cx="50" cy="20" r="12"/><circle cx="70" cy="36" r="12"/><circle cx="62" cy="58" r="12"/>'
    '<circle cx="38" cy="58" r="12"/><circle cx="30" cy="36" r="12"/></g>'
    f'<circle cx="50" cy="40" r="11" fill="#ffd23f" {O}/>',
    # 19 balloon
    f'<path d="M50,72 C54,80 44,86 50,94" fill="none" stroke="#3a2314" stroke-width="3"/>'
    f'<path d="M50,72 C28,66 22,44 26,32 C30,16 44,10 50,10 C56,10 70,16 74,32 C78,44 72,66 50,72 Z" fill="#9b6ad6" {O}/>'
    f'<path d="M46,72 L54,72 L50,78 Z" fill="#9b6ad6" {O}/><path d="M36,26 C38,22 42,20 46,20" fill="none" stroke="#fff4dc" stroke-width="5" stroke-linecap="round"/>',
    # 20 umbrella
    f'<path d="M50,48 L50,80 C50,90 38,90 38,82" fill="none" {O}/>'
    f'<path d="M10,50 C12,24 36,14 50,14 C64,14 88,24 90,50 C84,44 76,44 70,50 C64,44 56,44 50,50 C44,44 36,44 30,50 C24,44 16,44 10,50 Z" fill="#2ec4b6" {O}/>'
    '<path d="M50,14 C40,24 32,36 30,50 M50,14 C60,24 68,36 70,50" fill="none" stroke="#3a2314" stroke-width="3"/>',
    # 21 mushroom
    f'<path d="M38,54 L36,86 L64,86 L62,54 Z" fill="#fff4dc" {O}/><path d="M12,56 C12,26 32,14 50,14 C68,14 88,26 88,56 Z" fill="#e84a3c" {O}/>'
    '<g fill="#fff4dc"><circle cx="34" cy="34" r="7"/><circle cx="60" cy="26" r="6"/><circle cx="72" cy="44" r="6"/><circle cx="46" cy="48" r="5"/></g>',
    # 22 ice cream
    f'<path d="M32,50 L50,92 L68,50 Z" fill="#ff9f1c" {O}/><path d="M36,56 L60,70 M44,52 L64,62 M40,66 L56,76" stroke="#b8743a" stroke-width="2.5"/>'
    f'<circle cx="50" cy="36" r="20" fill="#ff7aa2" {O}/><circle cx="50" cy="14" r="6" fill="#e84a3c" {O}/>',
    # 23 snail
    f'<path d="M10,80 C20,70 34,76 40,64 L86,64 C90,70 88,80 80,80 Z" fill="#ffd23f" {O}/>'
    f'<circle cx="56" cy="50" r="26" fill="#b8743a" {O}/><path d="M56,50 C56,44 64,44 64,50 C64,60 50,62 48,50 C46,36 66,32 72,48" fill="none" stroke="#3a2314" stroke-width="3.5"/>'
    f'<path d="M16,74 L12,58 M22,72 L24,56" fill="none" {O}/>',
    # 24 butterfly
    f'<g {O}><path d="M50,50 C30,14 8,22 12,42 C14,56 34,56 50,50 Z" fill="#ff9f1c"/><path d="M50,50 C70,14 92,22 88,42 C86,56 66,56 50,50 Z" fill="#ff9f1c"/>'
    '<path d="M50,52 C34,58 20,70 28,82 C36,90 48,74 50,52 Z" fill="#ffd23f"/><path d="M50,52 C66,58 80,70 72,82 C64,90 52,74 50,52 Z" fill="#ffd23f"/>'
    '<path d="M50,30 L50,80" stroke-width="7"/><path d="M50,30 C46,20 40,16 36,16 M50,30 C54,20 60,16 64,16" fill="none"/></g>',
    # 25 cup
    f'<path d="M70,44 C86,44 86,70 68,70" fill="none" {O}/><path d="M22,34 L78,34 L72,84 L28,84 Z" fill="#2f5fa8" {O}/>'
    '<circle cx="50" cy="58" r="8" fill="#fff4dc"/><path d="M40,26 C36,20 44,16 40,10 M56,26 C52,20 60,16 56,10" fill="none" stroke="#a9a39a" stroke-width="3"/>',
    # 26 rainbow
    '<g fill="none" stroke-width="9"><path d="M12,78 A38,38 0 0 1 88,78" stroke="#e84a3c"/><path d="M21,78 A29,29 0 0 1 79,78" stroke="#ffd23f"/>'
    '<path d="M30,78 A20,20 0 0 1 70,78" stroke="#7cc444"/><path d="M39,78 A11,11 0 0 1 61,78" stroke="#2f5fa8"/></g>'
    f'<path d="M7.5,78 A42.5,42.5 0 0 1 92.5,78 L65.5,78 A15.5,15.5 0 0 0 34.5,78 Z" fill="none" stroke="#3a2314" stroke-width="3"/>',
    # 27 cloud with rain
    f'<path d="M24,60 C10,60 10,40 26,40 C26,24 48,20 54,32 C62,22 82,28 78,44 C92,46 90,62 76,62 Z" fill="#7cc8f0" {O}/>'
    '<path d="M34,70 L30,82 M50,70 L46,82 M66,70 L62,82" fill="none" stroke="#2f5fa8" stroke-width="5" stroke-linecap="round"/>',
    # 28 bird
    f'<path d="M18,58 C18,36 40,26 58,34 C66,24 82,26 84,36 L94,40 L84,44 C84,64 70,78 48,78 C30,78 18,70 18,58 Z" fill="#2f5fa8" {O}/>'
    f'<path d="M36,52 C46,66 60,62 64,52 C56,56 46,56 36,52 Z" fill="#7cc8f0" stroke="#3a2314" stroke-width="3"/><circle cx="72" cy="36" r="3.5" fill="#fff4dc"/>'
    f'<path d="M40,78 L36,90 M54,78 L56,90" fill="none" {O}/>',
    # 29 ladybird
    f'<path d="M50,24 L50,84" stroke="#3a2314" stroke-width="4"/><circle cx="50" cy="56" r="30" fill="#e84a3c" {O}/>'
    f'<path d="M26,38 C34,24 66,24 74,38 Z" fill="#3a2314" {O}/><path d="M50,32 L50,86" stroke="#3a2314" stroke-width="3"/>'
    '<g fill="#3a2314"><circle cx="36" cy="52" r="5"/><circle cx="64" cy="52" r="5"/><circle cx="38" cy="70" r="5"/><circle cx="62" cy="70" r="5"/></g>'
    '<path d="M40,28 L34,16 M60,28 L66,16" fill="none" stroke="#3a2314" stroke-width="3"/>',
    # 30 lollipop
    f'<path d="M50,54 L50,92" fill="none" stroke="#b8743a" stroke-width="7" stroke-linecap="round"/><circle cx="50" cy="34" r="24" fill="#ff7aa2" {O}/>'
    '<path d="M50,34 C50,28 58,28 58,34 C58,44 42,44 42,34 C42,22 64,20 66,34" fill="none" stroke="#fff4dc" stroke-width="5" stroke-linecap="round"/>',
    # 31 teddy bear
    f'<g {O} fill="#b8743a"><circle cx="26" cy="28" r="12"/><circle cx="74" cy="28" r="12"/><circle cx="50" cy="54" r="32"/></g>'
    '<circle cx="26" cy="28" r="5" fill="#ffd9a8"/><circle cx="74" cy="28" r="5" fill="#ffd9a8"/>'
    f'<ellipse cx="50" cy="66" rx="14" ry="11" fill="#ffd9a8" stroke="#3a2314" stroke-width="3"/>'
    '<circle cx="38" cy="48" r="4" fill="#3a2314"/><circle cx="62" cy="48" r="4" fill="#3a2314"/><ellipse cx="50" cy="62" rx="5" ry="4" fill="#3a2314"/>',
]

# Grids growing level by level: columns, rows, card size (a faces sheet of that size), gap.
LEVELS = [(4, 2, 100, 16), (4, 3, 100, 16), (4, 4, 88, 16), (5, 4, 88, 16), (6, 4, 72, 14), (6, 5, 72, 14)]
# The seconds counter sits in the top-left corner: cards stay below it.
TOP = 48


def main():
    assert len(FACES) == 32
    cards = []
    for i, face in enumerate(FACES):
        x, y = i % 8 * 100, i // 8 * 100
        cards.append(f'<g transform="translate({x},{y})"><rect x="3" y="3" width="94" height="94" rx="12" fill="#fffaf0" {O}/>'
                     f'<g transform="translate(50,50) scale(0.8) translate(-50,-50)">{face}</g></g>')
    with open(os.path.join(HERE, "faces.svg"), "w") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="${8*card}" height="${4*card}">\n'
                  '  <!-- The 32 card faces, 8 by 4, written by make_faces.py; the corners show the table. -->\n'
                  '  <rect width="${8*card}" height="${4*card}" fill="#9b6ad6"/>\n'
                  '  <g transform="scale(${card/100})">\n    ' + "\n    ".join(cards) + '\n  </g>\n</svg>\n')
    for number, (columns, rows, size, gap) in enumerate(LEVELS, 1):
        width, height = columns * (size + gap) - gap, rows * (size + gap) - gap
        startx = (640 - width) // 2
        starty = max(TOP, (480 - height) // 2)
        lines = ['(cards "faces%d") (lid "lid%d")' % (size, size),
                 "(card_width %d) (card_height %d) (card_xspace %d) (card_yspace %d)" % (size, size, gap, gap),
                 "(map_startx %d) (map_starty %d) (map_width %d) (map_height %d)" % (startx, starty, columns, rows)]
        for i in range(32):
            lines.append("(pos %d %d)" % (i % 8 * size, i // 8 * size))
        assert starty + height <= 480 and startx >= 0
        with open(os.path.join(HERE, "level%02d.txt" % number), "w") as out:
            out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
