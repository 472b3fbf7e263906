// CGridCtrl: a grid of text cells with fixed header rows and columns. It
// takes over a table control of a created dialog (SubclassDlgItem) and
// forwards to it; without one (or once the dialog's windows are gone) the
// setters do nothing and the getters answer empty.
#pragma once

#include <string>

#include <QPointer>

#include "platform/Export.h"

VELT_API_BEGIN

class QWidget;

namespace platform::gui {
class Dialog;
class TableControl;
} // namespace platform::gui

// Text format bits of a cell (SetItemFormat).
namespace grid_format {
constexpr unsigned Left = 0x0, Center = 0x1, Right = 0x2;
constexpr unsigned HorizontalMask = 0x3;
} // namespace grid_format

class CGridCtrl {
public:
    CGridCtrl() = default;
    CGridCtrl(const CGridCtrl&) = delete;
    CGridCtrl& operator=(const CGridCtrl&) = delete;

    // Takes over the table control `id` of the created dialog `parent`;
    // false when there is none of that id.
    bool SubclassDlgItem(int id, platform::gui::Dialog& parent);
    bool IsAttached() const { return !m_widget.isNull(); }

    bool SetRowCount(int rows);
    int GetRowCount() const;
    bool SetColumnCount(int columns);
    int GetColumnCount() const;
    bool SetFixedRowCount(int rows);
    int GetFixedRowCount() const;
    bool SetFixedColumnCount(int columns);
    int GetFixedColumnCount() const;

    bool SetItemText(int row, int column, const std::string& utf8);
    std::string GetItemText(int row, int column) const;
    // grid_format bits; only the horizontal alignment is kept.
    bool SetItemFormat(int row, int column, unsigned format);
    unsigned GetItemFormat(int row, int column) const;

    void AutoSizeColumns();
    void SetRowResize(bool allow);
    bool GetRowResize() const;

private:
    platform::gui::TableControl* Table() const;

    platform::gui::TableControl* m_table = nullptr;
    QPointer<QWidget> m_widget; // the table's widget: gone with the dialog's windows
};

VELT_API_END
