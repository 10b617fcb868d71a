# Pipe with 8 hole kinds: the patch buttons, each giving the kind it mends.
# Written by make_scenes.py.
bmpBackground: Pipe\bkg08

:ActiveArea
strName: patch0
strProc: PipeProc
strParam: 0
Point: 112,262
Point: 198,262
Point: 198,348
Point: 112,348
:End
:ActiveArea
strName: patch1
strProc: PipeProc
strParam: 1
Point: 222,262
Point: 308,262
Point: 308,348
Point: 222,348
:End
:ActiveArea
strName: patch2
strProc: PipeProc
strParam: 2
Point: 332,262
Point: 418,262
Point: 418,348
Point: 332,348
:End
:ActiveArea
strName: patch3
strProc: PipeProc
strParam: 3
Point: 442,262
Point: 528,262
Point: 528,348
Point: 442,348
:End
:ActiveArea
strName: patch4
strProc: PipeProc
strParam: 4
Point: 112,372
Point: 198,372
Point: 198,458
Point: 112,458
:End
:ActiveArea
strName: patch5
strProc: PipeProc
strParam: 5
Point: 222,372
Point: 308,372
Point: 308,458
Point: 222,458
:End
:ActiveArea
strName: patch6
strProc: PipeProc
strParam: 6
Point: 332,372
Point: 418,372
Point: 418,458
Point: 332,458
:End
:ActiveArea
strName: patch7
strProc: PipeProc
strParam: 7
Point: 442,372
Point: 528,372
Point: 528,458
Point: 442,458
:End
