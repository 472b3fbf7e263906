/*
 * Loads a touch table, draws its cells by running its children in record order, and turns touches
 * into a selected cell. Load checks a non-empty child list against the counts and flags, because
 * Execute walks that list by index with no bounds check. While drawing, Execute stores each cell's
 * row and column before running it, so the child can ask for them through GetProperty. HitTest's
 * cell goes to OnPress, which stores the selection and then hands the first child to a worker.
 */
#include "runtime/RunTable.h"

#include <algorithm>
#include <string>

#include "common/RunValue.h"
#include "common/records/RecordError.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"
#include "runtime/RunMainWnd.h"

namespace gui = platform::gui;

// Answers the stored fields: 0 and 1 give the loaded x and y, not the position GetPos works out.
// Unknown attributes fail here without asking the base class.
bool CRunTable::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    int value = 0;
    switch (attribute) {
    case 0: value = m_nX; break;
    case 1: value = m_nY; break;
    case 2: value = m_nHeight; break;
    case 3: value = m_nWidth; break;
    case 4: value = m_nFirstRow; break;
    case 5: value = m_nDrawRow; break;
    case 6: value = m_nDrawColumn; break;
    case 7: value = m_nHeaderHeight; break;
    case 8: value = m_nRowHeight; break;
    case 9: value = m_nSelRow; break;
    case 10: value = m_nSelColumn; break;
    case 11: case 12: case 13: case 14: value = m_selCell[static_cast<size_t>(attribute - 11)]; break;
    default: return false;
    }
    out->SetLong(value);
    return true;
}

void CRunTable::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    LoadCoord(load, m_nX, m_opX);                                  // x
    LoadCoord(load, m_nY, m_opY);                                  // y
    m_nHeight = load.ReadCoord();                                  // height
    m_nWidth = load.ReadCoord();                                   // width
    m_nRows = load.in.u16();                                       // total rows
    m_nVisibleRows = load.in.u16();                                // visible rows
    m_byHeader = load.in.u8();                                     // header flag
    m_nHeaderHeight = load.ReadCoord();                            // header height
    m_byNumberColumn = load.in.u8();                               // number-column flag
    m_nNumberWidth = load.ReadCoord();                             // its width
    m_byFixedColumn = load.in.u8();                                // fixed-column flag
    m_nFixedWidth = load.ReadCoord();                              // its width
    m_byUnused = load.in.u8();                                     // not used
    m_nRowHeight = load.ReadCoord();                               // row height
    const uint16_t columns = load.in.u16();                        // column count
    m_columnWidths.resize(columns);
    for (int& width : m_columnWidths)
        width = load.in.u16();                                     // column width
    // Must follow the column widths, since their number enters the expected count. An empty child
    // list passes, and Execute then draws no cells.
    if (!m_children.empty() && m_children.size() != ExpectedChildren())
        throw records::RecordFormatError("a touch table holds " + std::to_string(m_children.size())
                                         + " members where its rows and columns call for "
                                         + std::to_string(ExpectedChildren()));
}

// Must match the order and steps of Execute. With a header, 4 visible rows, 10 rows, both side
// columns and 3 columns: 1 + 5 + 11 + 3 * 5 = 32.
size_t CRunTable::ExpectedChildren() const
{
    const size_t header = m_byHeader ? 1 : 0;
    const size_t visible = static_cast<size_t>(m_nVisibleRows);
    size_t count = 1;                                              // the selection action
    if (m_byNumberColumn)
        count += header + visible;
    if (m_byFixedColumn)
        count += header + static_cast<size_t>(m_nRows);
    return count + m_columnWidths.size() * (header + visible);
}

int CRunTable::RowTop(RunContext* ctx) const
{
    return GetPos(ctx).y + (m_byHeader ? m_nHeaderHeight : 0);
}

int CRunTable::ColumnLeft(RunContext* ctx) const
{
    return GetPos(ctx).x + (m_byNumberColumn ? m_nNumberWidth : 0) + (m_byFixedColumn ? m_nFixedWidth : 0);
}

