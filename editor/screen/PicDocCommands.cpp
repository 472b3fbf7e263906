// The screen document's commands: delete with the PickSave partners, align,
// the system flag, the moves to and from the public screen, undo, and the
// grid and state-preview toggles; the selection purge they share.
#include <algorithm>
#include <cctype>
#include <string>

#include "editor/project/PickSavePartners.h"
#include "editor/project/Project.h"
#include "editor/project/TreeNode.h"
#include "editor/screen/DocTemplate.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/ScreenHost.h"
#include "platform/DebugReport.h"

namespace {

// Takes `part` out of the screen's part list; none when it is not there.
std::unique_ptr<CUnit> TakeFrom(CPic& pic, const CUnit* part)
{
    auto it = std::find_if(pic.m_units.begin(), pic.m_units.end(), [part](const auto& u) { return u.get() == part; });
    if (it == pic.m_units.end())
        return nullptr;
    std::unique_ptr<CUnit> owned = std::move(*it);
    pic.m_units.erase(it);
    return owned;
}


bool Holds(const CPic& pic, const CUnit* part)
{
    return std::any_of(pic.m_units.begin(), pic.m_units.end(), [part](const auto& u) { return u.get() == part; });
}

bool Contains(const std::vector<CUnit*>& parts, const CUnit* part)
{
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

// Left, top, right and bottom of the part's rectangle, whichever way it was drawn.
struct Box {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

Box NormalBox(const UnitRect& r)
{
    return {std::min(r.x, r.x + r.w), std::min(r.y, r.y + r.h), std::max(r.x, r.x + r.w), std::max(r.y, r.y + r.h)};
}

// How far mode `mode` moves a part of box `r` against the reference box.
platform::gui::Point AlignOffset(int mode, const Box& box, const Box& r)
{
    switch (mode) {
    case 0: return {box.left - r.left, 0};
    case 1: return {box.right - r.right, 0};
    case 2: return {0, box.top - r.top};
    case 3: return {0, box.bottom - r.bottom};
    case 4: return {0, (box.top + box.Height() / 2) - (r.top + r.Height() / 2)};
    case 5: return {(box.left + box.Width() / 2) - (r.left + r.Width() / 2), 0};
    default: return {};
    }
}

constexpr unsigned kToolsWithoutCheck[] = {32815, 32899, 32935};
// Template tools that the view's template-tool command does not take.
constexpr unsigned kToolsNeverEnabled[] = {32868, 32941};

template <typename List>
bool IsIn(const List& list, unsigned id)
{
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

} // namespace

// ---- Where the document works ---------------------------------------------------

CProject* CPicDoc::Project() const
{
    ScreenHost* host = Host();
    return host ? host->Project() : nullptr;
}

CPic* CPicDoc::PublicScreen() const
{
    CProject* project = Project();
    const CTreeNode* node = project ? project->Roots().publicNode.get() : nullptr;
    return node ? node->m_pPic.get() : nullptr;
}

CPic* CPicDoc::PickSaveScreen() const
{
    CProject* project = Project();
    return project ? project->Roots().PickSaveScreen() : nullptr;
}

UndoContext CPicDoc::GetUndoContext() const
{
    CProject* project = Project();
    return project ? project->GetUndoContext() : UndoContext{};
}

const ProjectContext& CPicDoc::Context() const
{
    CProject* project = Project();
    return project ? project->Context() : ProjectContext::None();
}

ViewState* CPicDoc::GetViewState() const
{
    return m_template ? &m_template->GetViewState() : nullptr;
}

std::vector<CPicDoc*> CPicDoc::OpenDocuments() const
{
    if (m_template)
        return m_template->Documents();
    return {const_cast<CPicDoc*>(this)};
}

bool CPicDoc::IsQbPanel() const
{
    std::string path = Context().panelPath;
    while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    std::string last = path.substr(path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1);
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::toupper(c); });
    return last.find("QB") != std::string::npos;
}

// ---- Selection ------------------------------------------------------------------

void CPicDoc::ClearSelection()
{
    m_selection.clear();
    m_pPrimary = nullptr;
}

void CPicDoc::PurgeSelections(const std::vector<CUnit*>& parts, const CPicDoc* except)
{
    for (CPicDoc* doc : OpenDocuments()) {
        if (doc == except)
            continue;
        const size_t before = doc->m_selection.size();
        std::erase_if(doc->m_selection, [&parts](const CUnit* u) { return Contains(parts, u); });
        bool changed = doc->m_selection.size() != before;
        if (doc->m_pPrimary && Contains(parts, doc->m_pPrimary)) {
            doc->m_pPrimary = nullptr;
            changed = true;
        }
        if (changed)
            doc->Repaint();
    }
}

void CPicDoc::RepaintAll()
{
    for (CPicDoc* doc : OpenDocuments())
        doc->Repaint();
}

// ---- Commands -------------------------------------------------------------------

void CPicDoc::MapCommands()
{
    const auto whileSelected = [this](platform::gui::CommandState& s) { s.enabled = !m_selection.empty(); };
    const auto withPrimary = [this](platform::gui::CommandState& s) { s.enabled = m_pPrimary != nullptr; };
    OnCommand(kCmdDelete, [this] { DeleteParts(); });
    OnUpdate(kCmdDelete, whileSelected);
    OnCommand(kCmdSystem, [this] { SetSystemFlag(true); });
    OnCommand(kCmdUser, [this] { SetSystemFlag(false); });
    OnUpdate(kCmdSystem, withPrimary);
    OnUpdate(kCmdUser, withPrimary);
    OnCommand(kCmdPublicUnit, [this] { OnPublicUnit(); });
    OnUpdate(kCmdPublicUnit, [this](platform::gui::CommandState& s) {
        const CPic* pub = PublicScreen();
        s.enabled = m_pPrimary && pub && !Holds(*pub, m_pPrimary);
    });
    OnCommand(kCmdPrivateUnit, [this] { OnPrivateUnit(); });
    OnUpdate(kCmdPrivateUnit, [this](platform::gui::CommandState& s) {
        const CPic* pub = PublicScreen();
        s.enabled = m_pPrimary && pub && Holds(*pub, m_pPrimary);
    });
    for (int mode = 0; mode < 6; ++mode) {
        OnCommand(kAlignCommands[mode], [this, mode] { AlignSelection(mode); });
        OnUpdate(kAlignCommands[mode], [this](platform::gui::CommandState& s) { s.enabled = m_selection.size() >= 2; });
    }
    OnCommand(kCmdUndo, [this] { OnEditUndo(); });
    OnUpdate(kCmdUndo, [this](platform::gui::CommandState& s) { s.enabled = CanUndo(); });
    OnCommand(kCmdShowGrid, [this] {
        if (ScreenHost* host = Host()) {
            host->Options().gridOpen = host->Options().gridOpen ? 0 : 1;
            RepaintAll();
        }
    });
    OnUpdate(kCmdShowGrid, [this](platform::gui::CommandState& s) {
        ScreenHost* host = Host();
        s.enabled = host != nullptr;
        s.check = host && host->Options().gridOpen ? 1 : 0;
    });
    OnCommand(kCmdStatePreview, [this] {
        if (ViewState* state = GetViewState()) {
            state->statePreview = !state->statePreview;
            RepaintAll();
        }
    });
    OnUpdate(kCmdStatePreview, [this](platform::gui::CommandState& s) {
        const ViewState* state = GetViewState();
        s.enabled = state != nullptr;
        s.check = state && state->statePreview ? 1 : 0;
    });
    OnCommand(kCmdUnitTemplate, [this] { OnUnitTemplate(); });
    OnUpdate(kCmdUnitTemplate, withPrimary);
    OnCommand(kCmdUnitSave, [this] { OnUnitSave(); });
    OnUpdate(kCmdUnitSave, withPrimary);
    MapToolChecks();
}

void CPicDoc::MapToolChecks()
{
    std::vector<unsigned> tools{kSelectTool};
    for (const PartClassEntry& e : PartClassTable())
        tools.push_back(e.id);
    for (const PartTemplateEntry& e : PartTemplateTable())
        tools.push_back(e.id);
    for (unsigned id : tools) {
        if (IsIn(kToolsWithoutCheck, id))
            continue;
        OnUpdate(static_cast<int>(id), [this, id](platform::gui::CommandState& s) {
            // Enabled where the view takes the tool, and the panel has it.
            s.enabled = m_view && m_view->HandlesCommand(static_cast<int>(id)) && !IsIn(kToolsNeverEnabled, id)
                        && !(IsIn(kInputTools, id) && IsQbPanel());
            s.check = m_nTool == id ? 1 : 0;
        });
    }
}

void CPicDoc::SetSystemFlag(bool system)
{
    if (!m_pPrimary)
        return;
    if (system)
        m_pPrimary->SetFlags(CUnit::kFlagSystem);
    else
        m_pPrimary->ClearFlags(CUnit::kFlagSystem);
    RepaintAll();
}

bool CPicDoc::ViewBusy() const
{
    return m_view && m_view->m_nState != 0;
}

void CPicDoc::DeleteParts()
{
    if (m_selection.empty() || ViewBusy())
        return;
    const UndoContext undo = GetUndoContext();
    m_pic.PushUndo(undo);
    CPic* publicScreen = PublicScreen();
    CPic* pickSave = undo.pickSave != &m_pic ? undo.pickSave : nullptr;
    std::vector<std::unique_ptr<CUnit>> going;
    for (CUnit* part : m_selection) {
        std::unique_ptr<CUnit> owned = TakeFrom(m_pic, part);
        if (!owned && publicScreen)
            owned = TakeFrom(*publicScreen, part);
        if (!owned) {
            platform::DebugReport("a selected part lies on neither the screen nor the public screen");
            continue;
        }
        if (pickSave) {
            const std::vector<CUnit*> partners = FindAllPartners(*owned, *pickSave);
            if (partners.empty() && TemplateKindOf(*owned) == kKindHistoryData)
                platform::DebugReport("a history data map without its PickSave partner is deleted alone");
            for (CUnit* partner : partners)
                if (std::unique_ptr<CUnit> p = TakeFrom(*pickSave, partner))
                    going.push_back(std::move(p));
        }
        going.push_back(std::move(owned));
    }
    std::vector<CUnit*> gone;
    for (const auto& part : going)
        gone.push_back(part.get());
    PurgeSelections(gone);
    ClearSelection();
    going.clear();
    RepaintAll();
}

void CPicDoc::AlignSelection(int mode)
{
    if (m_selection.empty())
        return;
    if (!m_pPrimary)
        platform::DebugReport("align without a primary selection");
    const UndoContext undo = GetUndoContext();
    m_pic.PushUndo(undo);
    Box box = NormalBox(m_selection.front()->m_rect);
    for (const CUnit* part : m_selection) {
        const Box r = NormalBox(part->m_rect);
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
    }
    bool moved = false;
    for (CUnit* part : m_selection) {
        if (part->m_bLocked)
            continue;
        const platform::gui::Point d = AlignOffset(mode, box, NormalBox(part->m_rect));
        moved = moved || d.x != 0 || d.y != 0;
        const int x = part->m_rect.x;
        const int y = part->m_rect.y;
        part->Move(nullptr, x, y, x + d.x, y + d.y);
        part->CommitRect();
    }
    if (!moved && undo.enabled)
        m_pic.DropUndo();
    RepaintAll();
}

void CPicDoc::OnPublicUnit()
{
    CPic* publicScreen = PublicScreen();
    if (!m_pPrimary || !publicScreen)
        return;
    for (CUnit* part : m_selection) {
        std::unique_ptr<CUnit> owned = TakeFrom(m_pic, part);
        if (!owned) {
            platform::DebugReport("a part made public is not on the screen");
            continue;
        }
        publicScreen->m_units.push_back(std::move(owned));
    }
    RepaintAll();
}

void CPicDoc::OnPrivateUnit()
{
    CPic* publicScreen = PublicScreen();
    if (m_selection.empty() || !publicScreen)
        return;
    std::vector<std::unique_ptr<CUnit>> moving;
    std::vector<CUnit*> moved;
    for (CUnit* part : m_selection) {
        std::unique_ptr<CUnit> owned = TakeFrom(*publicScreen, part);
        if (!owned) {
            platform::DebugReport("a part made private is not on the public screen");
            continue;
        }
        moved.push_back(owned.get());
        moving.push_back(std::move(owned));
    }
    PurgeSelections(moved, this);
    for (auto& part : moving)
        m_pic.m_units.push_back(std::move(part));
    RepaintAll();
}

bool CPicDoc::CanUndo() const
{
    return !ViewBusy() && m_pic.m_nId != CPic::kPickSaveId && &m_pic != PickSaveScreen() && m_pic.CanUndo();
}

void CPicDoc::OnEditUndo()
{
    if (!CanUndo())
        return;
    m_pic.Undo(GetUndoContext(), [this](const std::vector<CUnit*>& parts) { PurgeSelections(parts); });
    ClearSelection();
    RepaintAll();
}

void CPicDoc::MeasureToolPart()
{
    if (std::unique_ptr<CUnit> sample = CreatePartFromCommand(m_nTool, Context()))
        m_sizeTemplate = {sample->m_rect.w, sample->m_rect.h};
    m_ptOutline = {-1, -1};
}

void CPicDoc::ReplaceVar(CUnit* from, CUnit* to)
{
    if (!from || !to) {
        platform::DebugReport("a variable replaced without both variables");
        return;
    }
    m_pic.ReplaceVar(from, to);
}
