/*
 * Edits one text and stores it in the log statement after converting it from UTF-8 to GBK. The
 * size rule is applied to the converted bytes, and a text that is too long stops Apply before the
 * statement changes.
 */
#include "editor/statements/PageLog.h"

#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitLog.h"
#include "platform/Text.h"
#include "platform/gui/Prompt.h"

CPageLog::CPageLog() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageLog::OnInitDialog()
{
    // This limit only restrains typing and does not replace the byte check in OnApply: a Chinese
    // character takes two bytes in GBK, so 40000 of them need 80000 bytes.
    if (auto* edit = GetEdit(kIdContent))
        edit->SetLimitText(static_cast<int>(CUnitLog::kMaxContent));
    SetItemText(kIdContent, m_strContent);
    OnChange(kIdContent, [this] { SetModified(true); });
    return true;
}

bool CPageLog::OnApply()
{
    if (GetEdit(kIdContent))
        m_strContent = GetItemText(kIdContent);
    const std::string content = platform::Utf8ToGbk(m_strContent); // the project's code page
    if (content.size() > CUnitLog::kMaxContent) {
        platform::gui::MessageBox("The log content takes " + std::to_string(content.size())
                                      + " bytes; a LOG statement holds " + std::to_string(CUnitLog::kMaxContent)
                                      + " at most.",
                                  {}, platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
        return false;
    }
    // For another kind of unit nothing is stored, but the base OnApply still runs.
    if (auto* log = dynamic_cast<CUnitLog*>(SheetUnitOf(*this)))
        log->m_strContent = content;
    return PropertyPage::OnApply();
}
