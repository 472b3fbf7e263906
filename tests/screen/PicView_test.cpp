// The screen view: what it draws on the memory canvas and in its window,
// the zoom mapping, the zoom and state combos, and the focus.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>
#include <QMdiSubWindow>

#include "screen/ScreenProject.h"
#include "editor/model/InvertRgb.h"
#include "editor/model/ViewState.h"
#include "platform/gui/testing/GuiTest.h"

namespace {

using platform::gui::Point;
using platform::gui::Rect;
using platform::gui::Size;

// These colours are COLORREF values with red in the low byte and blue in the third, so 0x0000FF is
// red here, not blue.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0x808080;

// A part that fills its rectangle with one colour.
class BoxPart : public TestPart {
public:
    BoxPart(UnitRect r, uint32_t colour) : colour(colour) { m_rect = r; }
    void Draw(platform::gui::Canvas& dc, int flag) override
    {
        drawnWith = flag;
        // The view state can be null for a canvas, hence the check before it is read. The mark is
        // written anew on each draw, so it tells of the last one.
        previewMarked = ViewStateOf(dc) && ViewStateOf(dc)->templatePreview;
        // The rectangle takes its right and bottom edges, not a width and height. They are
        // exclusive: a box at 10 with width 1 fills logical pixel 10 and leaves 11 free.
        dc.FillRect({m_rect.x, m_rect.y, m_rect.x + m_rect.w, m_rect.y + m_rect.h},
                    platform::gui::Brush::Solid(colour));
    }
    uint32_t colour;
    // Stays -1 until the first Draw, so a test can tell a part that was skipped from one drawn
    // with flag 0.
    int drawnWith = -1;
    bool previewMarked = false;
};

std::unique_ptr<BoxPart> Box(UnitRect r, uint32_t colour)
{
    return std::make_unique<BoxPart>(r, colour);
}

// The colour of a window image pixel, as a COLORREF.
uint32_t PixelOf(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    // A QRgb holds red in its third byte, so the channels are put together again in COLORREF
    // order. Alpha is dropped, which lets the result be compared directly with the constants above
    // and with the memory canvas's GetPixel.
    return static_cast<uint32_t>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

class PicViewTest : public ScreenProjectTest {
protected:
    void SetUp() override
    {
        ScreenProjectTest::SetUp();
        // The client area must be shown and roomy, because the tests size child windows within it
        // and grab what they paint.
        docs.clientArea.resize(1400, 1000);
        docs.clientArea.show();
        // Both combos must be editable: the tests type texts that are not among the items, such as
        // "29" or "abc", with setEditText.
        host.zoom->setEditable(true);
        for (const char* item : {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "350%", "500%"})
            host.zoom->addItem(item);
        // Index 3 is "100%". The zoom in and out tests depend on this item list, since its entries
        // are the steps they expect.
        host.zoom->setCurrentIndex(3);
        host.state->setEditable(true);
        // The items are the states 0 to 31, the same range to which a typed state is clamped.
        for (int i = 0; i < 32; ++i)
            host.state->addItem(QString::number(i));
    }

    CPicView& OpenView(CPic& pic) { return *Open(pic).GetView(); }

    // The view's window image: its viewport after a paint, at `size`.
    static QImage WindowImage(CPicView& view, int width, int height)
    {
        QMdiSubWindow* window = view.GetDocument()->GetFrame()->Window();
        // The difference between window and view is what the frame takes up, so adding it to the
        // wanted size makes the view itself come out at width x height. The events must then be
        // processed for the new layout to reach the view before it is measured and grabbed.
        window->resize(window->size() - view.size() + QSize(width, height));
        QCoreApplication::processEvents();
        EXPECT_EQ(view.size(), QSize(width, height));
        return view.viewport()->grab().toImage();
    }

    // The memory canvas of a client as large as the panel.
    static platform::gui::Bitmap Memory(CPicView& view, bool focused = false)
    {
        return view.DrawScreen({0, 0, 800, 480}, focused);
    }

    std::string ZoomText() const { return host.zoom->currentText().toStdString(); }
};

} // namespace

TEST_F(PicViewTest, AWindowSmallerThanThePanelShowsTheGreyMarginAroundItsBackground)
{
    Window().m_crBack = kBlue;
    CPicView& view = OpenView(Window());
    const platform::gui::Bitmap memory = Memory(view);
    EXPECT_EQ(memory.Width(), 800);
    EXPECT_EQ(memory.Height(), 480);
    // The window screen is 200 x 100, so (199, 99) is its last pixel and the grey starts at x =
    // 200 and at y = 100.
    EXPECT_EQ(memory.GetPixel(0, 0), kBlue);
    EXPECT_EQ(memory.GetPixel(199, 99), kBlue);
    EXPECT_EQ(memory.GetPixel(200, 50), kGrey);
    EXPECT_EQ(memory.GetPixel(100, 100), kGrey);

    // At 300 x 150 the view is smaller than the panel but still larger than the screen, so the
    // margin has to show in the real window too.
    const QImage shown = WindowImage(view, 300, 150);
    EXPECT_EQ(PixelOf(shown, 199, 99), kBlue);
    EXPECT_EQ(PixelOf(shown, 250, 50), kGrey);
    EXPECT_EQ(PixelOf(shown, 50, 120), kGrey);
}

// The dots lie at the multiples of the spacing, white on a dark background
// and black from a weighted sum of exactly 12800 on, under the parts.
TEST_F(PicViewTest, TheGridDotsTakeTheColourTheBackgroundAsks)
{
    struct Case {
        uint32_t background;
        uint32_t dot;
    };
    host.options.gridOpen = 1;
    host.options.drawGridRadi = 10;
    CPicView& view = OpenView(Screen(0));
    Add(Screen(0), Box({15, 15, 20, 20}, kRed));
    // With weights that add up to 100, grey 100 gives 10000 and takes white dots, while grey 128
    // gives exactly 12800 and is the first to take black ones.
    for (const Case c : {Case{0x646464, kWhite}, Case{0x808080, 0x000000}}) {
        SCOPED_TRACE(c.background);
        Screen(0).m_crBack = c.background;
        const platform::gui::Bitmap memory = Memory(view);
        EXPECT_EQ(memory.GetPixel(0, 0), c.dot);
        EXPECT_EQ(memory.GetPixel(790, 470), c.dot);
        // (5, 0) misses the spacing of 10 in x and (10, 11) misses it in y. A dot needs both
        // coordinates to be multiples.
        EXPECT_EQ(memory.GetPixel(5, 0), c.background);
        EXPECT_EQ(memory.GetPixel(10, 11), c.background);
        EXPECT_EQ(memory.GetPixel(20, 20), kRed); // under the part
    }
    host.options.drawGridRadi = 0; // a missing spacing draws no dots
    // The background is still 0x808080 from the last case, where a dot at (0, 0) would be black.
    EXPECT_EQ(Memory(view).GetPixel(0, 0), 0x808080u);
    // The spacing is put back first, so that the switched-off grid alone accounts for the missing
    // dot.
    host.options.drawGridRadi = 10;
    host.options.gridOpen = 0;
    EXPECT_EQ(Memory(view).GetPixel(0, 0), 0x808080u);
}

TEST_F(PicViewTest, PublicPartsShowOnScreensOfTheScreenFolderOnlyBelowTheirOwn)
{
    Add(Public(), Box({0, 0, 50, 50}, kGreen));
    for (CPic* pic : {&Screen(0), &Window(), &Alarm()})
        Add(*pic, Box({25, 25, 50, 50}, kRed));
    struct Case {
        CPic* pic;
        uint32_t publicArea;
    };
    // (10, 10) lies in the public box alone and (30, 30) in both boxes. Red at the second point on
    // Screen(0) therefore shows that the screen's own part is drawn over the public one.
    for (const Case c : {Case{&Screen(0), kGreen}, Case{&Window(), kWhite}, Case{&Alarm(), kWhite}}) {
        SCOPED_TRACE(c.pic->m_nId);
        const platform::gui::Bitmap memory = Memory(OpenView(*c.pic));
        EXPECT_EQ(memory.GetPixel(10, 10), c.publicArea);
        EXPECT_EQ(memory.GetPixel(30, 30), kRed);
    }
}

TEST_F(PicViewTest, SystemPartsAreDrawnOnlyInUserModeOne)
{
    CPicView& view = OpenView(Screen(0));
    Add(Screen(0), Box({10, 10, 20, 20}, kRed))->SetFlags(CUnit::kFlagSystem);
    host.options.userMode = 0;
    EXPECT_EQ(Memory(view).GetPixel(15, 15), kWhite);
    // The mode changes while the view stays open, so it has to be read at drawing time and not
    // once on opening.
    host.options.userMode = 1;
    EXPECT_EQ(Memory(view).GetPixel(15, 15), kRed);
}

TEST_F(PicViewTest, APlaceholderShowsItsDashedOutlineAndLabelInsteadOfItsDrawing)
{
    ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
    CPicView& view = OpenView(Screen(0));
    auto* holder = static_cast<BoxPart*>(Add(Screen(0), Box({100, 100, 120, 60}, kRed)));
    // Packs two numbers into one kind: 30 in the low 16 bits and 3 above them.
    holder->m_nKind = 30 | (3 << 16);
    holder->SetFlags(CUnit::kFlagPlaceholder);
    auto* plain = static_cast<BoxPart*>(Add(Screen(0), Box({300, 100, 20, 20}, kGreen)));
    plain->m_nKind = 105; // a pressed-look kind
    // Keeps its default kind, as the counterpart to the part above: its draw must not see the
    // preview mark.
    auto* other = static_cast<BoxPart*>(Add(Screen(0), Box({400, 100, 20, 20}, kGreen)));
    const platform::gui::Bitmap memory = Memory(view);

    EXPECT_EQ(holder->drawnWith, -1);
    EXPECT_EQ(memory.GetPixel(160, 150), kWhite); // not filled
    int black = 0, white = 0;
    // Walks down the left edge between the corners, 58 pixels in all. Asking for more than 10 of
    // both sorts proves a broken line without fixing the dash pattern.
    for (int y = 101; y < 159; ++y)
        (memory.GetPixel(100, y) == 0 ? black : white) += 1;
    EXPECT_GT(black, 10); // dashes ...
    EXPECT_GT(white, 10); // ... and gaps
    int label = 0;
    for (int y = 100; y < 115; ++y)
        for (int x = 102; x < 160; ++x)
            label += memory.GetPixel(x, y) != kWhite ? 1 : 0;
    EXPECT_GT(label, 20); // "Sample Save"
    EXPECT_EQ(plain->drawnWith, 1);
    EXPECT_TRUE(plain->previewMarked);
    EXPECT_FALSE(other->previewMarked);
}

TEST_F(PicViewTest, GripsShowInTheSelectionColourWithTheFocusGreyWithoutAndInTheLockColour)
{
    host.options.freeSelectColor = kRed;
    host.options.lockSelectColor = kGreen;
    CPicDoc& doc = Open(Screen(0));
    CUnit* part = Add(Screen(0), Box({20, 20, 40, 30}, kBlue));
    Select(doc, {part});
    struct Case {
        bool locked, focused;
        uint32_t grip;
    };
    // The focus decides the colour of an unlocked part's grips only. A locked part keeps the lock
    // colour in both cases.
    for (const Case c : {Case{false, true, kRed}, Case{false, false, kGrey}, Case{true, true, kGreen},
                         Case{true, false, kGreen}}) {
        SCOPED_TRACE(std::to_string(c.locked) + std::to_string(c.focused));
        part->m_bLocked = c.locked;
        const platform::gui::Bitmap memory = doc.GetView()->DrawScreen({0, 0, 800, 480}, c.focused);
        // A grip reaches three pixels to either side of its centre: the one at corner (20, 20)
        // covers 17 to 23, so (16, 16) is just outside. (40, 20) is the middle of the top edge,
        // (60, 50) the opposite corner, and (57, 35) the left rim of the grip on the right edge.
        for (const Point p : {Point{17, 17}, Point{23, 23}, Point{40, 20}, Point{60, 50}, Point{57, 35}})
            EXPECT_EQ(memory.GetPixel(p.x, p.y), c.grip) << p.x << "," << p.y;
        EXPECT_EQ(memory.GetPixel(16, 16), kWhite);
        EXPECT_EQ(memory.GetPixel(30, 30), kBlue);
    }
}

TEST_F(PicViewTest, AtZoomTwoEachLogicalPixelCoversTwoByTwoWindowPixels)
{
    // Must be set before the view opens, which takes its starting zoom from it: 200 becomes 2.0.
    host.options.viewRatio = 200;
    CPicView& view = OpenView(Screen(0));
    EXPECT_EQ(view.m_dZoom, 2.0);
    EXPECT_EQ(view.GetScrollSizes(), (Size{1600, 960}));
    Add(Screen(0), Box({10, 10, 1, 1}, kRed));
    const QImage shown = WindowImage(view, 300, 200);
    for (const Point p : {Point{20, 20}, Point{21, 20}, Point{20, 21}, Point{21, 21}})
        EXPECT_EQ(PixelOf(shown, p.x, p.y), kRed);
    for (const Point p : {Point{19, 20}, Point{22, 21}, Point{20, 22}})
        EXPECT_EQ(PixelOf(shown, p.x, p.y), kWhite);

    // The view is now 300 x 200 against a content of 1600 x 960, so there is room to scroll. The
    // position counts in device pixels, not logical ones.
    view.ScrollToPosition({50, 30});
    EXPECT_EQ(view.GetScrollPosition(), (Point{50, 30}));
    EXPECT_EQ(view.DeviceToLogical({0, 0}), (Point{25, 15}));
    // Scroll is added before dividing by the zoom: (10 + 50) / 2 = 30 and (10 + 30) / 2 = 20. The
    // rectangle's far corner goes the same way: (100 + 50) / 2 = 75 and (60 + 30) / 2 = 45.
    EXPECT_EQ(view.DeviceToLogical({10, 10}), (Point{30, 20}));
    EXPECT_EQ(view.DeviceToLogical({12, 14}), (Point{31, 22}));
    EXPECT_EQ(view.DeviceRectToLogical({0, 0, 100, 60}), (Rect{25, 15, 75, 45}));
    // Logical (10, 10) now lies left of and above the window; (30, 20) at (10, 10).
    Add(Screen(0), Box({30, 20, 1, 1}, kGreen));
    const QImage again = WindowImage(view, 300, 200);
    EXPECT_EQ(PixelOf(again, 10, 10), kGreen);
    EXPECT_EQ(PixelOf(again, 11, 11), kGreen);
    EXPECT_EQ(PixelOf(again, 12, 12), kWhite);
    EXPECT_EQ(PixelOf(again, 0, 0), kWhite);
}

TEST_F(PicViewTest, ZoomTexts)
{
    struct Case {
        const char* text;
        double zoom;
        const char* shown;
    };
    // A bare 3 or 5 is a factor, while a bare 6, 29 or 150 is a percentage. Results are then held
    // between 0.25 and 5.0, so "6" means 6% and ends at 25%. Zero, negative and unreadable texts
    // give 100%.
    const Case cases[] = {
        {"150%", 1.5, "150%"}, {"150", 1.5, "150%"},  {"3", 3.0, "300%"},   {"0", 1.0, "100%"},
        {"-20", 1.0, "100%"},  {"abc", 1.0, "100%"},  {"29", 0.29, "29%"},  {"5", 5.0, "500%"},
        {"6", 0.25, "25%"},    {"1000", 5.0, "500%"}, {"0.1", 0.25, "25%"}, {"12%", 0.25, "25%"},
    };
    CPicView& view = OpenView(Screen(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts each case from the same zoom. Otherwise "150" could pass merely because "150%"
        // before it had left 1.5 behind.
        view.SetZoomFromText("100%");
        host.zoom->setEditText(c.text);
        platform::gui::SendMessage(view, kMsgZoomComboEnter);
        EXPECT_DOUBLE_EQ(view.m_dZoom, c.zoom);
        EXPECT_EQ(ZoomText(), c.shown);
        // The size is truncated, not rounded: at 0.29 the height 480 gives 139.2 and becomes 139.
        EXPECT_EQ(view.GetScrollSizes(), (Size{static_cast<int>(800 * c.zoom), static_cast<int>(480 * c.zoom)}));
    }
}

TEST_F(PicViewTest, ZoomInAndOutWalkTheComboItems)
{
    struct Case {
        const char* typed;
        int command;
        double zoom;
        const char* shown;
    };
    // A zoom between two items goes to the nearest one in the direction asked: 130% steps in to
    // 150% and out to 125%. At either end of the list the zoom stays where it is.
    const Case cases[] = {
        {"500%", CPicView::kCmdZoomIn, 5.0, "500%"},  {"25%", CPicView::kCmdZoomOut, 0.25, "25%"},
        {"130%", CPicView::kCmdZoomIn, 1.5, "150%"},  {"130%", CPicView::kCmdZoomOut, 1.25, "125%"},
        {"29", CPicView::kCmdZoomIn, 0.5, "50%"},     {"29", CPicView::kCmdZoomOut, 0.25, "25%"},
        {"100%", CPicView::kCmdZoomOut, 0.75, "75%"},
    };
    CPicView& view = OpenView(Window());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.command));
        // Disabled on purpose, so that finding the combo enabled afterwards proves that the zoom
        // calls turned it on again.
        host.zoom->setEnabled(false);
        view.SetZoomFromText(c.typed);
        view.Execute(c.command);
        EXPECT_TRUE(host.zoom->isEnabled());
        EXPECT_DOUBLE_EQ(view.m_dZoom, c.zoom);
        EXPECT_EQ(ZoomText(), c.shown);
        // The window's own size, not the panel's.
        EXPECT_EQ(view.GetScrollSizes(), (Size{static_cast<int>(200 * c.zoom), static_cast<int>(100 * c.zoom)}));
    }
}

