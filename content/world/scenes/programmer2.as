# The computer room: the counting game on the wall and on the computer.
bmpBackground: a_programmer2
cannerLoop: a_programmer2-cursor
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
