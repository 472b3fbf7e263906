/*
 * Attaches a CGridCtrl to a table control inside a real dialog and checks that calls on the
 * wrapper and typing in the control reach the same cells. Attaching comes first: until
 * SubclassDlgItem succeeds, the setter tried here is refused. After the dialog is destroyed the
 * same object can still be asked, and answers with zero, an empty text or false.
 */
#include <gtest/gtest.h>

#include <string>

#include "outside/cellgrid/CGridCtrl.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/TableControl.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"

using namespace platform::gui;
using namespace platform::gui::testing;
namespace res = platform::res;

namespace {

// A dialog with a grid (5) and a control of another custom class (6).
res::DialogTemplate GridTemplate()
{
    res::DialogTemplate t;
    t.cx = 200;
    t.cy = 120;
    // Both controls are of kind Custom and the same size, so a refused attach to 6 turns on the
    // class name, not on the kind of control.
    for (const auto& [id, cls] : {std::pair{5, kTableControlClass}, std::pair{6, "PicturePreview"}}) {
        res::DialogControl c;
        c.kind = res::ControlKind::Custom;
        c.id = id;
        c.className = cls;
        c.cx = 180;
        c.cy = 100;
        t.controls.push_back(c);
    }
    return t;
}

} // namespace

// The stand-in forwards to the table control: counts, fixed cells, texts,
// formats and sizes; cells outside the grid and fixed cells take no typing;
// once the dialog's windows are gone it answers empty.
TEST(Cellgrid, WorksTheTableControlAndAnswersEmptyOnceTheDialogIsGone)
{
    InitGuiTesting();
    Dialog dialog(GridTemplate());
    ASSERT_TRUE(dialog.Create());
    CGridCtrl grid;
    // The failed attach leaves the object unattached, which is why the next setter returns false,
    // and it does not spoil the later attach to 5.
    EXPECT_FALSE(grid.SubclassDlgItem(6, dialog));
    EXPECT_FALSE(grid.SetRowCount(3));
    ASSERT_TRUE(grid.SubclassDlgItem(5, dialog));
    EXPECT_TRUE(grid.SetColumnCount(3));
    EXPECT_TRUE(grid.SetRowCount(2));
    EXPECT_TRUE(grid.SetFixedRowCount(1));
    EXPECT_TRUE(grid.SetFixedColumnCount(1));
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    // Being fixed stops typing only: row 0 is fixed, yet code may write to it. With 2 rows and 3
    // columns the valid indices are 0 to 1 and 0 to 2, so (2, 0) and (0, 3) are the first cells
    // outside.
    EXPECT_TRUE(grid.SetItemText(0, 1, "+0"));
    EXPECT_TRUE(grid.SetItemText(1, 1, "a very long cell text"));
    EXPECT_FALSE(grid.SetItemText(2, 0, "outside"));
    EXPECT_FALSE(grid.SetItemText(0, 3, "outside"));
    EXPECT_EQ(grid.GetItemText(2, 0), "");
    EXPECT_TRUE(grid.SetItemFormat(1, 1, grid_format::Right));
    EXPECT_EQ(grid.GetItemFormat(1, 1), grid_format::Right);
    EXPECT_EQ(grid.GetItemFormat(1, 2), grid_format::Left);
    EXPECT_TRUE(grid.GetRowResize());
    grid.SetRowResize(false);
    EXPECT_FALSE(grid.GetRowResize());
    // Column 1 holds the long text and column 2 is still empty, so sizing to the contents must
    // leave column 1 wider.
    grid.AutoSizeColumns();
    auto* table = dialog.Get<TableControl>(5);
    ASSERT_NE(table, nullptr);
    EXPECT_GT(table->GetColumnWidth(1), table->GetColumnWidth(2));

    int changes = 0;
    // Counts accepted typing. Of the three typed cells only (1, 2) lies outside the fixed row and
    // column, and SetItemText raises no change, so the total is 1.
    dialog.OnChange(5, [&] { ++changes; });
    TypeInCell(dialog, 5, 1, 2, "7");
    TypeInCell(dialog, 5, 0, 2, "header"); // fixed
    TypeInCell(dialog, 5, 1, 0, "label");  // fixed
    grid.SetItemText(1, 1, "by the code");  // tells no one
    EXPECT_EQ(grid.GetItemText(1, 2), "7");
    EXPECT_EQ(grid.GetItemText(0, 2), "");
    EXPECT_EQ(grid.GetItemText(1, 0), "");
    EXPECT_EQ(changes, 1);

    // Cell (1, 2) held "7" a moment ago, so the empty answer below shows that the wrapper does not
    // fall back on an old copy of the text.
    dialog.Destroy();
    EXPECT_FALSE(grid.IsAttached());
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetItemText(1, 2), "");
    EXPECT_FALSE(grid.SetItemText(1, 2, "x"));
}
