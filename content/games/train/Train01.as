# Train level 1: the tracks are the areas, numbered from 1 (the train starts on 1).
# Written by make_levels.py.
bmpBackground: Train\bkg01

:ActiveArea
strName: 1
Point: 90,110
Point: 205,110
Point: 320,110
Point: 320,370
Point: 205,370
Point: 90,370
Point: 90,240
:End
:ActiveArea
strName: 2
Point: 320,110
Point: 320,370
Point: 435,370
Point: 550,370
Point: 550,240
Point: 550,110
Point: 435,110
:End
