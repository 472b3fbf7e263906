#include "editor/statements/StatementSheet.h"

#include <cfloat>
#include <charconv>

#include "common/ValueText.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/shapes/ShapePages.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageFields.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStringInvalidValue = 57689; // "Invalid Value"

std::string GeneralText(double v)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 7);
    return std::string(buffer, end);
}

} // namespace

platform::res::DialogTemplate StatementPageTemplate(int dialogId)
{
    return platform::res::DialogOrEmpty(dialogId);
}

void FillInitialList(platform::gui::PropertyPage& page, int controlId)
{
    auto* list = page.GetCombo(controlId);
    auto module = platform::res::GetResourceModule();
    if (!list || !module)
        return;
    if (const platform::res::ComboList* items = module->FindComboList(page.Template().id, controlId))
        for (const std::string& item : items->items)
            list->AddString(item);
}

void MarkModifiedOn(platform::gui::PropertyPage& page, std::initializer_list<int> clicked,
                    std::initializer_list<int> changed, std::initializer_list<int> selected)
{
    for (int id : clicked)
        page.OnClick(id, [&page] { page.SetModified(true); });
    for (int id : changed)
        page.OnChange(id, [&page] { page.SetModified(true); });
    for (int id : selected)
        page.OnSelChange(id, [&page] { page.SetModified(true); });
}

CUnit* SheetUnitOf(const platform::gui::PropertyPage& page)
{
    return CProperty::UnitOf(page);
}

UnitView* SheetViewOf(const platform::gui::PropertyPage& page)
{
    return CProperty::ViewOf(page);
}

void InvalidateSheetUnit(const platform::gui::PropertyPage& page)
{
    CUnit* unit = SheetUnitOf(page);
    UnitView* view = SheetViewOf(page);
    if (unit && view)
        view->InvalidateRect(unit->GetShowRect());
}

std::string SheetCaption::Text() const
{
    return stringId != 0 ? platform::res::ResString(stringId) : text;
}

void RunStatementSheet(CUnit& unit, UnitView* view, const SheetCaption& caption,
                       std::initializer_list<platform::gui::PropertyPage*> pages, SheetParent parent,
                       SheetPosition positionPage)
{
    UnitSheetHost host(unit.Project().panelPath);
    auto* window = parent == SheetParent::View
                       ? static_cast<platform::gui::Window*>(unit.Project().plugins.parentWindow)
                       : nullptr;
    CProperty sheet(caption.Text(), host, window, 0);
    sheet.m_pUnit = &unit;
    sheet.m_pView = view;
    CPlacmoveCommon position;
    position.m_bLocked = unit.m_bLocked ? 1 : 0;
    position.m_nX = unit.m_rect.x;
    position.m_nY = unit.m_rect.y;
    position.m_bShow = unit.m_bShow ? 1 : 0;
    for (platform::gui::PropertyPage* page : pages)
        sheet.AddPage(*page);
    const std::unique_ptr<CPlacardCommon> placard =
        positionPage == SheetPosition::Placard ? MakeShapePositionPage(unit) : nullptr;
    if (placard)
        sheet.AddPage(*placard);
    else
        sheet.AddPage(position);
    sheet.DoModal();
}

bool RefuseStatementValue(platform::gui::PropertyPage& page, int editId, const std::string& range)
{
    platform::gui::MessageBox(platform::res::ResString(kStringInvalidValue) + "\n" + range, {},
                              platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
    if (auto* edit = page.GetEdit(editId))
        edit->SetFocus();
    return false;
}

bool ReadStatementUnsigned(platform::gui::PropertyPage& page, int editId, int64_t max, int& value)
{
    uint32_t number = 0;
    if (!propsy::ReadUnsignedField(page, editId, number))
        return false;
    if (number > max)
        return RefuseStatementValue(page, editId, StatementRangeText(0, max));
    value = static_cast<int>(number);
    return true;
}

std::string StatementRangeText(int64_t min, int64_t max, bool hex)
{
    if (!hex)
        return std::to_string(min) + "~" + std::to_string(max);
    return FormatValueText(static_cast<int32_t>(min), OperandFormat::Hex) + "~"
           + FormatValueText(static_cast<int32_t>(max), OperandFormat::Hex);
}

std::string StatementRangeText(int format)
{
    switch (format) {
    case 1: return StatementRangeText(0, UINT32_MAX, true);
    case 2: return GeneralText(-FLT_MAX) + "~" + GeneralText(FLT_MAX);
    case 3: return StatementRangeText(0, UINT32_MAX);
    default: return StatementRangeText(INT32_MIN, INT32_MAX);
    }
}

bool ScanOperandText(const std::string& text, int format, int& value)
{
    if (format < 0 || format > 3)
        return true;
    const ValueTextResult r = ParseValueText(text, OperandFormatOf(format));
    if (r.status == ValueTextResult::OutOfRange)
        return false;
    if (r.ok())
        value = r.Bits();
    return true;
}

std::string TypedOperandText(int value, int format)
{
    switch (format) {
    case 0:
    case 3: return FormatValueText(value, ValueConversion::Dec);
    case 1: return FormatValueText(value, ValueConversion::Hex);
    case 2: return FormatValueText(value, ValueConversion::Float);
    default: return std::string();
    }
}

bool ScanTypedOperandText(const std::string& text, int format, int& value)
{
    ValueTextResult r;
    switch (format) {
    case 0:
    case 3: r = ParseValueText(text, ValueConversion::Integer); break;
    case 1: r = ParseValueText("0x" + text, ValueConversion::Hex); break;
    case 2: r = ParseValueText(text, ValueConversion::Float); break;
    default: return true;
    }
    if (r.status == ValueTextResult::OutOfRange)
        return false;
    if (r.ok())
        value = r.Bits();
    return true;
}

std::string TypedOperandRangeText(int format)
{
    return format == 0 || format == 3 ? StatementRangeText(INT32_MIN, UINT32_MAX) : StatementRangeText(format);
}

bool ScanTypedOperands(platform::gui::PropertyPage& page, std::initializer_list<TypedOperandScan> scans)
{
    for (const TypedOperandScan& s : scans)
        if (!ScanTypedOperandText(s.text, s.format, s.value))
            return RefuseStatementValue(page, s.editId, TypedOperandRangeText(s.format));
    return true;
}
