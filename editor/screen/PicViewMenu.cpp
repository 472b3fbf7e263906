// The screen view's context menu: menu 168's "NONE" pop-up without a
// selection, its "UNIT" pop-up with one, each pruned of the items that do
// not apply, and the chosen command run through the view's command chain.
#include <algorithm>

#include "editor/parts/UnitGroup.h"
#include "editor/project/Pic.h"
#include "editor/screen/PartClipboard.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/PicView.h"
#include "editor/screen/ScreenHost.h"
#include "platform/DebugReport.h"
#include "platform/gui/Clipboard.h"
#include "platform/resources/ResourceModule.h"

namespace {

using platform::gui::PopupMenu;

void RemoveAll(PopupMenu& popup, std::initializer_list<int> ids)
{
    for (int id : ids)
        popup.RemoveItem(id);
}

// The rules of a single part: grouping, locking and the layers of its list.
void PruneForOnePart(PopupMenu& popup, const CUnit& part, const UnitList& list)
{
    popup.RemoveItem(CPicView::kCmdGroup);
    if (part.m_nKind != CUnit::kNoKind)
        popup.RemoveItem(CPicView::kCmdUnGroup);
    if (part.GetType() != CUnitGroup::kClassType)
        RemoveAll(popup, {CPicView::kCmdUnGroup, CPicView::kCmdAnimalProperty});
    else if (!static_cast<const CUnitGroup&>(part).IsAnimalGroup())
        popup.RemoveItem(CPicView::kCmdAnimalProperty);
    popup.RemoveItem(part.m_bLocked ? CPicView::kCmdLock : CPicView::kCmdUnlock);
    if (list.front().get() == &part)
        popup.RemoveItem(CPicView::kCmdBottomLayer);
    if (list.back().get() == &part)
        popup.RemoveItem(CPicView::kCmdTopLayer);
}

// The rules of several parts: no ungrouping and no layers; locking by the
// flags of all of them.
void PruneForSeveralParts(PopupMenu& popup, const std::vector<CUnit*>& parts)
{
    RemoveAll(popup, {CPicView::kCmdUnGroup, CPicView::kCmdAnimalProperty});
    const auto locked = std::count_if(parts.begin(), parts.end(), [](const CUnit* p) { return p->m_bLocked; });
    if (locked == 0)
        popup.RemoveItem(CPicView::kCmdUnlock);
    if (locked == static_cast<long>(parts.size()))
        popup.RemoveItem(CPicView::kCmdLock);
    RemoveAll(popup, {CPicView::kCmdTopLayer, CPicView::kCmdBottomLayer});
}

} // namespace

std::optional<PopupMenu> CPicView::ContextMenu() const
{
    const auto resources = platform::res::GetResourceModule();
    const platform::res::Menu* menu = resources ? resources->FindMenu(kMenuPart) : nullptr;
    if (!menu || !m_doc)
        return std::nullopt;
    const CPicDoc& doc = *m_doc;
    if (doc.m_selection.empty()) {
        PopupMenu popup(*menu, kPopupNone);
        // A clipboard held open by another program may still hold parts.
        if (platform::gui::IsClipboardAvailable() && !platform::gui::ClipboardHasFormat(kPartCopyFormat))
            popup.RemoveItem(kCmdPaste);
        return popup;
    }
    const CUnit* primary = doc.m_pPrimary;
    const CPic* holding = primary ? HoldingScreen(primary) : nullptr;
    if (!holding) {
        platform::DebugReport("the context menu finds a selection without a primary part on a screen of the view");
        return std::nullopt;
    }
    PopupMenu popup(*menu, kPopupUnit);
    if (doc.m_selection.size() == 1)
        PruneForOnePart(popup, *primary, holding->m_units);
    else
        PruneForSeveralParts(popup, doc.m_selection);

    const CPic* publicScreen = doc.PublicScreen();
    const bool isPublic = publicScreen && holding == publicScreen;
    popup.RemoveItem(isPublic ? CPicDoc::kCmdPublicUnit : CPicDoc::kCmdPrivateUnit);
    const int userMode = m_host ? m_host->Options().userMode : 0;
    if (userMode != 0)
        popup.RemoveItem(primary->IsSystemUnit() ? CPicDoc::kCmdSystem : CPicDoc::kCmdUser);
    if (userMode == 0 || isPublic)
        RemoveAll(popup, {CPicDoc::kCmdUser, CPicDoc::kCmdSystem});
    if (userMode == 0)
        RemoveAll(popup, {CPicDoc::kCmdUnitTemplate, kCmdUnitAdvance, kCmdUnitOptimistic, kCmdUnlockAll});
    return popup;
}

void CPicView::OnContextMenu(platform::gui::Point screenPoint)
{
    const std::optional<PopupMenu> popup = ContextMenu();
    if (!popup)
        return;
    platform::gui::CommandRouter router;
    router.SetView(this);
    router.SetDocument(m_doc);
    if (m_host) {
        router.SetFrame(m_host->FrameCommands());
        router.SetApplication(m_host->AppCommands());
    }
    popup->Track(screenPoint, router);
}
