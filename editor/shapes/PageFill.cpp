/*
 * Lets the user choose between no fill and a fill kind, and carries the kind's values between the
 * sheet's shape and one child editor per kind. On opening, the shape's values go into the matching
 * editor's members, the editors are created hidden, and ShowEditor reveals the one that belongs to
 * the shape. From then on m_nSelection holds the current list item, which is 0 for no fill and
 * kind + 1 otherwise. The shape is left alone until OnApply, which stores the kind and has
 * WriteKind copy the editor's values back. The editors share the page's colour table through a
 * pointer.
 */
#include "editor/shapes/PageFill.h"

#include <algorithm>
#include <cmath>

#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaint.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Path.h"
#include "platform/gui/SmoothBrush.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::Bitmap;
using platform::gui::SmoothBrush;
using platform::gui::SmoothColor;

namespace {

constexpr SmoothColor kIconBlack{0x000000, 255};
constexpr SmoothColor kIconWhite{0xFFFFFF, 255};

// The 32 x 32 icon of list item `item` on a white square.
Bitmap FillIcon(int item)
{
    Bitmap b(32, 32, 32);
    b.Fill(platform::gui::kWhite);
    platform::gui::Canvas dc(b);
    const platform::gui::RectF all{0, 0, 32, 32};
    switch (item) {
    case 1: dc.FillRectangle(SmoothBrush::Solid({platform::gui::Rgb(255, 0, 0), 255}), all); break;
    case 2: dc.FillRectangle(SmoothBrush::Hatch(7, kIconBlack, kIconWhite), all); break;
    case 3: dc.FillRectangle(SmoothBrush::Solid({platform::gui::Rgb(128, 0, 0), 255}), all); break;
    case 4: dc.FillRectangle(SmoothBrush::Hatch(5, kIconBlack, kIconWhite), all); break;
    case 5:
        dc.FillRectangle(SmoothBrush::Linear({0, 0, 32, 32}, platform::gui::LinearMode::Horizontal, kIconBlack,
                                             kIconWhite),
                         all);
        break;
    case 6: {
        platform::gui::Path ellipse;
        ellipse.AddEllipse(all);
        std::vector<platform::gui::PointF> boundary;
        // The boundary is 32 points on the circle of radius 16 about (16, 16), a sixteenth of pi
        // apart; i = 8 is a quarter turn and gives (16, 32).
        for (int i = 0; i < 32; ++i) {
            const double a = i * 3.14159265358979323846 / 16;
            boundary.push_back({16 + 16 * std::cos(a), 16 + 16 * std::sin(a)});
        }
        SmoothBrush brush = SmoothBrush::PathGradient(boundary, kIconWhite, {platform::gui::Rgb(50, 50, 50), 255});
        brush.SetCenterPoint({16, 16});
        dc.FillPath(brush, ellipse);
        break;
    }
    default: break; // None: white
    }
    return b;
}

} // namespace

// The editors receive the address of m_colours, not a copy, and the linear editor reads the table
// in its constructor. The member must therefore stay declared ahead of the editors, since members
// are initialised in declaration order. The two gradient editors also get the page itself, through
// which they can reach the sheet's shape.
CPageFill::CPageFill(std::vector<platform::gui::ColorRef> colours)
    : PropertyPage(ShapePageTemplate(kDialogId)), m_colours(std::move(colours)),
      m_solid(std::make_unique<CPageFillSolid>(&m_colours)), m_dot(std::make_unique<CPageFillDot>(&m_colours)),
      m_meek(std::make_unique<CPageFillMeek>(&m_colours)), m_hatch(std::make_unique<CPageFillHatch>(&m_colours)),
      m_linear(std::make_unique<CPageFillLinear>(&m_colours, this)),
      m_centerar(std::make_unique<CPageFillCenterar>(&m_colours, this))
{
}

CPageFill::~CPageFill() = default;

int CPageFill::ItemOf(const CUnitPaint& shape)
{
    // A kind outside the known range counts as no fill, so the result can be used as a list index;
    // a filled shape of kind 2 gives item 3.
    const bool known = shape.m_nFillKind >= 0 && shape.m_nFillKind < FillKind::Count;
    return shape.m_bFill && known ? shape.m_nFillKind + 1 : 0;
}

