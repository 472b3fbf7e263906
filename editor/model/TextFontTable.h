// The download's font table: one 144-byte font record per distinct font of
// the character and number displays, and the flag that asks the builder to
// reserve room for the panel's character font.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/model/Value.h"
#include "outside/glyphtab/SelfFontStyle.h"
#include "platform/LogFont.h"

struct TextFontRecord {
    static constexpr size_t kSize = 144;
    static constexpr uint32_t kNumberFont = 0;
    static constexpr uint32_t kCharacterFont = 1;
    static constexpr uint32_t kWideCompanion = 2;

    uint32_t kind = kNumberFont;
    platform::LogFont font;
    SELFFONTSTYLE style;
    ColorRef fore = 0;
    ColorRef back = 0;
    uint32_t transparent = 0;

    // The companion record of a wide-character font: kind 2, every other field 0.
    static TextFontRecord Companion();

    // kind, LOGFONT, style block, text colour, background colour, transparent flag.
    void Write(platform::ByteWriter& out) const;
    std::vector<uint8_t> Bytes() const;
    // A kind-2 record equals any kind-2 record; otherwise kinds, fonts and
    // style blocks are equal, and the two colours too when an effect is on.
    bool SameFont(const TextFontRecord& other) const;
};

class TextFontTable {
public:
    // The index of an equal record, 0xFFFF when none.
    uint16_t Find(const TextFontRecord& record) const;
    // The index of an equal record, else of the record appended. A table of
    // 65535 records refuses another (DownloadError): records carry u16 indices.
    uint16_t FindOrAdd(const TextFontRecord& record);

    int GetCount() const { return static_cast<int>(m_records.size()); }
    const std::vector<TextFontRecord>& Records() const { return m_records; }
    // Empties the table and clears the character-font flag.
    void Clear();

    // Set by a character display: the builder then reserves the panel's character font.
    bool bCharacterFont = false;

private:
    std::vector<TextFontRecord> m_records;
};
