# Good night: the bed ends the game, the sunny arrow goes back to play.
bmpBackground: a_exit01
cannerLoop: a_exit01-butterfly

:ActiveArea
strName: bed
strProc: AdvProc
strParam: #
Point: 254,186
Point: 622,186
Point: 622,426
Point: 254,426
:End
:ActiveArea
strName: return
strProc: AdvProc
strParam: a_start
Point: 60,240
Point: 180,240
Point: 180,360
Point: 60,360
:End
