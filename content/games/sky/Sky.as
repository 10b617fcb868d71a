# The sky game's screen: the help slot and the sky where the stars are clicked.
:ActiveArea
strName: Help
Point: 26,22
Point: 104,22
Point: 104,90
Point: 26,90
:End
:ActiveArea
strName: Main
Point: 120,20
Point: 620,20
Point: 620,460
Point: 120,460
:End
