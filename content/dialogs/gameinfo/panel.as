# How ${game} is played; the big green button starts it.
bmpBackground: dialogs\${game}-gameinfo
sound: click0
voice: speech\${game}-gameinfo

:ActiveArea
strName: play
strProc: DialogScreenHandler
strParam: 1
Point: 378,404
Point: 361,445
Point: 320,462
Point: 279,445
Point: 262,404
Point: 279,363
Point: 320,346
Point: 361,363
:End
:ActiveArea
strName: play-tick
strProc: SndProc
strParam: click0 1
Point: 378,404
Point: 361,445
Point: 320,462
Point: 279,445
Point: 262,404
Point: 279,363
Point: 320,346
Point: 361,363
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
