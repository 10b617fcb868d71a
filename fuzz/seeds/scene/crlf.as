:ActiveArea
strName: crlf
Point: 1,1
Point: 639,479
:End
