// Texts of project files, panel data and ini files are bytes in the project's
// code page (GBK, code page 936); the user interface speaks UTF-8. These
// convert between the two at that boundary.
#pragma once

#include <string>
#include <string_view>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

// GBK bytes to UTF-8. A byte or byte pair that GBK does not define becomes
// U+FFFD; the rest of the text converts as usual.
std::string GbkToUtf8(std::string_view gbk);
// UTF-8 to GBK bytes. A character GBK lacks, or a malformed UTF-8 sequence,
// becomes '?'.
std::string Utf8ToGbk(std::string_view utf8);

} // namespace platform

VELT_API_END
