// The plain top-level window: placed and moved in screen pixels, showing
// the picture it is given, reporting presses and releases of both buttons
// and its closing.
#include "platform/gui/PictureWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/Pixels.h"

#include <QWidget>

namespace {

using namespace platform::gui;
namespace harness = platform::gui::testing;

// The suite setup runs before gtest constructs the first fixture object, so GUI testing is
// initialised before a window member exists.
class PictureWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { harness::InitGuiTesting(); }
    PictureWindow window;
};

TEST_F(PictureWindowTest, StandsWhereItIsPutAndShowsItsPicture)
{
    // The rectangle is left, top, right, bottom: 140 - 40 = 100 by 90 - 30 = 60 pixels, the size
    // of the picture shown below.
    window.Create({40, 30, 140, 90}, "Dravona");
    window.Show();
    EXPECT_EQ(window.Position().x, 40);
    EXPECT_EQ(window.Position().y, 30);
    Bitmap picture(100, 60);
    picture.Fill(Rgb(0, 0, 255));
    picture.Fill({10, 10, 20, 30}, Rgb(255, 255, 0));
    window.SetPicture(picture);
    const Bitmap shown = harness::ShownPicture(window);
    ASSERT_EQ(shown.Width(), 100);
    ASSERT_EQ(shown.Height(), 60);
    // Right and bottom edges are exclusive, so {10, 10, 20, 30} covers 10 columns by 20 rows. The
    // exact count would change if the picture were scaled or its edges blended.
    EXPECT_EQ(harness::CountPixels(shown, Rgb(255, 255, 0)), 10 * 20);
    EXPECT_EQ(harness::PixelAt(shown, 50, 50), Rgb(0, 0, 255));
    window.MoveTo({5, 7});
    EXPECT_EQ(window.Position().x, 5);
    EXPECT_EQ(window.Position().y, 7);
}

TEST_F(PictureWindowTest, ReportsPressesAndReleasesOfBothButtons)
{
    window.Create({0, 0, 100, 60}, "Dravona");
    window.Show();
    std::vector<MouseEvent> events;
    // The handler refers to a local vector, so mouse events may be sent only while this test body
    // runs.
    window.OnMouse([&](const MouseEvent& e) { events.push_back(e); });
    harness::SendMouseTo(window, MouseAction::Down, {12, 34});
    harness::SendMouseTo(window, MouseAction::Up, {13, 35});
    // The two sends above name no button and arrive as Left, so the right button has to be named.
    harness::SendMouseTo(window, MouseAction::Down, {50, 20}, MouseButton::Right);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].action, MouseAction::Down);
    EXPECT_EQ(events[0].button, MouseButton::Left);
    EXPECT_EQ(events[0].pos.x, 12);
    EXPECT_EQ(events[0].pos.y, 34);
    EXPECT_EQ(events[1].action, MouseAction::Up);
    EXPECT_EQ(events[2].button, MouseButton::Right);
    EXPECT_EQ(events[2].pos.x, 50);
}

TEST_F(PictureWindowTest, AskingToCloseCallsTheHandlerAndLeavesTheWindow)
{
    window.Create({0, 0, 50, 50}, "Dravona");
    window.Show();
    int asked = 0;
    window.OnClose([&] { ++asked; });
    // Closing goes through the Qt widget, as a close request from the desktop would. The handler
    // is told once and the window stays; it takes Destroy to end it.
    window.Widget()->close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window.Exists());
    window.Destroy();
    EXPECT_FALSE(window.Exists());
}

} // namespace
