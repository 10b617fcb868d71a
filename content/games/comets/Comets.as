# The night sky: the car (first, so that a shot is placed before the net is), the comet and
# the net, each placed by its handler on every tick.
bmpBackground: Comets\bkg

:BmpSprite
strName: car
strProc: CarProc
bForceUpdate: 1
strAnimName: comets\car
bColorKey: 1
Pos: 265,392
:End
:BmpSprite
strName: comet
strProc: CometProc
bForceUpdate: 1
strAnimName: comets\comet
bColorKey: 1
Pos: -300,0
:End
:BmpSprite
strName: net
strProc: NetProc
bForceUpdate: 1
strAnimName: comets\net
bColorKey: 1
Pos: 100,-100
:End
