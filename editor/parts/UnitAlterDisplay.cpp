// CUnitAlter, CUnitAlterIf and CUnitAlterSwitch in the editor: the member
// drawn in the view's state, or the named box of an empty container.
#include <algorithm>

#include "editor/model/ProjectContext.h"
#include "editor/model/ViewState.h"
#include "editor/parts/UnitAlter.h"
#include "editor/statements/UnitAct.h"

namespace {

// True when the condition names an output that has a value only on the panel.
bool ConditionHasNoValue(CUnit& unit, const LinkRecord& condition)
{
    int kind = ValueKind::None;
    unit.GetLinkInt(condition, &kind);
    return kind == ValueKind::NoValue;
}

} // namespace

void CUnitAlter::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    if (m_memberList.empty()) {
        DrawNameBox(dc, m_rect, GetName(), Project().panel);
        return;
    }
    const ViewState* shown = ViewStateOf(dc);
    if (CUnit* member = MemberAt(DrawnIndex(shown ? *shown : ViewState{})))
        member->Draw(dc, 1);
}

int CUnitAlter::DrawnIndex(const ViewState&)
{
    return m_nCurrent;
}

int CUnitAlterSwitch::DrawnIndex(const ViewState& state)
{
    if (ConditionHasNoValue(*this, m_linkCondition))
        return std::min(state.displayState, static_cast<int>(m_memberList.size()) - 1);
    return m_nCurrent;
}

int CUnitAlterIf::DrawnIndex(const ViewState& state)
{
    if (ConditionHasNoValue(*this, m_linkCondition) && state.templatePreview)
        return state.statePreview ? 0 : 1;
    return m_nCurrent;
}
