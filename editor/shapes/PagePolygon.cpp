/*
 * Edits a figure's points as lines of text in a list box, with two edits for the coordinates and a
 * small dialog for a rotation angle. The list itself is the working copy: keys and edits rewrite
 * its lines, and ListedPoints parses them back on Apply. An empty line at the end stands for a
 * point still to be added, so the point count is one less than the line count. Each line's number
 * must equal its index + 1, which the editing methods restore after a change. OnApply writes
 * points and rotation to the figure and then reloads the page from it.
 */
#include "editor/shapes/PagePolygon.h"

#include <cmath>
#include <cstdio>

#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintFold.h"
#include "outside/propsy/CProperty.h"
#include "platform/NumberText.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Events.h"

using platform::gui::KeyEvent;
using platform::gui::ListBox;
namespace vk = platform::gui::vk;
namespace key_state = platform::gui::key_state;

namespace {

// A signed integer filling the whole text.
std::optional<int> IntOf(const std::string& text)
{
    int value = 0, used = 0;
    // The %n is not counted in the result, so 1 means that a number was read and used holds its
    // length. "12 " gives 12, while "12a" and an empty text give nothing.
    if (std::sscanf(text.c_str(), " %d%n", &value, &used) != 1)
        return std::nullopt;
    for (size_t i = static_cast<size_t>(used); i < text.size(); ++i)
        if (text[i] != ' ')
            return std::nullopt;
    return value;
}

} // namespace

// ---- CPageAngle --------------------------------------------------------------------------

CPageAngle::CPageAngle() : Dialog(ShapePageTemplate(kDialogId)) {}

double CPageAngle::Angle() const
{
    // Whole turns drop out and the sign stays: 450 gives 90 and -450 gives -90. A full 360 gives
    // 0, which OnApply takes as no rotation.
    return std::fmod(platform::ParseDouble(m_strAngle.c_str()), 360.0);
}

bool CPageAngle::OnInitDialog()
{
    SetItemText(kIdAngle, m_strAngle);
    return true;
}

void CPageAngle::OnOK()
{
    m_strAngle = GetItemText(kIdAngle);
    EndDialog(platform::gui::result::Ok);
}

// ---- CPagePolygon ------------------------------------------------------------------------

CPagePolygon::CPagePolygon() : PropertyPage(ShapePageTemplate(kDialogId)) {}

void CPagePolygon::FillFrom(const CUnitPaintFold& fold)
{
    m_bOpen = fold.m_bOpen;
    m_ptCenter = {fold.m_rect.x, fold.m_rect.y};
    // Kept as the state to compare with, so that OnApply can tell whether the list was edited.
    m_kept = fold.RelativePoints();
}

std::string CPagePolygon::LineText(int number, const Point& p)
{
    // The longest text, with three 11-character numbers, takes 38 characters and the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "P%d=[%d,%d]", number, p.x, p.y);
    return text;
}

std::optional<CPagePolygon::Point> CPagePolygon::PointOfLine(const std::string& line)
{
    // The number is parsed only to match the form and is then dropped; a point's place comes from
    // its line. The empty line does not match and gives no point.
    int number = 0;
    Point p;
    if (std::sscanf(line.c_str(), "P%d=[%d,%d]", &number, &p.x, &p.y) != 3)
        return std::nullopt;
    return p;
}

bool CPagePolygon::OnInitDialog()
{
    CheckButton(kIdPolyline, m_bOpen ? 1 : 0);
    FillList(m_kept);
    OnClick(kIdPolyline, [this] { SetModified(); });
    OnClick(kIdRevolve, [this] { Revolve(); });
    OnSelChange(kIdList, [this] { ShowSelected(); });
    if (ListBox* list = GetList(kIdList))
        list->OnKeyFirst([this](const KeyEvent& e) { return OnListKey(e); });
    for (int id : {kIdX, kIdY})
        if (platform::gui::Control* edit = GetControl(id))
            edit->OnKeyFirst([this](const KeyEvent& e) { return OnEditKey(e); });
    return true;
}

void CPagePolygon::FillList(const std::vector<Point>& points)
{
    ListBox* list = GetList(kIdList);
    if (!list)
        return;
    list->ResetContent();
    for (size_t i = 0; i < points.size(); ++i)
        list->AddString(LineText(static_cast<int>(i) + 1, points[i]));
    list->AddString(""); // the line for a new point
}

std::vector<CPagePolygon::Point> CPagePolygon::ListedPoints() const
{
    std::vector<Point> points;
    const ListBox* list = GetList(kIdList);
    // Stops before the last line, which is the one for a new point.
    for (int i = 0; list && i + 1 < list->GetCount(); ++i)
        if (std::optional<Point> p = PointOfLine(list->GetItemText(i)))
            points.push_back(*p);
    return points;
}

void CPagePolygon::ShowSelected()
{
    const ListBox* list = GetList(kIdList);
    const int sel = list ? list->GetCurSel() : platform::gui::kNoItem;
    if (sel == platform::gui::kNoItem)
        return;
    // On the empty line there is no point, and both edits are cleared for a new entry.
    const std::optional<Point> p = PointOfLine(list->GetItemText(sel));
    SetItemText(kIdX, p ? std::to_string(p->x) : "");
    SetItemText(kIdY, p ? std::to_string(p->y) : "");
}

