// Checks of a unit's records for the tests of the window and input units:
// the pieces of a download record worked out by hand, the record written
// at a coordinate width (its counted size included), and a saved record
// read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"

namespace record_check {

using Bytes = std::vector<uint8_t>;

inline const Bytes kUnboundLink(8, 0xFF);        // a saved unbound link
inline const Bytes kVarRef{0x01, 0x01, 0x00};    // the reference of the one attached variable
inline const Bytes kNoRef{0x00};                 // the reference of an unbound link
// The children of a statement with none, and with the one attached test variable.
inline const Bytes kNoChildren{0x00, 0x00, 0x00};
inline const Bytes kOneVar{0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};

inline Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Opcode and mode 0, no members, no attached units.
inline Bytes Head(uint8_t opcode)
{
    return {opcode, 0x00, 0x00, 0x00, 0x00};
}

// Opcode and mode, no members, the one attached test variable.
inline Bytes HeadWithVar(uint8_t opcode, uint8_t mode)
{
    return {opcode, mode, 0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};
}

// A u32 little-endian.
inline Bytes U32(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// The little-endian low `width` bytes of a value.
inline Bytes Coord(int value, int width)
{
    Bytes out;
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return out;
}

// The unit's record on a panel of `coordBytes`-byte coordinates, its size as counted.
inline void ExpectRecord(CUnit& unit, int coordBytes, const Bytes& expected)
{
    panel::PanelSettings settings;
    settings.SetCoordBits(8 * coordBytes);
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(settings), build};
    EXPECT_EQ(unit.GetDownloadSize(ctx), static_cast<int>(expected.size()));
    platform::ByteWriter out;
    WritePartDownload(unit, out, ctx);
    EXPECT_EQ(out.take(), expected);
}

// The unit's record on a panel of 16-bit coordinates, its size as counted.
inline void ExpectRecord(CUnit& unit, const Bytes& expected)
{
    ExpectRecord(unit, 2, expected);
}

// The unit a saved record reads back to, or none with the reader's message
// in `error`.
inline std::unique_ptr<CUnit> Read(const Bytes& bytes, std::string* error = nullptr)
{
    size_t position = 0;
    std::string message;
    std::unique_ptr<CUnit> unit = BytesToUnit(bytes, position, &message);
    if (error)
        *error = message;
    return unit;
}

// A test variable giving `value`, attached to the unit.
inline CUnit* AttachVar(CUnit& unit, int value = 0)
{
    auto var = std::make_unique<TestVar>();
    var->value = Value::Integer(ValueKind::Int, value);
    return unit.AppendAttached(std::move(var));
}

// The unit a saved record reads back to, the whole record consumed.
inline std::unique_ptr<CUnit> Reloaded(const Bytes& bytes)
{
    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> back = BytesToUnit(bytes, position, &error);
    EXPECT_NE(back, nullptr) << error;
    EXPECT_EQ(position, bytes.size());
    return back;
}

// Saves the unit (its size as counted, the record ending in `block`) and
// reads it back to the same bytes.
inline std::unique_ptr<CUnit> SavedAndLoaded(const CUnit& unit, const Bytes& block)
{
    const Bytes bytes = UnitToBytes(unit);
    EXPECT_EQ(static_cast<int>(bytes.size()), unit.GetSaveSize(SaveScope(unit)));
    EXPECT_GE(bytes.size(), block.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(block.size()), bytes.end()), block);
    std::unique_ptr<CUnit> back = Reloaded(bytes);
    if (back) {
        EXPECT_EQ(UnitToBytes(*back), bytes);
    }
    return back;
}

// Every record of the unit cut short by one of `cuts` bytes fails to load, with a message.
inline void ExpectTruncatedFail(const CUnit& unit, std::initializer_list<size_t> cuts)
{
    const Bytes bytes = UnitToBytes(unit);
    for (size_t cut : cuts) {
        SCOPED_TRACE(unit.GetName() + " cut by " + std::to_string(cut));
        const Bytes shorter(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut));
        size_t position = 0;
        std::string error;
        EXPECT_EQ(BytesToUnit(shorter, position, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

} // namespace record_check
