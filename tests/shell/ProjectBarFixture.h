// The project bar's tests: a project with leaves in every folder, the
// texts of an item's children and the pop-up the bar shows for an item.
#pragma once

#include <QTreeWidget>

#include "ShellFixture.h"
#include "platform/gui/PopupMenu.h"

using Items = std::vector<int>;

class ProjectBarTest : public ShellTest {
protected:
    static void AddLeaf(CTreeNode& folder, int id, const char* name)
    {
        auto pic = std::make_unique<CPic>(PicDefaults{100, 80, 0xFFFFFF});
        pic->m_nId = id;
        folder.m_children.push_back(CTreeNode::MakeLeaf(std::string(name), std::move(pic)));
    }

    // The sample with screens out of id order, a window, an alarm and a
    // print window and one system-template screen and window.
    std::string WriteFolders()
    {
        ProjectData d = SampleProject();
        ProjectRoots& r = d.roots;
        AddLeaf(*r.screen, 3, "Third");
        AddLeaf(*r.screen, 2, "Second");
        AddLeaf(*r.sysScreen, 60001, "SysScreen");
        AddLeaf(*r.window, 5, "Win");
        AddLeaf(*r.sysWindow, 60002, "SysWin");
        AddLeaf(*r.alarm, 61001, "Alarm1");
        AddLeaf(*r.print, 62001, "Print1");
        const std::string path = dir / "folders.vqj";
        EXPECT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(d, ProjectFileEnv{dir.path(), "en"})));
        return path;
    }

    // The screen ids of a folder's leaves, in list order.
    static std::vector<int> FolderIds(const CTreeNode& folder)
    {
        std::vector<int> ids;
        for (const auto& child : folder.m_children)
            ids.push_back(child->m_pPic->m_nId);
        return ids;
    }

    static std::vector<std::string> Texts(const QTreeWidgetItem* item)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < item->childCount(); ++i)
            texts.push_back(item->child(i)->text(0).toStdString());
        return texts;
    }

    // The items of the pop-up the bar shows for `item`.
    static Items PopupOf(CMyBar& bar, QTreeWidgetItem* item)
    {
        Items shown;
        auto previous = platform::gui::SetPopupHook([&](const std::vector<platform::gui::PopupItem>& items) {
            for (const auto& p : items)
                shown.push_back(p.id);
            return 0;
        });
        bar.SelectItem(item);
        bar.OnContextMenu({10, 10});
        platform::gui::SetPopupHook(std::move(previous));
        return shown;
    }
};

