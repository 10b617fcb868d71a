# The stage: the hats trick and the card trick on the wall; the magician does the hats trick.
bmpBackground: a_magician2
cannerLoop: a_magician2-sparkle
canner: a_magician2-curtain
sound: w_magic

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
strName: game-hats
strProc: AdvProc
strParam: !7
Point: 176,50
Point: 408,50
Point: 408,203
Point: 176,203
:End
:ActiveArea
strName: game-twins
strProc: AdvProc
strParam: !8
Point: 398,50
Point: 630,50
Point: 630,203
Point: 398,203
:End
:ActiveArea
strName: magician
strProc: AdvProc
strParam: !7
Point: 340,250
Point: 420,250
Point: 420,442
Point: 340,442
:End
:ActiveArea
strName: magician-sparkle
strProc: SndProc
strParam: w_magic
Point: 340,250
Point: 420,250
Point: 420,442
Point: 340,442
:End
:ActiveArea
strName: curtain
strProc: CannerProc
strParam: a_magician2-curtain
Point: 592,196
Point: 639,196
Point: 639,322
Point: 556,322
:End
:BmpSprite
strName: Magician
strAnimName: world\magician
bColorKey: 1
Pos: 316,214
:End
:AviSprite
strName: crystal-ball
strAnimName: world\ball
bColorKey: 1
Pos: 218,238
:End
