// The window position's and the XY trend's pages and their sheets.
#include "editor/parts/PageWnd.h"

#include <cstdint>
#include <memory>

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/PositionPage.h"
#include "editor/parts/UnitText.h"
#include "editor/parts/UnitWnd.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStringColor = 130; // "Color"

} // namespace

// ---- CPageWinpos ------------------------------------------------------------------------

CPageWinpos::CPageWinpos() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageWinpos::FillFrom(const CUnitWnd& unit)
{
    m_nTotalLength = unit.m_nTotalLength;
    m_nWindowWidth = unit.m_nWindowWidth;
    m_nDirection = unit.m_byDirection;
}

bool CPageWinpos::OnInitDialog()
{
    SetItemInt(kIdTotal, m_nTotalLength);
    SetItemInt(kIdWindow, m_nWindowWidth);
    SetRadioIndex(kIdHorizontal, m_nDirection);
    return true;
}

bool CPageWinpos::OnApply()
{
    if (!PropertyPage::OnApply())
        return false;
    if (IsCreated()) {
        m_nTotalLength = EditInt(*this, kIdTotal, m_nTotalLength);
        m_nWindowWidth = EditInt(*this, kIdWindow, m_nWindowWidth);
        m_nDirection = GetRadioIndex(kIdHorizontal);
    }
    if (auto* unit = dynamic_cast<CUnitWnd*>(CProperty::UnitOf(*this))) {
        unit->m_nTotalLength = m_nTotalLength;
        unit->m_nWindowWidth = m_nWindowWidth;
        unit->m_byDirection = static_cast<uint8_t>(m_nDirection);
    }
    return true;
}

// ---- CPageXYTrend ------------------------------------------------------------------------

CPageXYTrend::CPageXYTrend() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageXYTrend::FillFrom(const CUnitXYTrend& unit)
{
    m_nPattern = unit.m_nPattern;
}

bool CPageXYTrend::OnInitDialog()
{
    SetRadioIndex(kIdFold, m_nPattern);
    for (int id : {kIdFold, kIdDot})
        OnClick(id, [this] { SetModified(); });
    return true;
}

bool CPageXYTrend::OnApply()
{
    if (IsCreated())
        m_nPattern = GetRadioIndex(kIdFold);
    if (auto* unit = dynamic_cast<CUnitXYTrend*>(CProperty::UnitOf(*this)))
        unit->m_nPattern = m_nPattern;
    return PropertyPage::OnApply();
}

// ---- The sheets ----------------------------------------------------------------------------

int CUnitWnd::ShowProperties(UnitView* view)
{
    UnitSheetHost host(Project().panelPath);
    CProperty sheet(GetName(), host);
    sheet.m_pUnit = this;
    sheet.m_pView = view;
    CPageWinpos window;
    window.FillFrom(*this);
    sheet.AddPage(window);
    const std::unique_ptr<CPlacardCommon> position = MakePositionPage(*this);
    sheet.AddPage(*position);
    sheet.DoModal();
    return 1;
}

int CUnitXYTrend::ShowProperties(UnitView* view)
{
    UnitSheetHost host(Project().panelPath);
    CProperty sheet(GetName(), host);
    sheet.m_pUnit = this;
    sheet.m_pView = view;
    CPageXYTrend pattern;
    pattern.FillFrom(*this);
    sheet.AddPage(pattern);
    CHuetabCommon colors;
    sheet.AddPage(colors); // on its sheet first: the host names the panel folder
    colors.AddItem(platform::res::ResString(kStringColor), &m_crColor, 1);
    colors.SetColorTable(GetAppFilePath("\\hmi.ini"));
    colors.m_pView = view;
    const std::unique_ptr<CPlacardCommon> position = MakePositionPage(*this);
    sheet.AddPage(*position);
    sheet.DoModal();
    return 1;
}
