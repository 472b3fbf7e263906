/*
 * Draws figures stored as 1-bit masks, either with a see-through background or as an opaque
 * two-colour picture. Loading keeps the mask bytes as they come; Execute evaluates position,
 * colours and flag, then has bitmaps made from the bytes for this one drawing. The see-through
 * path, shared by both types, combines a coloured image and a cut-out mask with the target. A
 * bitmap that cannot be made ends Execute with 0.
 */
#include "runtime/RunPaintArcMask.h"

#include "platform/Bytes.h"
#include "runtime/MonoBitmap.h"

namespace gui = platform::gui;

bool CRunPaintArcMaskBase::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 0: return AnswerLong(out, m_nX);
    case 1: return AnswerLong(out, m_nY);
    case 3: return AnswerColor(out, m_colorA.value);
    default: return false;
    }
}

void CRunPaintArcMaskBase::LoadBox(RunLoad& load)
{
    LoadCoord(load, m_nX, m_opX);                                 // x
    LoadCoord(load, m_nY, m_opY);                                 // y
    // Height comes before width in the record; swapping the two reads would still load, but with
    // the mask's rows cut at the wrong length.
    m_nHeight = load.ReadCoord();                                 // height
    m_nWidth = load.ReadCoord();                                  // width
}

void CRunPaintArcMaskBase::LoadMask(RunLoad& load, std::vector<uint8_t>& mask)
{
    // The length is the record's own and is not derived from height and width; a mask that yields
    // no bitmap shows up when Execute draws.
    const uint32_t length = load.in.u32();                        // byte length
    mask = load.in.bytes(load.in.count(length, 1, "mask bytes")); // the mask
}

// Image xor, mask and, image xor: where the mask is black the image shows,
// where it is white the target stays.
bool CRunPaintArcMaskBase::DrawTransparent(gui::Canvas& dc, gui::Point at, const std::vector<uint8_t>& mask,
                                           gui::ColorRef color) const
{
    // CreateMonoBitmap takes the colour of the 0-bits first, then that of the 1-bits. Both bitmaps
    // are made before the target is touched, so a failure here draws nothing.
    const gui::Bitmap image = CreateMonoBitmap(mask, m_nWidth, m_nHeight, gui::kBlack, color);
    const gui::Bitmap cut = CreateMonoBitmap(mask, m_nWidth, m_nHeight, gui::kWhite, gui::kBlack);
    if (image.IsNull() || cut.IsNull())
        return false;
    // For a target byte F0 and a colour byte 0F, a 1-bit gives FF, then 00 after the black mask,
    // then 0F. A 0-bit stays F0 through all three steps.
    BlitThroughMask(dc, at.x, at.y, m_nWidth, m_nHeight, image, cut);
    return true;
}

// ---- Type 11 ----------------------------------------------------------------------------

void CRunPaintArcMask::Load(RunLoad& load)
{
    CRunUnit::Load(load);                                         // head
    LoadBox(load);                                                // x, y, height, width
    LoadColor(load, m_colorA);                                    // colour A
    LoadByte(load, m_flag);                                       // mode flag
    LoadColor(load, m_colorB);                                    // colour B
    LoadMask(load, m_outline);                                    // the outline mask
}

int CRunPaintArcMask::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    // Colour B is evaluated even in the transparent mode, which does not draw with it, and all
    // four values are evaluated without a canvas too.
    const gui::Point p = GetPos(ctx);
    const gui::ColorRef a = ColorNow(ctx, m_colorA);
    const bool transparent = FlagNow(ctx, m_flag);
    const gui::ColorRef b = ColorNow(ctx, m_colorB);
    if (!dc)
        return Done(result);
    const gui::Point o = Origin();
    const gui::Point at{o.x + p.x, o.y + p.y};
    if (transparent) {
        if (!DrawTransparent(*dc, at, m_outline, a))
            return 0;
    } else {
        // Here the 0-bits take colour B and the 1-bits colour A, and a plain copy replaces the
        // whole box of the target.
        const gui::Bitmap bitmap = CreateMonoBitmap(m_outline, m_nWidth, m_nHeight, b, a);
        if (bitmap.IsNull())
            return 0;
        dc->BitBlt(at.x, at.y, m_nWidth, m_nHeight, bitmap, 0, 0, gui::blit::SourceCopy);
    }
    return Done(result);
}

// ---- Type 12 ----------------------------------------------------------------------------

void CRunPaintArcFillMask::Load(RunLoad& load)
{
    CRunUnit::Load(load);                                         // head
    LoadBox(load);                                                // x, y, height, width
    LoadColor(load, m_colorA);                                    // colour A
    LoadMask(load, m_outline);                                    // the outline mask
    // The flag and colour B stand between the two masks, so the first mask must be read to its
    // full length before they can be found.
    LoadByte(load, m_flag);                                       // flag
    LoadColor(load, m_colorB);                                    // colour B
    LoadMask(load, m_fillMask);                                   // the fill mask
}

int CRunPaintArcFillMask::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const gui::ColorRef a = ColorNow(ctx, m_colorA);
    // The value is dropped, but the call stays: evaluating a bound flag can execute another unit.
    static_cast<void>(FlagNow(ctx, m_flag));
    const gui::ColorRef b = ColorNow(ctx, m_colorB);
    if (!dc)
        return Done(result);
    const gui::Point o = Origin();
    const gui::Point at{o.x + p.x, o.y + p.y};
    // The outline goes first, so colour B wins where both masks have a 1-bit. If the outline
    // fails, the fill is not tried; if the fill fails, the outline is already on the canvas.
    if (!DrawTransparent(*dc, at, m_outline, a) || !DrawTransparent(*dc, at, m_fillMask, b))
        return 0;
    return Done(result);
}
