/*
 * Runs the property pages of the IF and SWITCH containers together with a live preview of the
 * chosen member. ShowProperties fills a page from the unit and hands it to RunContainerSheet; the
 * page finds the unit again through its sheet. Edits stay in the controls and page fields until
 * OnApply writes them to the unit. Every repaint of the preview reads the controls again, so it
 * shows a choice that is not applied yet.
 */
#include "editor/parts/PageAlter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "editor/parts/ContainerSheet.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitAlter.h"
#include "editor/statements/StatementSheet.h"
#include "outside/propsy/CProperty.h"
#include "platform/NumberText.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/RasterOp.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;

namespace {

constexpr int kBoxWidth = 200;
constexpr int kBoxHeight = 155;
constexpr gui::ColorRef kPreviewWhite = 0xFFFFFF;

// The preview area of the dialog: its only control the code draws.
gui::CustomControl* PreviewControl(const gui::Dialog& page)
{
    for (gui::Control* control : page.Controls())
        if (auto* custom = dynamic_cast<gui::CustomControl*>(control))
            return custom;
    return nullptr;
}

// Saturates instead of wrapping, so a typed 4294967296 becomes the largest int and not a
// valid-looking 0.
int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

} // namespace

// ---- Preview ------------------------------------------------------------------------

std::optional<gui::Rect> FitAlterPreview(int width, int height)
{
    // Also keeps a zero height or width out of the divisions below.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const gui::Rect box = CPageAlterBase::kPreviewBox;
    // A shape wider than the box fills its width and is centred vertically: 400 x 100 scales by
    // 0.5 to a height of 50, with (155 - 50) / 2 = 52 above it.
    if (static_cast<double>(width) / height > static_cast<double>(kBoxWidth) / kBoxHeight) {
        const double scale = static_cast<double>(kBoxWidth) / width;
        const int fitted = static_cast<int>(height * scale);
        const int top = box.top + (kBoxHeight - fitted) / 2;
        return gui::Rect{box.left, top, box.right, top + fitted};
    }
    // Other shapes fill the height: 100 x 310 scales to a width of 50, with 75 to its left.
    const double scale = static_cast<double>(kBoxHeight) / height;
    const int fitted = static_cast<int>(width * scale);
    const int left = box.left + (kBoxWidth - fitted) / 2;
    return gui::Rect{left, box.top, left + fitted, box.bottom};
}

void DrawAlterPreview(gui::Canvas& dc, CUnit* member)
{
    if (!member)
        return;
    // Painted before the size checks, so a member that cannot be fitted leaves a white box.
    dc.FillRect(CPageAlterBase::kPreviewBox, gui::Brush::Solid(kPreviewWhite));
    const UnitRect r = Normalized(member->m_rect);
    const std::optional<gui::Rect> fit = FitAlterPreview(r.w, r.h);
    // The member is drawn at its own coordinates, so the bitmap must reach from the origin to its
    // far corner: 100 x 50 at (30, 40) needs 130 x 90. The blit then takes only the member's
    // rectangle.
    gui::Bitmap picture(r.x + r.w, r.y + r.h, 32);
    if (!fit || picture.IsNull())
        return;
    {
        gui::Canvas memory(picture);
        member->Draw(memory, 1);
    }
    dc.StretchBlt(fit->left, fit->top, fit->Width(), fit->Height(), picture, r.x, r.y, r.w, r.h,
                  gui::blit::SourceCopy);
}

// ---- What both pages share -------------------------------------------------------------

CPageAlterBase::CPageAlterBase() : PropertyPage(PartPageTemplate(kDialogId)) {}

// Null when the sheet's unit is not one of these containers, so callers test the result.
CUnitAlter* CPageAlterBase::Container() const
{
    return dynamic_cast<CUnitAlter*>(CProperty::UnitOf(*this));
}

void CPageAlterBase::SetUpPreview()
{
    gui::CustomControl* preview = PreviewControl(*this);
    if (!preview)
        return;
    // The painter asks for the member at each paint, so invalidating the control is enough to show
    // a new choice.
    preview->SetPainter([this, preview](gui::Canvas& dc) {
        const gui::Rect area = preview->GetRect();
        // DrawAlterPreview draws at the box's place in the dialog; moving the origin brings that
        // place to the control's own top left.
        dc.SetViewportOrg({-area.left, -area.top});
        DrawAlterPreview(dc, PreviewMember());
    });
}

void CPageAlterBase::RepaintPreview()
{
    if (gui::CustomControl* preview = PreviewControl(*this))
        preview->Invalidate();
}

gui::Rect CPageAlterBase::PreviewArea() const
{
    const gui::CustomControl* preview = PreviewControl(*this);
    return preview ? preview->GetRect() : gui::Rect{};
}

gui::Bitmap CPageAlterBase::RenderPreview() const
{
    const gui::CustomControl* preview = PreviewControl(*this);
    return preview ? preview->Render() : gui::Bitmap{};
}

// ---- CPageIf --------------------------------------------------------------------------

void CPageIf::FillFrom(const CUnitAlterIf& unit)
{
    m_nIndex = unit.m_nCurrent;
    m_bAddLock = unit.m_bAddLock;
}

