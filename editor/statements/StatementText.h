// The texts of a statement's saved block: a count (written by the caller,
// the text's bytes + 1), the bytes and one NUL.
#pragma once

#include <cstddef>
#include <string>

namespace platform {
class ByteWriter;
class ByteReader;
}

// The text's bytes and one NUL.
void SaveStatementText(platform::ByteWriter& out, const std::string& text);
// The text of `count` bytes: everything before its NUL, which must lie
// inside the count; a count past the end or a missing NUL fails the load
// (UnitLoadError naming `what`, as "the content of a COM send statement").
std::string LoadStatementText(platform::ByteReader& in, size_t count, const std::string& what);
// Refuses the save of a text longer than `most` bytes (UnitSaveError
// naming `what`).
void CheckStatementTextLength(const std::string& text, size_t most, const std::string& what);
