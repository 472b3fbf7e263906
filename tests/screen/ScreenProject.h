// A project for the screen editor's tests: two screens in the Screen folder,
// a window in the Window folder, an alarm window, the public and PickSave
// screens, on a panel of 800 x 480; the fake host and template through which
// its screens open.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "project/ProjectTestSupport.h"
#include "support/FakeScreenHost.h"
#include "editor/project/PickSavePartners.h"
#include "editor/project/Project.h"
#include "editor/project/TreeNode.h"
#include "platform/gui/testing/GuiTest.h"

// A trend-map member carrying trend number `number` in its first attached part.
inline std::unique_ptr<TestPart> TrendMember(int number)
{
    auto member = std::make_unique<TestPart>(kTypeTrendMap);
    member->AppendAttached(MakePart(0))->m_rect.w = number;
    return member;
}

// The PickSave data part of trend number `number`.
inline std::unique_ptr<TestPart> TrendData(int number, int value)
{
    auto data = MakePart(value, kKindTrendData);
    auto member = std::make_unique<TestPart>();
    member->AppendAttached(MakePart(0))->m_rect.w = number;
    data->AppendMember(std::move(member));
    return data;
}

class ScreenProjectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::gui::testing::InitGuiTesting();
        RegisterTestParts();
    }

    void SetUp() override
    {
        project.Roots() = ProjectRoots::CreateEmpty(PicDefaults{800, 480, 0xFFFFFF});
        project.Context().panel.SetScreenSize(800, 480);
        for (int id : {1, 2})
            AddLeaf(*project.Roots().screen, id, 800, 480);
        AddLeaf(*project.Roots().window, 3, 200, 100);
        AddLeaf(*project.Roots().alarm, 4, 200, 100);
        host.project = &project;
    }

    static CPic& AddLeaf(CTreeNode& folder, int id, int width, int height)
    {
        auto pic = std::make_unique<CPic>(PicDefaults{width, height, 0xFFFFFF});
        pic->m_nId = id;
        CPic& added = *pic;
        folder.m_children.push_back(CTreeNode::MakeLeaf("Screen", std::move(pic)));
        return added;
    }

    CPic& Screen(int index) { return *project.Roots().screen->m_children[index]->m_pPic; }
    CPic& Window() { return *project.Roots().window->m_children[0]->m_pPic; }
    CPic& Alarm() { return *project.Roots().alarm->m_children[0]->m_pPic; }
    CPic& Public() { return *project.Roots().publicNode->m_pPic; }
    CPic& PickSave() { return *project.Roots().PickSaveScreen(); }

    CPicDoc& Open(CPic& pic)
    {
        PicViewLink* link = pic.OpenView(docs, nullptr);
        EXPECT_NE(link, nullptr);
        return *static_cast<CPicDoc*>(link);
    }

    static CUnit* Add(CPic& pic, std::unique_ptr<CUnit> part)
    {
        part->CommitRect();
        return pic.m_units.emplace_back(std::move(part)).get();
    }

    static void Select(CPicDoc& doc, std::vector<CUnit*> parts)
    {
        doc.m_selection = std::move(parts);
        doc.m_pPrimary = doc.m_selection.empty() ? nullptr : doc.m_selection.back();
    }

    RecordingPrompt prompt;
    CProject project{prompt};
    FakeHost host;
    FakeTemplate docs{host};
};
