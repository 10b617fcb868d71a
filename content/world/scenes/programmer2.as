# The computer room: the counting game on the wall and on the computer.
bmpBackground: a_programmer2
canner: a_programmer2-keys
sound: w_beep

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
strName: game-computer
strProc: AdvProc
strParam: !E
Point: 380,24
Point: 612,24
Point: 612,177
Point: 380,177
:End
:ActiveArea
strName: computer
strProc: AdvProc
strParam: !E
Point: 360,190
Point: 622,190
Point: 622,440
Point: 360,440
:End
:ActiveArea
strName: computer-beep
strProc: SndProc
strParam: w_beep
Point: 400,190
Point: 580,190
Point: 580,300
Point: 400,300
:End
:ActiveArea
strName: keys
strProc: CannerProc
strParam: a_programmer2-keys
Point: 528,270
Point: 584,270
Point: 584,304
Point: 528,304
:End
:BmpSprite
strName: Programmer
strAnimName: world\programmer
bColorKey: 1
Pos: 186,214
:End
:AviSprite
strName: screen
strAnimName: world\screen
bColorKey: 0
Pos: 456,220
:End
