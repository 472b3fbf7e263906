/*
 * Edits a linear gradient of two end colours and up to three middle stops, with a direction, an
 * optional angle and a list of presets. m_nCount governs the whole dialog: it counts the end
 * colours too, so stop i is in use when i + 2 < m_nCount. The handlers change members and controls
 * and then call Changed, which marks the page, rebuilds the preview copy through Update and
 * repaints. Update first reads the colours back from the combos, so a colour set in code has to
 * reach its combo as well as its member. The page collects the result through the getters.
 */
#include <algorithm>

#include "editor/shapes/GradientEditors.h"
#include "editor/shapes/GradientMaps.h"
#include "editor/shapes/GradientPreview.h"
#include "editor/shapes/UnitPaint.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/PropertySheet.h"
#include "platform/gui/SmoothBrush.h"

using platform::gui::Brush;
using platform::gui::MouseAction;
using platform::gui::Point;
using platform::gui::SmoothColor;

// ---- CPageFillLinear ----------------------------------------------------------------------

CPageFillLinear::CPageFillLinear(const std::vector<ColorRef>* colours, platform::gui::PropertyPage* page)
    : GradientEditor(kDialogId, colours, page)
{
    // The first two table colours become the default ends; with a shorter table or none, the
    // members keep their initial values.
    if (colours && colours->size() >= 2) {
        m_crFirst = (*colours)[0];
        m_crLast = (*colours)[1];
    }
}

void CPageFillLinear::SetStops(const float stops[3])
{
    // The caller's array must hold three floats, whatever the number of stops in use.
    std::copy(stops, stops + 3, m_stops.begin());
}

void CPageFillLinear::GetStops(float stops[3]) const
{
    std::copy(m_stops.begin(), m_stops.end(), stops);
}

bool CPageFillLinear::OnInitDialog()
{
    // The count was set from outside and is used below as an array index, so it is brought into
    // range first.
    m_nCount = std::clamp(m_nCount, 2, CUnitPaint::kMaxFillColors);
    m_kind.SubclassDlgItem(kIdKind, *this);
    for (size_t i = 0; i < m_middle.size(); ++i)
        AttachColour(m_middle[i], kIdMiddle[i], m_crMiddle[i]);
    AttachColour(m_first, kIdFirst, m_crFirst);
    AttachColour(m_last, kIdLast, m_crLast);
    AttachColour(m_color, kIdColor, m_crPreset);
    ShowStops();
    MakeCopy();
    // A direction outside the known ones leaves the radio buttons unchosen.
    SetRadioIndex(kIdDirection[0], m_nDirection >= 0 && m_nDirection <= kDirectionAngle ? m_nDirection : -1);
    EnableItem(kIdAngle, m_nDirection == kDirectionAngle);
    SetItemText(kIdAngle, m_nDirection == kDirectionAngle ? std::to_string(m_nAngle) : std::string());
    m_kind.SetCurSel(m_nKind >= 0 && m_nKind < kLinearPresetCount ? m_nKind : platform::gui::kNoItem);
    // Update rather than Changed, because loading the controls is no edit. It runs after the
    // combos are attached, since it reads their colours.
    Update();

    for (int stop = 0; stop < 3; ++stop)
        OnClick(kIdStop[stop], [this, stop] { OnStop(stop); });
    for (int d = 0; d <= kDirectionAngle; ++d)
        OnClick(kIdDirection[d], [this, d] { OnDirection(d); });
    OnChange(kIdAngle, [this] { OnAngleChange(); });
    for (int id : {kIdMiddle[0], kIdMiddle[1], kIdMiddle[2], kIdFirst, kIdLast, kIdColor})
        OnSelChange(id, [this, id] { OnColour(id); });
    OnSelChange(kIdKind, [this] { OnKind(); });
    OnMouse([this](const platform::gui::MouseEvent& e) { OnAreaMouse(e); });
    SetPainter([this](platform::gui::Canvas& dc) { Paint(dc); });
    return true;
}

void CPageFillLinear::ShowStops()
{
    for (int i = 0; i < 3; ++i) {
        // With a count of 3, stop 0 is on and stop 1 is off but can be switched on; the button of
        // stop 2 stays closed until stop 1 is on. The stops in use therefore form an unbroken run
        // from 0.
        const bool on = i + 2 < m_nCount;
        CheckButton(kIdStop[i], on ? 1 : 0);
        EnableItem(kIdMiddle[i], on);
        // A stop's button is open once the stop before it is on.
        EnableItem(kIdStop[i], i == 0 || i + 1 < m_nCount);
    }
}

