// The flat combo box of the zoom and state toolbars: its hover machine,
// driven by a ticked timer and a pointer placed by the test, and the frames
// it draws for each look.
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include "editor/shell/FlatComboBox.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/testing/GuiTest.h"

namespace {

using platform::gui::Rect;

// Frames are told apart by exact pixel colour, so these four must stay distinct; two equal ones
// would make looks that differ only in those colours read the same.
const QColor kFace(192, 192, 192);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kGround(255, 0, 255); // what the frames leave alone

QPalette TestPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, kFace);
    palette.setColor(QPalette::Light, kLight);
    palette.setColor(QPalette::Dark, kShadow);
    return palette;
}

// Qt returns an invalid colour for a point outside the image. That equals none of the constants
// above, so a misplaced edge reads as "none" in EdgeLook.
QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// What the button edge of a picture of the control shows.
std::string EdgeLook(const QImage& image, const Rect& edge)
{
    // Right and bottom of a Rect are exclusive, hence the - 1. For the edge {63, 3, 77, 19} the
    // unshifted corners are (63, 3) and (76, 18), while the pressed edge lies one pixel further
    // right and down, at (64, 4) and (77, 19). The image must therefore reach at least one pixel
    // past the edge.
    const QColor topLeft = At(image, edge.left, edge.top);
    const QColor bottomRight = At(image, edge.right - 1, edge.bottom - 1);
    const QColor pressedTopLeft = At(image, edge.left + 1, edge.top + 1);
    const QColor pressedBottomRight = At(image, edge.right, edge.bottom);
    if (pressedTopLeft == kShadow && pressedBottomRight == kLight)
        return "pressed";
    if (topLeft == kLight && bottomRight == kShadow)
        return "raised";
    if (topLeft == kLight && bottomRight == kLight)
        return "flat";
    return "none";
}

// The names match the strings EdgeLook returns, so one expected value in a step serves both the
// state and the picture.
const char* LookName(FlatLook look)
{
    switch (look) {
    case FlatLook::Flat: return "flat";
    case FlatLook::Raised: return "raised";
    case FlatLook::Pressed: return "pressed";
    }
    return "?";
}

class FlatComboTest : public ::testing::Test {
protected:
    // Runs before the first fixture object is built. The fixture holds widgets as members, and Qt
    // needs its application object before a widget is constructed.
    static void SetUpTestSuite() { platform::gui::testing::InitGuiTesting(); }

    void SetUp() override
    {
        holder.setPalette(TestPalette());
        holder.resize(300, 60);
        holder.move(100, 100);
        for (CFlatComboBox* combo : {&first, &second}) {
            combo->setParent(&holder);
            combo->setPalette(TestPalette());
            combo->setFixedSize(80, 24);
            combo->addItems({"25%", "50%", "100%"});
        }
        first.move(10, 10);
        second.move(150, 10);
        holder.show();
    }

    // The hover flag is shared by all combos, so one left raised would keep a combo of the next
    // test flat. With the pointer outside, each combo gets a release, a move and a tick in that
    // order, called directly so that it works whatever state the test ended in.
    void TearDown() override
    {
        platform::gui::SetCursorPosForTesting(std::nullopt);
        // Leave the shared hover flag as it was found: down, nothing raised.
        Place(nullptr);
        for (CFlatComboBox* combo : {&first, &second}) {
            combo->OnLButtonUp();
            combo->OnMouseMove();
            combo->OnTimer(CFlatComboBox::kHoverTimer);
        }
    }

    // The pointer over the middle of a combo, or outside both (null).
    void Place(CFlatComboBox* over)
    {
        // The point (120, 50) lies in the gap between the combos, which cover x 10 to 89 and 150
        // to 229, and below both, which end at y 33.
        const QPoint p = over ? over->mapToGlobal(over->rect().center()) : holder.mapToGlobal(QPoint(120, 50));
        platform::gui::SetCursorPosForTesting(platform::gui::Point{p.x(), p.y()});
    }

