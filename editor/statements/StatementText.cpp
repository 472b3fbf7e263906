#include "editor/statements/StatementText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "platform/Bytes.h"

void SaveStatementText(platform::ByteWriter& out, const std::string& text)
{
    out.bytes(text.data(), text.size());
    out.u8(0);
}

std::string LoadStatementText(platform::ByteReader& in, size_t count, const std::string& what)
{
    const std::vector<uint8_t> bytes = in.bytes(in.count(count, 1, what.c_str()));
    const auto nul = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    if (nul == bytes.end())
        throw UnitLoadError("The " + what + " does not end inside its count.");
    return std::string(bytes.begin(), nul);
}

void CheckStatementTextLength(const std::string& text, size_t most, const std::string& what)
{
    if (text.size() > most)
        throw UnitSaveError("The " + what + " has " + std::to_string(text.size()) + " bytes; at most "
                            + std::to_string(most) + " can be saved.");
}
