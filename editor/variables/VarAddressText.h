// Reading a variable part's address from its text, as the sub-variable page
// takes it from the user.
#pragma once

#include <string>

class CUnitVar;
// Sets the address of a variable part from its text (object name, then
// each field's prefix and value in the field's radix, as GetAddressText
// writes it), looked up among the objects of the part's kind in its
// project's tables: the table of the part's address first, then the panel,
// the main device and the second device. False, the part untouched, when
// the project has no tables, the text names no object or a field is missing
// or out of its range.
bool SetVarAddressFromText(CUnitVar& var, const std::string& utf8);
