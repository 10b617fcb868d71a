# The workshop: the road game on the wall and on the workbench.
bmpBackground: a_engineer2
cannerLoop: a_engineer2-gear
canner: a_engineer2-cog
sound: w_clank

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
strName: game-domino
strProc: AdvProc
strParam: !4
Point: 390,24
Point: 622,24
Point: 622,177
Point: 390,177
:End
:ActiveArea
strName: bench
strProc: AdvProc
strParam: !4
Point: 380,230
Point: 622,230
Point: 622,434
Point: 380,434
:End
:ActiveArea
strName: toolboard
strProc: SndProc
strParam: w_clank
Point: 140,40
Point: 320,40
Point: 320,180
Point: 140,180
:End
:ActiveArea
strName: cog
strProc: CannerProc
strParam: a_engineer2-cog
Point: 246,76
Point: 314,76
Point: 314,144
Point: 246,144
:End
:BmpSprite
strName: Engineer
strAnimName: world\engineer
bColorKey: 1
Pos: 206,214
:End
