// The sheets of the data queue statements, driven as a user would: their
// captions and page orders, what each page shows and stores on OK, and the
// refusal of a number that the record's narrow field cannot carry.
#include "editor/statements/PageQueue.h"

#include <gtest/gtest.h>

#include "SheetRunFixture.h"
#include "editor/statements/UnitActQueue.h"
#include "platform/gui/testing/Drive.h"

namespace {

using platform::gui::PropertyPage;
using platform::gui::testing::Click;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;

using QueueSheets = SheetRunFixture;

using PQ = CPageQueue;
using PP = CPagePick;
using PL = CPageLocate;
using PS = CPageSearch;

// Runs the sheets of the queue statements through the shared fixture: a test sets some fields,
// gives one step per page in page order, and compares the fields once the sheet has closed.
// TypeQueue and ExpectQueue are a pair, used for the three statements that carry the common queue
// page. The refusal tests type valid numbers beside the bad one, so that a partial store would
// show up. This first test needs no sheet and counts the controls of each page's template.
TEST(QueuePageTemplates, TemplatesHoldTheListedControls)
{
    EXPECT_EQ(PQ().Template().controls.size(), 10u);
    EXPECT_EQ(PP().Template().controls.size(), 16u);
    EXPECT_EQ(PL().Template().controls.size(), 4u);
    EXPECT_EQ(PS().Template().controls.size(), 2u);
}

// Types the queue values into a CPageQueue.
void TypeQueue(PropertyPage& page, const char* length)
{
    SetText(page, PQ::kIdBase, "-100");
    SetText(page, PQ::kIdLength, length);
    SetText(page, PQ::kIdCount, "8");
    SetText(page, PQ::kIdHead, "1");
    SetText(page, PQ::kIdTail, "2");
}

// The counterpart of TypeQueue: the numbers here must stay equal to those typed there. Only the
// length varies between callers, and the Count edit lands in m_nValue.
void ExpectQueue(const CUnitActQueue& q, int length)
{
    EXPECT_EQ(q.m_nBase, -100);
    EXPECT_EQ(q.m_nDataLength, length);
    EXPECT_EQ(q.m_nValue, 8);
    EXPECT_EQ(q.m_nHead, 1);
    EXPECT_EQ(q.m_nTail, 2);
}

TEST_F(QueueSheets, RecordShowsAndStoresTheQueue)
{
    CUnitActQueueRecord r;
    r.m_nBase = 7;
    r.m_nTail = -3;
    Run(r, {[](PropertyPage& page) {
            EXPECT_EQ(page.GetItemText(PQ::kIdBase), "7");
            EXPECT_EQ(page.GetItemText(PQ::kIdTail), "-3");
            TypeQueue(page, "255");
        }});
    EXPECT_EQ(caption, "Record");
    EXPECT_EQ(parent, &frame);
    EXPECT_EQ(pageTypes, (Order<CPageQueue>()));
    // The fixture adds one entry per step, not per page, so the position page, which gets no step
    // here, has none.
    EXPECT_EQ(modified, std::vector<bool>{true});
    EXPECT_FALSE(stayedOpen);
    ExpectQueue(r, 255);
}

TEST_F(QueueSheets, AOneByteLengthAbove255IsRefusedButSearchTakesIt)
{
    CUnitActQueueRecord r;
    r.m_nDataLength = 4;
    // The same record goes through the three passes, so a value stored by a refused pass would
    // also be noticed in the next. After a refusal the fixture cancels the sheet, which leaves the
    // next pass free to open a new one.
    for (const char* text : {"256", "-1", "abc"}) {
        SCOPED_TRACE(text);
        const size_t before = prompts.Messages().size();
        Run(r, {[text](PropertyPage& page) { TypeQueue(page, text); }});
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(r.m_nDataLength, 4);
        // TypeQueue also typed a valid count of 8. It stays 0 because a refused length keeps the
        // other fields of the page from being stored too.
        EXPECT_EQ(r.m_nValue, 0);
        // One refusal gives exactly one message. The assertion stops the test here if there is
        // none, since back() on an empty list is undefined.
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        if (std::string(text) == "256") {
            EXPECT_NE(prompts.Messages().back().text.find("Invalid Value"), std::string::npos);
            EXPECT_NE(prompts.Messages().back().text.find("0~255"), std::string::npos);
        }
    }

    CUnitActQueueSearch s;
    // Steps are matched to pages by position, and the queue page comes second in a Search, so the
    // first page needs an empty step. The length 70000 would fit neither one byte nor two.
    Run(s, {[](PropertyPage&) {}, [](PropertyPage& page) { TypeQueue(page, "70000"); }});
    EXPECT_FALSE(stayedOpen);
    ExpectQueue(s, 70000);
}

TEST_F(QueueSheets, PickShowsAndStoresItsFields)
{
    CUnitActQueuePick p;
    p.m_nValue = -1;
    p.m_byBitType = 3;
    Run(p, {[](PropertyPage& page) {
            // The count is shown unsigned: the 32 bits of -1 read as 4294967295.
            EXPECT_EQ(page.GetItemText(PP::kIdCount), "4294967295");
            EXPECT_EQ(page.GetItemText(PP::kIdStringLength), "65535");
            EXPECT_EQ(page.GetCombo(PP::kIdBitType)->GetCount(), 5);
            EXPECT_EQ(page.GetCombo(PP::kIdBitType)->GetCurSel(), 3);
            SetText(page, PP::kIdCount, "3000000000");
            SetText(page, PP::kIdPickingUnits, "65535");
            SetText(page, PP::kIdLength, "2");
            Select(page, PP::kIdBitType, 4);
            SetText(page, PP::kIdBase, "10");
            SetText(page, PP::kIdHead, "11");
            SetText(page, PP::kIdTail, "-12");
            SetText(page, PP::kIdStringLength, "300");
        }});
    EXPECT_EQ(caption, "Pick");
    EXPECT_EQ(parent, &frame);
    EXPECT_EQ(pageTypes, (Order<CPagePick>()));
    EXPECT_EQ(modified, std::vector<bool>{true});
    EXPECT_FALSE(stayedOpen);
    // 3000000000 is beyond the largest int, 2147483647, so the signed field holds it as
    // -1294967296. The cast turns it back into the number that was typed.
    EXPECT_EQ(static_cast<uint32_t>(p.m_nValue), 3000000000u);
    EXPECT_EQ(p.m_wPickingCount, 65535);
    EXPECT_EQ(p.m_nDataLength, 2);
    EXPECT_EQ(p.m_byBitType, 4);
    EXPECT_EQ(p.m_nBase, 10);
    EXPECT_EQ(p.m_nHead, 11);
    EXPECT_EQ(p.m_nTail, -12);
    EXPECT_EQ(p.m_wLength, 300);

    // A change of the type alone marks the page too.
    Run(p, {[](PropertyPage& page) { Select(page, PP::kIdBitType, 0); }});
    // The fixture clears the list at the start of a run, so this entry belongs to the second run
    // alone.
    EXPECT_EQ(modified, std::vector<bool>{true});
    EXPECT_EQ(p.m_byBitType, 0);
}

TEST_F(QueueSheets, PickRefusesWhatItsNarrowFieldsCannotCarry)
{
    struct Case {
        int id;
        const char* text;
        const char* range;
    };
    const Case cases[] = {
        {PP::kIdPickingUnits, "65536", "0~65535"},
        {PP::kIdStringLength, "-1", "0~65535"},
        {PP::kIdLength, "256", "0~255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new statement for each case, so the defaults checked below cannot come from an earlier
        // pass.
        CUnitActQueuePick p;
        const size_t before = prompts.Messages().size();
        Run(p, {[c](PropertyPage& page) {
                // A valid base goes in along with the bad number. It must still be 0 afterwards,
                // which shows that nothing from the page was stored.
                SetText(page, PP::kIdBase, "5");
                SetText(page, c.id, c.text);
            }});
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(p.m_nBase, 0);
        EXPECT_EQ(p.m_wLength, 0xFFFF);
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_NE(prompts.Messages().back().text.find(c.range), std::string::npos);
    }
}

TEST_F(QueueSheets, LocationHasItsPageThenTheQueue)
{
    CUnitActQueueLocate l;
    l.m_nCounts = 3;
    l.m_nControl = 4;
    Run(l, {[](PropertyPage& page) {
                EXPECT_EQ(page.GetItemText(PL::kIdCounts), "3");
                EXPECT_EQ(page.GetItemText(PL::kIdFunctionId), "4");
                SetText(page, PL::kIdCounts, "-30");
                SetText(page, PL::kIdFunctionId, "40");
            },
            [](PropertyPage& page) { TypeQueue(page, "9"); }});
    EXPECT_EQ(caption, "Location");
    EXPECT_EQ(parent, &frame);
    EXPECT_EQ(pageTypes, (Order<CPageLocate, CPageQueue>()));
    // Two entries, as both the location page and the queue page were given a step.
    EXPECT_EQ(modified, (std::vector<bool>{true, true}));
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(l.m_nCounts, -30);
    EXPECT_EQ(l.m_nControl, 40);
    ExpectQueue(l, 9);

    // The queue page of a Location holds its length in one byte.
    Run(l, {[](PropertyPage&) {}, [](PropertyPage& page) { TypeQueue(page, "256"); }});
    EXPECT_TRUE(stayedOpen);
    // The 9 is left from the first run; the refused 256 did not replace it.
    EXPECT_EQ(l.m_nDataLength, 9);
}

TEST_F(QueueSheets, SearchStoresTheDirection)
{
    CUnitActQueueSearch s;
    Run(s, {[](PropertyPage& page) {
            EXPECT_EQ(page.GetRadioIndex(PS::kIdForward), 0);
            Click(page, PS::kIdBack);
        }});
    EXPECT_EQ(caption, "Search");
    EXPECT_EQ(parent, &frame);
    EXPECT_EQ(pageTypes, (Order<CPageSearch, CPageQueue>()));
    // The sheet has a queue page as well, but only the first page was given a step.
    EXPECT_EQ(modified, std::vector<bool>{true});
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(s.m_byDirection, 1);

    Run(s, {[](PropertyPage& page) {
            // The sheet opens on the direction stored by the run before, where Back is 1 and
            // Forward is 0.
            EXPECT_EQ(page.GetRadioIndex(PS::kIdBack), 1);
            Click(page, PS::kIdForward);
        }});
    EXPECT_EQ(s.m_byDirection, 0);
}

} // namespace