TEST_F(PicViewTest, TheStateTextIsClampedAndWrittenBack)
{
    struct Case {
        const char* typed;
        int state;
    };
    CPicView& view = OpenView(Screen(0));
    for (const Case c : {Case{"40", 31}, Case{"7", 7}, Case{"-3", 0}, Case{"abc", 0}}) {
        SCOPED_TRACE(c.typed);
        host.state->setEditText(c.typed);
        platform::gui::SendMessage(view, kMsgStateComboEnter);
        EXPECT_EQ(docs.GetViewState().displayState, c.state);
        // The combo must show the state that was applied, not the text that was typed: "40" turns
        // into "31" and "abc" into "0".
        EXPECT_EQ(host.state->currentText().toStdString(), std::to_string(c.state));
    }
    // Choosing a list item takes another path than typing: the index is set and the handler is
    // called directly, without the enter message.
    host.state->setCurrentIndex(5);
    view.OnStateChange(true);
    EXPECT_EQ(docs.GetViewState().displayState, 5);
}

TEST_F(PicViewTest, AFocusChangeEnablesAndRewritesBothCombosAndSelectsTheTreeItem)
{
    int item = 0;
    CPicDoc& doc = Open(Screen(0));
    // The tree item is an opaque pointer here. Its address is compared below, and the int behind
    // it carries no meaning.
    doc.SetTreeItem(&item);
    CPicView& view = *doc.GetView();
    // Zoom and state are set behind the combos' backs and the combos disabled, so the matching
    // texts and enabled combos below must come from the focus event.
    view.m_dZoom = 1.5;
    docs.GetViewState().displayState = 4;
    host.zoom->setEnabled(false);
    host.state->setEnabled(false);

    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    // sendEvent delivers at once, so the handler has run by the next line and the test does not
    // depend on the window system granting real focus.
    QCoreApplication::sendEvent(&view, &in);
    EXPECT_EQ(host.focus, EditFocus::ScreenView);
    EXPECT_TRUE(host.zoom->isEnabled());
    EXPECT_TRUE(host.state->isEnabled());
    EXPECT_EQ(ZoomText(), "150%");
    EXPECT_EQ(host.state->currentText().toStdString(), "4");
    EXPECT_EQ(host.selectedItem, &item);

    // A menu that opens takes the focus from no one.
    QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(&view, &menu);
    EXPECT_EQ(host.focus, EditFocus::ScreenView);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&view, &out);
    EXPECT_EQ(host.focus, EditFocus::None);
    // Another owner stays.
    host.focus = EditFocus::ProjectTree;
    // Losing the focus resets the host's record only while the view is its owner. Clearing it
    // regardless would wipe out an owner that had already taken over.
    QCoreApplication::sendEvent(&view, &out);
    EXPECT_EQ(host.focus, EditFocus::ProjectTree);
}

TEST_F(PicViewTest, ClosingOneOfTwoViewsLeavesTheOtherActive)
{
    CPicView& first = OpenView(Screen(0));
    CPicView& second = OpenView(Screen(1));
    ASSERT_EQ(host.GetActiveView(), &second);
    second.GetDocument()->GetFrame()->Window()->close();
    // The closed window goes by deferred deletion, which is carried out here. `second` must not be
    // used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.GetActiveView(), &first);
    EXPECT_EQ(host.Documents().size(), 1u);
}

TEST(InvertRgb, InvertsTheThreeColourBytesAndClearsTheTop)
{
    uint32_t colour = 0xAB102030;
    // The colour is changed in place through the pointer. 0x10, 0x20 and 0x30 become 0xEF, 0xDF
    // and 0xCF. A plain complement would leave 0x54 in the top byte, where 0 is required.
    EXPECT_EQ(InvertRgb(&colour), 1);
    EXPECT_EQ(colour, 0x00EFDFCFu);
}
