/*
 * Builds a toolbar from its resource, then puts a flat combo box in the place of one button and
 * fills it from the layout its subclass passed to the constructor. The two subclasses differ in
 * that layout alone.
 */
#include "editor/shell/ComboToolBars.h"

#include <cstdio>

namespace {

constexpr int kComboIndex = 1;

std::vector<std::string> StateNumbers()
{
    std::vector<std::string> items;
    // The texts run from "0" to "31", so an entry's index equals the number it shows.
    for (int i = 0; i < 32; ++i)
        items.push_back(std::to_string(i));
    return items;
}

} // namespace

bool CComboToolBar::Create(platform::gui::FrameWindow& frame, const platform::res::ResourceModule& resources,
                           int controlId, CFlatComboBox::ViewFinder activeView)
{
    if (!ToolBar::Create(frame, m_layout.resourceId, resources))
        return false;
    auto* box = new CFlatComboBox(controlId, m_layout.editable, std::move(activeView));
    platform::gui::ToolCombo* combo = ReplaceWithCombo(kComboIndex, m_layout.width, controlId, box, kDropHeight);
    if (!combo) {
        std::fprintf(stderr, "Failed to create combo-box\n");
        return false;
    }
    combo->SetItems(m_layout.items);
    combo->SetCurSel(m_layout.selected);
    combo->Enable(false);
    return true;
}

CFlatComboBox* CComboToolBar::FlatCombo() const
{
    // The cast relies on Create, which puts a CFlatComboBox into the combo; before that the result
    // is null.
    return Combo() ? static_cast<CFlatComboBox*>(Combo()->Box()) : nullptr;
}

CZoomToolBar::CZoomToolBar()
    : CComboToolBar({kResourceId, 80, true, {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "350%", "500%"}, 3})
{
}

CStatusToolBar::CStatusToolBar() : CComboToolBar({kResourceId, 40, false, StateNumbers(), 0}) {}
