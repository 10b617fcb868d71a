# The alchemist's laboratory: the brick game on the wall and in the cauldron.
bmpBackground: a_alchemist2
cannerLoop: a_alchemist2-bubbles
canner: a_alchemist2-flasks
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
:ActiveArea
strName: flasks
strProc: CannerProc
strParam: a_alchemist2-flasks
Point: 146,72
Point: 252,72
Point: 252,152
Point: 146,152
:End
:BmpSprite
strName: Alchemist
strAnimName: world\alchemist
bColorKey: 1
Pos: 206,214
:End
