// The text parts: their common fields, their attributes, their records and
// the static text's drawing.
#include "runtime/RunText.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "runtime/MonoBitmap.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"

namespace gui = platform::gui;

// ---- Common fields ------------------------------------------------------------------------

void CRunTextBase::LoadCommon(RunLoad& load)
{
    // These reads follow the record's order; moving one shifts every field after it.
    CRunPosUnit::Load(load);                                      // head, position
    LoadByte(load, m_hAlign);                                     // horizontal alignment
    LoadByte(load, m_vAlign);                                     // vertical alignment
    LoadColor(load, m_fore);                                      // text colour
    LoadByte(load, m_transparent);                                // transparent flag
    LoadColor(load, m_back);                                      // background colour
}

// Answers the values read from the record; what an operand gives at draw time goes only into the
// RunTextLook.
bool CRunTextBase::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 4: return AnswerLong(out, m_hAlign.value);
    case 5: return AnswerLong(out, m_vAlign.value);
    case 6: return AnswerColor(out, m_fore.value);
    case 7: return AnswerFlag(out, m_transparent.value != 0);
    case 8: return AnswerColor(out, m_back.value);
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

RunTextLook CRunTextBase::Resolve(RunContext* ctx) const
{
    RunTextLook look;
    const gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    const gui::Point o = Origin();
    // Left, top, right, bottom. Origin (10, 20), position (5, 5), width 100 and height 30 give 15,
    // 25, 115, 55.
    look.area = {o.x + p.x, o.y + p.y, o.x + p.x + width, o.y + p.y + height};
    look.hAlign = IntNow(ctx, m_hAlign);
    look.vAlign = IntNow(ctx, m_vAlign);
    look.fore = ColorNow(ctx, m_fore);
    look.transparent = FlagNow(ctx, m_transparent);
    look.back = ColorNow(ctx, m_back);
    return look;
}

void CRunTextBase::Place(gui::Canvas& dc, const RunTextLook& look, const gui::Bitmap& image, const gui::Bitmap* mask,
                         gui::Size text)
{
    const gui::Rect& r = look.area;
    // Aligns by the size of the text, not of the image: DrawText cuts its image to a largest size
    // but passes the full text size. A text 40 wide, centred in 100 from left 10, starts at 40.
    const int left = AlignedStart(look.hAlign, r.left, r.Width(), text.cx);
    const int top = AlignedStart(look.vAlign, r.top, r.Height(), text.cy);
    // Without a mask even a transparent look is copied whole, background included.
    if (look.transparent && mask)
        BlitThroughMask(dc, left, top, image.Width(), image.Height(), image, *mask);
    else
        dc.BitBlt(left, top, image.Width(), image.Height(), image, 0, 0, gui::blit::SourceCopy);
}

// ---- Type 15 ------------------------------------------------------------------------------

void CRunText::Load(RunLoad& load)
{
    LoadCommon(load);
    m_nTextHeight = load.ReadCoord();                             // text height
    m_nTextWidth = load.ReadCoord();                              // text width
    const uint32_t length = load.in.u32();                        // byte count
    // The length is the record's own byte count; it is not worked out from the text's height and
    // width.
    m_bits = load.in.bytes(load.in.count(length, 1, "text bitmap bytes")); // the bitmap
}

int CRunText::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    // Resolved before the early return, so the operands are evaluated even when there is nothing
    // to draw.
    const RunTextLook look = Resolve(ctx);
    if (!dc || m_nTextWidth <= 0 || m_nTextHeight <= 0)
        return Done(result);
    const gui::Bitmap image = CreateMonoBitmap(m_bits, m_nTextWidth, m_nTextHeight, look.back, look.fore);
    // Leaves without Done, so the result is not emptied; a table running this text as a cell stops
    // drawing on the 0.
    if (image.IsNull())
        return 0;
    if (look.transparent) {
        // The same bits in fixed colours, white for background and black for text, so the mask
        // does not depend on the look's colours.
        const gui::Bitmap mask = CreateMonoBitmap(m_bits, m_nTextWidth, m_nTextHeight, gui::kWhite, gui::kBlack);
        if (mask.IsNull())
            return 0;
        Place(*dc, look, image, &mask, {m_nTextWidth, m_nTextHeight});
    } else {
        Place(*dc, look, image, nullptr, {m_nTextWidth, m_nTextHeight});
    }
    return Done(result);
}

