// CUnitAlter, CUnitAlterIf and CUnitAlterSwitch in the screen editor: the
// end of a mouse operation, the resize that takes the members along, and
// the members added by the interface.
#include <algorithm>
#include <cstdlib>

#include "editor/parts/ContainerResize.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitAlter.h"

namespace {

constexpr int kStateCreated = 1;
constexpr int kStateMoved = 2;

void EndChildren(CUnit& unit, UnitView* view, int x, int y, int state)
{
    for (UnitList* list : {&unit.m_attachList, &unit.m_memberList})
        for (auto& child : *list) {
            int copy = state;
            child->EndCreate(view, x, y, &copy);
        }
}

} // namespace

void CUnitAlter::EndCreate(UnitView* view, int x, int y, int* state)
{
    EndChildren(*this, nullptr, x, y, *state);
    if (*state == kStateCreated && m_nKind == kNoKind) {
        const std::string name = GetName();
        const TextExtent extent = view ? view->MeasureText(name) : MeasureTextOnCanvas(name);
        const UnitRect shown = Normalized(m_rect);
        m_rect = UnitRect{shown.x, shown.y, extent.cx, extent.cy};
    } else if (*state > kStateMoved) {
        m_rect = Normalized(m_rect);
        EndChildren(*this, view, x, y, *state);
    }
    // The end of a move writes X and Y into the variables of flag bits 1 and 2.
    CommitRect();
    *state = 0;
}

void CUnitAlter::DrawCreating(platform::gui::Canvas& dc, int x, int y)
{
    if (m_nKind == kNoKind)
        CUnit::DrawCreating(dc, x, y);
}

void CUnitAlter::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    if (ResizeContainer(*this, x0, y0, x1, y1, handle) && view)
        view->InvalidateRect(kWholeView);
}

void CUnitAlter::AddAlternative(int, std::unique_ptr<CUnit> part)
{
    if (!part)
        return;
    const UnitRect r = part->m_rect;
    const int targetX = m_rect.x + (r.w < 0 ? -r.w : 0);
    const int targetY = m_rect.y + (r.h < 0 ? -r.h : 0);
    part->Move(nullptr, part->m_rcCommit.x, part->m_rcCommit.y, targetX, targetY);
    part->CommitRect();
    AppendMember(std::move(part));
    int width = 0;
    int height = 0;
    for (const auto& member : m_memberList) {
        width = std::max(width, std::abs(member->m_rect.w));
        height = std::max(height, std::abs(member->m_rect.h));
    }
    m_rect.w = width;
    m_rect.h = height;
    CommitRect();
}

void CUnitAlterIf::AddAlternative(int index, std::unique_ptr<CUnit> part)
{
    if (m_memberList.size() == 1)
        m_bAddLock = 1;
    CUnitAlter::AddAlternative(index, std::move(part));
}
