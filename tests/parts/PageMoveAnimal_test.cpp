// The moving picture's sheet driven headless: the key points page (its list
// lines, the edits a selection enables, the time in seconds) and the
// control page (a signal's variable made through the address sheet,
// removed again when "Ctrl" is cleared).
#include <gtest/gtest.h>

#include <functional>

#include "editor/parts/PageMoveAnimal.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "outside/addrpane/CAddrpaneCommon.h"
#include "outside/propsy/CNoApplySheet.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "variables/VarFixture.h"

using namespace platform::gui;
using namespace platform::gui::testing;
using A = CPageMoveAnimal;
using C = CPageMoveCtrl;

namespace {

struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect& r) override { invalidated.push_back(r); }
    void SetCursor(int) override {}
    std::vector<UnitRect> invalidated;
};

class MoveAnimalSheet : public VarTest {
protected:
    void SetUp() override
    {
        // This override hides the base version, which therefore has to be called by hand, before
        // the part is bound to the project.
        VarTest::SetUp();
        part.BindProject(&project);
        // Three points make two segments, and each segment has one step count: 25 for the first, 7
        // for the second. A path of n points needs n - 1 counts.
        part.SetPath({{10, 20}, {30, 20}, {30, 50}}, {25, 7});
        part.m_rect = part.PathBounds();
        part.CommitRect();
    }

    // Runs the part's sheet; `step` works it and ends it.
    void RunSheet(std::function<void(PropertySheet&)> step)
    {
        // The step must end the sheet itself with OK or Cancel. Capturing it by reference is
        // enough, because ShowProperties runs it before this method returns.
        script.ThenSheet([&](PropertySheet& sheet) {
            ASSERT_EQ(sheet.GetPageCount(), 2);
            EXPECT_NE(dynamic_cast<A*>(sheet.GetPage(0)), nullptr);
            EXPECT_NE(dynamic_cast<C*>(sheet.GetPage(1)), nullptr);
            step(sheet);
        });
        EXPECT_EQ(part.ShowProperties(&view), 1);
        EXPECT_TRUE(script.Errors().empty()) << script.Errors().front();
    }

    // The control page shown, then `step`, then OK.
    void RunControl(std::function<void(C&)> step)
    {
        RunSheet([&](PropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            // The static_cast relies on RunSheet, which has just tested the type of both pages
            // with dynamic_cast.
            step(*static_cast<C*>(sheet.GetPage(1)));
            sheet.PressOK();
        });
    }

    // Picks the second byte of the part's download data. The tests expect 0x00 while the permit
    // signal has no variable and 0xFF once it has one.
    uint8_t DownloadMode()
    {
        return Download(part)[1];
    }

    CUnitMoveAnimal part;
    RecordingView view;
    // One script serves all the sheets of a test, nested ones included, so its captions add up
    // over several runs in the order the sheets opened.
    ModalScript script;
};

TEST_F(MoveAnimalSheet, TheListHoldsAPointOnEvenLinesAndASegmentOnOddOnes)
{
    RunSheet([&](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Move Animal");
        A& page = *static_cast<A*>(sheet.GetPage(0));
        ListBox* list = page.GetList(A::kIdList);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 5);
        // The colon after "Key Point" is the full-width character, while the time lines use the
        // ASCII one; the comparison is exact, so neither may be swapped for the other.
        EXPECT_EQ(list->GetItemText(0), "Key Point：\tX=10;Y=20");
        // The step count is followed directly by "0.1Second": 25 gives "250.1Second" and 7 gives
        // "70.1Second". It reads as 25 units of a tenth of a second, the 2.5 that the time edit
        // shows.
        EXPECT_EQ(list->GetItemText(1), "Escape Time:\t250.1Second");
        EXPECT_EQ(list->GetItemText(2), "Key Point：\tX=30;Y=20");
        EXPECT_EQ(list->GetItemText(3), "Escape Time:\t70.1Second");
        EXPECT_EQ(list->GetItemText(4), "Key Point：\tX=30;Y=50");
        EXPECT_EQ(list->GetCurSel(), 0);
        sheet.PressCancel();
    });
}

