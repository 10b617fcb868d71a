# A level is won: 1 goes on to the next level, 2 plays it again.
bmpBackground: dialogs\common-nextlevel
sound: click0
voice: speech\common-nextlevel

:ActiveArea
strName: again
strProc: DialogScreenHandler
strParam: 2
Point: 270,412
Point: 255,447
Point: 220,462
Point: 185,447
Point: 170,412
Point: 185,377
Point: 220,362
Point: 255,377
:End
:ActiveArea
strName: again-tick
strProc: SndProc
strParam: click0 1
Point: 270,412
Point: 255,447
Point: 220,462
Point: 185,447
Point: 170,412
Point: 185,377
Point: 220,362
Point: 255,377
:End

:ActiveArea
strName: next
strProc: DialogScreenHandler
strParam: 1
Point: 478,404
Point: 461,445
Point: 420,462
Point: 379,445
Point: 362,404
Point: 379,363
Point: 420,346
Point: 461,363
:End
:ActiveArea
strName: next-tick
strProc: SndProc
strParam: click0 1
Point: 478,404
Point: 461,445
Point: 420,462
Point: 379,445
Point: 362,404
Point: 379,363
Point: 420,346
Point: 461,363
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
