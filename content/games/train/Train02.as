# Train level 2: the tracks are the areas, numbered from 1 (the train starts on 1).
# Written by make_levels.py.
bmpBackground: Train\bkg02

:ActiveArea
strName: 1
Point: 70,90
Point: 170,90
Point: 270,90
Point: 270,390
Point: 170,390
Point: 70,390
Point: 70,240
:End
:ActiveArea
strName: 2
Point: 270,90
Point: 270,390
Point: 420,390
Point: 570,390
Point: 570,240
Point: 570,90
Point: 420,90
:End
