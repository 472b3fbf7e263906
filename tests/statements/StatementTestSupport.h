// What the statement tests share: the English resource library, the
// registered statement classes, a variable unit, a one-port statement of a
// chosen class type and record width, and a download context.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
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
