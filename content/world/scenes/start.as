# Our house in the morning: the door leads in, the garden gate to good night.
bmpBackground: a_start
cannerLoop: a_start-smoke
sound: w_tweet

:ActiveArea
strName: front-door
strProc: AdvProc
strParam: a_home
Point: 234,220
Point: 334,220
Point: 334,416
Point: 234,416
:End
:ActiveArea
strName: return
strProc: AdvProc
strParam: a_exit01
Point: 466,260
Point: 628,260
Point: 628,406
Point: 466,406
:End
:ActiveArea
strName: bird
strProc: SndProc
strParam: w_tweet
Point: 10,230
Point: 140,230
Point: 140,410
Point: 10,410
:End