void CPageFillLinear::ReadColours()
{
    m_crFirst = m_first.GetCurColor();
    for (size_t i = 0; i < m_middle.size(); ++i)
        if (static_cast<int>(i) + 2 < m_nCount)
            m_crMiddle[i] = m_middle[i].GetCurColor();
    m_crLast = m_last.GetCurColor();
    m_crPreset = m_color.GetCurColor();
}

void CPageFillLinear::Update()
{
    ReadColours();
    // The colours are read even without a copy, because the page takes them from the members.
    if (!m_copy)
        return;
    CUnitPaint& copy = *m_copy;
    FillStyle& f = copy.m_fill;
    copy.m_bFill = 1;
    copy.m_nFillKind = FillKind::Linear;
    f.colorCount = m_nCount;
    std::copy(m_stops.begin(), m_stops.end(), f.stops);
    f.direction = m_nDirection;
    if (m_nDirection == kDirectionAngle)
        f.angle = m_nAngle;
    f.linear[0] = m_crFirst;
    for (int i = 0; i < 3; ++i)
        if (m_nCount > i + 2)
            f.linear[i + 1] = m_crMiddle[static_cast<size_t>(i)];
    // The last colour follows directly after the middle colours in use: entry 1 for a count of 2,
    // entry 4 for a count of 5.
    f.linear[m_nCount - 1] = m_crLast;
    copy.m_bCacheDirty = 1;
}

void CPageFillLinear::Changed()
{
    Modified();
    // The copy must be current before the repaint, which draws the preview from it.
    Update();
    Invalidate();
}

void CPageFillLinear::OnStop(int stop)
{
    const bool checked = IsButtonChecked(kIdStop[stop]) != 0;
    if (checked) {
        // A new stop goes halfway between the stop before it and the end. With stop 0 at 0.5, stop
        // 1 starts at 0.75 and stop 2 then at 0.875.
        m_nCount = stop + 3;
        m_stops[static_cast<size_t>(stop)] =
            stop == 0 ? 0.5f : (m_stops[static_cast<size_t>(stop) - 1] + 1.0f) / 2.0f;
    } else {
        // Switching a stop off also drops the stops after it: unchecking stop 0 gives a count of
        // 2, and ShowStops clears the other buttons.
        m_nCount = stop + 2;
    }
    ShowStops();
    Changed();
}

void CPageFillLinear::OnDirection(int direction)
{
    m_nDirection = direction;
    // Each choice of a direction starts again from angle 0, also when the angle direction is
    // chosen anew.
    m_nAngle = 0;
    SetItemText(kIdAngle, direction == kDirectionAngle ? "0" : "");
    EnableItem(kIdAngle, direction == kDirectionAngle);
    Changed();
}

void CPageFillLinear::OnAngleChange()
{
    // Text that is no number, such as an edit just emptied, leaves the previous angle in force.
    // The bounds make the cast to int lossless.
    if (const auto angle = GetItemInt(kIdAngle); angle && *angle >= -0x7FFFFFFF && *angle <= 0x7FFFFFFF)
        m_nAngle = static_cast<int>(*angle);
    Changed();
}

void CPageFillLinear::SetComboColour(CColorComboBox& combo, ColorRef& field, ColorRef c)
{
    // Both must change together: the next Update reads the combo and would overwrite a member set
    // alone.
    field = c;
    combo.SetCurColor(c);
}

void CPageFillLinear::OnColour(int id)
{
    const int kind = m_kind.GetCurSel();
    // A new preset colour replaces only those colours that the selected preset marks as Chosen;
    // its fixed colours stay. The other combos need no work here, since Changed reads them.
    if (id == kIdColor && kind >= 0 && kind < kLinearPresetCount) {
        const LinearPreset& p = LinearPresets()[static_cast<size_t>(kind)];
        const ColorRef c = m_color.GetCurColor();
        if (p.first == LinearPreset::Chosen)
            SetComboColour(m_first, m_crFirst, c);
        if (p.middle == LinearPreset::Chosen)
            SetComboColour(m_middle[0], m_crMiddle[0], c);
        if (p.last == LinearPreset::Chosen)
            SetComboColour(m_last, m_crLast, c);
    }
    Changed();
}

