// The composite-part editor's tests: fixture composites (a group of a text
// part and a rectangle, a text part bound to a contained read part, a
// group with a floated attribute, unnamed parts of one class), the dialog
// run through the modal hook, and readers of its tree and buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitText.h"
#include "editor/screen/DlgUnitAdvance.h"
#include "editor/shapes/ShapeParts.h"
#include "editor/shapes/UnitPaintRect.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/VarClasses.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"

namespace advance_test {

using platform::gui::TreeItem;
using D = CDlgUnitAdvance;

inline std::unique_ptr<CUnitText> Text(const std::string& name = "")
{
    auto text = std::make_unique<CUnitText>();
    text->m_strName = name;
    text->m_rect = {10, 10, 40, 20};
    return text;
}

inline std::unique_ptr<CUnitPaintRect> Rectangle(const std::string& name = "")
{
    auto rect = std::make_unique<CUnitPaintRect>();
    rect->m_strName = name;
    rect->m_rect = {20, 30, 50, 40};
    return rect;
}

inline std::unique_ptr<CUnitGroup> Group(const std::string& name = "")
{
    auto group = std::make_unique<CUnitGroup>();
    group->m_strName = name;
    group->m_rect = {0, 0, 100, 100};
    return group;
}

inline LinkRecord& PortLink(CUnit& unit, int port)
{
    LinkRecord* link = nullptr;
    EXPECT_TRUE(unit.GetPort(port, nullptr, &link));
    return *link;
}

inline int* PortValue(CUnit& unit, int port)
{
    int* value = nullptr;
    EXPECT_TRUE(unit.GetPort(port, &value, nullptr));
    return value;
}

inline CUnit* Member(CUnit& unit, size_t i)
{
    return CUnit::UnitAt(unit.m_memberList, i);
}

inline CUnit* Attached(CUnit& unit, size_t i)
{
    return CUnit::UnitAt(unit.m_attachList, i);
}

// A text part whose value port is bound to a contained read part.
inline std::unique_ptr<CUnitText> BoundText(const ProjectContext* project)
{
    auto text = Text("Level");
    CUnit* read = text->AppendAttached(std::make_unique<CUnitVarRead>(project));
    PortLink(*text, CUnitText::kPortValue).var = read;
    return text;
}

// A group of a text part and a rectangle; the text's fore colour floated
// up as the group's attribute "Ink".
inline std::unique_ptr<CUnitGroup> FloatedGroup()
{
    auto group = Group("Panel");
    CUnit* text = group->AppendMember(Text("Pump"));
    group->AppendMember(Rectangle());
    UnitAttr ink;
    ink.name = "Ink";
    ink.links.push_back(AttrLink::Port(text, PortValue(*text, CUnitText::kPortFore)));
    group->m_attrList.push_back(std::move(ink));
    return group;
}

class AdvanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        RegisterTextParts(UnitRegistry::Global());
        RegisterGroupParts(UnitRegistry::Global());
        RegisterShapeParts(UnitRegistry::Global());
        RegisterVarClasses(UnitRegistry::Global());
    }
    void SetUp() override { platform::SetProgramDirForTesting(programDir.path()); }
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    // Runs the dialog on copies of `parts`: `step` drives it, then it ends
    // with OK (`ok`) or Cancel. The result of the run.
    int Run(const std::vector<CUnit*>& parts, const std::function<void(D&)>& step, bool ok = false)
    {
        D dialog(nullptr, &project);
        dialog.SetUnits(parts);
        script.ThenDialog([&](platform::gui::Dialog&) {
            step(dialog);
            if (ok)
                dialog.PressOK();
            else
                dialog.PressCancel();
        });
        const int result = dialog.DoModal();
        EXPECT_TRUE(script.Errors().empty());
        if (result == platform::gui::result::Ok)
            results = dialog.TakeUnits();
        return result;
    }

    // The item at a path of child indices from the roots.
    static TreeItem Item(D& dlg, std::initializer_list<int> path)
    {
        TreeItem item;
        for (int i : path)
            item = dlg.m_tree.Tree()->GetChild(item, i);
        return item;
    }
    static std::string TextOf(D& dlg, TreeItem item) { return dlg.m_tree.Tree()->GetItemText(item); }
    static std::vector<std::string> ChildTexts(D& dlg, TreeItem item)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < dlg.m_tree.Tree()->GetChildCount(item); ++i)
            texts.push_back(TextOf(dlg, dlg.m_tree.Tree()->GetChild(item, i)));
        return texts;
    }
    template <class T>
    static T* DataOf(D& dlg, TreeItem item)
    {
        return reinterpret_cast<T*>(dlg.m_tree.Tree()->GetItemData(item));
    }
    static void Choose(D& dlg, TreeItem item)
    {
        ASSERT_TRUE(item);
        platform::gui::testing::SelectTreeItem(dlg, D::kIdTree, item);
    }
    // The texts of the shown action buttons, in order.
    static std::vector<std::string> Buttons(D& dlg)
    {
        std::vector<std::string> texts;
        for (int id : D::kActionButtons)
            if (dlg.GetControl(id)->IsVisible())
                texts.push_back(dlg.GetItemText(id));
        return texts;
    }
    // Presses the shown action button with this text.
    static void Press(D& dlg, const std::string& text)
    {
        for (int id : D::kActionButtons)
            if (dlg.GetControl(id)->IsVisible() && dlg.GetItemText(id) == text) {
                platform::gui::testing::Click(dlg, id);
                return;
            }
        ADD_FAILURE() << "no button \"" << text << "\"";
    }

    testing_support::TempFolder programDir;
    ProjectContext project;
    platform::gui::testing::ModalScript script;
    UnitList results;
};

} // namespace advance_test
