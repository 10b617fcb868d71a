#!/usr/bin/env python3
"""Writes the colouring book's 42 line drawings (pics/pic00.svg ... pics/pic41.svg): fourteen
subjects, each in three scenes (alone and large; with the sun over a meadow; under clouds
over hills). Black outlines on white only, every shape closed, so that the bucket fills
whole areas and stops at the lines.

    python3 make_pictures.py      (run in this folder; the outputs are committed)
"""

# Each subject is drawn in a 200 x 200 box, white shapes with black outlines.
SUBJECTS = {
    "house": '<path d="M30,100 L100,35 L170,100 Z"/><rect x="45" y="100" width="110" height="85"/>'
             '<rect x="85" y="130" width="30" height="55"/><rect x="55" y="115" width="22" height="22"/>'
             '<rect x="123" y="115" width="22" height="22"/><rect x="130" y="45" width="18" height="35"/>',
    "fish": '<path d="M20,60 L60,100 L20,140 Z"/><ellipse cx="110" cy="100" rx="70" ry="48"/>'
            '<circle cx="150" cy="88" r="9"/><path d="M95,60 Q80,100 95,140" fill="none"/>'
            '<path d="M100,52 L120,30 L135,55" />',
    "cat": '<path d="M45,95 L40,30 L85,60 Z"/><path d="M155,95 L160,30 L115,60 Z"/>'
           '<circle cx="100" cy="110" r="65"/><ellipse cx="75" cy="100" rx="10" ry="14"/>'
           '<ellipse cx="125" cy="100" rx="10" ry="14"/><path d="M90,125 L110,125 L100,138 Z"/>'
           '<path d="M100,138 Q88,155 75,148 M100,138 Q112,155 125,148" fill="none"/>',
    "flower": '<path d="M100,110 L100,190" fill="none"/><path d="M100,160 Q130,130 150,150 Q130,175 100,160 Z"/>'
              '<circle cx="100" cy="50" r="25"/><circle cx="140" cy="80" r="25"/><circle cx="125" cy="125" r="25"/>'
              '<circle cx="75" cy="125" r="25"/><circle cx="60" cy="80" r="25"/><circle cx="100" cy="88" r="24"/>',
    "tree": '<rect x="85" y="120" width="30" height="70"/><circle cx="100" cy="60" r="40"/>'
            '<circle cx="60" cy="95" r="35"/><circle cx="140" cy="95" r="35"/><circle cx="100" cy="100" r="30"/>'
            '<circle cx="75" cy="60" r="8"/><circle cx="130" cy="75" r="8"/><circle cx="95" cy="105" r="8"/>',
    "car": '<path d="M20,140 L25,105 L60,100 L80,65 L140,65 L160,100 L185,108 L185,140 Z"/>'
           '<path d="M88,75 L108,75 L108,100 L70,100 Z"/><path d="M118,75 L136,75 L150,100 L118,100 Z"/>'
           '<circle cx="60" cy="145" r="22"/><circle cx="150" cy="145" r="22"/>'
           '<circle cx="60" cy="145" r="8"/><circle cx="150" cy="145" r="8"/>',
    "boat": '<path d="M20,130 L180,130 L155,175 L45,175 Z"/><path d="M100,30 L100,125 L40,125 Z"/>'
            '<path d="M106,45 L106,125 L160,125 Z"/><circle cx="70" cy="152" r="9"/><circle cx="130" cy="152" r="9"/>',
    "butterfly": '<path d="M100,100 Q40,20 25,70 Q20,110 100,100 Z"/><path d="M100,100 Q160,20 175,70 Q180,110 100,100 Z"/>'
                 '<path d="M100,105 Q45,110 50,155 Q70,180 100,110 Z"/><path d="M100,105 Q155,110 150,155 Q130,180 100,110 Z"/>'
                 '<ellipse cx="100" cy="110" rx="10" ry="45"/><circle cx="60" cy="70" r="12"/><circle cx="140" cy="70" r="12"/>'
                 '<path d="M95,68 Q85,40 75,35 M105,68 Q115,40 125,35" fill="none"/>',
    "apple": '<path d="M100,60 Q60,35 35,70 Q15,120 50,165 Q75,190 100,170 Q125,190 150,165 Q185,120 165,70 Q140,35 100,60 Z"/>'
             '<path d="M100,60 L105,25" fill="none"/><path d="M108,40 Q135,15 155,35 Q135,55 108,40 Z"/>'
             '<path d="M55,90 Q50,110 58,125" fill="none"/>',
    "rocket": '<path d="M100,15 Q140,50 135,140 L65,140 Q60,50 100,15 Z"/><circle cx="100" cy="75" r="18"/>'
              '<path d="M65,100 L35,150 L65,140 Z"/><path d="M135,100 L165,150 L135,140 Z"/>'
              '<path d="M75,140 L85,185 L100,160 L115,185 L125,140 Z"/>',
    "snail": '<path d="M20,170 L160,170 Q185,170 180,140 L170,90 L160,90 L160,140 Z"/><circle cx="95" cy="115" r="52"/>'
             '<circle cx="95" cy="115" r="32"/><circle cx="95" cy="115" r="13"/>'
             '<path d="M165,92 L155,60 M175,92 L185,60" fill="none"/><circle cx="155" cy="56" r="6"/><circle cx="185" cy="56" r="6"/>',
    "duck": '<ellipse cx="95" cy="135" rx="75" ry="45"/><circle cx="135" cy="70" r="32"/>'
            '<path d="M163,65 L195,75 L165,85 Z"/><circle cx="142" cy="60" r="6"/>'
            '<path d="M50,125 Q85,110 110,140 Q80,160 50,125 Z"/>',
    "mushroom": '<path d="M20,100 Q30,25 100,25 Q170,25 180,100 Z"/><path d="M70,100 L65,180 L135,180 L130,100 Z"/>'
                '<circle cx="65" cy="65" r="14"/><circle cx="110" cy="50" r="12"/><circle cx="145" cy="78" r="11"/>'
                '<path d="M85,130 L115,130 L115,160 L85,160 Z"/>',
    "teddy": '<circle cx="55" cy="45" r="22"/><circle cx="145" cy="45" r="22"/><circle cx="100" cy="80" r="55"/>'
             '<ellipse cx="100" cy="100" rx="24" ry="18"/><circle cx="78" cy="70" r="7"/><circle cx="122" cy="70" r="7"/>'
             '<ellipse cx="100" cy="92" rx="8" ry="6"/><ellipse cx="100" cy="170" rx="50" ry="32"/>',
}