    // A mouse event as the edit field of the combo gets it.
    static void Mouse(CFlatComboBox& combo, QEvent::Type type)
    {
        // An editable combo is covered by its line edit, which receives the mouse first; a combo
        // without one takes the event itself.
        QWidget* target = combo.lineEdit() ? static_cast<QWidget*>(combo.lineEdit()) : &combo;
        // The position in the event stays at (5, 5) even in steps where the pointer is outside.
        // Where the pointer counts as being is set by Place, so call that first.
        const QPointF at(5, 5);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Grabs the control as it paints itself and reads the button edge from the pixels, which
    // checks the painting separately from Look().
    static std::string Shown(CFlatComboBox& combo)
    {
        const QImage image = combo.grab().toImage();
        return EdgeLook(image, CFlatComboBox::ButtonEdge(Rect{0, 0, combo.width(), combo.height()},
                                                         combo.ButtonWidth()));
    }

    // Must be declared before the combos. Members are destroyed in reverse order, so the combos
    // leave their parent first; otherwise the holder would delete its children, which are not heap
    // objects.
    QWidget holder;
    CFlatComboBox first{kZoomComboId, true, {}};
    CFlatComboBox second{kStateComboId, true, {}};
};

enum class Act { Move, Press, Release, Tick };

// One row: the pointer is placed, the act is sent to one combo, then both combos and the shared
// flag are compared with the remaining fields.
struct Step {
    const char* what;
    int pointerOver; // 1 first, 2 second, 0 outside both
    Act act;
    int combo;       // the combo acted on
    const char* firstLook;
    bool firstTimer;
    const char* secondLook;
    bool secondTimer;
    bool hover;
};

TEST_F(FlatComboTest, TheHoverMachineDrawsEachLookAtTheTickAndStopsItsTimerAsItShould)
{
    // Each row starts from the state the previous one left, so rows cannot be reordered or dropped
    // singly. Moves and presses leave the look alone; it changes at a tick, or back to flat at a
    // release. In the last rows the second combo's tick leaves it flat with its timer running
    // while the first is raised, and only after the first has ticked outside does the second rise.
    const Step steps[] = {
        {"enter", 1, Act::Move, 1, "flat", true, "flat", false, false},
        {"first tick inside", 1, Act::Tick, 1, "raised", true, "flat", false, true},
        {"move inside", 1, Act::Move, 1, "raised", true, "flat", false, true},
        {"tick inside again", 1, Act::Tick, 1, "raised", true, "flat", false, true},
        {"leave", 0, Act::Tick, 1, "flat", false, "flat", false, false},
        {"come back", 1, Act::Move, 1, "flat", true, "flat", false, false},
        {"raised again", 1, Act::Tick, 1, "raised", true, "flat", false, true},
        {"press inside", 1, Act::Press, 1, "raised", true, "flat", false, true},
        {"tick while pressed", 1, Act::Tick, 1, "pressed", false, "flat", false, false},
        {"release", 1, Act::Release, 1, "flat", false, "flat", false, false},
        {"enter for press and leave", 1, Act::Move, 1, "flat", true, "flat", false, false},
        {"raised before the press", 1, Act::Tick, 1, "raised", true, "flat", false, true},
        {"press", 1, Act::Press, 1, "raised", true, "flat", false, true},
        {"leave while held", 0, Act::Move, 1, "raised", true, "flat", false, true},
        {"tick outside while held", 0, Act::Tick, 1, "pressed", false, "flat", false, false},
        {"move outside while held", 0, Act::Move, 1, "pressed", true, "flat", false, false},
        {"tick, nothing raised to press", 0, Act::Tick, 1, "pressed", false, "flat", false, false},
        {"release outside", 0, Act::Release, 1, "flat", false, "flat", false, false},
        // Two combos share the hover flag: the second waits for the first to lie flat.
        {"first raised", 1, Act::Move, 1, "flat", true, "flat", false, false},
        {"first raised tick", 1, Act::Tick, 1, "raised", true, "flat", false, true},
        {"over the second", 2, Act::Move, 2, "raised", true, "flat", true, true},
        {"second ticks while the flag is up", 2, Act::Tick, 2, "raised", true, "flat", true, true},
        {"first ticks outside", 2, Act::Tick, 1, "flat", false, "flat", true, false},
        {"second raised now", 2, Act::Tick, 2, "flat", false, "raised", true, true},
    };
    // The null at index 0 lets pointerOver 0 reach Place as "outside both".
    CFlatComboBox* combos[] = {nullptr, &first, &second};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Place(combos[step.pointerOver]);
        CFlatComboBox& combo = *combos[step.combo];
        switch (step.act) {
        case Act::Move: Mouse(combo, QEvent::MouseMove); break;
        case Act::Press: Mouse(combo, QEvent::MouseButtonPress); break;
        case Act::Release: Mouse(combo, QEvent::MouseButtonRelease); break;
        // A tick that cannot be fired ends the test, as the later rows would start from a wrong
        // state.
        case Act::Tick: ASSERT_TRUE(combo.Timers().Fire(CFlatComboBox::kHoverTimer)); break;
        }
        EXPECT_STREQ(LookName(first.Look()), step.firstLook);
        EXPECT_EQ(Shown(first), step.firstLook);
        EXPECT_EQ(first.Timers().IsRunning(CFlatComboBox::kHoverTimer), step.firstTimer);
        EXPECT_STREQ(LookName(second.Look()), step.secondLook);
        EXPECT_EQ(Shown(second), step.secondLook);
        EXPECT_EQ(second.Timers().IsRunning(CFlatComboBox::kHoverTimer), step.secondTimer);
        EXPECT_EQ(CFlatComboBox::IsHoverDrawn(), step.hover);
    }
}

