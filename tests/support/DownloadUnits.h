// A small part class with a download record of its own, and panels of the
// common colour depths, for the record writer tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/Unit.h"
#include "editor/panel/PanelSettings.h"
#include "platform/Bytes.h"

// Code, mode byte, base record, then its value as a coordinate followed by
// the operand reference of port 4's link in mode 0xFF.
class DownPart : public CUnit {
public:
    explicit DownPart(uint8_t code = 0x42, int value = 0) : CUnit(9101), m_code(code), m_nValue(value) {}
    int GetPortCount() const override { return 5; }
    void GetPortInfo(std::vector<PortInfo>& out) const override
    {
        AppendBasePortInfo(out);
        out.push_back(PortInfo{kCaptionX, kPortKindInteger});
    }
    std::string GetName() const override { return "DownPart"; }
    void Draw(platform::gui::Canvas&, int) override {}
    bool GetPort(int port, int** value, LinkRecord** link) override
    {
        if (port != 4)
            return CUnit::GetPort(port, value, link);
        if (value)
            *value = &m_nValue;
        if (link)
            *link = &m_linkValue;
        return true;
    }
    int GetDownloadSize(DownloadContext& ctx) override
    {
        m_byDownMode = DownloadModeOf({&m_linkValue});
        return CUnit::GetDownloadSize(ctx) + CoordSize(ctx)
               + (m_byDownMode ? OperandRefSize(m_linkValue) : 0) + m_sizeError;
    }
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(m_code);                          // download code
        out.u8(m_byDownMode);                    // mode byte
        CUnit::WriteDownload(out, ctx);          // children
        WriteCoord(out, m_nValue, ctx);          // value
        if (m_byDownMode)
            WriteOperandRef(m_linkValue, out, ctx);
    }

    uint8_t m_code;
    int m_nValue;
    LinkRecord m_linkValue;
    int m_sizeError = 0; // a miscounting class for the size check
};

inline std::vector<uint8_t> Bytes(const platform::ByteWriter& out)
{
    return out.data();
}

// Levels 0, step, 2 step ... of a channel of `bits` bits.
inline panel::LevelTable Levels(int bits, int step)
{
    panel::LevelTable t;
    t.length = bits;
    t.levels.resize(size_t{1} << bits);
    for (size_t i = 0; i < t.levels.size(); ++i)
        t.levels[i] = static_cast<uint8_t>(i * static_cast<size_t>(step));
    return t;
}

// A panel of the given coordinate width and colour depth; 16-bit panels get
// 5-6-5 level tables, palette panels the palette given.
inline panel::PanelSettings MakePanel(int coordBits, int colorBits, std::vector<panel::ColorRef> palette = {},
                                      std::vector<uint8_t> codes = {})
{
    panel::PanelSettings s;
    s.SetCoordBits(coordBits);
    s.SetColorBits(colorBits);
    if (!palette.empty())
        s.SetPalette(std::move(palette), std::move(codes));
    if (colorBits == 16)
        s.SetLevelTables(Levels(5, 8), Levels(6, 4), Levels(5, 8));
    return s;
}
