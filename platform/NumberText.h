// Numbers read from and written as text in the "C" locale's form, whatever
// locale the process runs under (Qt sets the user's at start): "2.5" is two
// and a half, and a float is written with a full stop, under every locale.
#pragma once

#include <string>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

// strtod and strtof with the "C" locale's decimal point.
double ParseDouble(const char* text, char** end = nullptr);
float ParseFloat(const char* text, char** end = nullptr);

// snprintf with the "C" locale's decimal point, the whole text however long.
std::string FormatNumber(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace platform

VELT_API_END
