# The cellar: the pipe game on the wall and in the pipes.
bmpBackground: a_plumber2
cannerLoop: a_plumber2-drip
canner: a_plumber2-tap
sound: w_drip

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
strName: game-pipe
strProc: AdvProc
strParam: !D
Point: 380,24
Point: 612,24
Point: 612,177
Point: 380,177
:End
:ActiveArea
strName: pipes
strProc: AdvProc
strParam: !D
Point: 118,184
Point: 390,184
Point: 390,466
Point: 118,466
:End
:ActiveArea
strName: tap
strProc: SndProc
strParam: w_drip
Point: 470,340
Point: 580,340
Point: 580,420
Point: 470,420
:End
:ActiveArea
strName: tap
strProc: CannerProc
strParam: a_plumber2-tap
Point: 460,320
Point: 580,320
Point: 580,440
Point: 460,440
:End
:BmpSprite
strName: Plumber
strAnimName: world\plumber
bColorKey: 1
Pos: 136,214
:End
