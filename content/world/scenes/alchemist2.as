# The alchemist's laboratory: the brick game on the wall and in the cauldron.
bmpBackground: a_alchemist2
cannerLoop: a_alchemist2-bubbles
sound: w_bubble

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
strName: game-alchemist
strProc: AdvProc
strParam: !0
Point: 368,30
Point: 600,30
Point: 600,183
Point: 368,183
:End
:ActiveArea
strName: cauldron
strProc: AdvProc
strParam: !0
Point: 404,226
Point: 552,226
Point: 552,440
Point: 404,440
:End
:ActiveArea
strName: cauldron-bubbles
strProc: SndProc
strParam: w_bubble
Point: 404,226
Point: 552,226
Point: 552,440
Point: 404,440
:End
