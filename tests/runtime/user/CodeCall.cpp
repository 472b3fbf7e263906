// A user function numbered 3, as the screen library of a project exports it,
// that the Code statement calls: it marks PSW300 and counts its calls in PSW301.
#include "common/Register.h"
#include "platform/Library.h"

VELT_STDCALL(void, f3, 12, (CRegister&psb,CRegister&psw,CRegister&pfw))
{
	(void)psb;
	(void)pfw;
	PSW(300) = 0x3333;
	PSW(301) = PSW(301) + 1;
}
