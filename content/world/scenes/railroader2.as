# The railway: the train game on the wall and on the locomotive.
bmpBackground: a_railroader2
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
