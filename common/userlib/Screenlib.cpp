// The prebuilt Screenlib object of the screen library: the library's own
// part beside the user functions, compiled against the headers they use.
#include "Stdafx.h"
#include "Register.h"
