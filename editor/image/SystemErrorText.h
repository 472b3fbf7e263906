// The system's texts for the Win32 error codes that a QD-series panel
// reports about the file it handles, in the system's own wording and, as
// the system gives them, with a line end behind.
#pragma once

#include <cstdint>
#include <string>

// The text of `code`; for a code not in the table a neutral text that names it.
std::string SystemErrorText(uint32_t code);
