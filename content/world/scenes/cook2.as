# The kitchen: the serving game on the wall and on the stove.
bmpBackground: a_cook2
cannerLoop: a_cook2-steam
canner: a_cook2-oven
sound: w_bubble

:ActiveArea
strName: return
strProc: AdvProc
strParam: a_book
Point: 8,170
Point: 114,170
Point: 114,430
Point: 8,430
:End
:ActiveArea
strName: game-cook
strProc: AdvProc
strParam: !3
Point: 370,24
Point: 602,24
Point: 602,177
Point: 370,177
:End
:ActiveArea
strName: stove
strProc: AdvProc
strParam: !3
Point: 384,180
Point: 584,180
Point: 584,432
Point: 384,432
:End
:ActiveArea
strName: pot-bubbles
strProc: SndProc
strParam: w_bubble
Point: 384,180
Point: 584,180
Point: 584,432
Point: 384,432
:End
:ActiveArea
strName: oven
strProc: CannerProc
strParam: a_cook2-oven
Point: 400,316
Point: 568,316
Point: 568,414
Point: 400,414
:End
:BmpSprite
strName: Cook
strAnimName: world\cook
bColorKey: 1
Pos: 186,214
:End
