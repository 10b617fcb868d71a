# The crossroads: up to the observatory, left to the garden, right to the railway, the arrow back to the map.
bmpBackground: a_cross3
cannerLoop: a_cross3-birds
sound: w_tweet

:ActiveArea
strName: hill
strProc: AdvProc
strParam: a_astronomer
Point: 180,70
Point: 460,70
Point: 460,262
Point: 180,262
:End
:ActiveArea
strName: garden
strProc: AdvProc
strParam: a_gardener2
Point: 0,170
Point: 150,170
Point: 150,360
Point: 0,360
:End
:ActiveArea
strName: garden-sign
strProc: AdvProc
strParam: a_gardener2
Point: 220,278
Point: 316,278
Point: 316,318
Point: 220,318
:End
:ActiveArea
strName: railway
strProc: AdvProc
strParam: a_railroader2
Point: 480,170
Point: 639,170
Point: 639,360
Point: 480,360
:End
:ActiveArea
strName: railway-sign
strProc: AdvProc
strParam: a_railroader2
Point: 324,328
Point: 420,328
Point: 420,368
Point: 324,368
:End
:ActiveArea
strName: map-scrap
strProc: AdvProc
strParam: @14
Point: 520,398
Point: 582,398
Point: 582,454
Point: 520,454
:End
:ActiveArea
strName: return
strProc: AdvProc
strParam: a_book
Point: 10,384
Point: 112,384
Point: 112,458
Point: 10,458
:End
:ActiveArea
strName: bird
strProc: SndProc
strParam: w_tweet
Point: 150,320
Point: 230,320
Point: 230,380
Point: 150,380
:End
