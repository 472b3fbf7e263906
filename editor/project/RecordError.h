// The one error the readers of screens, tree nodes, screen templates and
// project files raise for bytes they cannot take: a part that cannot be
// read, a version this editor does not know, nesting beyond reason. A
// truncated record raises platform::TruncatedInput instead.
#pragma once

#include <stdexcept>
#include <string>

class RecordError : public std::runtime_error {
public:
    explicit RecordError(const std::string& what) : std::runtime_error(what) {}
};
