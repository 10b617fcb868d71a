# How hard the game is: 1, 2 or 3 stars.
bmpBackground: dialogs\difficulty
sound: click0
voice: speech\difficulty

:ActiveArea
strName: easy
strProc: DialogScreenHandler
strParam: 1
Point: 62,58
Point: 218,58
Point: 218,354
Point: 62,354
:End
:ActiveArea
strName: easy-tick
strProc: SndProc
strParam: click0 1
Point: 62,58
Point: 218,58
Point: 218,354
Point: 62,354
:End

:ActiveArea
strName: middle
strProc: DialogScreenHandler
strParam: 2
Point: 242,58
Point: 398,58
Point: 398,354
Point: 242,354
:End
:ActiveArea
strName: middle-tick
strProc: SndProc
strParam: click0 1
Point: 242,58
Point: 398,58
Point: 398,354
Point: 242,354
:End

:ActiveArea
strName: hard
strProc: DialogScreenHandler
strParam: 3
Point: 422,58
Point: 578,58
Point: 578,354
Point: 422,354
:End
:ActiveArea
strName: hard-tick
strProc: SndProc
strParam: click0 1
Point: 422,58
Point: 578,58
Point: 578,354
Point: 422,354
:End

