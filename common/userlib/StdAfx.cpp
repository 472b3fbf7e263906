// The prebuilt StdAfx object of the screen library: what every user function
// is compiled with, built once for the library.
#include "Stdafx.h"