bool CPageIf::OnInitDialog()
{
    // The list is filled before the selection is set, as an entry must exist to be selected.
    FillInitialList(*this, kIdIndex);
    if (gui::ComboBox* index = GetCombo(kIdIndex))
        index->SetCurSel(m_nIndex);
    CheckButton(kIdAddLock, m_bAddLock ? 1 : 0);
    OnSelChange(kIdIndex, [this] {
        RepaintPreview();
        SetModified();
    });
    OnClick(kIdAddLock, [this] { SetModified(); });
    SetUpPreview();
    return true;
}

// While the dialog has not been created the fields keep what FillFrom stored, so applying an
// unopened page writes those values back.
void CPageIf::ReadControls()
{
    if (!IsCreated())
        return;
    if (const gui::ComboBox* index = GetCombo(kIdIndex))
        m_nIndex = index->GetCurSel();
    m_bAddLock = IsButtonChecked(kIdAddLock) ? 1 : 0;
}

CUnit* CPageIf::PreviewMember()
{
    ReadControls();
    CUnitAlter* unit = Container();
    return unit ? unit->MemberAt(m_nIndex) : nullptr;
}

bool CPageIf::OnApply()
{
    OnOK();
    ReadControls();
    if (CUnitAlter* unit = Container()) {
        unit->m_nCurrent = m_nIndex;
        unit->m_bAddLock = m_bAddLock;
    }
    SetModified(false);
    return true;
}

// ---- CPageSelect ----------------------------------------------------------------------

void CPageSelect::FillFrom(const CUnitAlterSwitch& unit)
{
    m_bAddLock = unit.m_bAddLock;
    m_nIndex = unit.m_nCurrent;
    m_nCount = static_cast<int>(unit.m_memberList.size());
}

int CPageSelect::UpperBound() const
{
    // An empty list gives -1, a bound that no index from 0 up can meet.
    return std::min(m_nCount - 1, kMaxIndex);
}

bool CPageSelect::OnInitDialog()
{
    if (gui::ComboBox* index = GetCombo(kIdIndex)) {
        index->ResetContent();
        for (int i = 0; i < m_nCount; ++i)
            index->AddString(std::to_string(i));
        index->SetCurSel(m_nIndex);
        // An index without a list entry cannot be selected, so its number is shown as text
        // instead.
        if (index->GetCurSel() < 0)
            index->SetText(std::to_string(m_nIndex));
    }
    CheckButton(kIdAddLock, m_bAddLock ? 1 : 0);
    // The range is checked on leaving the field and on apply, not on each change, so a half-typed
    // number raises no message.
    OnKillFocus(kIdIndex, [this] { CheckIndex(); });
    for (gui::Notify change : {gui::Notify::Change, gui::Notify::SelChange})
        On(kIdIndex, change, [this] {
            RepaintPreview();
            SetModified();
        });
    OnClick(kIdAddLock, [this] { SetModified(); });
    // Enter and Escape stay in the page (a page takes them itself): the
    // sheet goes on while the index is typed.
    SetUpPreview();
    return true;
}

void CPageSelect::ReadControls()
{
    if (!IsCreated())
        return;
    const std::optional<long long> index = GetItemInt(kIdIndex);
    // Text that is no number becomes -1, which CheckIndex refuses.
    m_nIndex = index ? ClampToInt(*index) : -1;
    m_bAddLock = IsButtonChecked(kIdAddLock) ? 1 : 0;
}

// Reads the controls itself, so callers need not do so first. A refused index is reset to 0 in
// both the control and the field, which keeps the two in step.
bool CPageSelect::CheckIndex()
{
    ReadControls();
    if (m_nIndex >= 0 && m_nIndex <= UpperBound())
        return true;
    const std::string text = platform::FormatNumber(platform::res::ResString(kTextInvalidIndex).c_str(), UpperBound());
    gui::MessageBox(text);
    SetItemText(kIdIndex, "0");
    m_nIndex = 0;
    return false;
}

CUnit* CPageSelect::PreviewMember()
{
    ReadControls();
    CUnitAlter* unit = Container();
    if (!unit)
        return nullptr;
    // The index may be out of range while it is being typed; the first member is then shown in its
    // place.
    CUnit* member = unit->MemberAt(m_nIndex);
    return member ? member : unit->MemberAt(0);
}

bool CPageSelect::OnApply()
{
    // The result is not needed: after a refusal the apply goes on with the index reset to 0.
    if (IsCreated())
        CheckIndex();
    if (CUnitAlter* unit = Container()) {
        unit->m_bAddLock = m_bAddLock;
        unit->m_nCurrent = m_nIndex;
        // The newly chosen member may cover another area, so the whole view is repainted.
        if (UnitView* view = CProperty::ViewOf(*this))
            view->InvalidateRect(kWholeView);
    }
    OnOK();
    SetModified(false);
    return true;
}

// ---- The sheets -----------------------------------------------------------------------

int CUnitAlterIf::ShowProperties(UnitView* view)
{
    // With a template type of 0 or more the base class goes first, and the container's own sheet
    // opens only if that does not return 1.
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    CPageIf page;
    page.FillFrom(*this);
    // The result of the run is dropped, since the page has already written its values in OnApply.
    RunContainerSheet(*this, view, platform::res::ResString(kSheetCaption), &page, ContainerPosition::Placard);
    return 1;
}

int CUnitAlterSwitch::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    CPageSelect page;
    // Must come before the sheet runs, because OnInitDialog builds its index list from the member
    // count taken here.
    page.FillFrom(*this);
    RunContainerSheet(*this, view, platform::res::ResString(kSheetCaption), &page, ContainerPosition::Placard);
    return 1;
}
