bmpBackground: Instruments\bkg
canner: instruments-bebny
canner: instruments-gitara
canner: instruments-harmonia
canner: instruments-kontrabas
canner: instruments-organy
canner: instruments-saksofon
canner: instruments-skrzypce
canner: instruments-traba

:ActiveArea
strName: drums
strProc: InsCannerProc
strParam: 1
Point: 140,284
Point: 256,284
Point: 256,430
Point: 140,430
:End
:ActiveArea
strName: guitar
strProc: InsCannerProc
strParam: 2
Point: 280,272
Point: 380,272
Point: 380,446
Point: 280,446
:End
:ActiveArea
strName: accordion
strProc: InsCannerProc
strParam: 3
Point: 324,80
Point: 472,80
Point: 472,240
Point: 324,240
:End
:ActiveArea
strName: double bass
strProc: InsCannerProc
strParam: 4
Point: 186,20
Point: 300,20
Point: 300,240
Point: 186,240
:End
:ActiveArea
strName: organ
strProc: InsCannerProc
strParam: 5
Point: 14,34
Point: 158,34
Point: 158,242
Point: 14,242
:End
:ActiveArea
strName: saxophone
strProc: InsCannerProc
strParam: 6
Point: 392,282
Point: 504,282
Point: 504,450
Point: 392,450
:End
:ActiveArea
strName: violin
strProc: InsCannerProc
strParam: 7
Point: 512,300
Point: 630,300
Point: 630,440
Point: 512,440
:End
:ActiveArea
strName: tuba
strProc: InsCannerProc
strParam: 8
Point: 484,20
Point: 632,20
Point: 632,240
Point: 484,240
:End
:ActiveArea
strName: quiz
strProc: GameAreaProc
strParam: quiz
Point: 64,366
Point: 101,381
Point: 116,418
Point: 101,455
Point: 64,470
Point: 27,455
Point: 12,418
Point: 27,381
:End
