# Train level 3: the tracks are the areas, numbered from 1 (the train starts on 1).
# Written by make_levels.py.
bmpBackground: Train\bkg03

:ActiveArea
strName: 1
Point: 60,110
Point: 145,110
Point: 230,110
Point: 230,370
Point: 145,370
Point: 60,370
Point: 60,240
:End
:ActiveArea
strName: 2
Point: 230,110
Point: 230,370
Point: 320,370
Point: 410,370
Point: 410,110
Point: 320,110
:End
:ActiveArea
strName: 3
Point: 410,110
Point: 495,110
Point: 580,110
Point: 580,240
Point: 580,370
Point: 495,370
Point: 410,370
:End
