// The error a record reader raises for bytes that are there but cannot be a
// record: an unknown tag, mode or code. A record that ends early raises
// platform::TruncatedInput instead.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/Export.h"

VELT_API_BEGIN

namespace records {

class RecordFormatError : public std::runtime_error {
public:
    explicit RecordFormatError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace records

VELT_API_END