std::vector<FillEditor*> CPageFill::Editors() const
{
    // The order must follow the FillKind values, because ShowEditor pairs position i with list
    // item i + 1.
    return {m_solid.get(), m_dot.get(), m_meek.get(), m_hatch.get(), m_linear.get(), m_centerar.get()};
}

void CPageFill::FillEditorsFrom(const CUnitPaint& shape)
{
    // The fill flag is not looked at, so a shape with its fill off still hands over the values of
    // its last kind. Only that kind's editor is filled; the others keep their defaults.
    const FillStyle& f = shape.m_fill;
    switch (shape.m_nFillKind) {
    case FillKind::Solid: m_solid->m_crColor = f.word[0]; break;
    case FillKind::Dot: m_dot->m_nDensity = CUnitPaint::DotDensity(static_cast<int>(f.word[0])); break;
    case FillKind::Meek:
        m_meek->m_nRatio = f.MeekRatio();
        m_meek->m_crColor = f.word[0];
        break;
    case FillKind::Hatch:
        m_hatch->m_crFore = f.word[0];
        m_hatch->m_crBack = f.word[1];
        m_hatch->m_nOriginX = f.originX;
        m_hatch->m_nOriginY = f.originY;
        m_hatch->m_nStyle = shape.HatchStyle();
        break;
    case FillKind::Linear: {
        // The colours lie in one row in the shape but are split in the editor. With a count of 4,
        // entry 0 is the first colour, entries 1 and 2 are middle colours 0 and 1, and entry 3 is
        // the last.
        const int count = shape.LinearColorCount();
        m_linear->SetColorCount(count);
        m_linear->SetFirstColor(f.linear[0]);
        for (int i = 1; i < count - 1; ++i)
            m_linear->SetMiddleColor(i - 1, f.linear[i]);
        m_linear->SetLastColor(f.linear[count - 1]);
        m_linear->SetStops(f.stops);
        m_linear->SetDirection(f.direction);
        // The angle has a meaning only for direction 4; otherwise the editor keeps its own.
        if (f.direction == 4)
            m_linear->SetAngle(f.angle);
        m_linear->SetKindIndex(f.presetIndex);
        m_linear->SetPresetColor(f.presetColor);
        break;
    }
    case FillKind::Centerar:
        m_centerar->SetCenterColor(f.word[0]);
        m_centerar->SetSurroundColor(f.word[1]);
        m_centerar->SetCenter(f.centerX, f.centerY);
        m_centerar->SetFocus(f.focusX, f.focusY);
        break;
    default: break;
    }
}

bool CPageFill::OnInitDialog()
{
    auto* list = GetListView(kIdList);
    if (list)
        for (int item = 0; item < kItemCount; ++item) {
            list->InsertItem(item, platform::res::ResString(kFirstCaption + item));
            list->SetItemIcon(item, FillIcon(item));
        }
    auto* shape = dynamic_cast<CUnitPaint*>(CProperty::UnitOf(*this));
    // Must come before the editors are created: the gradient editors' OnInitDialog loads its
    // controls from the members filled here.
    if (shape)
        FillEditorsFrom(*shape);
    const platform::gui::Control* frame = GetControl(kIdFrame);
    for (FillEditor* editor : Editors()) {
        editor->Create(this);
        if (frame)
            editor->Move(frame->GetRect());
        // Every editor sits in the same frame, so they start hidden and ShowEditor uncovers at
        // most one.
        editor->Show(false);
    }
    const int selection = shape ? ItemOf(*shape) : 0;
    ShowEditor(selection);
    if (list) {
        list->SetSelectedItem(selection);
        OnSelChange(kIdList, [this, list] {
            // A list without a selection reports a negative index; the current editor then stays.
            if (list->GetSelectedItem() >= 0)
                ShowEditor(list->GetSelectedItem());
        });
    }
    return true;
}

