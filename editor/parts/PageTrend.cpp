// The trend map's pages and its sheet.
#include "editor/parts/PageTrend.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/PositionPage.h"
#include "editor/parts/UnitText.h"
#include "editor/parts/UnitTrend.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr UnitRect kWholeView{0, 0, 0x7FFFFFFF, 0x7FFFFFFF};
constexpr int kStringColor = 130; // "Color"

CUnitTrend* TrendOf(const platform::gui::PropertyPage& page)
{
    return dynamic_cast<CUnitTrend*>(CProperty::UnitOf(page));
}

void MarkModifiedOnClick(platform::gui::PropertyPage& page, std::initializer_list<int> ids)
{
    for (int id : ids)
        page.OnClick(id, [&page] { page.SetModified(); });
}

} // namespace

// ---- CPageTrendView ------------------------------------------------------------------

CPageTrendView::CPageTrendView() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageTrendView::FillFrom(const CUnitTrend& unit)
{
    m_nPattern = unit.m_byPattern;
    m_nAlign = unit.m_byAlign;
    m_nDirection = unit.m_byDirection;
}

bool CPageTrendView::OnInitDialog()
{
    SetRadioIndex(kIdFold, m_nPattern);
    SetRadioIndex(kIdHead, m_nAlign);
    SetRadioIndex(kIdHorizon, m_nDirection);
    MarkModifiedOnClick(*this, {kIdHorizon, kIdVertical, kIdFold, kIdDot, kIdColumn, kIdHead, kIdMiddle, kIdTail});
    return true;
}

bool CPageTrendView::OnApply()
{
    if (IsCreated()) {
        m_nPattern = GetRadioIndex(kIdFold);
        m_nAlign = GetRadioIndex(kIdHead);
        m_nDirection = GetRadioIndex(kIdHorizon);
    }
    if (CUnitTrend* trend = TrendOf(*this)) {
        trend->m_byPattern = static_cast<uint8_t>(m_nPattern);
        trend->m_byAlign = static_cast<uint8_t>(m_nAlign);
        trend->m_byDirection = static_cast<uint8_t>(m_nDirection);
    }
    if (UnitView* view = CProperty::ViewOf(*this))
        view->InvalidateRect(kWholeView);
    return PropertyPage::OnApply();
}

// ---- CPageTrendData ------------------------------------------------------------------

CPageTrendData::CPageTrendData() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageTrendData::FillFrom(const CUnitTrend& unit)
{
    m_nDataType = unit.m_byDataType;
    m_nOrder = unit.m_byOrder;
    m_nTotalCount = unit.m_nTotalCount;
    m_nRefPoint = unit.m_byRefPoint;
}

bool CPageTrendData::OnInitDialog()
{
    SetItemInt(kIdCount, m_nTotalCount);
    SetRadioIndex(kIdByte, m_nDataType);
    SetRadioIndex(kIdLeftRight, m_nOrder);
    SetRadioIndex(kIdBottomRight, m_nRefPoint);
    MarkModifiedOnClick(*this, {kIdByte, kIdWord, kIdDWord, kIdLeftRight, kIdRightLeft, kIdBottomRight, kIdBottomLeft});
    OnChange(kIdCount, [this] { SetModified(); });
    return true;
}

bool CPageTrendData::Exchange()
{
    if (!IsCreated())
        return true;
    const std::string text = GetItemText(kIdCount);
    char* end = nullptr;
    const long long count = std::strtoll(text.c_str(), &end, 10);
    const bool whole = end != text.c_str() && *end == '\0';
    if (!whole || count < 0 || count > kMaxCount) {
        platform::gui::MessageBox("Please enter an integer between 0 and " + std::to_string(kMaxCount) + ".", {},
                                  platform::gui::prompt_style::IconWarning);
        if (platform::gui::Control* c = GetControl(kIdCount))
            c->SetFocus();
        return false;
    }
    m_nTotalCount = static_cast<int>(count);
    m_nDataType = GetRadioIndex(kIdByte);
    m_nOrder = GetRadioIndex(kIdLeftRight);
    m_nRefPoint = GetRadioIndex(kIdBottomRight);
    return true;
}

bool CPageTrendData::OnKillActive()
{
    return Exchange();
}

bool CPageTrendData::OnApply()
{
    if (!Exchange())
        return false;
    if (CUnitTrend* trend = TrendOf(*this)) {
        trend->m_nTotalCount = m_nTotalCount;
        trend->m_byDataType = static_cast<uint8_t>(m_nDataType);
        trend->m_byOrder = static_cast<uint8_t>(m_nOrder);
        trend->m_byRefPoint = static_cast<uint8_t>(m_nRefPoint);
    }
    return PropertyPage::OnApply();
}

// ---- The sheet -------------------------------------------------------------------------

int RunTrendSheet(CUnitTrend& unit, UnitView* view)
{
    UnitSheetHost host(unit.Project().panelPath);
    CProperty sheet(unit.GetName(), host, nullptr, 0); // no parent window
    sheet.m_pUnit = &unit;
    sheet.m_pView = view;

    CPageTrendView aspect;
    aspect.FillFrom(unit);
    sheet.AddPage(aspect);

    CPageTrendData data;
    data.FillFrom(unit);
    sheet.AddPage(data);

    CHuetabCommon colors;
    sheet.AddPage(colors); // on its sheet first: the host names the panel folder
    colors.AddItem(platform::res::ResString(kStringColor), &unit.m_crColor, 1);
    colors.SetColorTable(GetAppFilePath("\\hmi.ini"));
    colors.m_pView = view;

    const std::unique_ptr<CPlacardCommon> position = MakePositionPage(unit);
    sheet.AddPage(*position);

    return sheet.DoModal();
}

int CUnitTrend::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunTrendSheet(*this, view);
    return 1;
}
