# The last level is won: one button closes the dialog.
bmpBackground: dialogs\common-winner
sound: click0

:ActiveArea
strName: done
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
strName: done-tick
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

