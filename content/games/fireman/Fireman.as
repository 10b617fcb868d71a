# The burning house: one area for each window, numbered 1 to 12 from the top left,
# floor by floor.
bmpBackground: Fireman\bkg

:ActiveArea
strName: window1
strProc: FiremanWindowProc
strParam: 1
Point: 175,38
Point: 233,38
Point: 233,110
Point: 175,110
:End
:ActiveArea
strName: window2
strProc: FiremanWindowProc
strParam: 2
Point: 250,44
Point: 308,44
Point: 308,116
Point: 250,116
:End
:ActiveArea
strName: window3
strProc: FiremanWindowProc
strParam: 3
Point: 321,49
Point: 379,49
Point: 379,121
Point: 321,121
:End
:ActiveArea
strName: window4
strProc: FiremanWindowProc
strParam: 4
Point: 393,54
Point: 451,54
Point: 451,126
Point: 393,126
:End
:ActiveArea
strName: window5
strProc: FiremanWindowProc
strParam: 5
Point: 177,197
Point: 235,197
Point: 235,269
Point: 177,269
:End
:ActiveArea
strName: window6
strProc: FiremanWindowProc
strParam: 6
Point: 236,158
Point: 294,158
Point: 294,230
Point: 236,230
:End
:ActiveArea
strName: window7
strProc: FiremanWindowProc
strParam: 7
Point: 324,163
Point: 382,163
Point: 382,235
Point: 324,235
:End
:ActiveArea
strName: window8
strProc: FiremanWindowProc
strParam: 8
Point: 397,165
Point: 455,165
Point: 455,237
Point: 397,237
:End
:ActiveArea
strName: window9
strProc: FiremanWindowProc
strParam: 9
Point: 173,321
Point: 231,321
Point: 231,393
Point: 173,393
:End
:ActiveArea
strName: window10
strProc: FiremanWindowProc
strParam: 10
Point: 255,325
Point: 313,325
Point: 313,397
Point: 255,397
:End
:ActiveArea
strName: window11
strProc: FiremanWindowProc
strParam: 11
Point: 335,321
Point: 393,321
Point: 393,393
Point: 335,393
:End
:ActiveArea
strName: window12
strProc: FiremanWindowProc
strParam: 12
Point: 410,322
Point: 468,322
Point: 468,394
Point: 410,394
:End
