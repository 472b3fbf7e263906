// CPageMoveAnimal: the key points page of the moving picture, and the
// moving picture's sheet.
#include "editor/parts/PageMoveAnimal.h"

#include <algorithm>
#include <initializer_list>

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "outside/propsy/CProperty.h"
#include "platform/NumberText.h"
#include "platform/resources/ResourceModule.h"

namespace {

// The resource text with each "%d" in turn replaced by the next number.
std::string FillNumbers(std::string text, std::initializer_list<long long> numbers)
{
    // The search resumes behind the digits just inserted, so each number takes the next
    // placeholder: "X=%d;Y=%d" with 12 and 34 becomes "X=12;Y=34". Numbers left over when the
    // placeholders run out are dropped.
    size_t from = 0;
    for (long long n : numbers) {
        const size_t at = text.find("%d", from);
        if (at == std::string::npos)
            break;
        const std::string digits = std::to_string(n);
        text.replace(at, 2, digits);
        from = at + digits.size();
    }
    return text;
}

} // namespace

CPageMoveAnimal::CPageMoveAnimal() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageMoveAnimal::FillFrom(CUnitMoveAnimal& unit)
{
    // The page edits its own copies of the points and steps; the pointer is kept for OnApply, so
    // the part must live as long as the page is in use.
    m_pUnit = &unit;
    m_points = unit.m_points;
    m_steps.assign(unit.m_steps.begin(), unit.m_steps.end());
    // Keeps one step between each two neighbouring points: 4 points give 3 steps, with missing
    // ones set to 0 and surplus ones cut. The test for an empty list prevents the unsigned size -
    // 1 from wrapping round.
    m_steps.resize(m_points.empty() ? 0 : m_points.size() - 1, 0);
}

// The index is not checked here; the caller must pass one below the number of points.
std::string CPageMoveAnimal::PointLine(size_t i) const
{
    return FillNumbers(platform::res::ResString(kPointText), {m_points[i].x, m_points[i].y});
}

// Puts in the stored number of tenths as it is, whereas the Time edit shows the same step in
// seconds.
std::string CPageMoveAnimal::SegmentLine(size_t i) const
{
    return FillNumbers(platform::res::ResString(kSegmentText), {m_steps[i]});
}

bool CPageMoveAnimal::OnInitDialog()
{
    if (platform::gui::ListBox* list = GetList(kIdList)) {
        list->ResetContent();
        for (size_t i = 0; i < m_points.size(); ++i) {
            list->AddString(PointLine(i));
            // No segment follows the last point, so 3 points make 5 lines: points on 0, 2 and 4,
            // segments on 1 and 3.
            if (i + 1 < m_points.size())
                list->AddString(SegmentLine(i));
        }
        m_nSel = 0;
        list->SetCurSel(0);
    }
    // Fills the edits for the first line before their change handlers are attached.
    OnSelect();
    OnSelChange(kIdList, [this] {
        if (platform::gui::ListBox* list = GetList(kIdList))
            m_nSel = list->GetCurSel();
        OnSelect();
    });
    OnChange(kIdX, [this] { OnPointTyped(true); });
    OnChange(kIdY, [this] { OnPointTyped(false); });
    OnChange(kIdTime, [this] { OnTimeTyped(); });
    On(kIdTime, platform::gui::Notify::SetFocus, [this] { m_bTimeFocus = true; });
    OnKillFocus(kIdTime, [this] { m_bTimeFocus = false; });
    return true;
}

// An odd line edits a segment's time, an even one a point's X and Y.
void CPageMoveAnimal::OnSelect()
{
    const bool segment = m_nSel % 2 != 0;
    for (int id : {kIdStaticX, kIdX, kIdStaticY, kIdY})
        EnableItem(id, !segment);
    for (int id : {kIdStaticTime, kIdTime})
        EnableItem(id, segment);
    const size_t index = m_nSel < 0 ? 0 : static_cast<size_t>(m_nSel / 2);
    if (segment && index < m_steps.size()) {
        // Steps are stored in tenths, so 25 is shown as 2.5.
        SetItemText(kIdTime, platform::FormatNumber("%2.1f", m_steps[index] / 10.0));
    } else if (!segment && index < m_points.size()) {
        SetItemInt(kIdX, m_points[index].x);
        SetItemInt(kIdY, m_points[index].y);
    }
    if (platform::gui::ListBox* list = GetList(kIdList))
        list->SetCurSel(m_nSel);
}

