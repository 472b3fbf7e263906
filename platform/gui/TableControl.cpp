/*
 * Shows a grid of text cells through one QTableWidget, which holds the counts, texts and
 * alignments; TableControl adds the fixed counts and the row resize flag. Changes to the counts go
 * through StyleCells, which gives the cells their items, and the text and alignment calls then
 * work on those items. Changes made by code run under a QuietScope, so that cellChanged sends no
 * Change; TypeText goes without it, so that its change is announced like a user's edit.
 */
#include "platform/gui/TableControl.h"

#include <QHeaderView>
#include <QTableWidget>

namespace platform::gui {

namespace {

QTableWidget* Table(QWidget* w) { return static_cast<QTableWidget*>(w); }

QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

Qt::Alignment QtAlign(CellAlign a)
{
    switch (a) {
    case CellAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

TableControl::TableControl(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    auto* w = new QTableWidget(parent);
    // Fixed rows and columns are cells of the grid, not Qt's own headers.
    w->horizontalHeader()->hide();
    w->verticalHeader()->hide();
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt emits cellChanged for flags, background and alignment as well as for text, so without
    // m_quiet styling the grid would send Change.
    QObject::connect(w, &QTableWidget::cellChanged, w, [this] {
        if (!m_quiet)
            Send(Notify::Change);
    });
    Attach(w);
}

void TableControl::SetRowCount(int rows)
{
    QuietScope quiet(m_quiet);
    // New rows come without items, so StyleCells must follow; a negative count gives a grid
    // without rows.
    Table(Widget())->setRowCount(rows < 0 ? 0 : rows);
    StyleCells();
}

int TableControl::GetRowCount() const { return Table(Widget())->rowCount(); }

void TableControl::SetColumnCount(int columns)
{
    QuietScope quiet(m_quiet);
    Table(Widget())->setColumnCount(columns < 0 ? 0 : columns);
    StyleCells();
}

int TableControl::GetColumnCount() const { return Table(Widget())->columnCount(); }

void TableControl::SetFixedRowCount(int rows)
{
    m_fixedRows = rows < 0 ? 0 : rows;
    StyleCells();
}

void TableControl::SetFixedColumnCount(int columns)
{
    m_fixedColumns = columns < 0 ? 0 : columns;
    StyleCells();
}

// Every cell gets an item; fixed ones are neither editable nor selectable.
void TableControl::StyleCells()
{
    QuietScope quiet(m_quiet);
    QTableWidget* t = Table(Widget());
    const QBrush header = t->palette().button();
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) {
            QTableWidgetItem* item = t->item(r, c);
            // The text calls skip a cell without an item, so one is made here; an existing item
            // keeps its text and alignment.
            if (!item) {
                item = new QTableWidgetItem;
                t->setItem(r, c, item);
            }
            const bool fixed = IsFixed(r, c);
            item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            // An empty brush takes the header colour off a cell that is no longer fixed.
            item->setBackground(fixed ? header : QBrush());
        }
}

void TableControl::SetItemText(int row, int column, std::string_view utf8)
{
    QuietScope quiet(m_quiet);
    if (QTableWidgetItem* item = Table(Widget())->item(row, column))
        item->setText(Q(utf8));
}

std::string TableControl::GetItemText(int row, int column) const
{
    const QTableWidgetItem* item = Table(Widget())->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

void TableControl::SetItemAlign(int row, int column, CellAlign align)
{
    QuietScope quiet(m_quiet);
    if (QTableWidgetItem* item = Table(Widget())->item(row, column))
        item->setTextAlignment(QtAlign(align));
}

CellAlign TableControl::GetItemAlign(int row, int column) const
{
    const QTableWidgetItem* item = Table(Widget())->item(row, column);
    // Without an item, or with no alignment set, the value is 0 and reads as Left. Center is
    // stored as AlignHCenter with AlignVCenter, so only the horizontal bits are tested.
    const int a = item ? item->textAlignment() : 0;
    return (a & Qt::AlignRight) ? CellAlign::Right : (a & Qt::AlignHCenter) ? CellAlign::Center : CellAlign::Left;
}

void TableControl::AutoSizeColumns()
{
    Table(Widget())->resizeColumnsToContents();
}

int TableControl::GetColumnWidth(int column) const
{
    return Table(Widget())->columnWidth(column);
}

void TableControl::EnableRowResize(bool enable)
{
    m_rowResize = enable;
    Table(Widget())->verticalHeader()->setSectionResizeMode(enable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void TableControl::TypeText(int row, int column, std::string_view utf8)
{
    // A negative row or column counts as fixed, since -1 is below even a fixed count of 0, and so
    // is ignored here too.
    if (!IsEnabled() || IsFixed(row, column))
        return;
    QTableWidgetItem* item = Table(Widget())->item(row, column);
    if (!item)
        return;
    item->setText(Q(utf8)); // cellChanged sends Change
}

} // namespace platform::gui
