# The observatory hill at night: the door leads in; the shooting star dropped a scrap of the map.
bmpBackground: a_astronomer
cannerLoop: a_astronomer-stars
sound: w_hoot

:ActiveArea
strName: observatory
strProc: AdvProc
strParam: a_astronomer2
Point: 206,86
Point: 434,86
Point: 434,334
Point: 206,334
:End
:ActiveArea
strName: map-scrap
strProc: AdvProc
strParam: @13
Point: 68,312
Point: 132,312
Point: 132,376
Point: 68,376
:End
:ActiveArea
strName: return
strProc: AdvProc
strParam: a_cross3
Point: 10,394
Point: 114,394
Point: 114,466
Point: 10,466
:End
:ActiveArea
strName: moon
strProc: SndProc
strParam: w_hoot
Point: 400,30
Point: 520,30
Point: 520,130
Point: 400,130
:End