TEST_F(MoveAnimalSheet, ASelectionEnablesThePointsOrTheTimesEdits)
{
    RunSheet([&](PropertySheet& sheet) {
        A& page = *static_cast<A*>(sheet.GetPage(0));
        const struct {
            int line;
            bool point;
            const char* x;
            const char* y;
            const char* time;
        } cases[] = {{0, true, "10", "20", nullptr},
                     {1, false, nullptr, nullptr, "2.5"},
                     {3, false, nullptr, nullptr, "0.7"},
                     {4, true, "30", "50", nullptr}};
        for (const auto& c : cases) {
            Select(page, A::kIdList, c.line);
            EXPECT_EQ(page.m_nSel, c.line);
            EXPECT_EQ(page.GetList(A::kIdList)->GetCurSel(), c.line);
            for (int id : {A::kIdStaticX, A::kIdX, A::kIdStaticY, A::kIdY})
                EXPECT_EQ(page.GetControl(id)->IsEnabled(), c.point) << "line " << c.line << ", control " << id;
            for (int id : {A::kIdStaticTime, A::kIdTime})
                EXPECT_EQ(page.GetControl(id)->IsEnabled(), !c.point) << "line " << c.line << ", control " << id;
            if (c.point) {
                EXPECT_EQ(page.GetItemText(A::kIdX), c.x);
                EXPECT_EQ(page.GetItemText(A::kIdY), c.y);
            } else {
                EXPECT_EQ(page.GetItemText(A::kIdTime), c.time);
            }
        }
        sheet.PressCancel();
    });
    // Moving the selection refills the edits, and that must not be taken for typing: the counts
    // are as they were.
    EXPECT_EQ(part.m_steps, (std::vector<uint16_t>{25, 7}));
}

TEST_F(MoveAnimalSheet, TheTimeIsTakenInSecondsOnlyWhileItsEditHasTheFocus)
{
    RunSheet([&](PropertySheet& sheet) {
        A& page = *static_cast<A*>(sheet.GetPage(0));
        Select(page, A::kIdList, 3); // segment 1
        SetText(page, A::kIdTime, "9");
        EXPECT_EQ(page.m_steps[1], 7); // typed without the focus: nothing
        Focus(page, A::kIdTime);
        // A step is a tenth of a second, so 1.25 seconds would be 12.5 steps. The count is a whole
        // number and 12 is stored, which the list line shows as "120.1Second".
        SetText(page, A::kIdTime, "1.25");
        EXPECT_EQ(page.m_steps[1], 12);
        EXPECT_EQ(page.GetList(A::kIdList)->GetItemText(3), "Escape Time:\t120.1Second");
        // The edited line is replaced where it stands; the list must not grow, or the line numbers
        // would no longer match points and segments.
        EXPECT_EQ(page.GetList(A::kIdList)->GetCount(), 5);
        Focus(page, A::kIdList);
        Select(page, A::kIdList, 4); // point 2
        // Unlike the time, X and Y are taken although the list has the focus. Negative coordinates
        // are accepted too.
        SetText(page, A::kIdX, "-40");
        SetText(page, A::kIdY, "60");
        EXPECT_EQ(page.GetList(A::kIdList)->GetItemText(4), "Key Point：\tX=-40;Y=60");
        EXPECT_EQ(page.GetList(A::kIdList)->GetCurSel(), 4);
        EXPECT_EQ(part.m_points.back(), (platform::gui::Point{30, 50})); // not before OK
        sheet.PressOK();
    });
    EXPECT_EQ(part.m_steps, (std::vector<uint16_t>{25, 12}));
    EXPECT_EQ(part.m_points, (std::vector<platform::gui::Point>{{10, 20}, {30, 20}, {-40, 60}}));
    // The rectangle is worked out again from the new points: x runs from -40 to 30 and y from 20
    // to 60, giving a width of 70 and a height of 40.
    EXPECT_EQ(part.m_rect, (UnitRect{-40, 20, 70, 40}));
    // OK has to bring the committed rectangle and points along with the current ones.
    EXPECT_EQ(part.m_rcCommit, part.m_rect);
    EXPECT_EQ(part.m_commitPoints, part.m_points);
    EXPECT_FALSE(view.invalidated.empty());
}

