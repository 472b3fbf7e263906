// A user function as the screen library carries it: compiled against the
// register header alone, it reaches the runtime's areas through the macros.
#include "common/Register.h"
#include "platform/Library.h"

// Reads land in PSW 100 to 113, writes go to PSB 200 on, PSW 30, PFW 40 on.
VELT_STDCALL(void, f1, 12, (CRegister&psb,CRegister&psw,CRegister&pfw))
{
	PSW(100) = PSB(3);
	PSW(101) = wPSB(35);
	dPSW(102) = dPSB(70);
	PSW(104) = bPSW(10,3);
	dPSW(105) = dPSW(7);
	dPSW(108) = dPSW(12);
	PSW(110) = PFW(20);
	dPSW(111) = dPFW(21);
	PSW(113) = bPFW(22,15);

	PSB(200) = 1;
	PSB(201) = PSB(3);
	wPSB(208) = 0xA5A5;
	dPSB(256) = 0x12345678;
	bPSW(30,4) = 1;
	PFW(40) = 0x4040;
	dPFW(41) = 0x41424344;
	dPFW(44) = 0x45464748;
	bPFW(50,0) = 1;
}
