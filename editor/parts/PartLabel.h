// How messages name a part: The "<class name>" part, followed by the
// user's name for it in quotes when it has one.
#pragma once

#include <string>

class CUnit;

std::string PartLabel(const CUnit& unit);

// A class's name from the string table, `fallback` while the table lacks it.
std::string PartName(int stringId, const char* fallback);
