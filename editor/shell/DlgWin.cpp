/*
 * Carries the settings of a pop-up window from the public members into the controls and, on OK,
 * back again. A new window first gets a proposed id and a name made from it; for an existing one
 * the id is neither read back nor checked. OK writes the typed values into the members before
 * checking them, so they count only once the dialog has ended with Ok.
 */
#include "editor/shell/DlgWin.h"

#include <algorithm>
#include <cstdio>

#include "editor/project/NodeClipboard.h"
#include "editor/shell/DialogInt.h"
#include "editor/project/TreeNode.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr const char* kFrameNames[] = {"None", "Single"};

// A null folder counts as holding no ids, so the callers need no test for it.
bool Used(const CTreeNode* folder, int id)
{
    return folder && folder->HasPicId(id);
}

// The folder whose windows an id must not meet.
const CTreeNode* RangeOf(int id, const CDlgWin::Bounds& bounds)
{
    return id <= kLastUserPicId ? bounds.userWindows : bounds.systemWindows;
}

} // namespace

CDlgWin::CDlgWin(platform::res::DialogTemplate dialogTemplate, Bounds bounds, bool existing,
                 const std::vector<platform::gui::ColorRef>* colours, platform::gui::Window* parent)
    : Dialog(std::move(dialogTemplate), parent), m_bounds(bounds), m_existing(existing), m_colours(colours)
{
}

// An unassigned 0 becomes 1; with user windows 1 and 2 taken, 3 is offered. This is only a
// proposal: the user can edit it, and Refusal checks what was typed.
int CDlgWin::ProposeId(int id, const Bounds& bounds)
{
    if (id < 1)
        id = 1;
    while (id > kLastUserPicId && Used(bounds.systemWindows, id))
        ++id;
    while (id <= kLastUserPicId && Used(bounds.userWindows, id))
        ++id;
    return id;
}

bool CDlgWin::OnInitDialog()
{
    if (!m_existing) {
        // The id is settled first because the name is formatted from it.
        m_nId = ProposeId(m_nId, m_bounds);
        char name[64];
        std::snprintf(name, sizeof name, platform::res::ResString(kStrWindowName).c_str(), m_nId);
        m_name = name;
    }
    SetItemInt(kIdEdit, m_nId);
    EnableItem(kIdEdit, !m_existing);
    SetItemText(kNameEdit, m_name);
    SetItemInt(kWidthEdit, m_nWidth);
    SetItemInt(kHeightEdit, m_nHeight);
    SetItemText(kMessageEdit, m_message);
    if (m_colour.SubclassDlgItem(kColorCombo, *this)) {
        m_colour.SetColorList(m_colours);
        m_colour.SetCurColor(m_crBack);
    }
    if (platform::gui::ComboBox* frame = GetCombo(kFrameCombo)) {
        frame->ResetContent();
        for (const char* text : kFrameNames)
            frame->AddString(text);
        // A frame value other than 0 is shown as Single and is stored as 1 when read back.
        frame->SetCurSel(m_nFrame == 0 ? 0 : 1);
    }
    return true;
}

void CDlgWin::ReadFields()
{
    if (!m_existing)
        m_nId = DialogInt(GetItemInt(kIdEdit));
    m_name = GetItemText(kNameEdit);
    m_nWidth = DialogInt(GetItemInt(kWidthEdit));
    m_nHeight = DialogInt(GetItemInt(kHeightEdit));
    m_message = GetItemText(kMessageEdit);
    // If the colour combo could not be attached, the background colour stays as it was.
    if (m_colour.IsAttached())
        m_crBack = m_colour.GetCurColor();
    if (const platform::gui::ComboBox* frame = GetCombo(kFrameCombo))
        m_nFrame = frame->GetCurSel() == 0 ? 0 : 1;
}

int CDlgWin::Refusal() const
{
    if (!m_existing) {
        // Id 0 is the common screen's; a window cannot take it.
        if (m_nId < 1)
            return kStrInvalidId;
        if (m_nId > kLastWindowId)
            return kStrIdTooBig;
        if (Used(RangeOf(m_nId, m_bounds), m_nId))
            return kStrIdUsed;
    }
    // A window exactly as large as the panel passes.
    if (m_nWidth > m_bounds.panelWidth || m_nHeight > m_bounds.panelHeight)
        return kStrTooLarge;
    return 0;
}

void CDlgWin::OnOK()
{
    ReadFields();
    if (const int refusal = Refusal()) {
        const int caption = refusal == kStrTooLarge ? kStrWindow : kStrNewScreen;
        platform::gui::MessageBox(platform::res::ResString(refusal), platform::res::ResString(caption),
                                  platform::gui::prompt_style::IconStop);
        return;
    }
    EndDialog(platform::gui::result::Ok);
}
