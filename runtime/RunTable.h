// CRunTable: the touch table (type 83), a scrolling grid whose cells are its
// children. The children are, in order: the selection action; with the
// number column its header cell (with the header) and one cell per visible
// row; with the fixed column its header cell and one cell per row of the
// table; then per column its header cell and one cell per visible row. A
// table without children shows no cells. Touching a cell selects it and
// runs the selection action on a worker.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "runtime/RunTouchUnit.h"

class CRunTable final : public CRunTouchUnit {
public:
    // 0 x, 1 y, 2 height, 3 width (as the editor numbers its ports), 4
    // first visible row, 5 row and 6 column being drawn, 7 header height, 8
    // row height, 9 selected row, 10 selected column, 11 to 14 the selected
    // cell's x, y, width and height.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The record; a child count the counts and flags do not give fails the load.
    void Load(RunLoad& load) override;
    // Joins the touch list, takes the scroll request, then draws the cells
    // with the row and column being drawn set before each; a cell answering
    // 0 ends the drawing and the table answers 0.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    void OnRelease(RunContext* ctx) override;
    void ReleaseNow(RunContext* ctx) override;
    // Selects the hit cell, clicks, and hands the selection action to a worker.
    void OnPress(RunContext* ctx, const platform::gui::Point* hit) override;
    // (column, row) of the cell at the point (the table's position without
    // the holder's origin); -1 for either outside the cells; (-1, -1) while
    // a keypad input is active.
    platform::gui::Point HitTest(RunContext* ctx, int x, int y) override;

    // The column being drawn for the number and the fixed column, and the
    // row being drawn for a header cell.
    static constexpr int kNoIndex = -1;

    int m_nRows = 0;           // R
    int m_nVisibleRows = 0;    // V
    uint8_t m_byHeader = 0;
    int m_nHeaderHeight = 0;
    uint8_t m_byNumberColumn = 0;
    int m_nNumberWidth = 0;
    uint8_t m_byFixedColumn = 0;
    int m_nFixedWidth = 0;
    uint8_t m_byUnused = 0;
    int m_nRowHeight = 0;
    std::vector<int> m_columnWidths;

    // Read by the cells and the selection action on other threads.
    std::atomic<int> m_nFirstRow{0};
    std::atomic<int> m_nDrawRow{0};
    std::atomic<int> m_nDrawColumn{0};
    std::atomic<int> m_nSelRow{0};
    std::atomic<int> m_nSelColumn{0};
    std::array<std::atomic<int>, 4> m_selCell{}; // x, y, width, height

private:
    // The child count the flags and counts give.
    size_t ExpectedChildren() const;
    // Where the row area and the column area start.
    int RowTop(RunContext* ctx) const;
    int ColumnLeft(RunContext* ctx) const;
    // Applies and clears the context's scroll request.
    void TakeScroll(RunContext* ctx);
    // Draws `count` cells from child `next` on, rows 0 on, in `column`; false
    // when one answers 0.
    bool DrawCells(size_t& next, int count, int column, RunContext* ctx, platform::gui::Canvas* dc);
    bool DrawCell(size_t& next, int row, int column, RunContext* ctx, platform::gui::Canvas* dc);
};
