// The main frame's recent project files: the File menu shows them in place
// of its "Last File" item, and choosing one opens that project as File/Open
// does.
#include <fstream>

#include "editor/shell/DisplayApp.h"
#include "editor/shell/MainFrame.h"
#include "editor/shell/ShellGlobals.h"
#include "platform/Paths.h"

namespace {

// The item text: its number, a blank and the path ('&' shown as itself).
std::string RecentItemText(size_t index, const std::string& path)
{
    std::string text = std::to_string(index + 1) + " ";
    for (char c : path) {
        if (c == '&')
            text += '&';
        text += c;
    }
    return text;
}

void ExpandRecentItems(std::vector<platform::res::MenuItem>& items, const std::vector<std::string>& files)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].popup) {
            ExpandRecentItems(items[i].items, files);
            continue;
        }
        if (items[i].id != kCmdRecentFileFirst || files.empty())
            continue;
        std::vector<platform::res::MenuItem> recent;
        for (size_t n = 0; n < files.size() && n < static_cast<size_t>(kRecentFileCount); ++n) {
            platform::res::MenuItem item;
            item.text = RecentItemText(n, files[n]);
            item.id = kCmdRecentFileFirst + static_cast<int>(n);
            recent.push_back(std::move(item));
        }
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), recent.begin(), recent.end());
        i += recent.size() - 1;
    }
}

} // namespace

platform::res::Menu WithRecentFiles(const platform::res::Menu& menu, const std::vector<std::string>& files)
{
    platform::res::Menu shown = menu;
    ExpandRecentItems(shown.items, files);
    return shown;
}

void CMainFrame::ShowMenu(const platform::res::Menu& menu)
{
    m_baseMenu = &menu;
    const platform::res::Menu shown = WithRecentFiles(menu, m_app.RecentFiles());
    SetMenu(&shown);
}

void CMainFrame::ProjectFileNamed(const std::string& path)
{
    m_app.AddRecentFile(path);
    if (m_baseMenu)
        ShowMenu(*m_baseMenu);
}

void CMainFrame::MapRecentFileCommands()
{
    for (int n = 0; n < kRecentFileCount; ++n) {
        OnCommand(kCmdRecentFileFirst + n, [this, n] { OpenRecentFile(n); });
        // With no recent file the first item is "Last File", greyed.
        OnUpdate(kCmdRecentFileFirst + n, [this, n](platform::gui::CommandState& s) {
            s.enabled = static_cast<size_t>(n) < m_app.RecentFiles().size();
        });
    }
}

bool CMainFrame::OpenRecentFile(int index)
{
    const std::vector<std::string>& files = m_app.RecentFiles();
    if (index < 0 || static_cast<size_t>(index) >= files.size())
        return false;
    const std::string path = files[static_cast<size_t>(index)];
    const auto found = platform::FindCaseInsensitive(path);
    if (!found || !std::ifstream(*found, std::ios::binary)) {
        m_app.RemoveRecentFile(path);
        if (m_baseMenu)
            ShowMenu(*m_baseMenu);
        m_prompt.ShowMessage({MessageText::Text("The project file " + path +
                                                " cannot be opened. It is taken out of the list of recent files.")},
                             MessageText::Id(kStrOpenFile), MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    if (ReadProjectFile(path))
        return true;
    // The reader has said why the file was refused; a close the user
    // cancelled keeps the open project and the entry.
    if (!m_lifecycle.WasCloseCancelled()) {
        m_app.RemoveRecentFile(path);
        if (m_baseMenu)
            ShowMenu(*m_baseMenu);
    }
    return false;
}
