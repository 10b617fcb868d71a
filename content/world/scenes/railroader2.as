# The railway: the train game on the wall and on the locomotive.
bmpBackground: a_railroader2
cannerLoop: a_railroader2-puff
canner: a_railroader2-clock
sound: w_whistle

:ActiveArea
strName: return
strProc: AdvProc
strParam: a_cross3
Point: 8,170
Point: 114,170
Point: 114,430
Point: 8,430
:End
:ActiveArea
strName: game-train
strProc: AdvProc
strParam: !F
Point: 380,24
Point: 612,24
Point: 612,177
Point: 380,177
:End
:ActiveArea
strName: locomotive
strProc: AdvProc
strParam: !F
Point: 300,170
Point: 500,170
Point: 500,452
Point: 300,452
:End
:ActiveArea
strName: whistle
strProc: SndProc
strParam: w_whistle
Point: 300,170
Point: 500,170
Point: 500,452
Point: 300,452
:End
:ActiveArea
strName: clock
strProc: CannerProc
strParam: a_railroader2-clock
Point: 204,44
Point: 296,44
Point: 296,136
Point: 204,136
:End
:BmpSprite
strName: Railroader
strAnimName: world\railroader
bColorKey: 1
Pos: 136,164
:End
