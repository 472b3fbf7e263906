// The vertex page and the polyline's sheet driven headless: the list keys,
// Return in the edits, the rotation, Apply, and the pages in their order.
#include <gtest/gtest.h>

#include "ShapeSupport.h"
#include "editor/shapes/PageFill.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/PagePolygon.h"
#include "editor/shapes/UnitPaintFold.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/Controls.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;
using Point = CUnitPaintFold::Point;

// Drives the polyline's sheet, above all its vertex page, and checks the list, the edits and the
// figure written back. A figure stores its points in millionths of its rectangle, the page lists
// them in units from the rectangle's corner, and ScreenPoints gives absolute positions: 500000 of
// a width of 40 at x 10 is listed as 20 and lies at 30. Edits change the page's list first; Apply
// or OK turns the list into a new rectangle and points, while Cancel leaves the part alone. Most
// vertex tests go through OnVertexPage, and the rotation test scripts a second dialog itself.
std::unique_ptr<CUnitPaintFold> Figure(const ProjectContext* project, std::vector<Point> normalised,
                                       UnitRect rect = {10, 20, 40, 30}, int open = 1)
{
    auto fold = std::make_unique<CUnitPaintFold>(project);
    fold->m_rect = rect;
    fold->CommitRect();
    fold->m_points = std::move(normalised);
    fold->m_bOpen = open;
    return fold;
}

// (0, 0), (20, 30), (40, 0) and (40, 30) of the rectangle at (10, 20), 40 x 30.
std::unique_ptr<CUnitPaintFold> FourPoints(const ProjectContext* project)
{
    return Figure(project, {{0, 0}, {500000, 1000000}, {1000000, 0}, {1000000, 1000000}});
}

// Copies the whole list, including the empty line that ends it, so that one comparison covers
// order, numbering, coordinates and that last line.
std::vector<std::string> Lines(CPagePolygon& page)
{
    std::vector<std::string> lines;
    ListBox* list = page.GetList(CPagePolygon::kIdList);
    for (int i = 0; i < list->GetCount(); ++i)
        lines.push_back(list->GetItemText(i));
    return lines;
}

// Runs the part's sheet with `step` on its vertex page (page 2).
void OnVertexPage(CUnitPaintFold& fold, const std::function<void(PropertySheet&, CPagePolygon&)>& step,
                  ModalScript* outer = nullptr)
{
    ModalScript own;
    ModalScript& script = outer ? *outer : own;
    // The step is queued before the modal call and has to close the sheet, or ShowProperties does
    // not return. The vertex page is made active first, so steps can send it input straight away.
    script.ThenSheet([&](PropertySheet& sheet) {
        sheet.SetActivePage(2);
        auto* page = dynamic_cast<CPagePolygon*>(sheet.GetPage(2));
        ASSERT_NE(page, nullptr);
        step(sheet, *page);
    });
    EXPECT_EQ(fold.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
}

TEST(VertexPage, TheListShowsTheVerticesAndTheChosenOne)
{
    auto project = ProjectOn(0xFFFFFF);
    auto fold = FourPoints(project.get());
    OnVertexPage(*fold, [](PropertySheet& sheet, CPagePolygon& page) {
        EXPECT_EQ(Lines(page), (std::vector<std::string>{"P1=[0,0]", "P2=[20,30]", "P3=[40,0]", "P4=[40,30]", ""}));
        EXPECT_EQ(page.IsButtonChecked(CPagePolygon::kIdPolyline), 1);
        Select(page, CPagePolygon::kIdList, 1);
        EXPECT_EQ(page.GetItemText(CPagePolygon::kIdX), "20");
        EXPECT_EQ(page.GetItemText(CPagePolygon::kIdY), "30");
        // Index 4 is the empty line after the four points; choosing it clears both edits, ready
        // for a new point.
        Select(page, CPagePolygon::kIdList, 4);
        EXPECT_EQ(page.GetItemText(CPagePolygon::kIdX), "");
        EXPECT_EQ(page.GetItemText(CPagePolygon::kIdY), "");
        sheet.PressCancel();
    });
}

TEST(VertexPage, KeysAndReturnEditTheList)
{
    const std::vector<std::string> start = {"P1=[0,0]", "P2=[20,30]", "P3=[40,0]", "P4=[40,30]", ""};
    // One key press on a fresh figure: `line` is chosen first, then `key` is sent with the
    // modifiers in `keys`. `lines` and `selected` are the list and the selection expected
    // afterwards.
    struct Case {
        const char* name;
        int line;
        int key;
        unsigned keys;
        // Null x sends the key to the list. Otherwise both texts are typed and the key goes to the
        // Y edit.
        const char* x;
        const char* y;
        std::vector<std::string> lines;
        int selected;
    } cases[] = {
        {"Shift+Up swaps with the line above", 1, vk::Up, key_state::Shift, nullptr, nullptr,
         {"P1=[20,30]", "P2=[0,0]", "P3=[40,0]", "P4=[40,30]", ""}, 0},
        {"Shift+Down swaps with the line below", 1, vk::Down, key_state::Shift, nullptr, nullptr,
         {"P1=[0,0]", "P2=[40,0]", "P3=[20,30]", "P4=[40,30]", ""}, 2},
        {"Shift+Up on the first line", 0, vk::Up, key_state::Shift, nullptr, nullptr, start, 0},
        {"Shift+Down on the last point", 3, vk::Down, key_state::Shift, nullptr, nullptr, start, 3},
        {"Shift+Up on the empty line", 4, vk::Up, key_state::Shift, nullptr, nullptr, start, 4},
        {"Delete renumbers the lines after it", 1, vk::Delete, 0, nullptr, nullptr,
         {"P1=[0,0]", "P2=[40,0]", "P3=[40,30]", ""}, 1},
        {"Delete on the empty line", 4, vk::Delete, 0, nullptr, nullptr, start, 4},
        {"Return replaces the chosen line", 2, vk::Return, 0, "-5", "7",
         {"P1=[0,0]", "P2=[20,30]", "P3=[-5,7]", "P4=[40,30]", ""}, 2},
        {"Return on the empty line inserts before it", 4, vk::Return, 0, "0", "0",
         {"P1=[0,0]", "P2=[20,30]", "P3=[40,0]", "P4=[40,30]", "P5=[0,0]", ""}, 4},
        {"Return with no integer changes nothing", 2, vk::Return, 0, "1.5", "7", start, 2},
    };
    auto project = ProjectOn(0xFFFFFF);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fold = FourPoints(project.get());
        OnVertexPage(*fold, [&](PropertySheet& sheet, CPagePolygon& page) {
            Select(page, CPagePolygon::kIdList, c.line);
            if (c.x) {
                SetText(page, CPagePolygon::kIdX, c.x);
                SetText(page, CPagePolygon::kIdY, c.y);
                SendKey(page, CPagePolygon::kIdY, c.key, c.keys);
            } else {
                SendKey(page, CPagePolygon::kIdList, c.key, c.keys);
            }
            // Compared while the sheet is open, as Cancel then discards the list. In the "1.5"
            // case the valid y of 7 is not taken over either: a Return changes both coordinates or
            // neither.
            EXPECT_EQ(Lines(page), c.lines);
            EXPECT_EQ(page.GetList(CPagePolygon::kIdList)->GetCurSel(), c.selected);
            sheet.PressCancel();
        });
        EXPECT_EQ(fold->m_points, FourPoints(project.get())->m_points); // Return did not end the sheet with OK
    }
}

