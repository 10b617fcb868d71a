# The garden: the mowing game on the wall and on the mower; a scrap of the map in the flower pot.
bmpBackground: a_gardener2
cannerLoop: a_gardener2-butterfly
canner: a_gardener2-mower
sound: w_tweet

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
strName: game-mower
strProc: AdvProc
strParam: !6
Point: 380,24
Point: 612,24
Point: 612,177
Point: 380,177
:End
:ActiveArea
strName: mower
strProc: AdvProc
strParam: !6
Point: 416,244
Point: 582,244
Point: 582,418
Point: 416,418
:End
:ActiveArea
strName: map-scrap
strProc: AdvProc
strParam: @15
Point: 556,410
Point: 628,410
Point: 628,474
Point: 556,474
:End
:ActiveArea
strName: flowers
strProc: SndProc
strParam: w_tweet
Point: 120,250
Point: 300,250
Point: 300,350
Point: 120,350
:End
:ActiveArea
strName: mower
strProc: CannerProc
strParam: a_gardener2-mower
Point: 396,244
Point: 600,244
Point: 600,422
Point: 396,422
:End
:BmpSprite
strName: Gardener
strAnimName: world\gardener
bColorKey: 1
Pos: 266,224
:End
