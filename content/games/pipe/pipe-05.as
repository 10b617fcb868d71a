# Pipe with 5 hole kinds: the patch buttons, each giving the kind it mends.
# Written by make_scenes.py.
bmpBackground: Pipe\bkg05

:ActiveArea
strName: patch0
strProc: PipeProc
strParam: 0
Point: 34,305
Point: 134,305
Point: 134,405
Point: 34,405
:End
:ActiveArea
strName: patch1
strProc: PipeProc
strParam: 1
Point: 152,305
Point: 252,305
Point: 252,405
Point: 152,405
:End
:ActiveArea
strName: patch2
strProc: PipeProc
strParam: 2
Point: 270,305
Point: 370,305
Point: 370,405
Point: 270,405
:End
:ActiveArea
strName: patch3
strProc: PipeProc
strParam: 3
Point: 388,305
Point: 488,305
Point: 488,405
Point: 388,405
:End
:ActiveArea
strName: patch4
strProc: PipeProc
strParam: 4
Point: 506,305
Point: 606,305
Point: 606,405
Point: 506,405
:End
