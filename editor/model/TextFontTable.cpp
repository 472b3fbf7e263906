#include "editor/model/TextFontTable.h"

#include "editor/model/DownloadContext.h"
#include "platform/Bytes.h"

TextFontRecord TextFontRecord::Companion()
{
    TextFontRecord r;
    r.kind = kWideCompanion;
    r.font = platform::LogFont{};
    r.style.nOutlineWidth = 0; // every word of the style block 0
    r.style.fGradientMiddle = 0.0f;
    return r;
}

void TextFontRecord::Write(platform::ByteWriter& out) const
{
    out.u32(kind);        // kind
    font.Write(out);      // LOGFONT
    style.Write(out);     // style block
    out.u32(fore);        // text colour
    out.u32(back);        // background colour
    out.u32(transparent); // transparent flag
}

std::vector<uint8_t> TextFontRecord::Bytes() const
{
    platform::ByteWriter out;
    Write(out);
    return out.take();
}

bool TextFontRecord::SameFont(const TextFontRecord& other) const
{
    if (kind == kWideCompanion || other.kind == kWideCompanion)
        return kind == other.kind;
    if (kind != other.kind || !(font == other.font) || !(style == other.style))
        return false;
    if (style.HasEffect())
        return fore == other.fore && back == other.back;
    return true;
}

uint16_t TextFontTable::Find(const TextFontRecord& record) const
{
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i].SameFont(record))
            return static_cast<uint16_t>(i);
    return 0xFFFF;
}

uint16_t TextFontTable::FindOrAdd(const TextFontRecord& record)
{
    const uint16_t found = Find(record);
    if (found != 0xFFFF)
        return found;
    if (m_records.size() >= 0xFFFF)
        throw DownloadError("The download needs more fonts than its font table can number (65535).");
    m_records.push_back(record);
    return static_cast<uint16_t>(m_records.size() - 1);
}

void TextFontTable::Clear()
{
    m_records.clear();
    bCharacterFont = false;
}
