// A grid of text cells (a table control): rows and columns counted from 0,
// the first rows and columns may be fixed (headers the user cannot edit).
// The whole grid is one set of cells; fixed cells are shown as headers.
// A cell the user edits sends Change.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/Controls.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

// The class name of a custom template control that becomes a table control.
inline constexpr const char* kTableControlClass = "MFCGridCtrl";

enum class CellAlign { Left, Center, Right };

class TableControl : public Control {
public:
    TableControl(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);

    void SetRowCount(int rows);
    int GetRowCount() const;
    void SetColumnCount(int columns);
    int GetColumnCount() const;
    // The first `rows` rows and `columns` columns are fixed.
    void SetFixedRowCount(int rows);
    int GetFixedRowCount() const { return m_fixedRows; }
    void SetFixedColumnCount(int columns);
    int GetFixedColumnCount() const { return m_fixedColumns; }

    // Cells outside the grid are ignored (empty text).
    void SetItemText(int row, int column, std::string_view utf8);
    std::string GetItemText(int row, int column) const;
    void SetItemAlign(int row, int column, CellAlign align);
    CellAlign GetItemAlign(int row, int column) const;

    // Every column as wide as its widest text.
    void AutoSizeColumns();
    int GetColumnWidth(int column) const;
    // Whether the user may change the rows' heights (on at creation).
    void EnableRowResize(bool enable);
    bool IsRowResizeEnabled() const { return m_rowResize; }

    // As a user's typing into a cell: nothing happens while the control is
    // disabled or for a fixed cell; else the text changes and Change is sent.
    void TypeText(int row, int column, std::string_view utf8);

private:
    bool IsFixed(int row, int column) const { return row < m_fixedRows || column < m_fixedColumns; }
    void StyleCells();

    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    bool m_rowResize = true;
};

} // namespace platform::gui

VELT_API_END
