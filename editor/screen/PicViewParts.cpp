// The screen view's part commands: locking, the two layers, the property
// and object commands, the composite-part editor and its preview of the
// download copy, loading a part template file and taking a part from the
// material library.
#include <algorithm>
#include <memory>
#include <vector>

#include "editor/model/DownloadCopy.h"
#include "editor/model/PluginInterface.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMap.h"
#include "editor/project/Pic.h"
#include "editor/project/Project.h"
#include "editor/screen/DlgUnitAdvance.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/PicView.h"
#include "editor/screen/ScreenHost.h"
#include "outside/figurine/CDlgFigurine.h"
#include "platform/DebugReport.h"
#include "platform/gui/ModalWindow.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

// The state CUnit::EndCreate normalises a placed part in.
constexpr int kPlacedState = 7;

bool Listed(const UnitList& list, const CUnit* part)
{
    return std::any_of(list.begin(), list.end(), [part](const auto& u) { return u.get() == part; });
}

} // namespace

void CPicView::MapPartCommands()
{
    const auto command = [this](int id, void (CPicView::*run)()) { OnCommand(id, [this, run] { (this->*run)(); }); };
    command(kCmdLock, &CPicView::OnLock);
    command(kCmdUnlock, &CPicView::OnUnlock);
    command(kCmdUnlockAll, &CPicView::OnUnlockAll);
    command(kCmdTopLayer, &CPicView::OnTopLayer);
    command(kCmdBottomLayer, &CPicView::OnBottomLayer);
    command(kCmdUnitProperty, &CPicView::OnUnitProperty);
    command(kCmdAnimalProperty, &CPicView::OnAnimalProperty);
    command(kCmdObjectProperty, &CPicView::OnObjectProperty);
    command(kCmdObjectDelete, &CPicView::OnObjectDelete);
    command(kCmdUnitAdvance, &CPicView::OnUnitAdvance);
    command(kCmdUnitOptimistic, &CPicView::OnUnitOptimistic);
    command(kCmdLoadTemplate, &CPicView::OnLoadTemplate);
    command(kCmdMaterialLibrary, &CPicView::OnMaterialLibrary);
}

UnitList* CPicView::PrimaryList()
{
    CPic* holding = m_doc && m_doc->m_pPrimary ? HoldingScreen(m_doc->m_pPrimary) : nullptr;
    if (!holding) {
        platform::DebugReport("the primary part lies on no screen of the view");
        return nullptr;
    }
    return &holding->m_units;
}

bool CPicView::SelectionIn(const UnitList& list) const
{
    for (const CUnit* part : m_doc->m_selection)
        if (!Listed(list, part)) {
            platform::DebugReport("a selected part is not in the list of the primary");
            return false;
        }
    return true;
}

// ---- Locking and layers ----------------------------------------------------------------

void CPicView::OnLock()
{
    SetSelectionLocked(true);
}

void CPicView::OnUnlock()
{
    SetSelectionLocked(false);
}

void CPicView::SetSelectionLocked(bool locked)
{
    if (!m_doc)
        return;
    for (CUnit* part : m_doc->m_selection)
        part->m_bLocked = locked;
    RepaintAllViews();
}

void CPicView::OnUnlockAll()
{
    if (!m_doc || !m_doc->m_pPrimary)
        return;
    m_doc->m_pPrimary->Unlock();
    RepaintAllViews();
}

void CPicView::OnTopLayer()
{
    MovePrimaryToLayer(true);
}

void CPicView::OnBottomLayer()
{
    MovePrimaryToLayer(false);
}

void CPicView::MovePrimaryToLayer(bool top)
{
    UnitList* list = m_doc && m_doc->m_pPrimary ? PrimaryList() : nullptr;
    if (!list)
        return;
    std::unique_ptr<CUnit> part = CUnit::TakeUnit(*list, m_doc->m_pPrimary);
    if (top)
        list->push_back(std::move(part));
    else
        list->push_front(std::move(part));
    m_doc->m_pPrimary = nullptr;
    m_doc->m_selection.clear();
    RepaintAllViews();
}

// ---- Property and object commands ----------------------------------------------------------

void CPicView::RunSheetWithUndo(const std::function<void()>& sheet)
{
    CPic& pic = m_doc->GetPic();
    const UndoContext undo = m_doc->GetUndoContext();
    pic.PushUndo(undo);
    sheet();
    // A sheet that changed nothing leaves no undo step.
    if (undo.enabled && pic.NewestUndoMatches(undo))
        pic.DropUndo();
    InvalidateAll();
}

void CPicView::OnUnitProperty()
{
    if (!m_doc || !m_doc->m_pPrimary)
        return;
    CUnit* primary = m_doc->m_pPrimary;
    RunSheetWithUndo([this, primary] { primary->ShowProperties(this); });
}

void CPicView::OnAnimalProperty()
{
    if (!m_doc || !m_doc->m_pPrimary || m_doc->m_pPrimary->GetType() != CUnitGroup::kClassType)
        return;
    auto* group = static_cast<CUnitGroup*>(m_doc->m_pPrimary);
    RunSheetWithUndo([this, group] { group->ShowAnimalProperty(this); });
}

void CPicView::OnObjectProperty()
{
    if (!m_doc)
        return;
    if (m_doc->m_pPrimary) {
        OnUnitProperty();
        return;
    }
    if (m_host) {
        m_host->SelectTreeItem(m_doc->TreeItem());
        m_host->SendTreeCommand(kCmdBarProperty);
    }
}

