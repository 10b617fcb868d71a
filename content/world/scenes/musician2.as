# The music room: the instruments game on the wall and at the piano, the xylophone game on the wall and at the xylophone.
# Each instrument sounds when the pointer comes to it and silences the other one first (mode 1).
bmpBackground: a_musician2
cannerLoop: a_musician2-notes
canner: a_musician2-xylophone
sound: w_note
sound: w_chime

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
strName: game-instruments
strProc: AdvProc
strParam: !9
Point: 140,24
Point: 372,24
Point: 372,177
Point: 140,177
:End
:ActiveArea
strName: game-xylophone
strProc: AdvProc
strParam: !A
Point: 396,24
Point: 628,24
Point: 628,177
Point: 396,177
:End
:ActiveArea
strName: piano
strProc: AdvProc
strParam: !9
Point: 138,196
Point: 344,196
Point: 344,404
Point: 138,404
:End
:ActiveArea
strName: xylophone
strProc: AdvProc
strParam: !A
Point: 416,294
Point: 606,294
Point: 606,426
Point: 416,426
:End
:ActiveArea
strName: piano-note
strProc: SndProc
strParam: w_note 1
Point: 138,196
Point: 344,196
Point: 344,404
Point: 138,404
:End
:ActiveArea
strName: xylophone
strProc: CannerProc
strParam: a_musician2-xylophone
Point: 416,280
Point: 606,280
Point: 606,426
Point: 416,426
:End
:ActiveArea
strName: xylophone-chime
strProc: SndProc
strParam: w_chime 1
Point: 416,280
Point: 606,280
Point: 606,426
Point: 416,426
:End
:BmpSprite
strName: Musician
strAnimName: world\musician
bColorKey: 1
Pos: 321,74
:End