void CPageMoveAnimal::OnPointTyped(bool x)
{
    // Ignores input while no line or a segment line is selected, and keeps the index inside the
    // points.
    if (m_nSel < 0 || m_nSel % 2 != 0 || static_cast<size_t>(m_nSel / 2) >= m_points.size())
        return;
    const size_t index = static_cast<size_t>(m_nSel / 2);
    // A field that yields no number counts as 0, so clearing it sets the coordinate to 0 at once.
    const long long typed = GetItemInt(x ? kIdX : kIdY).value_or(0);
    // Limited to the int range before the cast, so a longer number ends at the nearest limit and
    // does not wrap.
    const int value = static_cast<int>(std::clamp<long long>(typed, INT32_MIN, INT32_MAX));
    (x ? m_points[index].x : m_points[index].y) = value;
    RewriteLine(m_nSel, PointLine(index));
}

// Taken only from the user's typing: the page's own filling of the edit
// (the edit has no focus then) changes nothing.
void CPageMoveAnimal::OnTimeTyped()
{
    const platform::gui::EditBox* edit = GetEdit(kIdTime);
    if (!edit || !(m_bTimeFocus || edit->HasFocus()))
        return;
    // The mirror of the test for points: only an odd line with an existing step may be changed.
    if (m_nSel < 0 || m_nSel % 2 == 0 || static_cast<size_t>(m_nSel / 2) >= m_steps.size())
        return;
    const size_t index = static_cast<size_t>(m_nSel / 2);
    const std::string text = GetItemText(kIdTime);
    const float seconds = platform::ParseFloat(text.c_str());
    // Tenths of a second, truncated, within the word the record holds.
    const float tenths = std::clamp(seconds * 10.0f, 0.0f, 65535.0f);
    m_steps[index] = static_cast<uint16_t>(tenths);
    RewriteLine(m_nSel, SegmentLine(index));
}

void CPageMoveAnimal::RewriteLine(int line, const std::string& text)
{
    platform::gui::ListBox* list = GetList(kIdList);
    if (!list || line < 0 || line >= list->GetCount())
        return;
    // The new text goes in first and pushes the old one to line + 1, which is then deleted. The
    // line count is unchanged afterwards, so the even and odd numbering holds, and the selection
    // is set again because the selected entry was replaced.
    list->InsertString(line, text);
    list->DeleteString(line + 1);
    list->SetCurSel(m_nSel);
}

bool CPageMoveAnimal::OnApply()
{
    // A page that was never filled from a part has nothing to write and reports success.
    if (!m_pUnit)
        return true;
    m_pUnit->SetPath(m_points, m_steps);
    // The bounds are asked for after SetPath, so that the part's rectangle matches the edited path
    // and not the former one; CommitRect then follows the new rectangle.
    m_pUnit->m_rect = m_pUnit->PathBounds();
    m_pUnit->CommitRect();
    if (UnitView* view = CProperty::ViewOf(*this))
        view->InvalidateRect(kWholeView);
    OnOK();
    return true;
}

// ---- The sheet ---------------------------------------------------------------------

int CUnitMoveAnimal::ShowProperties(UnitView* view)
{
    UnitSheetHost host(Project().panelPath);
    CProperty sheet(GetName(), host);
    sheet.m_pUnit = this;
    sheet.m_pView = view;
    CPageMoveAnimal coord;
    // Both pages are filled from the same part before the sheet runs, and as locals they stay
    // alive until DoModal returns.
    coord.FillFrom(*this);
    CPageMoveCtrl control;
    control.FillFrom(*this);
    sheet.AddPage(coord);
    sheet.AddPage(control);
    sheet.DoModal();
    // The answer is 1 however the sheet was closed; edits reach the part through the pages'
    // OnApply, not through this result.
    return 1;
}