void CPicView::OnObjectDelete()
{
    if (!m_doc)
        return;
    if (!m_doc->m_selection.empty()) {
        m_doc->DeleteParts();
        return;
    }
    if (m_host) {
        m_host->SelectTreeItem(m_doc->TreeItem());
        m_host->SendTreeCommand(kCmdBarDelete); // the document may be gone after this
    }
}

// ---- The composite-part editor --------------------------------------------------------------

void CPicView::OnUnitAdvance()
{
    if (!m_doc || m_doc->m_selection.empty() || !m_doc->m_pPrimary)
        return;
    CPicDoc& doc = *m_doc;
    UnitList* list = PrimaryList();
    if (!list || !SelectionIn(*list))
        return;
    CProject* project = doc.Project();
    CDlgUnitAdvance dialog(nullptr, project ? &project->Context() : nullptr);
    dialog.SetUnits(doc.m_selection);
    CPic& pic = doc.GetPic();
    const UndoContext undo = doc.GetUndoContext();
    pic.PushUndo(undo);
    if (dialog.DoModal() == platform::gui::result::Ok) {
        const std::vector<CUnit*> replaced = doc.m_selection;
        doc.PurgeSelections(replaced, &doc);
        doc.m_selection.clear();
        doc.m_pPrimary = nullptr;
        for (CUnit* part : replaced)
            CUnit::TakeUnit(*list, part); // deleted here
        for (std::unique_ptr<CUnit>& part : dialog.TakeUnits())
            doc.m_selection.push_back(list->emplace_back(std::move(part)).get());
        doc.m_pPrimary = doc.m_selection.empty() ? nullptr : doc.m_selection.front();
        RepaintAllViews();
    } else if (undo.enabled) {
        pic.DropUndo();
    }
    EnsureSharedFunctionLibrary();
}

void CPicView::StripAttributes(CUnit& part)
{
    part.m_attrList.clear(); // each attribute's link list goes with it
    for (UnitList* children : {&part.m_memberList, &part.m_attachList})
        for (const std::unique_ptr<CUnit>& child : *children)
            StripAttributes(*child);
}

void CPicView::OnUnitOptimistic()
{
    if (!m_doc || !m_doc->m_pPrimary)
        return;
    CProject* project = m_doc->Project();
    const bool merge = project && project->Settings().mergeTemplateGroups != 0;
    std::optional<std::vector<std::unique_ptr<CUnit>>> copy = PartDownloadCopy(*m_doc->m_pPrimary, merge);
    if (!copy) {
        platform::DebugReport("the primary part cannot be copied as the download copies it");
    } else {
        std::vector<CUnit*> shown;
        for (const std::unique_ptr<CUnit>& part : *copy) {
            StripAttributes(*part);
            shown.push_back(part.get());
        }
        CDlgUnitAdvance dialog(nullptr, project ? &project->Context() : nullptr);
        dialog.SetUnits(shown);
        dialog.DoModal(); // whatever it did is dropped with it
    } // the copies go here
    EnsureSharedFunctionLibrary();
}

// ---- Parts from files -----------------------------------------------------------------------

void CPicView::OnLoadTemplate()
{
    if (!m_doc || !m_host)
        return;
    platform::gui::FileRequest request;
    request.kind = platform::gui::FileRequest::Kind::Open;
    request.filter = platform::res::ResString(kStrTemplateFilter) + "|*.kmt||";
    request.flags = platform::gui::file_flags::HideReadOnly | platform::gui::file_flags::OverwritePrompt;
    const platform::gui::FileResult chosen = platform::gui::AskFile(request);
    if (chosen.ok) {
        if (std::unique_ptr<CUnit> part = m_host->Services().LoadTemplateFile(chosen.Path())) {
            part->m_nKind = CUnit::kNoKind;
            part->Move(nullptr, part->m_rcCommit.x, part->m_rcCommit.y, 0, 0);
            part->CommitRect();
            m_doc->GetPic().m_units.push_back(std::move(part));
        }
    }
    m_doc->m_nTool = kSelectTool;
    RepaintAllViews();
}

void CPicView::OnMaterialLibrary()
{
    if (!m_doc || !m_host)
        return;
    CPicDoc& doc = *m_doc;
    CDlgFigurine dialog(nullptr, &m_host->Services());
    if (dialog.DoModal() != platform::gui::result::Ok)
        return;
    auto blank = std::make_unique<CUnitMap>();
    CUnit* chosen = dialog.GetCurUnit(blank.get());
    std::unique_ptr<CUnit> part(chosen == blank.get() ? blank.release() : chosen);
    blank.reset();
    if (!part)
        return;
    if (doc.Project())
        part->BindProject(&doc.Context());
    part->Move(nullptr, part->m_rcCommit.x, part->m_rcCommit.y, 0, 0);
    part->CommitRect();
    int state = kPlacedState;
    part->EndCreate(nullptr, part->m_rect.w, part->m_rect.h, &state);
    // A part of a partnered kind comes only with its PickSave partner.
    const bool partnered = MakePartner(doc, *part);
    m_pPartner = nullptr;
    if (!partnered) {
        platform::DebugReport("a part of the material library whose PickSave partner cannot be made is not inserted");
        return;
    }
    doc.GetPic().m_units.push_back(std::move(part));
    doc.m_nTool = kSelectTool;
    RepaintAllViews();
}
