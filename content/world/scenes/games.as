# The playroom: every game on one wall, in the order of their keys.
bmpBackground: a_games
cannerLoop: a_games-ball

:ActiveArea
strName: return
strProc: AdvProc
strParam: a_home
Point: 8,170
Point: 114,170
Point: 114,430
Point: 8,430
:End
:ActiveArea
strName: game-0
strProc: AdvProc
strParam: !0
Point: 124,26
Point: 248,26
Point: 248,110
Point: 124,110
:End
:ActiveArea
strName: game-1
strProc: AdvProc
strParam: !1
Point: 250,26
Point: 374,26
Point: 374,110
Point: 250,110
:End
:ActiveArea
strName: game-2
strProc: AdvProc
strParam: !2
Point: 376,26
Point: 500,26
Point: 500,110
Point: 376,110
:End
:ActiveArea
strName: game-3
strProc: AdvProc
strParam: !3
Point: 502,26
Point: 626,26
Point: 626,110
Point: 502,110
:End
:ActiveArea
strName: game-4
strProc: AdvProc
strParam: !4
Point: 124,124
Point: 248,124
Point: 248,208
Point: 124,208
:End
:ActiveArea
strName: game-5
strProc: AdvProc
strParam: !5
Point: 250,124
Point: 374,124
Point: 374,208
Point: 250,208
:End
:ActiveArea
strName: game-6
strProc: AdvProc
strParam: !6
Point: 376,124
Point: 500,124
Point: 500,208
Point: 376,208
:End
:ActiveArea
strName: game-7
strProc: AdvProc
strParam: !7
Point: 502,124
Point: 626,124
Point: 626,208
Point: 502,208
:End
:ActiveArea
strName: game-8
strProc: AdvProc
strParam: !8
Point: 124,222
Point: 248,222
Point: 248,306
Point: 124,306
:End
:ActiveArea
strName: game-9
strProc: AdvProc
strParam: !9
Point: 250,222
Point: 374,222
Point: 374,306
Point: 250,306
:End
:ActiveArea
strName: game-A
strProc: AdvProc
strParam: !A
Point: 376,222
Point: 500,222
Point: 500,306
Point: 376,306
:End
:ActiveArea
strName: game-B
strProc: AdvProc
strParam: !B
Point: 502,222
Point: 626,222
Point: 626,306
Point: 502,306
:End
:ActiveArea
strName: game-C
strProc: AdvProc
strParam: !C
Point: 124,320
Point: 248,320
Point: 248,404
Point: 124,404
:End
:ActiveArea
strName: game-D
strProc: AdvProc
strParam: !D
Point: 250,320
Point: 374,320
Point: 374,404
Point: 250,404
:End
:ActiveArea
strName: game-E
strProc: AdvProc
strParam: !E
Point: 376,320
Point: 500,320
Point: 500,404
Point: 376,404
:End
:ActiveArea
strName: game-F
strProc: AdvProc
strParam: !F
Point: 502,320
Point: 626,320
Point: 626,404
Point: 502,404
:End
