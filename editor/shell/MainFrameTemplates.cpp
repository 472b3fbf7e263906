// The main frame's reload of a project's system-template screens and
// windows from the panel template, after the system settings changed.
#include "editor/project/Pic.h"
#include "editor/project/PicView.h"
#include "editor/project/TreeNode.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/MainFrame.h"

namespace {

constexpr int kSystemScreenId = 0xFFFF;
// The template's own parts of the system screen carry this name.
constexpr const char* kTemplatePartName = "Call_Commu_NG_Window";
// Where a kept part goes that would lie outside the reloaded screen.
constexpr int kParkX = 10;
constexpr int kParkY = 10;

bool IsUserPart(const CUnit& unit)
{
    return unit.m_strName != kTemplatePartName;
}

// The first screen of the folder with the system screen's id, or none.
CPic* FindSystemScreen(const CTreeNode& screens)
{
    for (const auto& child : screens.m_children)
        if (child->m_bLeaf && child->m_pPic && child->m_pPic->m_nId == kSystemScreenId)
            return child->m_pPic.get();
    return nullptr;
}

// Copies of the user's parts in the screen's order. A part that cannot be
// copied leaves the screen and is kept itself, so that no reload loses it.
UnitList KeepUserParts(CPic& pic, CDisplayApp& app)
{
    UnitList kept;
    for (auto it = pic.m_units.begin(); it != pic.m_units.end();) {
        if (!IsUserPart(**it)) {
            ++it;
        } else if (std::unique_ptr<CUnit> copy = app.CloneUnit(**it)) {
            kept.push_back(std::move(copy));
            ++it;
        } else {
            if (pic.m_pView)
                pic.m_pView->ClearSelection();
            kept.push_back(std::move(*it));
            it = pic.m_units.erase(it);
        }
    }
    return kept;
}

// Drops the user's parts that the screen holds now and appends the kept
// ones, each outside the screen moved to the park point first.
void PutBackUserParts(CPic& pic, UnitList kept)
{
    if (pic.m_pView)
        pic.m_pView->ClearSelection();
    std::erase_if(pic.m_units, [](const std::unique_ptr<CUnit>& unit) { return IsUserPart(*unit); });
    const UnitRect screen{0, 0, pic.m_nWidth, pic.m_nHeight};
    for (std::unique_ptr<CUnit>& part : kept) {
        if (!part->IsInRect(screen)) {
            part->Move(nullptr, part->m_rect.x, part->m_rect.y, kParkX, kParkY);
            part->CommitRect();
        }
        pic.m_units.push_back(std::move(part));
    }
    if (pic.m_pView)
        pic.m_pView->Repaint();
}

} // namespace

void CMainFrame::ReloadSystemTemplates(const std::string& hmiIniPath, CTreeNode* screensNode,
                                       CTreeNode* windowsNode)
{
    CPic* systemScreen = screensNode ? FindSystemScreen(*screensNode) : nullptr;
    UnitList kept;
    if (systemScreen)
        kept = KeepUserParts(*systemScreen, m_app);
    const ProjectContext* project = &m_project.Context();
    if (screensNode)
        screensNode->LoadScreenTemplates(hmiIniPath, "Screen", m_app.LanguageFolder(), project);
    if (windowsNode)
        windowsNode->LoadScreenTemplates(hmiIniPath, "Window", m_app.LanguageFolder(), project);
    if (systemScreen)
        PutBackUserParts(*systemScreen, std::move(kept));
}
