/*
 * Drives the two position pages through a scripted property sheet and checks what reaches the
 * part, the page's members and the write counter. The fixture ties sheet, part, view and host
 * together; a test adds its page, queues steps on the script and then calls DoModal, which uses up
 * one step per showing. Steps must be queued first, because DoModal returns only once a step has
 * closed the sheet. An accepted change goes from the page through the sheet to a host callback,
 * which copies the values into the part and counts one write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTestSupport.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

using namespace platform::gui;
using namespace platform::gui::testing;

namespace {

// A host that writes as the editor's would: the page's values into the part.
class PositionTest : public ::testing::Test {
protected:
    PositionTest()
    {
        // The view is recorded to prove that the sheet's m_pView travels with the write. Both
        // callbacks capture this, so the host must not call them after the fixture is gone.
        host.placement = [this](CUnit& u, UnitView* v, const SheetPlacement& p) {
            ++writes;
            writtenView = v;
            u.x = p.x;
            u.y = p.y;
            u.w = p.width;
            u.h = p.height;
            u.locked = p.locked;
            // Anchor and layoutMode run in opposite senses: a ticked box gives 0, an unticked one
            // 1. The constructor fills the placard by the inverse rule, layoutMode == 0, so the
            // two must change together.
            u.layoutMode = p.anchor ? 0 : 1;
        };
        host.actionPlace = [this](CUnit& u, UnitView*, const SheetActionPlace& p) {
            ++writes;
            u.x = p.x;
            u.y = p.y;
            u.locked = p.locked;
            u.shown = p.shown;
        };
        part.x = 10, part.y = 20, part.w = 30, part.h = 40;
        sheet.m_pUnit = &part;
        sheet.m_pView = &view;
        placard.m_nX = part.x, placard.m_nY = part.y, placard.m_nWidth = part.w, placard.m_nHeight = part.h;
        placard.m_bLocked = part.locked;
        placard.m_bAnchor = part.layoutMode == 0;
    }
    ModalScript script;
    ScriptedPrompts prompts;
    CUnit part;
    UnitView view;
    int writes = 0;
    UnitView* writtenView = nullptr;
    CPlacardCommon placard{"/dev/Device.ini", "/panel/QD"};
    outside_test::TestHost host;
    // Declared after the host because its constructor takes it; it is also destroyed first, while
    // host and placard still exist.
    CProperty sheet{"Rectangle", host};
};

TEST_F(PositionTest, PlacardShowsTheMembersAndWritesTheEditsOnApply)
{
    sheet.AddPage(placard);
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& page = *s.GetPage(0);
        EXPECT_EQ(page.GetItemText(CPlacardCommon::kIdX), "10");
        EXPECT_EQ(page.GetItemText(CPlacardCommon::kIdHeight), "40");
        EXPECT_EQ(page.IsButtonChecked(CPlacardCommon::kIdAnchor), 0);
        SetText(page, CPlacardCommon::kIdX, "-5");
        SetText(page, CPlacardCommon::kIdWidth, "300");
        Check(page, CPlacardCommon::kIdLocked);
        Check(page, CPlacardCommon::kIdAnchor);
        EXPECT_EQ(part.x, 10); // nothing before Apply
        s.PressApply();
        EXPECT_EQ(part.x, -5);
        EXPECT_EQ(part.w, 300);
        EXPECT_TRUE(part.locked);
        EXPECT_EQ(part.layoutMode, 0);
        s.PressCancel();
    });
    sheet.DoModal();
    // Apply accounts for the single write; the Cancel after it neither adds one nor takes the
    // values back.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(writtenView, &view);
    EXPECT_EQ(placard.m_nX, -5);
    EXPECT_EQ(part.y, 20);
    EXPECT_EQ(placard.DeviceIniPath(), "/dev/Device.ini");
    EXPECT_EQ(placard.PanelFolder(), "/panel/QD");
}

TEST_F(PositionTest, PlacardCancelAndUneditedOkWriteNothing)
{
    sheet.AddPage(placard);
    script.ThenSheet([&](PropertySheet& s) {
        SetText(*s.GetPage(0), CPlacardCommon::kIdY, "99");
        s.PressCancel();
    });
    // Steps are used up in order: the edit with Cancel serves the first DoModal, this OK the
    // second.
    script.ThenOK();
    sheet.DoModal();
    EXPECT_EQ(part.y, 20);
    EXPECT_EQ(placard.m_nY, 20);
    sheet.DoModal(); // shown again, confirmed without a change
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(script.Errors().size(), 0u);
}

TEST_F(PositionTest, PlacardRefusesWhatIsNoCoordinate)
{
    sheet.AddPage(placard);
    // An empty text, trailing letters, and two numbers outside the signed 16-bit range of -32768
    // to 32767, the last by just one.
    for (const char* bad : {"", "12a", "40000", "-32769"}) {
        // The refusal puts up a message that needs its answer ready; the four rounds give the four
        // messages counted at the end.
        prompts.Answer(result::Ok);
        script.ThenSheet([&](PropertySheet& s) {
            Dialog& page = *s.GetPage(0);
            // A good X goes in beside the bad height, so a page that stored field by field would
            // leave 7 behind.
            SetText(page, CPlacardCommon::kIdX, "7");
            SetText(page, CPlacardCommon::kIdHeight, bad);
            s.PressOK();
            // A refused OK leaves the sheet open, so the step has to cancel or DoModal would not
            // return.
            EXPECT_TRUE(s.IsRunningModal()) << bad;
            s.PressCancel();
        });
        sheet.DoModal();
        EXPECT_EQ(part.x, 10) << bad; // no field is written while one is bad
        EXPECT_EQ(placard.m_nX, 10) << bad;
    }
    EXPECT_EQ(prompts.Messages().size(), 4u);
    EXPECT_EQ(writes, 0);
}

TEST_F(PositionTest, PlacardWithoutAPartOnlyChangesItsMembers)
{
    sheet.m_pUnit = nullptr;
    sheet.AddPage(placard);
    script.ThenSheet([&](PropertySheet& s) {
        SetText(*s.GetPage(0), CPlacardCommon::kIdY, "21");
        s.PressOK();
    });
    sheet.DoModal();
    EXPECT_EQ(placard.m_nY, 21);
    EXPECT_EQ(writes, 0);
}

TEST_F(PositionTest, PlacmoveEditsPositionLockAndShown)
{
    CPlacmoveCommon move;
    move.m_bLocked = 1;
    move.m_nX = 3;
    move.m_nY = 4;
    move.m_bShow = 1;
    sheet.AddPage(move);
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& page = *s.GetPage(0);
        EXPECT_EQ(page.GetItemText(CPlacmoveCommon::kIdY), "4");
        EXPECT_EQ(page.IsButtonChecked(CPlacmoveCommon::kIdLocked), 1);
        SetText(page, CPlacmoveCommon::kIdY, "44");
        Check(page, CPlacmoveCommon::kIdShow, false);
        s.PressCancel();
    });
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& page = *s.GetPage(0);
        EXPECT_EQ(page.GetItemText(CPlacmoveCommon::kIdY), "4"); // the cancelled edit is gone
        SetText(page, CPlacmoveCommon::kIdY, "44");
        Check(page, CPlacmoveCommon::kIdShow, false);
        Check(page, CPlacmoveCommon::kIdLocked, false);
        s.PressOK();
    });
    sheet.DoModal();
    EXPECT_EQ(writes, 0);
    sheet.DoModal();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(part.y, 44);
    // X was not edited, yet the part goes from 10 to the page's 3: a write carries the page's
    // whole set of values, not just the changed ones.
    EXPECT_EQ(part.x, 3);
    EXPECT_FALSE(part.shown);
    EXPECT_FALSE(part.locked);
    EXPECT_EQ(move.m_bShow, 0);
}

} // namespace
