# The fire station: the fire game on the wall and in the fire engine.
bmpBackground: a_fireman2
cannerLoop: a_fireman2-siren
canner: a_fireman2-ladder
sound: w_bell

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
strName: game-fireman
strProc: AdvProc
strParam: !5
Point: 380,24
Point: 612,24
Point: 612,177
Point: 380,177
:End
:ActiveArea
strName: engine
strProc: AdvProc
strParam: !5
Point: 146,180
Point: 384,180
Point: 384,436
Point: 146,436
:End
:ActiveArea
strName: engine-bell
strProc: SndProc
strParam: w_bell
Point: 146,180
Point: 384,180
Point: 384,436
Point: 146,436
:End
:ActiveArea
strName: ladder
strProc: CannerProc
strParam: a_fireman2-ladder
Point: 266,218
Point: 600,176
Point: 608,200
Point: 272,248
:End
:BmpSprite
strName: Fireman
strAnimName: world\fireman
bColorKey: 1
Pos: 436,214
:End
