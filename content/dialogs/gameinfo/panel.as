# How ${game} is played; the big green button starts it.
bmpBackground: dialogs\${game}-gameinfo
sound: click0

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
