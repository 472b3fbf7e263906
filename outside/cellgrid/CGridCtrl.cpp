#include "outside/cellgrid/CGridCtrl.h"

#include <QWidget>

#include "platform/gui/Dialog.h"
#include "platform/gui/TableControl.h"

using platform::gui::CellAlign;
using platform::gui::TableControl;

bool CGridCtrl::SubclassDlgItem(int id, platform::gui::Dialog& parent)
{
    auto* table = parent.Get<TableControl>(id);
    if (!table || !table->Widget())
        return false;
    m_table = table;
    m_widget = table->Widget();
    return true;
}

TableControl* CGridCtrl::Table() const
{
    return m_widget.isNull() ? nullptr : m_table;
}

bool CGridCtrl::SetRowCount(int rows)
{
    if (TableControl* t = Table(); t && rows >= 0) {
        t->SetRowCount(rows);
        return true;
    }
    return false;
}

int CGridCtrl::GetRowCount() const
{
    return Table() ? Table()->GetRowCount() : 0;
}

bool CGridCtrl::SetColumnCount(int columns)
{
    if (TableControl* t = Table(); t && columns >= 0) {
        t->SetColumnCount(columns);
        return true;
    }
    return false;
}

int CGridCtrl::GetColumnCount() const
{
    return Table() ? Table()->GetColumnCount() : 0;
}

bool CGridCtrl::SetFixedRowCount(int rows)
{
    if (TableControl* t = Table(); t && rows >= 0) {
        t->SetFixedRowCount(rows);
        return true;
    }
    return false;
}

int CGridCtrl::GetFixedRowCount() const
{
    return Table() ? Table()->GetFixedRowCount() : 0;
}

bool CGridCtrl::SetFixedColumnCount(int columns)
{
    if (TableControl* t = Table(); t && columns >= 0) {
        t->SetFixedColumnCount(columns);
        return true;
    }
    return false;
}

int CGridCtrl::GetFixedColumnCount() const
{
    return Table() ? Table()->GetFixedColumnCount() : 0;
}

bool CGridCtrl::SetItemText(int row, int column, const std::string& utf8)
{
    TableControl* t = Table();
    if (!t || row < 0 || column < 0 || row >= t->GetRowCount() || column >= t->GetColumnCount())
        return false;
    t->SetItemText(row, column, utf8);
    return true;
}

std::string CGridCtrl::GetItemText(int row, int column) const
{
    return Table() ? Table()->GetItemText(row, column) : std::string();
}

bool CGridCtrl::SetItemFormat(int row, int column, unsigned format)
{
    TableControl* t = Table();
    if (!t || row < 0 || column < 0 || row >= t->GetRowCount() || column >= t->GetColumnCount())
        return false;
    const unsigned h = format & grid_format::HorizontalMask;
    t->SetItemAlign(row, column, h == grid_format::Right    ? CellAlign::Right
                                 : h == grid_format::Center ? CellAlign::Center
                                                            : CellAlign::Left);
    return true;
}

unsigned CGridCtrl::GetItemFormat(int row, int column) const
{
    if (!Table())
        return grid_format::Left;
    switch (Table()->GetItemAlign(row, column)) {
    case CellAlign::Right: return grid_format::Right;
    case CellAlign::Center: return grid_format::Center;
    default: return grid_format::Left;
    }
}

void CGridCtrl::AutoSizeColumns()
{
    if (TableControl* t = Table())
        t->AutoSizeColumns();
}

void CGridCtrl::SetRowResize(bool allow)
{
    if (TableControl* t = Table())
        t->EnableRowResize(allow);
}

bool CGridCtrl::GetRowResize() const
{
    return Table() ? Table()->IsRowResizeEnabled() : true;
}