gui::Point CRunTable::HitTest(RunContext* ctx, int x, int y)
{
    if (ctx && ctx->keypadInput.load())
        return {-1, -1};
    gui::Point cell{-1, -1};
    // Starts right of the number and fixed columns, so a touch on those leaves the column at -1. A
    // shared edge belongs to the left column: from 100 with widths 50 and 60, x 150 is column 0
    // and 151 column 1.
    int right = ColumnLeft(ctx);
    if (x >= right)
        for (size_t i = 0; i < m_columnWidths.size(); ++i) {
            right += m_columnWidths[i];
            if (right >= x) {
                cell.x = static_cast<int>(i);
                break;
            }
        }
    const int top = RowTop(ctx);
    // The height test also keeps the division from a zero divisor. The row counts from the top
    // visible row; m_nFirstRow is not added.
    if (y >= top && m_nRowHeight > 0) {
        const int row = (y - top) / m_nRowHeight;
        if (row < m_nVisibleRows)
            cell.y = row;
    }
    return cell;
}

void CRunTable::OnPress(RunContext* ctx, const gui::Point* hit)
{
    if (!hit || hit->x < 0 || static_cast<size_t>(hit->x) >= m_columnWidths.size() || hit->y < 0)
        return;
    const size_t column = static_cast<size_t>(hit->x);
    int left = ColumnLeft(ctx);
    for (size_t i = 0; i < column; ++i)
        left += m_columnWidths[i];
    m_selCell[0] = left;
    m_selCell[1] = RowTop(ctx) + m_nRowHeight * hit->y;
    m_selCell[2] = m_columnWidths[column];
    m_selCell[3] = m_nRowHeight;
    m_nSelRow = hit->y;
    m_nSelColumn = hit->x;
    // The selection is stored before this and before the dispatch, so the action on the worker
    // finds the new cell.
    CRunTouchUnit::OnPress(ctx, hit);
    if (!m_children.empty())
        DispatchToWorker(m_children.front().get(), ctx, 0);
}

// Releasing leaves the selection as it is and skips the base class's handling.
void CRunTable::OnRelease(RunContext*) {}

void CRunTable::ReleaseNow(RunContext*) {}

void CRunTable::TakeScroll(RunContext* ctx)
{
    // Taking and clearing in one atomic step means a request set meanwhile is not lost and none is
    // applied twice.
    const int request = ctx->scrollRequest.exchange(kScrollNone);
    // With 10 rows and 4 visible the last first row is 6, so a page down from 3 stops at 6, not 7.
    // A table with fewer rows than it shows stays at 0.
    const int last = std::max(0, m_nRows - m_nVisibleRows);
    int first = m_nFirstRow;
    switch (request) {
    case kScrollPageUp: first = std::max(0, first - m_nVisibleRows); break;
    case kScrollPageDown: first = std::min(last, first + m_nVisibleRows); break;
    case kScrollLineUp: first = std::max(0, first - 1); break;
    case kScrollLineDown: first = std::min(last, first + 1); break;
    default: return;
    }
    m_nFirstRow = first;
}

bool CRunTable::DrawCell(size_t& next, int row, int column, RunContext* ctx, gui::Canvas* dc)
{
    m_nDrawRow = row;
    m_nDrawColumn = column;
    return m_children[next++]->Execute(ctx, dc, nullptr) != 0;
}

bool CRunTable::DrawCells(size_t& next, int count, int column, RunContext* ctx, gui::Canvas* dc)
{
    if (m_byHeader && !DrawCell(next, kNoIndex, column, ctx, dc))
        return false;
    for (int row = 0; row < count; ++row)
        if (!DrawCell(next, row, column, ctx, dc))
            return false;
    return true;
}

int CRunTable::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    CRunTouchUnit::Execute(ctx, dc, result);
    // Comes before the drawing so that all cells of this pass use the new first row.
    if (ctx)
        TakeScroll(ctx);
    if (m_children.empty())
        return 1;
    size_t next = 1;
    if (m_byNumberColumn && !DrawCells(next, m_nVisibleRows, kNoIndex, ctx, dc))
        return 0;
    if (m_byFixedColumn) {
        if (m_byHeader && !DrawCell(next, kNoIndex, kNoIndex, ctx, dc))
            return 0;
        const size_t cells = next;
        const int first = m_nFirstRow;
        // Only this column has a child for each table row, so scrolling picks other children. If
        // its cells start at child 7 and the first row is 3, four visible rows run children 10 to
        // 13; with 10 rows, the next column then starts at 17.
        for (int row = 0; row < m_nVisibleRows && first + row < m_nRows; ++row) {
            next = cells + static_cast<size_t>(first + row);
            if (!DrawCell(next, row, kNoIndex, ctx, dc))
                return 0;
        }
        next = cells + static_cast<size_t>(m_nRows);
    }
    for (size_t column = 0; column < m_columnWidths.size(); ++column)
        if (!DrawCells(next, m_nVisibleRows, static_cast<int>(column), ctx, dc))
            return 0;
    return 1;
}
