# The observatory: the comet game, and the star game on the wall and in the telescope.
bmpBackground: a_astronomer2
cannerLoop: a_astronomer2-stars
canner: astronomer2-teleskop
sound: w_chime

:ActiveArea
strName: return
strProc: AdvProc
strParam: a_astronomer
Point: 8,170
Point: 114,170
Point: 114,430
Point: 8,430
:End
:ActiveArea
strName: game-comets
strProc: AdvProc
strParam: !1
Point: 4,16
Point: 236,16
Point: 236,169
Point: 4,169
:End
:ActiveArea
strName: game-sky
strProc: AdvProc
strParam: !2
Point: 396,16
Point: 628,16
Point: 628,169
Point: 396,169
:End
:ActiveArea
strName: telescope
strProc: AdvProc
strParam: !2
Point: 250,176
Point: 414,176
Point: 414,420
Point: 250,420
:End
:ActiveArea
strName: telescope-chime
strProc: SndProc
strParam: w_chime
Point: 250,176
Point: 414,176
Point: 414,420
Point: 250,420
:End
:ActiveArea
strName: teleskop
strProc: CannerProc
strParam: astronomer2-teleskop
Point: 236,144
Point: 430,144
Point: 430,344
Point: 236,344
:End
:BmpSprite
strName: Astronomer
strAnimName: world\astronomer
bColorKey: 1
Pos: 416,214
:End
