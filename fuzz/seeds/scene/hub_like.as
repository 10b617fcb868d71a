AAAAAAAA
bmpBackground: nothing
cannerLoop: clock
canner: ab
sound: door1
:ActiveArea
strName: door
strProc: LookupProc
strParam: cat
bForceUpdate: 1
Point: 0,0
Point: 30,0
Point: 30,30
Point: 20,30
Point: 20,10
Point: 10,10
Point: 10,30
Point: 0,30
:End
:ActiveArea
strName: leave
strProc: ClearProc
Point: 10,10
:end
:Hologram
Point: 2147483647,-2147483648
:End
:BmpSprite
strName: cat
Pos: 2147483647,5
bColorKey: 1
:End
