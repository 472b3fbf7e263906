// A dialog of the user-interface layer built from a template of the built
// English language library, with its combo box filled from the library's list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Dialog.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/resources/ResourceModule.h"

using namespace platform::gui;
using namespace platform::gui::testing;
namespace res = platform::res;

namespace {

constexpr int kWindowDialog = 198;
constexpr int kWindowKind = 17011;

// Fills every combo box of the template with its initial list, as the
// editor's dialogs start.
class LanguageDialog : public Dialog {
public:
    LanguageDialog(const res::ResourceModule& module, res::DialogTemplate t)
        : Dialog(std::move(t)), m_module(module)
    {
    }
    bool OnInitDialog() override
    {
        for (const res::ComboList& list : m_module.ComboLists(Template().id))
            if (ComboBox* combo = GetCombo(list.controlId))
                for (const std::string& item : list.items)
                    combo->AddString(item);
        return true;
    }

private:
    const res::ResourceModule& m_module;
};

TEST(LanguageDialog, ShowsTheTemplatesCaptionAndItsComboList)
{
    InitGuiTesting();
    std::string error;
    std::unique_ptr<res::ResourceModule> module = res::ResourceModule::Load("en", &error, VELT_BIN_DIR);
    ASSERT_NE(module, nullptr) << error;
    std::optional<res::DialogTemplate> t = module->Dialog(kWindowDialog);
    ASSERT_TRUE(t);
    const res::ComboList* list = module->FindComboList(kWindowDialog, kWindowKind);
    ASSERT_NE(list, nullptr);

    LanguageDialog dialog(*module, *t);
    ModalScript script;
    std::vector<std::string> items;
    Size shown;
    script.ThenDialog([&](Dialog& d) {
        const ComboBox* combo = d.GetCombo(kWindowKind);
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->GetCount(); ++i)
            items.push_back(combo->GetLBText(i));
        const Rect r = d.GetRect();
        shown = {r.Width(), r.Height()};
        d.PressCancel();
    });
    EXPECT_EQ(dialog.DoModal(), result::Cancel);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Window"});
    EXPECT_EQ(items, (std::vector<std::string>{"None", "Single"}));
    EXPECT_EQ(items, list->items);
    // The template's size in dialog units, in the font's base units.
    const Rect expected = dialog.MapDialogRect({0, 0, t->cx, t->cy});
    EXPECT_EQ(shown.cx, expected.Width());
    EXPECT_EQ(shown.cy, expected.Height());
}

} // namespace
