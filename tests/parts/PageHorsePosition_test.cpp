// The scroll text's and the alarm's sheets driven headless.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/parts/PageHorsePosition.h"
#include "editor/parts/UnitAlarm.h"
#include "editor/parts/UnitScrollText.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

using platform::gui::PropertySheet;
using platform::gui::testing::ModalScript;
using platform::gui::testing::SetText;
using H = CPageHorsePosition;

class RecordingView : public UnitView {
public:
    // Repaint requests are only collected, so a test can tell whether the sheet asked for one.
    void InvalidateRect(const UnitRect& rect) override { repaints.push_back(rect); }
    void SetCursor(int) override {}
    std::vector<UnitRect> repaints;
};

// Queues one step, opens the sheet and checks that the step was used up. As nothing stays pending,
// a test can pass the same script to a second run.
void RunSheet(CUnit& part, ModalScript& script, std::function<void(PropertySheet&)> step, UnitView* view = nullptr)
{
    script.ThenSheet(std::move(step));
    EXPECT_EQ(part.ShowProperties(view), 1);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(script.Errors().empty()) << script.Errors().front();
    EXPECT_EQ(script.Pending(), 0);
}

TEST(ScrollTextSheet, ThePositionPageWritesYAndHeight)
{
    CUnitScrollText part;
    // The page has edits for y and height alone. The x of 0 and the width of 320 are there to show
    // that OK leaves the other two values as they were.
    part.m_rect = {0, 30, 320, 16};
    ModalScript script;
    RecordingView view;
    RunSheet(part, script, [](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Scroll Text");
        ASSERT_EQ(sheet.GetPageCount(), 1);
        auto* page = dynamic_cast<H*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetItemText(H::kIdPosY), "30");
        EXPECT_EQ(page->GetItemText(H::kIdHeight), "16");
        EXPECT_FALSE(page->IsModified());
        SetText(*page, H::kIdPosY, "55");
        EXPECT_TRUE(page->IsModified());
        SetText(*page, H::kIdHeight, "24");
        sheet.PressOK();
    }, &view);
    EXPECT_FALSE(view.repaints.empty());
    EXPECT_EQ(part.m_rect.y, 55);
    EXPECT_EQ(part.m_rect.h, 24); // the typed height is kept
    EXPECT_EQ(part.m_rect.x, 0);
    EXPECT_EQ(part.m_rect.w, 320);

    // The second run passes no view, so the sheet has to work with a null one. It starts from the
    // 55 stored by the first run, which is the value Cancel must leave.
    RunSheet(part, script, [](PropertySheet& sheet) {
        SetText(*sheet.GetPage(0), H::kIdPosY, "9");
        sheet.PressCancel();
    });
    EXPECT_EQ(part.m_rect.y, 55); // Cancel writes nothing
}

TEST(AlarmSheet, OnlyThePositionPage)
{
    CUnitAlarm part;
    part.m_rect = {5, 6, 70, 80};
    ModalScript script;
    RunSheet(part, script, [](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Alarm");
        ASSERT_EQ(sheet.GetPageCount(), 1);
        auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(0));
        ASSERT_NE(position, nullptr);
        // 80 is the last number of the rectangle above, its height; the four differ, so a mixed-up
        // field would show.
        EXPECT_EQ(position->m_nHeight, 80);
        sheet.PressCancel();
    });
}

} // namespace