// ---- Keys --------------------------------------------------------------------------------

bool CPagePolygon::OnListKey(const KeyEvent& e)
{
    ListBox* list = GetList(kIdList);
    const bool shift = (e.keys & key_state::Shift) != 0;
    const bool ours = e.key == vk::Delete || (shift && (e.key == vk::Up || e.key == vk::Down));
    if (!list || !ours)
        return false;
    if (!e.down)
        return true; // the release of a key handled on its press
    const int sel = list->GetCurSel();
    const int empty = list->GetCount() - 1; // the line for a new point
    // The empty line can be neither deleted nor moved, yet its keys still count as handled.
    if (sel < 0 || sel >= empty)
        return true;
    if (e.key == vk::Delete)
        DeleteLine(sel);
    else if (e.key == vk::Up && sel > 0)
        SwapLines(sel, sel - 1);
    else if (e.key == vk::Down && sel + 1 < empty)
        SwapLines(sel, sel + 1);
    return true;
}

void CPagePolygon::SwapLines(int a, int b)
{
    // The caller must have checked that the list exists and that both indices are lines of points.
    ListBox& list = *GetList(kIdList);
    const std::optional<Point> pa = PointOfLine(list.GetItemText(a));
    const std::optional<Point> pb = PointOfLine(list.GetItemText(b));
    if (!pa || !pb)
        return;
    // Each line keeps its number and takes the other's point.
    list.DeleteString(a);
    // The line goes back in before b is touched, so the index b still fits.
    list.InsertString(a, LineText(a + 1, *pb));
    list.DeleteString(b);
    list.InsertString(b, LineText(b + 1, *pa));
    // The selection follows the moved point, so repeated presses carry it further.
    list.SetCurSel(b);
    SetModified();
}

void CPagePolygon::DeleteLine(int index)
{
    ListBox& list = *GetList(kIdList);
    // The count includes the empty line: three lines are two points, and the deletion is refused.
    if (list.GetCount() - 1 <= 2) // a figure keeps two points at least
        return;
    list.DeleteString(index);
    // The lines behind the gap move up and are renumbered; after P2 is deleted, P3 becomes P2.
    for (int i = index; i + 1 < list.GetCount(); ++i)
        if (std::optional<Point> p = PointOfLine(list.GetItemText(i))) {
            list.DeleteString(i);
            list.InsertString(i, LineText(i + 1, *p));
        }
    // This is now the next point, or the empty line if the last point was deleted.
    list.SetCurSel(index);
    ShowSelected();
    SetModified();
}

bool CPagePolygon::OnEditKey(const KeyEvent& e)
{
    if (e.key != vk::Return)
        return false;
    // Press and release are both consumed, but only the press enters the point.
    if (e.down)
        EnterPoint();
    return true;
}

void CPagePolygon::EnterPoint()
{
    ListBox* list = GetList(kIdList);
    const std::optional<int> x = IntOf(GetItemText(kIdX));
    const std::optional<int> y = IntOf(GetItemText(kIdY));
    const int sel = list ? list->GetCurSel() : platform::gui::kNoItem;
    if (!x || !y || sel == platform::gui::kNoItem)
        return;
    if (sel + 1 < list->GetCount())
        list->DeleteString(sel); // a point's line is replaced; before the empty line a point is inserted
    // With three points and the empty line selected, sel is 3: P4 goes in there and the empty line
    // moves to index 4. No other line needs a new number.
    list->InsertString(sel, LineText(sel + 1, {*x, *y}));
    list->SetCurSel(sel);
    SetModified();
}

void CPagePolygon::Revolve()
{
    CPageAngle angle;
    if (angle.DoModal() != platform::gui::result::Ok)
        return;
    // The angle only waits here for Apply; a second entry before that replaces the first and is
    // not added to it.
    m_dAngle = angle.Angle();
    SetModified();
}

// ---- Apply -------------------------------------------------------------------------------

bool CPagePolygon::OnApply()
{
    auto* fold = dynamic_cast<CUnitPaintFold*>(CProperty::UnitOf(*this));
    if (!fold)
        return true;
    m_bOpen = IsButtonChecked(kIdPolyline) == 1 ? 1 : 0;
    fold->m_bOpen = m_bOpen;
    // The list first, so that a rotation turns the points as listed.
    if (const std::vector<Point> listed = ListedPoints(); !listed.empty() && listed != m_kept)
        fold->SetRelativePoints(listed);
    if (m_dAngle != 0.0) {
        fold->RotateAboutOrigin(m_dAngle);
        // Cleared so that the next Apply does not turn the figure again.
        m_dAngle = 0.0;
    }
    // Shows the points as the figure now holds them, rotation included, and makes them the new
    // state to compare with.
    FillFrom(*fold);
    FillList(m_kept);
    if (UnitView* view = CProperty::ViewOf(*this))
        view->InvalidateRect(UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF});
    return PropertyPage::OnApply();
}