void CPageFillLinear::OnKind()
{
    const int kind = m_kind.GetCurSel();
    if (kind < 0 || kind >= kLinearPresetCount)
        return;
    m_nKind = kind;
    // A preset starts from the two end colours and has at most one middle stop, so stops the user
    // had added are dropped.
    m_nCount = 2;
    SetRadioIndex(kIdDirection[0], -1);
    EnableItem(kIdAngle, false);
    const LinearPreset& p = LinearPresets()[static_cast<size_t>(kind)];
    const ColorRef c = m_color.GetCurColor();
    m_nDirection = p.direction;
    SetComboColour(m_first, m_crFirst, p.ColourOf(p.first, c));
    SetComboColour(m_last, m_crLast, p.ColourOf(p.last, c));
    if (p.middle != LinearPreset::None) {
        m_nCount = 3;
        m_stops[0] = 0.5f;
        SetComboColour(m_middle[0], m_crMiddle[0], p.ColourOf(p.middle, c));
    }
    // Must follow the final count, because it sets the stop buttons and combos from it.
    ShowStops();
    SetRadioIndex(kIdDirection[0], p.direction);
    Changed();
}

void CPageFillLinear::OnAreaMouse(const platform::gui::MouseEvent& e)
{
    switch (e.action) {
    case MouseAction::Down:
        if (e.button != platform::gui::MouseButton::Left)
            return;
        // Where markers overlap, the stop with the lowest index is taken.
        for (int i = 0; i + 2 < m_nCount; ++i) {
            const int x = gradient::StopX(kBar, m_stops[static_cast<size_t>(i)]);
            if (platform::gui::Rect{x - 3, kBar.top, x + 3, kBar.bottom}.Contains(e.pos)) {
                BeginDrag(i);
                return;
            }
        }
        return;
    case MouseAction::Move:
        if (m_nDragged < 0)
            return;
        {
            // The limits depend on the other stops as well as the bar, so the pixel is clamped
            // first and only then turned into a fraction.
            const int x = gradient::ClampStopX(kBar, m_nDragged, m_nCount, m_stops.data(), e.pos.x);
            m_stops[static_cast<size_t>(m_nDragged)] = gradient::StopFraction(kBar, x);
        }
        Changed();
        return;
    case MouseAction::Up: EndDrag(); return;
    default: return;
    }
}

void CPageFillLinear::PaintBar(platform::gui::Canvas& dc)
{
    const platform::gui::Rect inner = kBar.Inflate(-2, -2);
    // Colours and positions run in parallel, with 0 and 1 for the ends; a stop must add one entry
    // to both.
    std::vector<SmoothColor> colours{{m_crFirst, 255}};
    std::vector<float> positions{0.0f};
    for (int i = 0; i + 2 < m_nCount; ++i) {
        colours.push_back({m_crMiddle[static_cast<size_t>(i)], 255});
        positions.push_back(m_stops[static_cast<size_t>(i)]);
    }
    colours.push_back({m_crLast, 255});
    positions.push_back(1.0f);
    const platform::gui::RectF area{double(kBar.left + 3), double(inner.top), double(gradient::BarSpan(kBar)),
                                    double(inner.Height())};
    auto brush = platform::gui::SmoothBrush::Linear(area, platform::gui::LinearMode::Horizontal, colours.front(),
                                                    colours.back());
    brush.SetInterpolationColors(colours, positions);
    dc.FillRectangle(brush, {double(inner.left), double(inner.top), double(inner.Width()), double(inner.Height())});
    DrawSunkenFrame(dc, kBar);

    dc.SelectPen(platform::gui::Pen::Solid(platform::gui::kBlack, 1));
    dc.SelectBrush(Brush::Solid(platform::gui::kBlack));
    for (int i = 0; i + 2 < m_nCount; ++i) {
        const int x = gradient::StopX(kBar, m_stops[static_cast<size_t>(i)]);
        // Two small triangles mark each stop, pointing at each other from the edges; for x = 100
        // their bases run from 97 to 103, the width OnAreaMouse tests.
        dc.Polygon({{x - 3, kBar.top}, {x + 3, kBar.top}, {x, kBar.top + 5}});
        dc.Polygon({{x, kBar.bottom - 6}, {x - 3, kBar.bottom - 1}, {x + 3, kBar.bottom - 1}});
    }
}

void CPageFillLinear::Paint(platform::gui::Canvas& dc)
{
    PaintFaceAndPreview(dc, kPreview);
    PaintBar(dc);
}
