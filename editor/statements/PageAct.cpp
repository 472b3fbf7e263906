#include "editor/statements/PageAct.h"

#include <string>

#include "editor/statements/OperandFormat.h"
#include "editor/statements/StatementOpcode.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitAct.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStringInvalidValue = 57689; // "Invalid Value"

std::string RangeText(int64_t min, int64_t max, bool hex)
{
    if (!hex)
        return std::to_string(min) + "~" + std::to_string(max);
    return FormatValueText(static_cast<int32_t>(min), OperandFormat::Hex) + "~"
           + FormatValueText(static_cast<int32_t>(max), OperandFormat::Hex);
}

} // namespace

CPageAct::CPageAct() : PropertyPage(StatementPageTemplate(kDialogId)) {}

void CPageAct::SetUnsignedWidth(int width)
{
    m_nMin = 0;
    m_nMax = width >= 4 ? int64_t{UINT32_MAX} : (int64_t{1} << (8 * width)) - 1;
}

bool CPageAct::ReadsHex(int typeId)
{
    return typeId == StatementType::Input || typeId == StatementType::DatalocationInput;
}

CPageAct::ReadResult CPageAct::ReadValue(int typeId, const std::string& text, int& value) const
{
    const bool hex = ReadsHex(typeId);
    const ValueTextResult r = ParseValueText(text, hex ? OperandFormat::Hex : OperandFormat::Dec);
    if (r.status == ValueTextResult::NoDigits) {
        if (hex)
            return ReadResult::Kept; // no hex digit: the value stays
        value = 0;                   // no decimal digit: 0
        return ReadResult::Stored;
    }
    if (r.status == ValueTextResult::OutOfRange || r.value < m_nMin || r.value > m_nMax)
        return ReadResult::Refused;
    value = r.Bits();
    return ReadResult::Stored;
}

bool CPageAct::OnInitDialog()
{
    SetItemText(kIdCaption, m_strCaption);
    SetItemText(kIdValue, m_strValue);
    OnChange(kIdValue, [this] { SetModified(true); });
    return true;
}

bool CPageAct::OnApply()
{
    auto* act = dynamic_cast<CUnitAct*>(SheetUnitOf(*this));
    if (!act)
        return true;
    if (GetEdit(kIdValue))
        m_strValue = GetItemText(kIdValue);
    int value = act->m_nValue;
    switch (ReadValue(act->GetType(), m_strValue, value)) {
    case ReadResult::Refused:
        platform::gui::MessageBox(platform::res::ResString(kStringInvalidValue) + "\n"
                                      + RangeText(m_nMin, m_nMax, ReadsHex(act->GetType())),
                                  {}, platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
        if (auto* edit = GetEdit(kIdValue))
            edit->SetFocus();
        return false;
    case ReadResult::Kept:
        break;
    case ReadResult::Stored:
        act->m_nValue = value;
        break;
    }
    if (Sheet())
        Sheet()->Invalidate();
    return true;
}