void CPageFill::ShowEditor(int s)
{
    // Choosing the current item again changes nothing and does not mark the page. m_nSelection
    // starts at -1, so the first call gets through even for item 0.
    if (s == m_nSelection)
        return;
    const std::vector<FillEditor*> editors = Editors();
    for (size_t i = 0; i < editors.size(); ++i) {
        if (!editors[i]->IsCreated())
            break;
        // Item 0 matches no editor, since i + 1 is at least 1, and so hides them all.
        editors[i]->Show(static_cast<int>(i) + 1 == s);
    }
    m_nSelection = s;
    SetModified();
}

void CPageFill::WriteKind(CUnitPaint& shape, int kind)
{
    // The kinds share the word fields: word[0] is a colour for the solid fill but the density for
    // the dot fill. The values therefore make sense only together with the kind that OnApply has
    // just stored.
    FillStyle& f = shape.m_fill;
    switch (kind) {
    case FillKind::Solid:
        // The solid, dot, meek and hatch editors are read from their controls only now. The two
        // gradient editors keep their members current in their own handlers and need no such call.
        m_solid->ReadControls();
        f.word[0] = m_solid->m_crColor;
        break;
    case FillKind::Dot:
        m_dot->ReadControls();
        f.word[0] = static_cast<uint32_t>(m_dot->m_nDensity);
        break;
    case FillKind::Meek:
        m_meek->ReadControls();
        f.word[1] = static_cast<uint32_t>(m_meek->m_nRatio);
        f.word[0] = m_meek->m_crColor;
        break;
    case FillKind::Hatch:
        m_hatch->ReadControls();
        f.word[0] = m_hatch->m_crFore;
        f.word[1] = m_hatch->m_crBack;
        f.originX = m_hatch->m_nOriginX;
        f.originY = m_hatch->m_nOriginY;
        f.hatchStyle = m_hatch->m_nStyle;
        shape.m_bCacheDirty = 1;
        break;
    case FillKind::Linear: {
        const CPageFillLinear& l = *m_linear;
        // At least 2 keeps the first and last colours in separate entries, and the upper limit
        // keeps count - 1 within the shape's colours. With a count of 3, middle colour 0 goes to
        // entry 1 and the last colour to entry 2.
        const int count = std::clamp(l.GetColorCount(), 2, CUnitPaint::kMaxFillColors);
        f.colorCount = count;
        f.linear[0] = l.GetFirstColor();
        for (int i = 1; i < count - 1; ++i)
            f.linear[i] = l.GetMiddleColor(i - 1);
        f.linear[count - 1] = l.GetLastColor();
        l.GetStops(f.stops);
        f.direction = l.GetDirection();
        if (f.direction == 4)
            f.angle = l.GetAngle();
        f.presetColor = l.GetPresetColor(); // fields of their own: the colours stay
        f.presetIndex = l.GetKindIndex();
        shape.m_bCacheDirty = 1;
        break;
    }
    case FillKind::Centerar:
        f.word[0] = m_centerar->GetCenterColor();
        f.word[1] = m_centerar->GetSurroundColor();
        f.centerX = m_centerar->GetCenterX();
        f.centerY = m_centerar->GetCenterY();
        f.focusX = m_centerar->GetFocusX();
        f.focusY = m_centerar->GetFocusY();
        shape.m_bCacheDirty = 1;
        break;
    default: break;
    }
}

bool CPageFill::OnApply()
{
    if (auto* shape = dynamic_cast<CUnitPaint*>(CProperty::UnitOf(*this))) {
        // Switching the fill off clears only the flag; the kind and its values stay in the shape
        // and are loaded again when the page is next opened.
        if (m_nSelection <= 0) {
            shape->m_bFill = 0;
        } else {
            shape->m_bFill = 1;
            shape->m_nFillKind = m_nSelection - 1;
            WriteKind(*shape, shape->m_nFillKind);
        }
        // A view set in m_pView goes before the one found through the sheet.
        UnitView* view = m_pView ? m_pView : CProperty::ViewOf(*this);
        // The rectangle starts at the origin and has the largest int values, so the repaint is not
        // limited to the shape's own box.
        if (view)
            view->InvalidateRect(UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF});
    }
    SetModified(false);
    return true;
}
