# The studio: the colouring game on the wall and at the easel, the jigsaw game on the wall.
bmpBackground: a_painter2
cannerLoop: a_painter2-paint
canner: a_painter2-brush
sound: w_chime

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
strName: game-painting
strProc: AdvProc
strParam: !B
Point: 140,24
Point: 372,24
Point: 372,177
Point: 140,177
:End
:ActiveArea
strName: game-jigsaw
strProc: AdvProc
strParam: !C
Point: 396,24
Point: 628,24
Point: 628,177
Point: 396,177
:End
:ActiveArea
strName: easel
strProc: AdvProc
strParam: !B
Point: 186,194
Point: 354,194
Point: 354,442
Point: 186,442
:End
:ActiveArea
strName: palette
strProc: SndProc
strParam: w_chime
Point: 570,230
Point: 630,230
Point: 630,290
Point: 570,290
:End
:ActiveArea
strName: brush
strProc: CannerProc
strParam: a_painter2-brush
Point: 516,280
Point: 602,280
Point: 602,372
Point: 516,372
:End
:BmpSprite
strName: Painter
strAnimName: world\painter
bColorKey: 1
Pos: 396,74
:End
