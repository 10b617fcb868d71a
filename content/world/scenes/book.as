# The map of the town in the book: a round sign for every place.
bmpBackground: a_book
cannerLoop: a_book-river
sound: w_page

:ActiveArea
strName: return
strProc: AdvProc
strParam: a_home
Point: 139,126
Point: 116,149
Point: 84,149
Point: 61,126
Point: 61,94
Point: 84,71
Point: 116,71
Point: 139,94
:End
:ActiveArea
strName: alchemist
strProc: AdvProc
strParam: a_alchemist2
Point: 279,126
Point: 256,149
Point: 224,149
Point: 201,126
Point: 201,94
Point: 224,71
Point: 256,71
Point: 279,94
:End
:ActiveArea
strName: cook
strProc: AdvProc
strParam: a_cook2
Point: 139,266
Point: 116,289
Point: 84,289
Point: 61,266
Point: 61,234
Point: 84,211
Point: 116,211
Point: 139,234
:End
:ActiveArea
strName: engineer
strProc: AdvProc
strParam: a_engineer2
Point: 279,266
Point: 256,289
Point: 224,289
Point: 201,266
Point: 201,234
Point: 224,211
Point: 256,211
Point: 279,234
:End
:ActiveArea
strName: fireman
strProc: AdvProc
strParam: a_fireman2
Point: 139,401
Point: 116,424
Point: 84,424
Point: 61,401
Point: 61,369
Point: 84,346
Point: 116,346
Point: 139,369
:End
:ActiveArea
strName: magician
strProc: AdvProc
strParam: a_magician2
Point: 279,401
Point: 256,424
Point: 224,424
Point: 201,401
Point: 201,369
Point: 224,346
Point: 256,346
Point: 279,369
:End
:ActiveArea
strName: musician
strProc: AdvProc
strParam: a_musician2
Point: 439,126
Point: 416,149
Point: 384,149
Point: 361,126
Point: 361,94
Point: 384,71
Point: 416,71
Point: 439,94
:End
:ActiveArea
strName: painter
strProc: AdvProc
strParam: a_painter2
Point: 579,126
Point: 556,149
Point: 524,149
Point: 501,126
Point: 501,94
Point: 524,71
Point: 556,71
Point: 579,94
:End
:ActiveArea
strName: plumber
strProc: AdvProc
strParam: a_plumber2
Point: 439,266
Point: 416,289
Point: 384,289
Point: 361,266
Point: 361,234
Point: 384,211
Point: 416,211
Point: 439,234
:End
:ActiveArea
strName: programmer
strProc: AdvProc
strParam: a_programmer2
Point: 439,401
Point: 416,424
Point: 384,424
Point: 361,401
Point: 361,369
Point: 384,346
Point: 416,346
Point: 439,369
:End
:ActiveArea
strName: crossroads
strProc: AdvProc
strParam: a_cross3
Point: 590,301
Point: 561,330
Point: 519,330
Point: 490,301
Point: 490,259
Point: 519,230
Point: 561,230
Point: 590,259
:End
:ActiveArea
strName: page
strProc: SndProc
strParam: w_page 2 a_home
Point: 0,0
Point: 639,0
Point: 639,479
Point: 0,479
:End
