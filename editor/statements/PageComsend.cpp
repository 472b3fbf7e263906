#include "editor/statements/PageComsend.h"

#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActComSend.h"
#include "platform/gui/Prompt.h"

namespace {

bool RefuseContent(platform::gui::PropertyPage& page, const std::string& text)
{
    platform::gui::MessageBox(text, {}, platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
    if (auto* edit = page.GetEdit(CPageComsend::kIdContent))
        edit->SetFocus();
    return false;
}

} // namespace

CPageComsend::CPageComsend() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageComsend::OnInitDialog()
{
    if (auto* list = GetCombo(kIdPort)) {
        for (int i = 1; i <= kPorts; ++i)
            list->AddString("COM" + std::to_string(i));
        list->SetCurSel(m_nPort);
    }
    SetItemText(kIdContent, m_strContent);
    OnSelChange(kIdPort, [this] { SetModified(true); });
    OnChange(kIdContent, [this] { SetModified(true); });
    return true;
}

bool CPageComsend::OnApply()
{
    using C = CUnitActComSend;
    auto* unit = dynamic_cast<C*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdContent)) {
        const std::string content = GetItemText(kIdContent);
        if (content.size() > C::kMaxContent)
            return RefuseContent(*this, "The content has " + std::to_string(content.size())
                                            + " bytes; a COM send statement keeps at most "
                                            + std::to_string(C::kMaxContent) + ".");
        const size_t bytes = ComContentLength(content);
        if (bytes > C::kMaxBytes)
            return RefuseContent(*this, "The content makes " + std::to_string(bytes)
                                            + " bytes; a COM send statement sends at most "
                                            + std::to_string(C::kMaxBytes) + ".");
        m_strContent = content;
        const int sel = GetCombo(kIdPort) ? GetCombo(kIdPort)->GetCurSel() : -1;
        if (sel >= 0)
            m_nPort = sel;
    }
    unit->m_nValue = m_nPort;
    unit->m_strContent = m_strContent;
    return PropertyPage::OnApply();
}
