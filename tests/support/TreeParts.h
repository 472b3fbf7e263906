// The parts the download tree tests build screens of: a part that calls a
// window and jumps to a screen, and the variable of a linked text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/DownloadContext.h"
#include "editor/model/Unit.h"
#include "editor/model/Value.h"
#include "platform/Bytes.h"

inline constexpr int kTypeTreePart = 9701;
inline constexpr int kTypeTreeVar = 9702;
inline constexpr uint8_t kTreePartCode = 0x40;

// Download code 0x40, mode 0, the base record. Its option is the window it
// calls; its link id the screen it jumps to.
class TreePart : public CUnit {
public:
    TreePart() : CUnit(kTypeTreePart) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "TreePart"; }
    void Draw(platform::gui::Canvas&, int) override {}
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(kTreePartCode);
        out.u8(0);
        CUnit::WriteDownload(out, ctx);
    }
    void CollectCalledWindows(std::vector<uint16_t>& ids) override
    {
        CUnit::CollectCalledWindows(ids);
        if (m_nOption && std::find(ids.begin(), ids.end(), m_nOption) == ids.end())
            ids.push_back(static_cast<uint16_t>(m_nOption));
    }
    bool JumpsToScreen(const std::vector<uint32_t>& ids) override
    {
        return std::find(ids.begin(), ids.end(), static_cast<uint32_t>(m_nLinkId)) != ids.end();
    }
protected:
    explicit TreePart(int type) : CUnit(type) {} // a test part of its own class that behaves alike
};

// The variable of a linked text, a value only the panel knows: code 0xEE,
// mode 0, no children.
class TreeVar : public CUnit {
public:
    TreeVar() : CUnit(kTypeTreeVar) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "TreeVar"; }
    void Draw(platform::gui::Canvas&, int) override {}
    Value GetVarValue() override { return Value::None(ValueKind::NoValue); } // known only to the panel
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(0xEE);
        out.u8(0);
        CUnit::WriteDownload(out, ctx);
    }
};
