/*
 * Edits two axes and three integers of a benchmark statement, with both axes served by the same
 * ShowAxis and ReadAxis through their sets of control ids. Values are held as 32-bit patterns, and
 * the axis type decides how a pattern is shown and read. OnApply reads everything into locals,
 * commits them to the members, derives the segment values and finally copies the members to the
 * statement, so a refused field changes neither members nor statement.
 */
#include "editor/statements/PageBenchmark.h"

#include <string>

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActBenchmark.h"

namespace {

using platform::gui::PropertyPage;

// How an axis's values are shown and read: "%d", "%X", "%f", "%u".
ValueConversion AxisConversion(int type)
{
    switch (OperandFormatOf(type)) {
    case OperandFormat::Hex: return ValueConversion::HexUpper;
    case OperandFormat::Float: return ValueConversion::Float;
    case OperandFormat::Unsigned: return ValueConversion::Unsigned;
    case OperandFormat::Dec:
    default: return ValueConversion::Dec;
    }
}

// An axis value of edit `id` read in its type; refused (false) for a text
// that is no number of the type.
bool ReadTyped(PropertyPage& page, int id, int type, int& value)
{
    const ValueTextResult r = ParseValueText(page.GetItemText(id), AxisConversion(type));
    if (!r.ok())
        return RefuseStatementValue(page, id, StatementRangeText(static_cast<int>(OperandFormatOf(type))));
    // Unsigned and hexadecimal values share the signed field by bit pattern: 4294967295 is stored
    // as -1 and shown again through the axis's conversion.
    value = r.Bits();
    return true;
}

// The integer of edit `id` in [low, high]; refused (false) otherwise.
bool ReadRange(PropertyPage& page, int id, int64_t low, int64_t high, int& value)
{
    const ValueTextResult r = ParseValueText(page.GetItemText(id), OperandFormat::Dec);
    if (!r.ok() || r.value < low || r.value > high)
        return RefuseStatementValue(page, id, StatementRangeText(low, high));
    value = static_cast<int>(r.value);
    return true;
}

} // namespace

CPageBenchmark::CPageBenchmark() : PropertyPage(StatementPageTemplate(kDialogId)) {}

void CPageBenchmark::ShowAxis(const AxisIds& ids, const Axis& axis)
{
    if (auto* list = GetCombo(ids.type)) {
        // The list is filled only while empty, so showing the axis again does not add its entries
        // twice. Filling must come before the selection, which is an index into those entries.
        if (list->GetCount() == 0)
            FillInitialList(*this, ids.type);
        list->SetCurSel(axis.type);
    }
    const ValueConversion conversion = AxisConversion(axis.type);
    SetItemText(ids.max, FormatValueText(axis.max, conversion));
    SetItemText(ids.min, FormatValueText(axis.min, conversion));
    SetItemText(ids.segments, std::to_string(axis.segments));
    SetItemText(ids.segValue, FormatValueText(axis.segValue, conversion));
    // The segment value is derived in OnApply and never read back from the edit, so typing into it
    // would have no effect.
    if (auto* edit = GetEdit(ids.segValue))
        edit->SetReadOnly(true);
}

bool CPageBenchmark::OnInitDialog()
{
    ShowAxis(kHor, m_hor);
    ShowAxis(kVer, m_ver);
    SetItemText(kIdControl, std::to_string(m_nControl));
    SetItemText(kIdRatio, std::to_string(m_nRatio));
    SetItemText(kIdRatioInterval, std::to_string(m_nRatioInterval));
    for (const AxisIds& ids : {kHor, kVer}) {
        OnSelChange(ids.type, [this] { SetModified(true); });
        for (int id : {ids.max, ids.min, ids.segments})
            OnChange(id, [this] { SetModified(true); });
    }
    for (int id : {kIdControl, kIdRatio, kIdRatioInterval})
        OnChange(id, [this] { SetModified(true); });
    return true;
}

bool CPageBenchmark::ReadAxis(const AxisIds& ids, Axis& axis)
{
    // Works on a copy, so a refusal halfway leaves the caller's axis untouched.
    Axis read = axis;
    if (auto* list = GetCombo(ids.type))
        if (list->GetCurSel() >= 0)
            read.type = list->GetCurSel();
    if (!ReadTyped(*this, ids.max, read.type, read.max) || !ReadTyped(*this, ids.min, read.type, read.min)
        || !ReadRange(*this, ids.segments, 1, kMaxSegments, read.segments))
        return false;
    axis = read;
    return true;
}

bool CPageBenchmark::OnApply()
{
    auto* unit = dynamic_cast<CUnitActBenchmark*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdControl)) {
        Axis hor = m_hor, ver = m_ver;
        int control = 0, ratio = 0, interval = 0;
        // The chain stops at the first refusal, so the user gets one message at a time and the
        // later fields are not read.
        if (!ReadAxis(kHor, hor) || !ReadAxis(kVer, ver)
            || !ReadRange(*this, kIdControl, 0, kMaxControl, control)
            || !ReadRange(*this, kIdRatio, INT32_MIN, INT32_MAX, ratio)
            || !ReadRange(*this, kIdRatioInterval, INT32_MIN, INT32_MAX, interval))
            return false;
        m_hor = hor;
        m_ver = ver;
        m_nControl = control;
        m_nRatio = ratio;
        m_nRatioInterval = interval;
    }
    for (Axis* axis : {&m_hor, &m_ver})
        if (const std::optional<int> seg = BenchmarkSegmentValue(axis->type, axis->max, axis->min, axis->segments))
            axis->segValue = *seg;
    // The new results are shown in the type just applied, which may differ from the one the edits
    // were filled with.
    SetItemText(kHor.segValue, FormatValueText(m_hor.segValue, AxisConversion(m_hor.type)));
    SetItemText(kVer.segValue, FormatValueText(m_ver.segValue, AxisConversion(m_ver.type)));
    for (auto [from, to] : {std::pair{&m_hor, &unit->m_hor}, std::pair{&m_ver, &unit->m_ver}}) {
        // The type travels with the values, since the stored bits have no meaning without it.
        to->type = from->type;
        to->max = from->max;
        to->min = from->min;
        to->segments = from->segments;
        to->segValue = from->segValue;
    }
    unit->m_nControl = m_nControl;
    unit->m_nRatio = m_nRatio;
    unit->m_nRatioInterval = m_nRatioInterval;
    return PropertyPage::OnApply();
}
