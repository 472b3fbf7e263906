// The parts that put a text on the screen, as the editor's text part writes
// them: CRunText (type 15), a static text that the editor rendered into a
// 1-bit bitmap; CRunTextChar (type 17), the bytes of a linked value drawn
// with the run data's fonts; CRunTextNumber (type 18), a linked value
// formatted as a number and drawn with a font.
//
// Every record goes on after the head with x, y, height, width, u8
// horizontal alignment, u8 vertical alignment, text colour, u8 transparent
// flag and background colour, each followed by its operand in a linked
// record. Then:
//   15: coordinate text height, coordinate text width, u32 byte count and
//       the bitmap (rows of (width + 7) / 8 bytes, top row first, bits set
//       where the text is);
//   17: u8 (unused), the value operand (linked records only), u8 maximum
//       length, u16 font index, u16 double-byte font index (0xFFFF: none);
//   18: u8 (unused), the value operand (linked records only), u8 number
//       format, u8 digits, u8 decimal places, u8 leading-zeros flag (each of
//       the last three with its operand), u16 font index.
//
// The text is placed in the part's rectangle, moved by the holder's origin,
// by the alignments (0 left or top, 1 centred with the halves by an
// arithmetic shift, 2 right or bottom). Transparent, only the text's pixels
// are drawn; else its background takes the background colour.
//
// Attributes after the base's 0 to 3: 4 horizontal alignment, 5 vertical
// alignment (longs), 6 text colour (a colour), 7 transparent flag (a
// flag), 8 background colour (a colour); types 17 and 18 add 13 the
// current text (a byte buffer of its length), type 18 10 the digits and 11
// the decimal places (longs).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/RunShape.h"

class CRunData;
class CRunFont;

// The colours, the alignments and the rectangle of one draw.
struct RunTextLook {
    platform::gui::Rect area; // the part's rectangle on the target
    int hAlign = 0;
    int vAlign = 0;
    platform::gui::ColorRef fore = 0;
    bool transparent = false;
    platform::gui::ColorRef back = 0;
};

class CRunTextBase : public CRunShape {
public:
    bool GetProperty(int attribute, CRunValue* out) override;

    RunDynInt m_hAlign;
    RunDynInt m_vAlign;
    RunDynColor m_fore;
    RunDynInt m_transparent;
    RunDynColor m_back;

protected:
    // The head, the position and the common fields.
    void LoadCommon(RunLoad& load);
    // The position and the common fields now, their operands evaluated in
    // record order.
    RunTextLook Resolve(RunContext* ctx) const;
    // Draws the width x height text picture placed by the look; through
    // `mask` when the look is transparent.
    static void Place(platform::gui::Canvas& dc, const RunTextLook& look, const platform::gui::Bitmap& image,
                      const platform::gui::Bitmap* mask, platform::gui::Size text);
};

class CRunText final : public CRunTextBase {
public:
    void Load(RunLoad& load) override;
    // Draws the bitmap, the text colour for its set bits; empties the result
    // value; 1, or 0 when the bitmap of a text of some size cannot be made
    // (an empty text draws nothing).
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    int m_nTextHeight = 0;
    int m_nTextWidth = 0;
    std::vector<uint8_t> m_bits;
};

// The displays whose text is drawn glyph by glyph with the run data's fonts.
class CRunTextGlyphs : public CRunTextBase {
public:
    bool GetProperty(int attribute, CRunValue* out) override;

    uint8_t m_byUnused = 0;
    CRunOperand m_value;
    uint16_t m_wFont = 0;
    std::string m_strText; // rebuilt on every draw

protected:
    // The unused byte and the value operand.
    void LoadValue(RunLoad& load);
    // Draws the current text with the fonts: a byte with its top bit set and
    // a byte after it, when `wide` is given, as one character of it (the
    // first byte in the low 8 bits), every other byte with `main`. Nothing
    // without the run data or the main font.
    void DrawText(RunContext* ctx, platform::gui::Canvas& dc, const RunTextLook& look, const CRunFont* main,
                  const CRunFont* wide) const;
};

class CRunTextChar final : public CRunTextGlyphs {
public:
    void Load(RunLoad& load) override;
    // Takes the text from the value (linked records only), then draws it;
    // empties the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byMaxLength = 0;
    uint16_t m_wWideFont = 0xFFFF;
};

class CRunTextNumber final : public CRunTextGlyphs {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // Formats the value (linked records only; else the text is empty), then
    // draws the text; empties the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byFormat = 0;
    RunDynInt m_digits;
    RunDynInt m_decimals;
    RunDynInt m_zeros;
};

// The text of a character display: at most `maxLength` bytes of the value,
// up to its first zero byte; empty without a value.
std::string RunCharacterText(const CRunValue* value, int maxLength);

// The text of a number display of `format` for a value (none: it did not
// evaluate) with `digits` places, `decimals` decimal places and leading
// zeros or not:
//   0 signed decimal (a BYTE taken as 8 signed bits, a WORD as 16, any
//     other kind as a long; 0 without a value), "%0<digits>d" with zeros,
//     else "%d";
//   1 hexadecimal of the value's DWORD, "%0<digits>X" or "%X";
//   2 floating point, "%0<digits>.<decimals>f" or "%<digits>.<decimals>f"
//     of the float a DWORD's bits hold or of any other kind's float; empty
//     without a value;
//   3 unsigned decimal of the DWORD, "%0<digits>u" or "%u";
//   any other format: empty.
// Formats 0, 1 and 3 then put a point before the last `decimals`
// characters, zeros going in first until a digit stands before it; a
// minus sign stays in front: -5 with 2 decimals is "-0.05". Digits and
// decimals are taken into 0 to 255, the range of the record's bytes.
std::string FormatRunNumber(int format, const CRunValue* value, int digits, int decimals, bool zeros);
