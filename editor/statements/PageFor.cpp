/*
 * Edits the three integers of a counting loop and turns away steps that would keep it running
 * forever. OnInitDialog shows the members as decimal text. OnApply parses into local copies, tests
 * the step, and then updates members and statement together, so a refusal leaves both at their
 * earlier values.
 */
#include "editor/statements/PageFor.h"

#include <string>

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActFor.h"
#include "platform/gui/Prompt.h"

namespace {

// The number in edit `id`; false (refused, the page stays open) for a text
// that is no 32-bit integer.
bool ReadInt(platform::gui::PropertyPage& page, int id, int& value)
{
    const ValueTextResult r = ParseValueText(page.GetItemText(id), OperandFormat::Dec);
    if (!r.ok())
        return RefuseStatementValue(page, id, StatementRangeText(INT32_MIN, INT32_MAX));
    value = r.Bits();
    return true;
}

// Returns false so that OnApply can hand the result straight on as its own refusal.
bool RefuseStep(platform::gui::PropertyPage& page, const std::string& text)
{
    platform::gui::MessageBox(text, {}, platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
    if (auto* edit = page.GetEdit(CPageFor::kIdStep))
        edit->SetFocus();
    return false;
}

} // namespace

CPageFor::CPageFor() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageFor::OnInitDialog()
{
    SetItemText(kIdStart, std::to_string(m_nStart));
    SetItemText(kIdEnd, std::to_string(m_nEnd));
    SetItemText(kIdStep, std::to_string(m_nStep));
    for (int id : {kIdStart, kIdEnd, kIdStep})
        OnChange(id, [this] { SetModified(true); });
    return true;
}

bool CPageFor::OnApply()
{
    auto* unit = dynamic_cast<CUnitActFor*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    int start = m_nStart, end = m_nEnd, step = m_nStep;
    // Evaluation stops at the first bad text, so one refusal is shown at a time. Without the step
    // edit, the member values go on to the checks below.
    if (GetEdit(kIdStep) && !(ReadInt(*this, kIdStart, start) && ReadInt(*this, kIdEnd, end)
                              && ReadInt(*this, kIdStep, step)))
        return false;
    if (step == 0)
        return RefuseStep(*this, "A step of 0 never reaches the end value: the loop would not end.");
    // Start 0, end 10, step -1 is refused, as the counter only moves away from 10. Start 10, end
    // 0, step -1 passes: the counter is not below the end to begin with.
    if (step < 0 && start < end)
        return RefuseStep(*this, "The loop counts up while the counter is below the end value; a negative step "
                                 "from a start below the end would not end.");
    m_nStart = start;
    m_nEnd = end;
    m_nStep = step;
    unit->m_nValue = m_nStart;
    unit->m_nEnd = m_nEnd;
    unit->m_nStep = m_nStep;
    return PropertyPage::OnApply();
}
