#include "runtime/RunXYTrend.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "platform/gui/Bitmap.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"

namespace gui = platform::gui;

namespace {

enum XYTrendAttribute { kAttrXValue = 4, kAttrYValue, kAttrStyle, kAttrColor, kAttrField, kAttrEndFlag };

constexpr int kMarkerSize = 3;

gui::ColorRef DefaultColor(const RunContext* ctx)
{
    return ctx && ctx->data ? ctx->data->GetBackColor() : gui::kWhite;
}

} // namespace

void CRunXYTrend::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, x, y, height, width
    LoadCoordField(load, m_xValue);                               // x value
    LoadCoordField(load, m_yValue);                               // y value
    m_byStyle = load.in.u8();                                     // style
    LoadColor(load, m_color);                                     // colour
    m_wField = load.in.u16();                                     // u16 field
    LoadByte(load, m_endFlag);                                    // end flag
}

bool CRunXYTrend::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case kAttrXValue: return AnswerLong(out, m_xValue.value);
    case kAttrYValue: return AnswerLong(out, m_yValue.value);
    case kAttrStyle: return AnswerLong(out, m_byStyle);
    case kAttrColor: return AnswerColor(out, m_color.value);
    case kAttrField: return AnswerLong(out, m_wField);
    case kAttrEndFlag: return AnswerFlag(out, m_endFlag.value != 0);
    default:
        if (attribute >= 0 && attribute < kAttrXValue)
            return CRunPosUnit::GetProperty(attribute, out);
        if (out)
            out->Empty();
        return false;
    }
}

bool CRunXYTrend::SeriesEnded(RunContext* ctx, bool beforeFirst) const
{
    CRunValue value;
    if (m_endFlag.op.Evaluate(ctx, &value))
        return value.GetBool() != 0;
    return beforeFirst || m_endFlag.value != 0;
}

void CRunXYTrend::Sample(RunContext* ctx, const gui::Rect& area)
{
    m_points.clear();
    if (SeriesEnded(ctx, true))
        return;
    do {
        const int x = IntNow(ctx, m_xValue);
        const int y = IntNow(ctx, m_yValue);
        m_points.push_back({area.left + x, area.bottom - y - 1});
    } while (static_cast<int>(m_points.size()) < kXYTrendMaxPoints && !SeriesEnded(ctx, false));
}

void CRunXYTrend::DrawPoints(gui::Canvas& dc) const
{
    if (m_byStyle == kStyleLine) {
        if (m_points.size() >= 2)
            dc.Polyline(m_points);
    } else if (m_byStyle == kStyleMarkers) {
        for (const gui::Point& p : m_points)
            dc.Rectangle({p.x, p.y, p.x + kMarkerSize, p.y + kMarkerSize});
    }
}

int CRunXYTrend::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue*)
{
    if (!IsLinked())
        return 1;
    const gui::Point at = GetPos(ctx);
    const gui::Rect area{at.x, at.y, at.x + GetWidth(ctx), at.y + GetHeight(ctx)};
    Sample(ctx, area);
    m_nLastPoints = static_cast<int>(m_points.size());
    if (m_points.empty() || !dc)
        return 1;
    const gui::ColorRef color = ColorNow(ctx, m_color);
    const gui::Size size = dc->Target().GetSize();
    if (size.cx <= 0 || size.cy <= 0)
        return 0;
    gui::Bitmap image(size.cx, size.cy);
    gui::Bitmap mask(size.cx, size.cy);
    gui::Canvas imageDc(image);
    gui::Canvas maskDc(mask);
    imageDc.SetMapping(dc->GetMapping());
    maskDc.SetMapping(dc->GetMapping());
    imageDc.FillRect(area, gui::Brush::Solid(DefaultColor(ctx)));
    imageDc.SelectPen(gui::Pen{gui::PenStyle::Solid, 1, color});
    imageDc.SelectBrush(gui::Brush::Solid(color));
    maskDc.FillRect(area, gui::Brush::Solid(gui::kWhite));
    maskDc.SelectPen(gui::Pen{gui::PenStyle::Solid, 1, gui::kBlack});
    DrawPoints(imageDc);
    DrawPoints(maskDc);
    const int w = area.Width(), h = area.Height();
    dc->BitBlt(area.left, area.top, w, h, imageDc, area.left, area.top, gui::blit::SourceInvert);
    dc->BitBlt(area.left, area.top, w, h, maskDc, area.left, area.top, gui::blit::SourceAnd);
    dc->BitBlt(area.left, area.top, w, h, imageDc, area.left, area.top, gui::blit::SourceInvert);
    m_points.clear();
    return 1;
}
