# The colouring book: the tools, the save button and the seven sheets to choose from.
:ActiveArea
strName: brush
strProc: BrushAreaProc
Point: 63,399
Point: 129,399
Point: 129,465
Point: 63,465
:End
:ActiveArea
strName: fill
strProc: FillAreaProc
Point: 136,399
Point: 202,399
Point: 202,465
Point: 136,465
:End
:ActiveArea
strName: save
strProc: SaveAreaProc
Point: 420,402
Point: 540,402
Point: 540,466
Point: 420,466
:End
:ActiveArea
strName: sheet0
strProc: PicSelAreaProc
strParam: PicSel0
Point: 558,21
Point: 634,21
Point: 634,78
Point: 558,78
:End
:ActiveArea
strName: sheet1
strProc: PicSelAreaProc
strParam: PicSel1
Point: 558,83
Point: 634,83
Point: 634,140
Point: 558,140
:End
:ActiveArea
strName: sheet2
strProc: PicSelAreaProc
strParam: PicSel2
Point: 558,145
Point: 634,145
Point: 634,202
Point: 558,202
:End
:ActiveArea
strName: sheet3
strProc: PicSelAreaProc
strParam: PicSel3
Point: 558,207
Point: 634,207
Point: 634,264
Point: 558,264
:End
:ActiveArea
strName: sheet4
strProc: PicSelAreaProc
strParam: PicSel4
Point: 558,269
Point: 634,269
Point: 634,326
Point: 558,326
:End
:ActiveArea
strName: sheet5
strProc: PicSelAreaProc
strParam: PicSel5
Point: 558,331
Point: 634,331
Point: 634,388
Point: 558,388
:End
:ActiveArea
strName: sheet6
strProc: PicSelAreaProc
strParam: PicSel6
Point: 558,393
Point: 634,393
Point: 634,450
Point: 558,450
:End