ORDER = ["house", "fish", "cat", "flower", "tree", "car", "boat", "butterfly", "apple", "rocket", "snail", "duck",
         "mushroom", "teddy"]

SUN = ('<circle cx="430" cy="62" r="30"/>'
       '<path d="M430,14 L430,24 M430,100 L430,110 M382,62 L392,62 M468,62 L478,62 M396,28 L403,35 M457,89 L464,96'
       ' M464,28 L457,35 M403,89 L396,96" fill="none"/>')
MEADOW = '<path d="M-10,300 Q120,285 250,300 Q380,315 510,295 L510,380 L-10,380 Z"/>'
CLOUDS = ('<path d="M60,80 Q60,50 90,55 Q105,30 130,50 Q160,45 160,75 Q165,100 130,95 L85,95 Q55,100 60,80 Z"/>'
          '<path d="M330,60 Q330,35 355,40 Q370,20 390,38 Q420,35 418,60 Q420,80 390,78 L350,78 Q328,80 330,60 Z"/>')
HILLS = '<path d="M-10,318 Q90,240 190,312 Q330,225 510,320 L510,380 L-10,380 Z"/>'

SCENES = [
    ("", 'translate(97,35) scale(1.5)'),
    (SUN + MEADOW, 'translate(40,100) scale(1.2)'),
    (CLOUDS + HILLS, 'translate(150,110) scale(1.1)'),
]

TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="494" height="371" viewBox="0 0 494 371">
  <!-- {title}, written by make_pictures.py -->
  <rect width="494" height="371" fill="#ffffff"/>
  <g fill="#ffffff" stroke="#000000" stroke-width="${{line}}" stroke-linejoin="round" stroke-linecap="round"
     shape-rendering="${{edges}}">
    {scenery}
    <g transform="{place}">{subject}</g>
  </g>
</svg>
"""


def main():
    number = 0
    for scene, (scenery, place) in enumerate(SCENES):
        for name in ORDER:
            title = "%s, scene %d" % (name, scene + 1)
            with open("pics/pic%02d.svg" % number, "w") as stream:
                stream.write(TEMPLATE.format(title=title, scenery=scenery, place=place, subject=SUBJECTS[name]))
            number += 1
    assert number == 42


if __name__ == "__main__":
    main()
