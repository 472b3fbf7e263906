// What the statement tests share: the English resource library, the
// registered statement classes, a variable unit, a one-port statement of a
// chosen class type and record width, and a download context.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/PanelSettings.h"
#include "editor/statements/UnitAct.h"
#include "platform/Bytes.h"
#include "support/ValueVar.h"

inline constexpr int kTypeTestVar = 9103;
inline constexpr uint8_t kTestVarCode = kValueVarCode;

// A variable unit with a chosen value (code 0x99 in its download record).
using TestVar = ValueVar<kTypeTestVar>;

// A statement of the base alone, with a chosen class type and a value of
// `width` bytes in its record after the opcode 0x77.
class TestOnePort : public CUnitAct {
public:
    explicit TestOnePort(int type, int width = 4) : CUnitAct(type), m_width(width) {}
    std::string GetName() const override { return "Test"; }
    int GetDownloadSize(DownloadContext& ctx) override
    {
        SetDownMode({&m_linkValue});
        return CUnit::GetDownloadSize(ctx) + OperandSize(m_width, m_linkValue);
    }
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        WriteStatementHead(out, ctx, static_cast<StatementOpcode>(0x77));
        WriteOperand(out, ctx, m_nValue, m_width, m_linkValue);
    }

private:
    int m_width;
};

// A download context over a panel of 16-bit coordinates.
struct TestDownload {
    TestDownload() { settings.SetCoordBits(16); }
    panel::PanelSettings settings;
    PanelFormat format{settings};
    DownloadBuild build;
    DownloadContext ctx{format, build};

    // The part's record through the builder's path (size, write, check, fix-ups).
    std::vector<uint8_t> Write(CUnit& part)
    {
        platform::ByteWriter out;
        WritePartDownload(part, out, ctx);
        return out.take();
    }
};

// A view that records the places it is asked to repaint.
class RecordingView : public UnitView {
public:
    void InvalidateRect(const UnitRect& rect) override { repaints.push_back(rect); }
    void SetCursor(int) override {}
    std::vector<UnitRect> repaints;
};

// Links `link` to port `port` of `target`.
inline void LinkToPort(LinkRecord& link, CUnit& target, int port)
{
    link.Clear();
    link.unit = &target;
    link.byIndex = true;
    link.index = port;
}

// The parts one after the other.
inline std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const std::vector<uint8_t>& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The part's download record is `expected`, and its size counts it.
inline void ExpectDownloadRecord(CUnit& unit, const std::vector<uint8_t>& expected)
{
    TestDownload d;
    EXPECT_EQ(unit.GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
    EXPECT_EQ(d.Write(unit), expected);
}

// The part saved (its size as counted, ending in `block`) and read back to
// the same bytes; none when it does not read back.
inline std::unique_ptr<CUnit> SaveAndReload(const CUnit& unit, const std::vector<uint8_t>& block = {})
{
    const std::vector<uint8_t> bytes = UnitToBytes(unit);
    EXPECT_EQ(static_cast<int>(bytes.size()), unit.GetSaveSize(SaveScope(unit)));
    EXPECT_GE(bytes.size(), block.size());
    if (bytes.size() >= block.size()) {
        EXPECT_EQ(std::vector<uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(block.size()), bytes.end()), block);
    }
    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> back = BytesToUnit(bytes, position, &error);
    EXPECT_NE(back, nullptr) << error;
    if (back) {
        EXPECT_EQ(UnitToBytes(*back), bytes);
    }
    return back;
}

// Pieces of hand-worked records: the children of a statement with none and
// with one attached test variable, the reference to that variable and an
// empty one, and a saved empty link.
inline const std::vector<uint8_t> kNoChildren{0x00, 0x00, 0x00};
inline const std::vector<uint8_t> kOneVar{0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};
inline const std::vector<uint8_t> kVarRef{0x01, 0x01, 0x00};
inline const std::vector<uint8_t> kNoRef{0x00};
inline const std::vector<uint8_t> kUnbound(8, 0xFF);

// A u32 little-endian.
inline std::vector<uint8_t> U32(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}
