/*
 * Edits a gradient that runs from a centre colour to a surround colour, with two colour combos and
 * four sliders painted and dragged by the dialog's own code. The members hold the current values,
 * and WriteCopy transfers them to a private copy of the shape that serves the preview. Each edit
 * follows the same path: change the member, update the copy, repaint and mark the page modified.
 * The sheet's shape is not written here; the page reads the members through the getters when it
 * applies.
 */
#include "editor/shapes/GradientEditors.h"
#include "editor/shapes/GradientMaps.h"
#include "editor/shapes/GradientPreview.h"
#include "editor/shapes/UnitPaint.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/PropertySheet.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::Brush;
using platform::gui::MouseAction;
using platform::gui::Rect;

namespace {

constexpr platform::gui::ColorRef kTrack = 0x808080;

// Tells the two value scales apart: centre and focus sliders convert between value and pixel with
// different functions, and only the centre sliders have tick marks.
bool IsCentre(int slider)
{
    return slider == CPageFillCenterar::CenterX || slider == CPageFillCenterar::CenterY;
}

} // namespace

bool CPageFillCenterar::OnInitDialog()
{
    AttachColour(m_center, kIdCenter, m_crCenter);
    AttachColour(m_surround, kIdSurround, m_crSurround);
    // The copy must exist before WriteCopy below, which does nothing without one.
    MakeCopy();
    // Without a page there is no part, and the defaults below apply.
    const auto* part = dynamic_cast<const CUnitPaint*>(m_page ? CProperty::UnitOf(*m_page) : nullptr);
    // For a part that already has a centre fill, the page put its values into the members
    // beforehand, and they must not be overwritten.
    if (!part || part->m_nFillKind != FillKind::Centerar) {
        // No centre fill yet: the combos' colours about the middle.
        m_crCenter = m_center.GetCurColor();
        m_crSurround = m_surround.GetCurColor();
        SetCenter(0.5f, 0.5f);
        SetFocus(0.0f, 0.0f);
    }
    // Brings the copy up to date before the first paint, whichever branch supplied the values.
    WriteCopy();
    OnSelChange(kIdCenter, [this] { OnColour(kIdCenter); });
    OnSelChange(kIdSurround, [this] { OnColour(kIdSurround); });
    OnMouse([this](const platform::gui::MouseEvent& e) { OnAreaMouse(e); });
    SetPainter([this](platform::gui::Canvas& dc) { Paint(dc); });
    return true;
}

void CPageFillCenterar::WriteCopy()
{
    if (!m_copy)
        return;
    CUnitPaint& copy = *m_copy;
    copy.m_bFill = 1;
    copy.m_nFillKind = FillKind::Centerar;
    copy.m_fill.word[0] = m_crCenter;
    copy.m_fill.word[1] = m_crSurround;
    copy.m_fill.centerX = m_fCenterX;
    copy.m_fill.centerY = m_fCenterY;
    copy.m_fill.focusX = m_fFocusX;
    copy.m_fill.focusY = m_fFocusY;
    // The copy's fields were changed directly, so its cached drawing has to be marked stale or the
    // preview could show the old gradient.
    copy.m_bCacheDirty = 1;
}

float CPageFillCenterar::SliderValue(int slider) const
{
    switch (slider) {
    case CenterX: return m_fCenterX;
    case CenterY: return m_fCenterY;
    case FocusX: return m_fFocusX;
    // FocusY shares the default branch, so the index must be a valid slider.
    default: return m_fFocusY;
    }
}

void CPageFillCenterar::SetSliderValue(int slider, float value)
{
    switch (slider) {
    case CenterX: m_fCenterX = value; break;
    case CenterY: m_fCenterY = value; break;
    case FocusX: m_fFocusX = value; break;
    default: m_fFocusY = value; break;
    }
}

// Turns the slider's value into the x of its marker, counted from that slider's own origin.
// Painting and hit testing both use it, so a marker can be grabbed where it is drawn.
int CPageFillCenterar::MarkerX(int slider) const
{
    const int originX = kSliderOrigin[slider].x;
    return IsCentre(slider) ? gradient::CenterToX(originX, SliderValue(slider))
                            : gradient::FocusToX(originX, SliderValue(slider));
}

Rect CPageFillCenterar::MarkerRect(int slider, int x)
{
    const int y = kSliderOrigin[slider].y;
    // The marker is 6 wide and 14 high, centred on x; for x = 150 and an origin y of 100 it spans
    // 147 to 153 and 112 to 126.
    return {x - 3, y + 12, x + 3, y + 26};
}

std::string CPageFillCenterar::SliderLabel(int slider) const
{
    // The caption strings must be numbered in slider order, as the slider index is added to the
    // first id.
    return gradient::SliderLabel(platform::res::ResString(kFirstCaption + slider), SliderValue(slider));
}

void CPageFillCenterar::OnColour(int id)
{
    if (id == kIdCenter)
        m_crCenter = m_center.GetCurColor();
    else
        m_crSurround = m_surround.GetCurColor();
    WriteCopy();
    Invalidate();
    Modified();
}

void CPageFillCenterar::OnAreaMouse(const platform::gui::MouseEvent& e)
{
    switch (e.action) {
    case MouseAction::Down:
        if (e.button != platform::gui::MouseButton::Left)
            return;
        // A press starts a drag only on a marker; a click on the bare track does nothing.
        for (int s = 0; s < SliderCount; ++s)
            if (MarkerRect(s, MarkerX(s)).Contains(e.pos)) {
                BeginDrag(s);
                return;
            }
        return;
    case MouseAction::Move: {
        if (m_nDragged < 0)
            return;
        // Only the horizontal position counts, so the pointer may leave the slider's row during a
        // drag.
        const int originX = kSliderOrigin[m_nDragged].x;
        SetSliderValue(m_nDragged, IsCentre(m_nDragged) ? gradient::CenterFromX(originX, e.pos.x)
                                                        : gradient::FocusFromX(originX, e.pos.x));
        WriteCopy();
        Invalidate();
        Modified();
        return;
    }
    case MouseAction::Up: EndDrag(); return;
    default: return;
    }
}

void CPageFillCenterar::PaintSlider(platform::gui::Canvas& dc, int slider)
{
    const platform::gui::Point o = kSliderOrigin[slider];
    dc.SetBkMode(platform::gui::BackgroundMode::Transparent);
    dc.SetTextColor(platform::gui::kBlack);
    dc.TextOut(o.x + 6, o.y, SliderLabel(slider));
    // The track, its middle and quarter marks for the centre, and the marker.
    dc.FillRect({o.x + 6, o.y + 18, o.x + 295, o.y + 20}, Brush::Solid(kTrack));
    if (IsCentre(slider))
        for (int tick : {78, 150, 222})
            dc.FillRect({o.x + tick, o.y + 15, o.x + tick + 1, o.y + 23}, Brush::Solid(kTrack));
    const Rect marker = MarkerRect(slider, MarkerX(slider));
    dc.FillRect(marker, Brush::Solid(platform::gui::kBlack));
    // The face colour, one pixel in from each side, leaves a black outline.
    dc.FillRect(marker.Inflate(-1, -1), Brush::Solid(kGradientEditorFace));
}

void CPageFillCenterar::Paint(platform::gui::Canvas& dc)
{
    PaintFaceAndPreview(dc, kPreview);
    for (int s = 0; s < SliderCount; ++s)
        PaintSlider(dc, s);
}
