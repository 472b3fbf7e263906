// The moving picture and the scroll text on a screen the editor's builder
// made, run by the stepped main window under the tick count the test gives
// it: the display cycles draw a rectangle along the moving picture's path
// into the LCD's memory picture, and a scroll text's message enters at the
// right edge of the screen and moves left one pixel a cycle.
#include "RunMainWndTest.h"

#include "editor/model/UnitRegistry.h"
#include "editor/parts/UnitAlarm.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "editor/parts/UnitScrollText.h"
#include "editor/shapes/ShapeParts.h"
#include "editor/shapes/UnitPaintRect.h"
#include "platform/gui/testing/Pixels.h"

namespace {

using namespace main_wnd_test;
namespace gui = platform::gui;
using gui::testing::CountPixels;

constexpr gui::ColorRef kBlue = gui::Rgb(0, 0, 255), kGreen = gui::Rgb(0, 255, 0);

std::unique_ptr<CUnitPaintRect> Filled(UnitRect at, gui::ColorRef colour)
{
    auto rect = std::make_unique<CUnitPaintRect>();
    rect->m_rect = at;
    rect->m_crLine = colour;
    rect->m_bFill = 1;
    rect->m_fill.word[0] = colour;
    return rect;
}

// A moving picture from (10, 40) by 100 pixels over one second, with a
// blue rectangle bound to its current point.
std::unique_ptr<CUnit> MovingRectangle()
{
    auto group = std::make_unique<CUnitGroup>();
    auto path = std::make_unique<CUnitMoveAnimal>();
    path->SetPath({{10, 40}, {110, 40}}, {10});
    path->m_nCurX = 10;
    path->m_nCurY = 40;
    path->m_bRepeat = 0;
    CUnit* move = group->AppendMember(std::move(path));
    auto rect = Filled({10, 40, 8, 6}, kBlue);
    for (auto [link, port] : {std::pair{&rect->m_linkX, 0}, std::pair{&rect->m_linkY, 1}}) {
        link->unit = move;
        link->byIndex = true;
        link->index = port;
    }
    group->AppendMember(std::move(rect));
    group->m_rect = {10, 40, 8, 6};
    return group;
}

// A scroll text of one message: a green rectangle 12 wide at y 70.
std::unique_ptr<CUnit> ScrollingRectangle()
{
    auto scroll = std::make_unique<CUnitScrollText>();
    scroll->m_rect = {0, 70, 100, 5};
    scroll->AppendMember(Filled({0, 70, 12, 5}, kGreen));
    ScrollMessage message;
    message.count = 1;
    *message.value = 1;
    scroll->m_messages.push_back(std::move(message));
    return scroll;
}

class RunAnimationWindowTest : public RunMainWndTest {
protected:
    void SetUp() override
    {
        RunMainWndTest::SetUp();
        RegisterShapeParts(UnitRegistry::Global());
        RegisterGroupParts(UnitRegistry::Global());
        RegisterMoveAnimalParts(UnitRegistry::Global());
        RegisterScrollParts(UnitRegistry::Global());
        services.ticks = [this] { return ticks; };
        std::vector<CPic*> pics;
        fixture.project.roots.screen->CollectPics(pics);
        for (CPic* pic : pics)
            if (pic->m_nId == 1) {
                pic->m_units.push_back(MovingRectangle());
                pic->m_units.push_back(ScrollingRectangle());
            }
    }

    // The first column of the LCD picture with that colour in the rows; -1 for none.
    int Leftmost(gui::ColorRef colour, int top, int bottom)
    {
        const gui::Bitmap& lcd = window->LcdPicture();
        for (int x = 0; x < lcd.Width(); ++x)
            if (CountPixels(lcd, colour, {x, top, x + 1, bottom}) > 0)
                return x;
        return -1;
    }

    uint32_t ticks = 0;
};

TEST_F(RunAnimationWindowTest, TheDisplayCyclesMoveTheRectangleByTheInjectedTicks)
{
    CRunMainWnd& w = Stepped();
    std::vector<int> seen;
    for (uint32_t at : {0u, 100u, 200u, 1000u, 1500u}) {
        ticks = at;
        w.DisplayCycle();
        seen.push_back(Leftmost(kBlue, 40, 46));
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 10, 20, 110, 110}));
    EXPECT_EQ(CountPixels(w.LcdPicture(), kBlue), 8 * 6);
}

TEST_F(RunAnimationWindowTest, TheScrollTextEntersAtTheScreensRightEdge)
{
    CRunMainWnd& w = Stepped();
    const int width = w.Data().FindScreen(1)->m_nWidth;
    w.DisplayCycle();
    EXPECT_EQ(Leftmost(kGreen, 70, 75), width - 1);
    for (int i = 0; i < 10; ++i)
        w.DisplayCycle();
    EXPECT_EQ(Leftmost(kGreen, 70, 75), width - 11);
}

} // namespace
