# Train level 5: the tracks are the areas, numbered from 1 (the train starts on 1).
# Written by make_levels.py.
bmpBackground: Train\bkg05

:ActiveArea
strName: 1
Point: 50,110
Point: 120,110
Point: 190,110
Point: 190,370
Point: 120,370
Point: 50,370
Point: 50,240
:End
:ActiveArea
strName: 2
Point: 190,110
Point: 190,370
Point: 255,370
Point: 320,370
Point: 320,110
Point: 255,110
:End
:ActiveArea
strName: 3
Point: 320,110
Point: 385,110
Point: 450,110
Point: 450,370
Point: 385,370
Point: 320,370
:End
:ActiveArea
strName: 4
Point: 450,110
Point: 450,370
Point: 520,370
Point: 590,370
Point: 590,240
Point: 590,110
Point: 520,110
:End
