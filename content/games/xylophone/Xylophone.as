:ActiveArea
strName: DO
strProc: CymbalAreaProc
strParam: 1
Point: 48,166
Point: 104,166
Point: 104,416
Point: 48,416
:End
:ActiveArea
strName: RE
strProc: CymbalAreaProc
strParam: 2
Point: 118,173
Point: 174,173
Point: 174,409
Point: 118,409
:End
:ActiveArea
strName: MI
strProc: CymbalAreaProc
strParam: 3
Point: 188,180
Point: 244,180
Point: 244,402
Point: 188,402
:End
:ActiveArea
strName: FA
strProc: CymbalAreaProc
strParam: 4
Point: 258,187
Point: 314,187
Point: 314,395
Point: 258,395
:End
:ActiveArea
strName: SOL
strProc: CymbalAreaProc
strParam: 5
Point: 328,194
Point: 384,194
Point: 384,388
Point: 328,388
:End
:ActiveArea
strName: LA
strProc: CymbalAreaProc
strParam: 6
Point: 398,201
Point: 454,201
Point: 454,381
Point: 398,381
:End
:ActiveArea
strName: SI
strProc: CymbalAreaProc
strParam: 7
Point: 468,208
Point: 524,208
Point: 524,374
Point: 468,374
:End
:ActiveArea
strName: DO2
strProc: CymbalAreaProc
strParam: 8
Point: 538,215
Point: 594,215
Point: 594,367
Point: 538,367
:End
:ActiveArea
strName: song-twinkle
strProc: MusicProc
strParam: twinkle
Point: 16,16
Point: 96,16
Point: 96,108
Point: 16,108
:End
:ActiveArea
strName: song-lamb
strProc: MusicProc
strParam: lamb
Point: 104,16
Point: 184,16
Point: 184,108
Point: 104,108
:End
:ActiveArea
strName: song-bells
strProc: MusicProc
strParam: bells
Point: 192,16
Point: 272,16
Point: 272,108
Point: 192,108
:End
:ActiveArea
strName: song-joy
strProc: MusicProc
strParam: joy
Point: 280,16
Point: 360,16
Point: 360,108
Point: 280,108
:End
:ActiveArea
strName: song-buns
strProc: MusicProc
strParam: buns
Point: 368,16
Point: 448,16
Point: 448,108
Point: 368,108
:End
:ActiveArea
strName: song-farm
strProc: MusicProc
strParam: farm
Point: 456,16
Point: 536,16
Point: 536,108
Point: 456,108
:End
:ActiveArea
strName: free-play
strProc: MusicProc
strParam: NONE
Point: 544,16
Point: 624,16
Point: 624,108
Point: 544,108
:End
