#include "editor/parts/PageTable.h"

#include <climits>

#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitTable.h"
#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageFields.h"

CPageTable::CPageTable() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageTable::FillFrom(const CUnitTable& unit)
{
    m_nAllRecords = unit.m_nAllRecords;
    m_nAllFields = unit.m_nAllFields;
    m_nPageRecords = unit.m_nPageRecords;
    m_bStaticField = unit.m_bStaticField;
    m_bAutoAddField = unit.m_bAutoAddField;
    m_nStaticFieldCount = unit.m_nStaticFieldCount;
    m_nAutoAddFieldCount = unit.m_nAutoAddFieldCount;
    m_nTitleHeight = unit.m_nTitleHeight;
    m_nCellHeight = unit.m_nCellHeight;
    m_bAlternateXY = unit.m_bAlternateXY;
}

void CPageTable::EnableCounts()
{
    EnableItem(kIdStaticFieldCount, IsButtonChecked(kIdStaticField) != 0);
    EnableItem(kIdAutoAddFieldCount, IsButtonChecked(kIdAutoAddField) != 0);
}

bool CPageTable::OnInitDialog()
{
    SetItemInt(kIdAllRecords, m_nAllRecords);
    SetItemInt(kIdAllFields, m_nAllFields);
    SetItemInt(kIdPageRecords, m_nPageRecords);
    SetItemInt(kIdStaticFieldCount, m_nStaticFieldCount);
    SetItemInt(kIdAutoAddFieldCount, m_nAutoAddFieldCount);
    SetItemInt(kIdTitleHeight, m_nTitleHeight);
    SetItemInt(kIdCellHeight, m_nCellHeight);
    CheckButton(kIdStaticField, m_bStaticField != 0 ? 1 : 0);
    CheckButton(kIdAutoAddField, m_bAutoAddField != 0 ? 1 : 0);
    CheckButton(kIdAlternateXY, m_bAlternateXY != 0 ? 1 : 0);
    EnableCounts();
    for (int id : {kIdStaticField, kIdAutoAddField, kIdAlternateXY})
        OnClick(id, [this] {
            EnableCounts();
            SetModified();
        });
    for (int id : {kIdAllRecords, kIdAllFields, kIdPageRecords, kIdStaticFieldCount, kIdAutoAddFieldCount,
                   kIdTitleHeight, kIdCellHeight})
        OnChange(id, [this] { SetModified(); });
    return true;
}

bool CPageTable::OnApply()
{
    struct Field {
        int id;
        int low, high;
        int* value;
    } fields[] = {
        {kIdAllRecords, 0, kMaxCount, &m_nAllRecords},
        {kIdAllFields, 0, kMaxCount, &m_nAllFields},
        {kIdPageRecords, 0, kMaxCount, &m_nPageRecords},
        {kIdStaticFieldCount, INT_MIN, INT_MAX, &m_nStaticFieldCount},
        {kIdAutoAddFieldCount, INT_MIN, INT_MAX, &m_nAutoAddFieldCount},
        {kIdTitleHeight, INT_MIN, INT_MAX, &m_nTitleHeight},
        {kIdCellHeight, INT_MIN, INT_MAX, &m_nCellHeight},
    };
    for (const Field& f : fields)
        if (!propsy::ReadIntField(*this, f.id, f.low, f.high, *f.value))
            return false;
    m_bStaticField = IsButtonChecked(kIdStaticField) != 0 ? 1 : 0;
    m_bAutoAddField = IsButtonChecked(kIdAutoAddField) != 0 ? 1 : 0;
    m_bAlternateXY = IsButtonChecked(kIdAlternateXY) != 0 ? 1 : 0;
    if (auto* unit = dynamic_cast<CUnitTable*>(CProperty::UnitOf(*this))) {
        unit->m_nAllRecords = m_nAllRecords;
        unit->m_nAllFields = m_nAllFields;
        unit->m_nPageRecords = m_nPageRecords;
        unit->m_bStaticField = m_bStaticField;
        unit->m_bAutoAddField = m_bAutoAddField;
        unit->m_nStaticFieldCount = m_nStaticFieldCount;
        unit->m_nAutoAddFieldCount = m_nAutoAddFieldCount;
        unit->m_nTitleHeight = m_nTitleHeight;
        unit->m_nCellHeight = m_nCellHeight;
        unit->m_bAlternateXY = m_bAlternateXY;
        unit->m_widths.resize(static_cast<size_t>(m_nAllFields), 0); // the remaining columns keep their widths
    }
    SetModified(false);
    return true;
}
