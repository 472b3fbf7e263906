// What the entry points of the function library share: where its data files
// are, and how texts reach the caller's structures.
#pragma once

#include "outside/function/FunctionApi.h"

#include <string>
#include <string_view>
#include <vector>

namespace function_lib {

// The folder that holds function.so (the program folder).
std::string LibraryFolder();
// A data file of the library's own folder "Function" beside it, looked up
// without regard to case; the path it would have when it does not exist.
std::string DataFile(std::string_view name);
// A path as a caller passes it ("\Panel\QD\hmi.ini" or a native path), in
// native form and looked up without regard to case.
std::string NativePath(const char* path);

// Fills `out` with `text` as FunctionText describes; false when `out` is unusable.
bool FillText(FunctionText* out, std::string_view text);
// Clears `list` (when it can) and adds every text; the number added.
int32_t FillTextList(FunctionTextList* list, const std::vector<std::string>& texts);

} // namespace function_lib
