# The cook's game: the cook is the scene's one sprite; the game moves him between the counters.
:BmpSprite
strName: cook
strProc: CookProc
bForceUpdate: 1
strAnimName: cook\cook
bColorKey: 1
Pos: 436,84
:End
