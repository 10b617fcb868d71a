# Inside the house: the book opens onto the map, the toy chest onto every game, the town picture on the wall shows the whole town.
bmpBackground: a_home
cannerLoop: a_home-pendulum
sound: w_tick

:ActiveArea
strName: return
strProc: AdvProc
strParam: a_start
Point: 8,170
Point: 114,170
Point: 114,430
Point: 8,430
:End
:ActiveArea
strName: book
strProc: AdvProc
strParam: a_book
Point: 228,180
Point: 412,180
Point: 412,292
Point: 228,292
:End
:ActiveArea
strName: toy-chest
strProc: AdvProc
strParam: a_games
Point: 464,274
Point: 626,274
Point: 626,436
Point: 464,436
:End
:ActiveArea
strName: town-picture
strProc: AdvProc
strParam: !X
Point: 426,36
Point: 594,36
Point: 594,154
Point: 426,154
:End
:ActiveArea
strName: map-scrap
strProc: AdvProc
strParam: @12
Point: 406,424
Point: 452,424
Point: 452,470
Point: 406,470
:End
:ActiveArea
strName: clock
strProc: SndProc
strParam: w_tick
Point: 312,52
Point: 388,52
Point: 388,128
Point: 312,128
:End
