// A variable whose value only the panel knows, for the text part tests.
#pragma once

#include <string>
#include <vector>

#include "editor/model/DownloadContext.h"
#include "editor/model/Unit.h"
#include "platform/Bytes.h"

// A variable unit as links name it: its download record is the code 0xEE,
// the mode byte 0 and the empty child counts (5 bytes).
class PanelVar : public CUnit {
public:
    static constexpr int kType = 9601;
    PanelVar() : CUnit(kType) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "Var"; }
    void Draw(platform::gui::Canvas&, int) override {}
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(0xEE);
        out.u8(0);
        CUnit::WriteDownload(out, ctx);
    }
};
