// A resizable dialog's size, show and destroy handlers and its place on the
// screen; the tree control's insertion after a sibling, next sibling, text
// rectangle and text colours.
#include <gtest/gtest.h>

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/Pixels.h"
#include "TemplateControls.h"

using namespace platform::gui;
using namespace platform::gui::testing;
namespace res = platform::res;
using res::ControlKind;

namespace {

constexpr int kTree = 1104;

// ThickFrame is the one difference between the two templates, and it is what IsResizable reports
// and what lets SetWindowRect change the client size.
res::DialogTemplate FrameTemplate(bool resizable)
{
    res::DialogTemplate t;
    t.id = 9998;
    t.caption = "Frame";
    t.style = res::style::Popup | res::style::Caption | (resizable ? res::style::ThickFrame : 0);
    t.cx = 200;
    t.cy = 150;
    t.controls = {Ctl(ControlKind::TreeView, kTree, "", 5, 5, 120, 130),
                  Ctl(ControlKind::DefPushButton, kIdOk, "OK", 140, 120, 50, 14)};
    return t;
}

// Records what the handlers see.
class FrameDialog : public Dialog {
public:
    explicit FrameDialog(bool resizable) : Dialog(FrameTemplate(resizable)) {}
    void OnSize(int cx, int cy) override { sizes.push_back({cx, cy}); }
    void OnShowWindow(bool show) override
    {
        shows.push_back(show);
        // A place without width leaves the window where it is, so tests that don't set one are not
        // affected. It has to be set before DoModal, since the move happens while the dialog is
        // being shown.
        if (show && place.Width() > 0)
            SetWindowRect(place);
    }
    void OnDestroy() override
    {
        // The handler runs while the window and its controls still exist. What it copies into
        // members can be checked after DoModal has returned.
        destroyedAt = GetWindowRect();
        treeAtDestroy = GetTree(kTree) != nullptr;
    }