TEST_F(FlatComboTest, TheMouseOverTheComboItselfAndTheTimerPeriodFeedTheMachine)
{
    // A local, so it is destroyed before the fixture's holder that becomes its parent.
    CFlatComboBox list{kStateComboId, false, {}};
    list.setParent(&holder);
    list.move(240, 10);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    list.show();
    EXPECT_EQ(list.lineEdit(), nullptr);
    EXPECT_FALSE(list.IsLeftButtonDown());
    Mouse(list, QEvent::MouseMove);
    EXPECT_EQ(list.Timers().Period(CFlatComboBox::kHoverTimer), 10);
    // The release that the dropped list takes counts as the combo's own.
    list.OnLButtonDown();
    list.showPopup();
    list.hidePopup();
    EXPECT_FALSE(list.IsLeftButtonDown());
}

TEST(FlatComboFrames, EachLookDrawsItsFramesAndTheDisabledLookNoButtonEdge)
{
    // This test uses no fixture, so it has to set up the GUI itself.
    platform::gui::testing::InitGuiTesting();
    const Rect client{0, 0, 80, 22};
    const int buttonWidth = 16;
    const Rect edge = CFlatComboBox::ButtonEdge(client, buttonWidth);
    // The edge keeps 3 pixels from the top, right and bottom of the 80 by 22 client, and its left
    // is 80 - 16 - 1 = 63.
    EXPECT_EQ(edge, (Rect{63, 3, 77, 19}));
    struct Case {
        FlatLook look;
        bool enabled;
        QColor outerTopLeft, outerBottomRight, inner;
        const char* edge;
    };
    // Raised and pressed share their outer and inner frames and differ only in the button edge.
    // Disabling turns the inner frame light and drops the button edge, while the outer frame still
    // follows the look.
    const Case cases[] = {
        {FlatLook::Flat, true, kFace, kFace, kFace, "flat"},
        {FlatLook::Raised, true, kShadow, kLight, kFace, "raised"},
        {FlatLook::Pressed, true, kShadow, kLight, kFace, "pressed"},
        {FlatLook::Flat, false, kFace, kFace, kLight, "none"},
        {FlatLook::Raised, false, kShadow, kLight, kLight, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LookName(c.look)) + (c.enabled ? " enabled" : " disabled"));
        QImage image(client.right, client.bottom, QImage::Format_RGB32);
        image.fill(kGround);
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&image);
            CFlatComboBox::DrawFrames(painter, client, c.look, c.enabled, TestPalette(), buttonWidth);
        }
        EXPECT_EQ(At(image, 0, 0), c.outerTopLeft);
        EXPECT_EQ(At(image, 0, 10), c.outerTopLeft);
        EXPECT_EQ(At(image, 79, 21), c.outerBottomRight);
        EXPECT_EQ(At(image, 40, 21), c.outerBottomRight);
        EXPECT_EQ(At(image, 1, 1), c.inner);
        EXPECT_EQ(At(image, 78, 20), c.inner);
        // The button-face frame round the drop-down button area.
        EXPECT_EQ(At(image, edge.left - 1, 10), kFace);
        EXPECT_EQ(At(image, edge.left + 4, edge.top - 1), kFace);
        EXPECT_EQ(EdgeLook(image, edge), c.edge);
        if (!c.enabled) {
            // "none" alone would also fit an edge painted in the face colour; the untouched ground
            // proves that nothing was drawn at these corners.
            EXPECT_EQ(At(image, edge.left, edge.top), kGround);
            EXPECT_EQ(At(image, edge.right - 1, edge.bottom - 1), kGround);
        }
        // The field of the combo is its own.
        EXPECT_EQ(At(image, 20, 10), kGround);
    }
}

} // namespace