TEST_F(MoveAnimalSheet, CtrlAndAnAddressMakeTheSignalsVariableAndClearingItRemovesIt)
{
    EXPECT_EQ(DownloadMode(), 0x00);
    std::string shown;
    RunControl([&](C& page) {
        EXPECT_FALSE(page.GetControl(C::kIdPermitAddress)->IsEnabled());
        Check(page, C::kIdPermitCtrl, true);
        EXPECT_TRUE(page.GetControl(C::kIdPermitAddress)->IsEnabled());
        EXPECT_FALSE(page.GetControl(C::kIdResetAddress)->IsEnabled());
        // The step for the address sheet must be queued before the click below, because the click
        // opens that sheet and comes back only after it has closed.
        script.ThenSheet([&](PropertySheet& addressSheet) {
            EXPECT_NE(dynamic_cast<CNoApplySheet*>(&addressSheet), nullptr);
            EXPECT_FALSE(addressSheet.IsApplyButtonShown());
            auto* address = dynamic_cast<CAddrpaneCommon*>(addressSheet.GetPage(0));
            ASSERT_NE(address, nullptr);
            SelectText(*address, CAddrpaneCommon::kIdMemory, "Panel memory");
            SetText(*address, CAddrpaneCommon::kIdField, "12");
            shown = address->GetItemText(CAddrpaneCommon::kIdSummary);
            addressSheet.PressOK();
        });
        Click(page, C::kIdPermitAddress);
        EXPECT_EQ(page.GetItemText(C::kIdPermitAddress), shown);
        EXPECT_TRUE(part.m_attachList.empty()); // not before OK
    });
    EXPECT_EQ(shown, "PSB12");
    EXPECT_EQ(script.Captions(), (std::vector<std::string>{"Move Animal", "Enable"}));
    // The attach list owns the variable through a smart pointer, while the link holds a plain
    // pointer to the same object. Both have to change together, or the link would point at a
    // deleted variable.
    ASSERT_EQ(part.m_attachList.size(), 1u);
    auto* var = dynamic_cast<CUnitVarRead*>(part.m_attachList.front().get());
    ASSERT_NE(var, nullptr);
    EXPECT_EQ(part.m_linkPermit.var, var);
    EXPECT_EQ(var->m_addr.ObjectType, kObjectPSB);
    EXPECT_EQ(var->m_addr.SegValue, std::vector<uint32_t>{12});
    EXPECT_EQ(part.m_linkReset.var, nullptr);
    EXPECT_EQ(DownloadMode(), 0xFF);

    // The second run shows that the page fills itself from the part: the check and the address
    // come from the variable stored by the first OK.
    RunControl([&](C& page) {
        EXPECT_EQ(page.IsButtonChecked(C::kIdPermitCtrl), 1);
        EXPECT_EQ(page.GetItemText(C::kIdPermitAddress), "PSB12");
        Check(page, C::kIdPermitCtrl, false);
        EXPECT_FALSE(page.GetControl(C::kIdPermitAddress)->IsEnabled());
        Check(page, C::kIdRepeat, false);
    });
    // Clearing the check removes the variable from the list and empties the link, and the download
    // byte goes back to 0x00.
    EXPECT_TRUE(part.m_attachList.empty());
    EXPECT_EQ(part.m_linkPermit.var, nullptr);
    EXPECT_EQ(part.m_bRepeat, 0);
    EXPECT_EQ(DownloadMode(), 0x00);
}

TEST_F(MoveAnimalSheet, CancellingTheAddressSheetKeepsTheOldAddress)
{
    // Cancel discards the typed 5 but leaves the reset check set, so the OK that follows still
    // makes one variable and links it to the reset signal.
    RunControl([&](C& page) {
        Check(page, C::kIdResetCtrl, true);
        const std::string before = page.GetItemText(C::kIdResetAddress);
        script.ThenSheet([&](PropertySheet& addressSheet) {
            auto* address = static_cast<CAddrpaneCommon*>(addressSheet.GetPage(0));
            SetText(*address, CAddrpaneCommon::kIdField, "5");
            addressSheet.PressCancel();
        });
        Click(page, C::kIdResetAddress);
        EXPECT_EQ(page.GetItemText(C::kIdResetAddress), before);
    });
    ASSERT_EQ(part.m_attachList.size(), 1u);
    EXPECT_EQ(part.m_linkReset.var, part.m_attachList.front().get());
    EXPECT_EQ(script.Captions().back(), "Reset");
}

} // namespace
