/*
 * Shows an array part's element count, type and current index and applies them together or not at
 * all. FillFrom copies the part into the page's members, OnInitDialog moves those into the
 * controls, and OnApply reads the controls back, tests them as one set and only then writes
 * members and part. RunArraySheet keeps the page on its stack for the length of the run.
 */
#include "editor/parts/PageArray.h"

#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitArray.h"
#include "editor/statements/StatementSheet.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStringInvalidValue = 57689; // "Invalid Value"
constexpr int kStringError = 57690;        // "Error"
constexpr long long kMaxU16 = 0xFFFF;      // what the download record's counts carry

} // namespace

CPageArray::CPageArray() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageArray::FillFrom(const CUnitArray& unit)
{
    m_nCount = unit.GetElementCount();
    m_nType = unit.m_nType;
    m_nIndex = unit.m_nIndex;
}

bool CPageArray::OnInitDialog()
{
    if (platform::gui::ComboBox* types = GetCombo(kIdType)) {
        for (const char* name : CUnitArray::kTypeNames)
            types->AddString(name);
        // The selection is used directly as the type number, so the names must be added in the
        // order of the type values.
        types->SetCurSel(m_nType);
    }
    SetItemInt(kIdCount, m_nCount);
    SetItemInt(kIdIndex, m_nIndex);
    OnChange(kIdCount, [this] { SetModified(); });
    OnSelChange(kIdType, [this] { SetModified(); });
    return true;
}

bool CPageArray::OnApply()
{
    auto* unit = dynamic_cast<CUnitArray*>(SheetUnitOf(*this));
    const auto count = GetItemInt(kIdCount);
    const auto index = GetItemInt(kIdIndex);
    const platform::gui::ComboBox* types = GetCombo(kIdType);
    // With no combo box or no selection in it, the type the page was filled with stays in force.
    const int type = types && types->GetCurSel() >= 0 ? types->GetCurSel() : m_nType;
    const bool textTooLong = unit && type == CUnitArray::kTypeText && unit->m_nTextSize > kMaxU16;
    // Presence is tested before either value is dereferenced. A count of 10 takes index 0 to 9 and
    // refuses 10; a count of 0 always fails, since no index lies below it.
    if (!count || !index || *index < 0 || *index >= *count || *count > kMaxU16 || textTooLong) {
        platform::gui::MessageBox(platform::res::ResString(kStringInvalidValue),
                                  platform::res::ResString(kStringError),
                                  platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconStop);
        return false;
    }
    m_nCount = static_cast<int>(*count);
    m_nIndex = static_cast<int>(*index);
    m_nType = type;
    if (unit) {
        unit->SetSizeAndType(m_nCount, m_nType);
        // Already tested against the new count, not the part's former one.
        unit->m_nIndex = m_nIndex;
    }
    SetModified(false);
    return true;
}

void RunArraySheet(CUnitArray& unit, UnitView* view)
{
    CPageArray page;
    page.FillFrom(unit);
    RunStatementSheet(unit, view, CUnitArray::kSheetCaption, {&page});
}
