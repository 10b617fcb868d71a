# A level is lost: 1 tries it again, 2 leaves the game.
bmpBackground: dialogs\common-gameover
sound: click0
voice: speech\common-gameover

:ActiveArea
strName: home
strProc: DialogScreenHandler
strParam: 2
Point: 470,412
Point: 455,447
Point: 420,462
Point: 385,447
Point: 370,412
Point: 385,377
Point: 420,362
Point: 455,377
:End
:ActiveArea
strName: home-tick
strProc: SndProc
strParam: click0 1
Point: 470,412
Point: 455,447
Point: 420,462
Point: 385,447
Point: 370,412
Point: 385,377
Point: 420,362
Point: 455,377
:End

:ActiveArea
strName: again
strProc: DialogScreenHandler
strParam: 1
Point: 278,404
Point: 261,445
Point: 220,462
Point: 179,445
Point: 162,404
Point: 179,363
Point: 220,346
Point: 261,363
:End
:ActiveArea
strName: again-tick
strProc: SndProc
strParam: click0 1
Point: 278,404
Point: 261,445
Point: 220,462
Point: 179,445
Point: 162,404
Point: 179,363
Point: 220,346
Point: 261,363
:End

# The speaker button says the words again.
:ActiveArea
strName: speaker
strProc: VoiceProc
Point: 602,428
Point: 592,452
Point: 568,462
Point: 544,452
Point: 534,428
Point: 544,404
Point: 568,394
Point: 592,404
:End