// Two points are the fewest the page leaves, so Delete on a figure of two changes nothing.
TEST(VertexPage, DeleteKeepsTwoPoints)
{
    auto project = ProjectOn(0xFFFFFF);
    auto fold = Figure(project.get(), {{0, 0}, {1000000, 1000000}});
    OnVertexPage(*fold, [](PropertySheet& sheet, CPagePolygon& page) {
        Select(page, CPagePolygon::kIdList, 0);
        SendKey(page, CPagePolygon::kIdList, vk::Delete);
        EXPECT_EQ(Lines(page), (std::vector<std::string>{"P1=[0,0]", "P2=[40,30]", ""}));
        sheet.PressCancel();
    });
}

TEST(VertexPage, TypedPointsLandAtTheirCoordinates)
{
    auto project = ProjectOn(0xFFFFFF);
    auto fold = FourPoints(project.get());
    OnVertexPage(*fold, [](PropertySheet& sheet, CPagePolygon& page) {
        Select(page, CPagePolygon::kIdList, 0);
        SetText(page, CPagePolygon::kIdX, "-10");
        SetText(page, CPagePolygon::kIdY, "5");
        // Return takes both edits whichever of them it is pressed in; here it is X, in the key
        // table Y.
        SendKey(page, CPagePolygon::kIdX, vk::Return);
        Check(page, CPagePolygon::kIdPolyline, false);
        sheet.PressOK();
    });
    EXPECT_EQ(fold->m_bOpen, 0);
    // List coordinates count from the old corner (10, 20), so (-10, 5) lands at (0, 25). The other
    // points stay where they were on screen, and the rectangle grows to hold them all: x 0 to 50,
    // y 20 to 50.
    EXPECT_EQ(fold->m_rect, (UnitRect{0, 20, 50, 30}));
    EXPECT_EQ(fold->ScreenPoints(), (std::vector<Point>{{0, 25}, {30, 50}, {50, 20}, {50, 50}}));
}