// ---- Types 17 and 18 ------------------------------------------------------------------------

void CRunTextGlyphs::LoadValue(RunLoad& load)
{
    // Kept in the read although no drawing uses it, since the value operand or the next field
    // follows it.
    m_byUnused = load.in.u8();                                    // unused byte
    if (IsLinked())
        m_value.Load(load);                                       // value operand
}

bool CRunTextGlyphs::GetProperty(int attribute, CRunValue* out)
{
    if (attribute != 13)
        return CRunTextBase::GetProperty(attribute, out);
    if (!out)
        return false;
    // Hands out the text of the latest Execute; before the first one it is empty.
    out->SetData(static_cast<int>(m_strText.size()), m_strText.data());
    return true;
}

void CRunTextChar::Load(RunLoad& load)
{
    LoadCommon(load);
    LoadValue(load);
    m_byMaxLength = load.in.u8();                                 // maximum length
    m_wFont = load.in.u16();                                      // font index
    m_wWideFont = load.in.u16();                                  // double-byte font index
}

int CRunTextChar::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const RunTextLook look = Resolve(ctx);
    CRunValue value;
    const bool evaluated = IsLinked() && m_value.Evaluate(ctx, &value);
    // Built even without a canvas, so attribute 13 stays current. An unlinked part or a failed
    // evaluation passes null and gives an empty text.
    m_strText = RunCharacterText(evaluated ? &value : nullptr, m_byMaxLength);
    // With no double-byte font, DrawText takes every byte from the main font, even those with the
    // top bit set.
    if (dc && ctx && ctx->data)
        DrawText(ctx, *dc, look, ctx->data->GetFont(m_wFont), ctx->data->GetFont(m_wWideFont));
    return Done(result);
}

void CRunTextNumber::Load(RunLoad& load)
{
    LoadCommon(load);
    LoadValue(load);
    m_byFormat = load.in.u8();                                    // number format
    LoadByte(load, m_digits);                                     // digits
    LoadByte(load, m_decimals);                                   // decimal places
    LoadByte(load, m_zeros);                                      // leading zeros
    m_wFont = load.in.u16();                                      // font index
}

bool CRunTextNumber::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 10: return AnswerLong(out, m_digits.value);
    case 11: return AnswerLong(out, m_decimals.value);
    default: return CRunTextGlyphs::GetProperty(attribute, out);
    }
}

int CRunTextNumber::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const RunTextLook look = Resolve(ctx);
    // An unlinked part skips the formatting below, so this leaves its text empty.
    m_strText.clear();
    if (IsLinked()) {
        CRunValue value;
        const bool evaluated = m_value.Evaluate(ctx, &value);
        // Evaluated into locals one by one, in record order after the value; as call arguments
        // their order would be unspecified.
        const int digits = IntNow(ctx, m_digits);
        const int decimals = IntNow(ctx, m_decimals);
        const bool zeros = FlagNow(ctx, m_zeros);
        // A value that did not evaluate still gets formatted: format 0 then shows a zero, format 2
        // nothing.
        m_strText = FormatRunNumber(m_byFormat, evaluated ? &value : nullptr, digits, decimals, zeros);
    }
    // Null for the wide font: each character of the number is a single glyph of the main font.
    if (dc && ctx && ctx->data)
        DrawText(ctx, *dc, look, ctx->data->GetFont(m_wFont), nullptr);
    return Done(result);
}
