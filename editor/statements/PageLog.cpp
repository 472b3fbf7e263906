#include "editor/statements/PageLog.h"

#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitLog.h"
#include "platform/Text.h"

CPageLog::CPageLog() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageLog::OnInitDialog()
{
    SetItemText(kIdContent, m_strContent);
    OnChange(kIdContent, [this] { SetModified(true); });
    return true;
}

bool CPageLog::OnApply()
{
    if (GetEdit(kIdContent))
        m_strContent = GetItemText(kIdContent);
    if (auto* log = dynamic_cast<CUnitLog*>(SheetUnitOf(*this)))
        log->m_strContent = platform::Utf8ToGbk(m_strContent); // the project's code page
    return PropertyPage::OnApply();
}