TEST(VertexPage, ARotationByTheAngleEntered)
{
    EXPECT_EQ(CUnitPaintFold::RotatePoint({20, 10}, {10, 10}, 90), (Point{10, 0})); // right of the centre to above it
    CPageAngle angle;
    // Whole turns are dropped, 450 - 360 = 90, while a negative angle within one turn keeps its
    // sign.
    angle.m_strAngle = "450";
    EXPECT_DOUBLE_EQ(angle.Angle(), 90.0);
    angle.m_strAngle = "-30.5";
    EXPECT_DOUBLE_EQ(angle.Angle(), -30.5);

    // A segment from (100, 100) to the right, turned by 450 degrees, points up
    // from the part's x and y; a later edit of the list keeps the turn.
    auto project = ProjectOn(0xFFFFFF);
    auto fold = Figure(project.get(), {{0, 0}, {1000000, 0}}, {100, 100, 20, 0});
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        sheet.SetActivePage(2);
        auto& page = dynamic_cast<CPagePolygon&>(*sheet.GetPage(2));
        // The click opens the angle dialog, which the script's second step answers before the
        // click returns. That is why the angle can be checked on the next line, and why both steps
        // are queued before ShowProperties.
        Click(page, CPagePolygon::kIdRevolve);
        EXPECT_DOUBLE_EQ(page.m_dAngle, 90.0);
        EXPECT_TRUE(page.IsModified());
        sheet.PressApply();
        // The turned segment is moved so that its box keeps its top left corner at (100, 100). The
        // former left end is now the bottom one, 20 below it, and the former right end is at the
        // corner itself.
        EXPECT_EQ(Lines(page), (std::vector<std::string>{"P1=[0,20]", "P2=[0,0]", ""}));
        Select(page, CPagePolygon::kIdList, 1);
        // Only X is typed; Y still holds the 0 that choosing the line put there, so P2 becomes
        // [5,0].
        SetText(page, CPagePolygon::kIdX, "5");
        SendKey(page, CPagePolygon::kIdX, vk::Return);
        sheet.PressOK();
    });
    script.ThenDialog([](Dialog& dialog) {
        EXPECT_EQ(dialog.GetItemText(CPageAngle::kIdAngle), "");
        SetText(dialog, CPageAngle::kIdAngle, "450");
        dialog.PressOK();
    });
    EXPECT_EQ(fold->ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    // Zero pending steps shows that the angle dialog really opened as well as the sheet.
    EXPECT_EQ(script.Pending(), 0);
    // P1 [0,20] and P2 [5,0] from (100, 100) give a box of 5 x 20. Had OK applied the 90 degrees a
    // second time after Apply, the segment would lie nearly flat and the box would be wider than
    // high.
    EXPECT_EQ(fold->m_rect, (UnitRect{100, 100, 5, 20}));
    EXPECT_EQ(fold->ScreenPoints(), (std::vector<Point>{{100, 120}, {105, 100}}));
}

TEST(FoldSheet, ItsPagesInOrderForAnOpenAndAClosedFigure)
{
    auto project = ProjectOn(0xFFFFFF);
    for (int open : {1, 0}) {
        SCOPED_TRACE(open ? "open" : "closed");
        auto fold = FourPoints(project.get());
        fold->m_bOpen = open;
        fold->m_nLineWidth = 3;
        fold->m_nLayoutMode = 0;
        ModalScript script;
        script.ThenSheet([&](PropertySheet& sheet) {
            EXPECT_EQ(sheet.Caption(), open ? "Fold" : "Polygon");
            // A closed figure has a fill page at index 3, which moves the position page from 3 to
            // 4, and one more colour on its colour page.
            ASSERT_EQ(sheet.GetPageCount(), open ? 4 : 5);
            auto* line = dynamic_cast<CPageLineStyle*>(sheet.GetPage(0));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->m_nWidth, 3);
            auto* colours = dynamic_cast<CHuetabCommon*>(sheet.GetPage(1));
            ASSERT_NE(colours, nullptr);
            EXPECT_EQ(colours->GetItemCount(), open ? 1 : 2);
            EXPECT_NE(dynamic_cast<CPagePolygon*>(sheet.GetPage(2)), nullptr);
            if (!open) {
                EXPECT_NE(dynamic_cast<CPageFill*>(sheet.GetPage(3)), nullptr);
            }
            auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(open ? 3 : 4));
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->m_nX, 10);
            EXPECT_EQ(position->m_bAnchor, 1);
            // The width is edited on page 0 while the vertex page is left untouched, so OK has to
            // store the 5 without disturbing the rectangle.
            SetText(*line, CPageLineStyle::kIdWidth, "5");
            sheet.PressOK();
        });
        EXPECT_EQ(fold->ShowProperties(nullptr), 1);
        EXPECT_TRUE(script.Errors().empty());
        EXPECT_EQ(fold->m_nLineWidth, 5);
        EXPECT_EQ(fold->m_rect, (UnitRect{10, 20, 40, 30})); // the vertex page left the figure as it was
    }
}

} // namespace
