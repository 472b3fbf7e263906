/*
 * Edits a list of byte-sized LED numbers, with the list box holding the working copy as text.
 * OnInitDialog fills it from m_leds, the button and edit handlers change only the list, and
 * OnApply rebuilds m_leds from it and passes the result to the statement. In-place editing runs
 * through focus changes: OnEditItem shows the edit and focuses it, and losing the focus leads to
 * OnEditDone, which stores the text.
 */
#include "editor/statements/PageLight.h"

#include <string>

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActLight.h"
#include "platform/gui/Prompt.h"

CPageLight::CPageLight() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageLight::OnInitDialog()
{
    ShowItem(kIdEdit, false);
    // The byte is promoted to int for to_string, so 65 appears as "65" and not as a letter.
    if (auto* list = GetList(kIdList))
        for (uint8_t led : m_leds)
            list->AddString(std::to_string(led));
    EnableItem(kIdDelete, !m_leds.empty());
    EnableAdd();
    OnClick(kIdAdd, [this] { OnAdd(); });
    OnClick(kIdDelete, [this] { OnDelete(); });
    On(kIdList, platform::gui::Notify::DoubleClick, [this] { OnEditItem(); });
    // Delete is off while an item is being edited, so the item under the edit cannot be removed
    // through the button. OnEditDone turns it on again if the list has items.
    On(kIdEdit, platform::gui::Notify::SetFocus, [this] { EnableItem(kIdDelete, false); });
    On(kIdEdit, platform::gui::Notify::KillFocus, [this] { OnEditDone(); });
    return true;
}

// Has to run after each change of the item count. With one place left Add is still enabled;
// filling that place disables it.
void CPageLight::EnableAdd()
{
    auto* list = GetList(kIdList);
    EnableItem(kIdAdd, list && list->GetCount() < CUnitActLight::kMaxLeds);
}

void CPageLight::OnAdd()
{
    auto* list = GetList(kIdList);
    if (!list || list->GetCount() >= CUnitActLight::kMaxLeds)
        return;
    list->AddString("0");
    EnableItem(kIdDelete, true);
    EnableAdd();
    SetModified(true);
}

void CPageLight::OnDelete()
{
    auto* list = GetList(kIdList);
    if (!list || list->GetCount() == 0)
        return;
    const int sel = list->GetCurSel();
    const int count = list->GetCount();
    // Without a selection the last item goes: of 3 items, index 2. The count was taken before the
    // deletion, so a count of 1 below means that the list is now empty.
    list->DeleteString(sel >= 0 ? sel : count - 1);
    if (count == 1)
        EnableItem(kIdDelete, false);
    EnableAdd();
    SetModified(true);
}

void CPageLight::OnEditItem()
{
    auto* list = GetList(kIdList);
    auto* edit = GetEdit(kIdEdit);
    if (!list || !edit || list->GetCurSel() < 0)
        return;
    const int sel = list->GetCurSel();
    // The item's place in the list, moved by the list's offset from the page.
    const platform::gui::Rect listOnScreen = list->GetScreenRect();
    const platform::gui::Rect pageOnScreen = GetScreenRect();
    // With the list at screen x 120 and the page at 100, an item at x 2 in the list puts the edit
    // at x 22 on the page.
    edit->Move(list->GetItemRect(sel).Offset(listOnScreen.left - pageOnScreen.left,
                                             listOnScreen.top - pageOnScreen.top));
    edit->Show(true);
    edit->SetText(list->GetItemText(sel));
    // The focus is needed for the edit to lose it later, which is what stores the text.
    edit->SetFocus();
}

void CPageLight::OnEditDone()
{
    auto* list = GetList(kIdList);
    auto* edit = GetEdit(kIdEdit);
    // A focus loss while the edit is hidden belongs to no edit in progress and is ignored.
    if (!list || !edit || !edit->IsVisible())
        return;
    const int sel = list->GetCurSel();
    if (sel >= 0) {
        const std::string text = edit->GetText();
        // The item is replaced by deleting it and inserting the new text at the same index, which
        // keeps the order of the others. The selection is set again because the item that carried
        // it is gone.
        list->DeleteString(sel);
        list->InsertString(sel, text.empty() ? "0" : text);
        list->SetCurSel(sel);
    }
    edit->Show(false);
    EnableItem(kIdDelete, list->GetCount() > 0);
    SetModified(true);
}

bool CPageLight::OnApply()
{
    auto* unit = dynamic_cast<CUnitActLight*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (auto* list = GetList(kIdList)) {
        // Numbers are collected in a local vector, so a refusal halfway leaves m_leds and the
        // statement as they were.
        std::vector<uint8_t> leds;
        for (int i = 0; i < list->GetCount(); ++i) {
            const std::string text = list->GetItemText(i);
            // The range is tested on the wide number, before the cast to a byte would turn 256
            // into 0. A text such as "abc" counts as 0.
            const int64_t number = LeadingDecimal(text).value_or(0);
            if (number < 0 || number > 0xFF) {
                platform::gui::MessageBox("The LED number \"" + text + "\" (item " + std::to_string(i + 1)
                                              + ") is outside 0 to 255.",
                                          {}, platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
                list->SetCurSel(i);
                return false;
            }
            leds.push_back(static_cast<uint8_t>(number));
        }
        m_leds = std::move(leds);
    }
    unit->SetLeds(m_leds);
    return PropertyPage::OnApply();
}
