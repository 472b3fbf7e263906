/*
 * Edits a block part's alignments and size and runs the three-page sheet around them. Values go
 * from the part through FillFrom into the members, from there into the controls, and back by
 * ReadControls and OnApply. OnApply finds its part through the sheet, so RunBlockSheet has to set
 * the sheet's part and view before the modal run.
 */
#include "editor/parts/PageBlock.h"


#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/PositionPage.h"
#include "editor/parts/UnitBlock.h"
#include "editor/parts/UnitText.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStringColor = 130; // "Color"

} // namespace

CPageBlock::CPageBlock() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageBlock::FillFrom(const CUnitBlock& unit)
{
    m_nHAlign = unit.m_nHAlign;
    m_nVAlign = unit.m_nVAlign;
    m_nBlockHeight = unit.m_nBlockHeight;
    m_nBlockWidth = unit.m_nBlockWidth;
}

bool CPageBlock::OnInitDialog()
{
    // Each radio group is addressed by its first button, and the stored alignment is the position
    // within that group.
    SetRadioIndex(kIdLeft, m_nHAlign);
    SetRadioIndex(kIdTop, m_nVAlign);
    SetItemInt(kIdWidth, m_nBlockWidth);
    SetItemInt(kIdHeight, m_nBlockHeight);
    for (int id : {kIdLeft, kIdCenter, kIdRight, kIdTop, kIdMiddle, kIdBottom})
        OnClick(id, [this] { SetModified(); });
    // The handlers come after the fields are filled, so the initial values do not go through them.
    for (int id : {kIdWidth, kIdHeight})
        OnChange(id, [this] { SetModified(); });
    return true;
}

void CPageBlock::ReadControls()
{
    // A negative index means no button of the group is checked; the member then keeps its value.
    if (const int h = GetRadioIndex(kIdLeft); h >= 0)
        m_nHAlign = h;
    if (const int v = GetRadioIndex(kIdTop); v >= 0)
        m_nVAlign = v;
    m_nBlockWidth = EditInt(*this, kIdWidth, m_nBlockWidth);
    m_nBlockHeight = EditInt(*this, kIdHeight, m_nBlockHeight);
}

bool CPageBlock::OnApply()
{
    ReadControls();
    if (auto* unit = dynamic_cast<CUnitBlock*>(CProperty::UnitOf(*this))) {
        // Only the low byte is stored: 2 stays 2, while an alignment still at -1 becomes 255.
        unit->m_nHAlign = m_nHAlign & 0xFF;
        unit->m_nVAlign = m_nVAlign & 0xFF;
        unit->m_nBlockHeight = m_nBlockHeight;
        unit->m_nBlockWidth = m_nBlockWidth;
        // The rectangle reaches to the largest int on both sides, so the repaint does not depend
        // on where the block lies or how its size changed.
        if (UnitView* view = CProperty::ViewOf(*this))
            view->InvalidateRect(UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF});
    }
    SetModified(false);
    return true;
}

int RunBlockSheet(CUnitBlock& unit, UnitView* view)
{
    UnitSheetHost host(unit.Project().panelPath);
    CProperty sheet(platform::res::ResString(CUnitBlock::kSheetCaption), host);
    sheet.m_pUnit = &unit;
    sheet.m_pView = view;

    CPageBlock block;
    block.FillFrom(unit);
    sheet.AddPage(block);

    CHuetabCommon colors;
    sheet.AddPage(colors); // on its sheet first: the host names the panel folder
    colors.m_pView = view;
    // The page gets the address of the part's own colour, not a copy, so the part must outlive the
    // modal run.
    colors.AddItem(platform::res::ResString(kStringColor), &unit.m_crColor, 1);
    colors.SetColorTable(GetAppFilePath("\\hmi.ini"));

    std::unique_ptr<CPlacardCommon> position = MakePositionPage(unit);
    sheet.AddPage(*position);

    return sheet.DoModal();
}
