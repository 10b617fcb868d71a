# Pipe with 3 hole kinds: the patch buttons, each giving the kind it mends.
# Written by make_scenes.py.
bmpBackground: Pipe\bkg03

:ActiveArea
strName: patch0
strProc: PipeProc
strParam: 0
Point: 115,300
Point: 225,300
Point: 225,410
Point: 115,410
:End
:ActiveArea
strName: patch1
strProc: PipeProc
strParam: 1
Point: 265,300
Point: 375,300
Point: 375,410
Point: 265,410
:End
:ActiveArea
strName: patch2
strProc: PipeProc
strParam: 2
Point: 415,300
Point: 525,300
Point: 525,410
Point: 415,410
:End