    std::vector<Size> sizes;
    std::vector<bool> shows;
    Rect place;
    Rect destroyedAt;
    bool treeAtDestroy = false;
};

TEST(DialogFrame, AResizableDialogReportsItsSizesShowAndDestroy)
{
    ModalScript script;
    FrameDialog dlg(true);
    dlg.place = {40, 50, 40 + 400, 50 + 300};
    // The step is only queued here; it runs once DoModal has the dialog up. It must be queued
    // first, because DoModal does not return until the dialog ends.
    script.ThenDialog([&](Dialog& d) {
        EXPECT_TRUE(d.IsResizable());
        EXPECT_EQ(d.GetWindowRect(), dlg.place); // set while it was shown
        // Guards the back() calls below against an empty list. Inside a lambda a failed ASSERT
        // leaves only the lambda, not the test.
        ASSERT_FALSE(dlg.sizes.empty());
        EXPECT_EQ(dlg.sizes.back().cx, d.GetClientRect().Width());
        // This is 500 wide and 320 high. OnSize has already run when the call returns, so the last
        // recorded size can be compared at once.
        d.SetWindowRect({60, 70, 60 + 500, 70 + 320});
        EXPECT_EQ(dlg.sizes.back().cx, d.GetClientRect().Width());
        EXPECT_EQ(dlg.sizes.back().cy, d.GetClientRect().Height());
        // The frame may take at most 10 of the 500 pixels of width.
        EXPECT_GE(d.GetClientRect().Width(), 490);
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), result::Ok);
    EXPECT_EQ(dlg.shows.front(), true);
    // The rectangle is that of the second move, {60, 70, 560, 390}, not the place used on showing.
    EXPECT_EQ(dlg.destroyedAt, (Rect{60, 70, 560, 390}));
    EXPECT_TRUE(dlg.treeAtDestroy);
}

TEST(DialogFrame, AFixedDialogKeepsItsTemplateSize)
{
    ModalScript script;
    FrameDialog dlg(false);
    script.ThenDialog([&](Dialog& d) {
        EXPECT_FALSE(d.IsResizable());
        const Rect before = d.GetClientRect();
        // Without ThickFrame the request for 900 x 900 leaves the client rectangle as it was.
        d.SetWindowRect({0, 0, 900, 900});
        EXPECT_EQ(d.GetClientRect(), before);
        d.PressOK();
    });
    dlg.DoModal();
}

TEST(DialogFrame, EveryScreenHasARectangle)
{
    // No ModalScript is made in this test, so it sets up the GUI harness itself before asking for
    // the screens.
    InitGuiTesting();
    const std::vector<Rect> screens = ScreenRects();
    ASSERT_FALSE(screens.empty());
    // The first rectangle is expected to be as wide as the primary screen.
    EXPECT_EQ(screens.front().Width(), PrimaryScreenSize().cx);
}

TEST(TreeViewItems, InsertedAfterASiblingAndWalkedBySiblings)
{
    ModalScript script;
    FrameDialog dlg(false);
    script.ThenDialog([&](Dialog& d) {
        TreeView& tree = *d.GetTree(kTree);
        const TreeItem a = tree.InsertItem("a");
        const TreeItem c = tree.InsertItem("c");
        // The arguments are text, parent and the sibling to follow. An empty parent means the top
        // level, and an empty sibling means the first place. The top level grows from a, c to a,
        // b, c and then to first, a, b, c.
        const TreeItem b = tree.InsertItemAfter("b", {}, a);
        const TreeItem first = tree.InsertItemAfter("first", {}, {});
        EXPECT_EQ(tree.GetChild({}, 0), first);
        EXPECT_EQ(tree.GetNextSibling(first), a);
        EXPECT_EQ(tree.GetNextSibling(a), b);
        EXPECT_EQ(tree.GetNextSibling(b), c);
        // The last sibling has none after it, and the empty item returned tests false.
        EXPECT_FALSE(tree.GetNextSibling(c));
        const TreeItem child1 = tree.InsertItem("1", b);
        const TreeItem child0 = tree.InsertItemAfter("0", b, {});
        const TreeItem child2 = tree.InsertItemAfter("2", b, child1);
        // A sibling from another level cannot fix the place, so the item goes to the end of b's
        // children: 0, 1, 2, last.
        const TreeItem last = tree.InsertItemAfter("last", b, c); // c is no child of b
        EXPECT_EQ(tree.GetChild(b, 0), child0);
        EXPECT_EQ(tree.GetNextSibling(child0), child1);
        EXPECT_EQ(tree.GetNextSibling(child1), child2);
        EXPECT_EQ(tree.GetNextSibling(child2), last);
        EXPECT_EQ(tree.GetParent(last), b);
        d.PressOK();
    });
    dlg.DoModal();
}

TEST(TreeViewItems, TextRectanglesAndColoursAsPainted)
{
    ModalScript script;
    FrameDialog dlg(false);
    script.ThenDialog([&](Dialog& d) {
        TreeView& tree = *d.GetTree(kTree);
        const TreeItem top = tree.InsertItem("WWWWWW");
        const TreeItem hidden = tree.InsertItem("MMMM", top);
        const TreeItem other = tree.InsertItem("HHHHHH");
        const TreeItem picked = tree.InsertItem("NNNNNN");
        EXPECT_EQ(tree.GetItemTextRect(hidden).Height(), 0); // under a collapsed item
        // The rectangle is kept for both pixel counts of this row, with the colour and after it is
        // removed. That works because no item is inserted or expanded in between.
        const Rect r = tree.GetItemTextRect(top);
        EXPECT_GT(r.Height(), 0);
        EXPECT_GT(r.Width(), 0);
        EXPECT_LT(r.bottom, tree.GetItemTextRect(other).bottom);

        const ColorRef red = Rgb(255, 0, 0), teal = Rgb(0, 128, 128);
        tree.SetItemTextColor(top, red);
        tree.SetItemTextColor(picked, teal);
        tree.Select(picked);
        EXPECT_EQ(tree.GetItemTextColor(top), red);
        // An item without a colour of its own reports nullopt rather than a default colour.
        EXPECT_EQ(tree.GetItemTextColor(other), std::nullopt);
        // Setting a colour only changes the item; the waiting events are run so that the picture
        // taken next shows it.
        Pump();
        const Bitmap shown = ShownPicture(tree);
        EXPECT_GT(CountPixels(shown, red, r), 0) << Picture(shown, r, red);
        // The neighbouring row has no red, so the colour belongs to the item and not to the tree.
        EXPECT_EQ(CountPixels(shown, red, tree.GetItemTextRect(other)), 0);
        EXPECT_EQ(CountPixels(shown, teal, tree.GetItemTextRect(picked)), 0); // the selection look wins

        // Setting nullopt takes the item's own colour away, and the same rectangle then holds no
        // red pixel.
        tree.SetItemTextColor(top, std::nullopt);
        EXPECT_EQ(tree.GetItemTextColor(top), std::nullopt);
        Pump();
        EXPECT_EQ(CountPixels(ShownPicture(tree), red, r), 0);
        d.PressOK();
    });
    dlg.DoModal();
}

} // namespace
