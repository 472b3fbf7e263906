#include "runtime/RunMap.h"

#include "platform/Bytes.h"
#include "runtime/MonoBitmap.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"

namespace gui = platform::gui;

void DrawRunImage(CRunData& data, gui::Canvas& dc, int index, gui::Point at)
{
    const gui::Bitmap* bitmap = data.GetImageBitmap(index);
    if (!bitmap || bitmap->IsNull())
        return;
    const gui::Size size = data.GetImageSize(index);
    if (const gui::Bitmap* mask = data.GetImageMask(index)) {
        if (!mask->IsNull())
            BlitThroughMask(dc, at.x, at.y, size.cx, size.cy, *bitmap, *mask);
        return;
    }
    dc.BitBlt(at.x, at.y, size.cx, size.cy, *bitmap, 0, 0, gui::blit::SourceCopy);
}

// ---- Type 13 ----------------------------------------------------------------------------

void CRunMap::Load(RunLoad& load)
{
    CRunUnit::Load(load);                                         // head
    LoadCoord(load, m_nX, m_opX);                                 // x
    LoadCoord(load, m_nY, m_opY);                                 // y
    m_wImage = load.in.u16();                                     // picture index
}

int CRunMap::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    if (dc && ctx && ctx->data) {
        const gui::Point o = Origin();
        DrawRunImage(*ctx->data, *dc, m_wImage, {o.x + p.x, o.y + p.y});
    }
    return Done(result);
}

// ---- Type 16 ----------------------------------------------------------------------------

void CRunTextBitmap::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, position
    LoadByte(load, m_hAlign);                                     // horizontal alignment
    LoadByte(load, m_vAlign);                                     // vertical alignment
    m_wImage = load.in.u16();                                     // picture index
}

bool CRunTextBitmap::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 4: return AnswerLong(out, m_hAlign.value);
    case 5: return AnswerLong(out, m_vAlign.value);
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

int CRunTextBitmap::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    const int hAlign = IntNow(ctx, m_hAlign);
    const int vAlign = IntNow(ctx, m_vAlign);
    if (dc && ctx && ctx->data) {
        const gui::Point o = Origin();
        const gui::Size size = ctx->data->GetImageSize(m_wImage);
        const gui::Point at{AlignedStart(hAlign, o.x + p.x, width, size.cx),
                            AlignedStart(vAlign, o.y + p.y, height, size.cy)};
        DrawRunImage(*ctx->data, *dc, m_wImage, at);
    }
    return Done(result);
}
