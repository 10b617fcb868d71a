# Train level 4: the tracks are the areas, numbered from 1 (the train starts on 1).
# Written by make_levels.py.
bmpBackground: Train\bkg04

:ActiveArea
strName: 1
Point: 60,90
Point: 160,90
Point: 260,90
Point: 260,390
Point: 160,390
Point: 60,390
Point: 60,240
:End
:ActiveArea
strName: 2
Point: 260,90
Point: 260,390
Point: 320,390
Point: 380,390
Point: 380,90
Point: 320,90
:End
:ActiveArea
strName: 3
Point: 380,90
Point: 480,90
Point: 580,90
Point: 580,240
Point: 580,390
Point: 480,390
Point: 380,390
:End
