// The sheets of the conditional containers driven headless: the pages in
// order, the selection pages' values, what OK, Apply and Cancel write, the
// SWITCH page's range check and keys, and the preview.
#include <gtest/gtest.h>

#include "AlterSupport.h"
#include "ContainerSupport.h"
#include "editor/parts/PageAlter.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitNop.h"
#include "editor/parts/UnitText.h"
#include "editor/variables/UnitVarRead.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/subvarix/CSubvarixCommon.h"
#include "platform/gui/Events.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/Pixels.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

namespace gui = platform::gui;
using gui::PropertySheet;
using gui::testing::Check;
using gui::testing::Focus;
using gui::testing::ModalScript;
using gui::testing::ScriptedPrompts;
using gui::testing::Select;
using gui::testing::SetText;

// The selection page is always expected first. A wrong class throws, as a function returning a
// reference cannot use ASSERT.
template <class Page> Page& PageOf(PropertySheet& sheet)
{
    auto* page = dynamic_cast<Page*>(sheet.GetPage(0));
    if (!page)
        throw std::logic_error("the first page is not the selection page");
    return *page;
}

// Makes a container whose number of members matters and not what they are, since that number sets
// the range of the index.
std::unique_ptr<CUnitAlter> AlterWithNops(bool isIf, int members)
{
    auto alter = MakeAlter(isIf);
    for (int i = 0; i < members; ++i)
        alter->AppendMember(std::make_unique<CUnitNop>());
    return alter;
}

// The kinds of the pages, in order.
std::vector<std::string> PageKinds(const PropertySheet& sheet)
{
    std::vector<std::string> kinds;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        gui::PropertyPage* page = sheet.GetPage(i);
        // Tells the pages apart by class. A page of another class becomes "?", so an unexpected
        // page fails the comparison instead of being skipped.
        if (dynamic_cast<CPageIf*>(page))
            kinds.push_back("if");
        else if (dynamic_cast<CPageSelect*>(page))
            kinds.push_back("select");
        else if (dynamic_cast<CSubvarixCommon*>(page))
            kinds.push_back("vars");
        else if (dynamic_cast<CHuetabCommon*>(page))
            kinds.push_back("colours");
        else if (dynamic_cast<CPlacardCommon*>(page))
            kinds.push_back("position");
        else
            kinds.push_back("?");
    }
    return kinds;
}

TEST(AlterSheet, PagesFollowInOrderAndTheOutsidePagesOnlyWhenTheyFindSomething)
{
    struct Case {
        const char* name;
        bool withVar;
        bool withColour;
        std::vector<std::string> pages; // after the selection page
    };
    const Case cases[] = {
        {"plain members", false, false, {"position"}},
        {"a variable inside", true, false, {"vars", "position"}},
        {"a coloured member", false, true, {"colours", "position"}},
        {"both", true, true, {"vars", "colours", "position"}},
    };
    for (bool isIf : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(isIf ? "IF " : "SWITCH ") + c.name);
            auto alter = AlterWithNops(isIf, 1);
            // The variable hangs on the member and not on the container, so the page appears only
            // if the search goes down into the members.
            if (c.withVar)
                alter->MemberAt(0)->AppendAttached(std::make_unique<CUnitVarRead>());
            // This member comes on top of the plain one and brings the colours that the colour
            // page looks for.
            if (c.withColour)
                alter->AppendMember(std::make_unique<CUnitText>());
            std::vector<std::string> expected = c.pages;
            // The selection page is there in every case, so the table lists only what follows it.
            expected.insert(expected.begin(), isIf ? "if" : "select");
            ModalScript script;
            script.ThenSheet([&](PropertySheet& sheet) {
                EXPECT_EQ(PageKinds(sheet), expected);
                sheet.PressCancel();
            });
            // Cancel still gives 1, as the sheet was shown.
            EXPECT_EQ(alter->ShowProperties(nullptr), 1);
            EXPECT_EQ(script.Captions(), std::vector<std::string>{isIf ? "IF" : "Switch"});
            EXPECT_TRUE(script.Errors().empty());
        }
}

TEST(AlterSheet, ThePositionPageShowsTheContainersPlace)
{
    auto alter = AlterWithNops(false, 1);
    alter->m_rect = {11, 12, 13, 14};
    alter->m_bLocked = true;
    alter->m_nLayoutMode = 0;
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        // The number of pages before it varies, so the position page is found as the last one.
        auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(sheet.GetPageCount() - 1));
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->m_nX, 11);
        EXPECT_EQ(position->m_nY, 12);
        EXPECT_EQ(position->m_nWidth, 13);
        EXPECT_EQ(position->m_nHeight, 14);
        EXPECT_EQ(position->m_bLocked, 1);
        // The anchor flag is shown set for a layout mode of 0; the two run in opposite directions.
        EXPECT_EQ(position->m_bAnchor, 1);
        sheet.PressCancel();
    });
    alter->ShowProperties(nullptr);
}

TEST(PageIf, ShowsThePartAndOkWritesTheChoiceAndTheLock)
{
    auto alter = AlterWithNops(true, 2);
    alter->m_nCurrent = 1;
    alter->m_bAddLock = 1;
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        CPageIf& page = PageOf<CPageIf>(sheet);
        gui::ComboBox* index = page.GetCombo(CPageIf::kIdIndex);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->GetCount(), 2);
        // The entries are the member indices as text, counted from 0, so two members give "0" and
        // "1".
        EXPECT_EQ(index->GetLBText(0), "0");
        EXPECT_EQ(index->GetCurSel(), 1);
        EXPECT_EQ(page.IsButtonChecked(CPageIf::kIdAddLock), 1);
        // Loading the part's values into the controls must not count as an edit.
        EXPECT_FALSE(page.IsModified());
        Select(page, CPageIf::kIdIndex, 0);
        EXPECT_TRUE(page.IsModified());
        Check(page, CPageIf::kIdAddLock, false);
        sheet.PressOK();
    });
    alter->ShowProperties(nullptr);
    // Both values differ from what the part held before, so each check proves a write.
    EXPECT_EQ(alter->m_nCurrent, 0);
    EXPECT_EQ(alter->m_bAddLock, 0);
}

TEST(PageIf, CancelWritesNothing)
{
    auto alter = AlterWithNops(true, 2);
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        CPageIf& page = PageOf<CPageIf>(sheet);
        Select(page, CPageIf::kIdIndex, 1);
        Check(page, CPageIf::kIdAddLock, true);
        sheet.PressCancel();
    });
    alter->ShowProperties(nullptr);
    // A new container starts with index 0 and no lock, and both edits would have changed that.
    EXPECT_EQ(alter->m_nCurrent, 0);
    EXPECT_EQ(alter->m_bAddLock, 0);
}

TEST(PageSelect, ShowsThePartAndApplyWritesTheIndexAndTheLock)
{
    auto alter = AlterWithNops(false, 3);
    alter->m_nCurrent = 2;
    ContainerView view;
    ModalScript script;
    script.ThenSheet([&](PropertySheet& sheet) {
        CPageSelect& page = PageOf<CPageSelect>(sheet);
        gui::ComboBox* index = page.GetCombo(CPageSelect::kIdIndex);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->GetCount(), 3);
        EXPECT_EQ(index->GetLBText(2), "2");
        EXPECT_EQ(index->GetText(), "2");
        EXPECT_EQ(page.IsButtonChecked(CPageSelect::kIdAddLock), 0);
        // The index of this page can be typed freely, unlike the one of the IF page, where an
        // entry is picked. That is why it needs the range check tested below.
        SetText(page, CPageSelect::kIdIndex, "1");
        EXPECT_TRUE(page.IsModified());
        Check(page, CPageSelect::kIdAddLock, true);
        sheet.PressApply();
        // Checked while the sheet is still open, so that the write can only come from Apply.
        EXPECT_EQ(alter->m_nCurrent, 1);
        EXPECT_EQ(alter->m_bAddLock, 1);
        // One repaint of the whole view, since another chosen member may cover a different area.
        EXPECT_EQ(view.repainted, std::vector<UnitRect>{kWholeView});
        // Cancel after Apply keeps what Apply wrote and writes nothing more.
        SetText(page, CPageSelect::kIdIndex, "0");
        sheet.PressCancel();
    });
    alter->ShowProperties(&view);
    EXPECT_EQ(alter->m_nCurrent, 1);
    EXPECT_EQ(alter->m_bAddLock, 1);
}

TEST(PageSelect, AnIndexOutOfRangeIsReportedAndResetWhenTheBoxLosesTheFocus)
{
    struct Case {
        int members;
        const char* typed;
        const char* range; // the message's upper bound; none when accepted
    };
    // The upper bound is the last member index but never more than 255, so 300 members still
    // refuse 256. Without members the bound is -1, which makes the message read "0--1" and refuses
    // even 0. Text that is not a number is treated like a value out of range.
    const Case cases[] = {
        {3, "-1", "0-2"}, {3, "3", "0-2"}, {3, "x", "0-2"},  {300, "256", "0-255"},
        {3, "2", nullptr}, {300, "255", nullptr}, {0, "0", "0--1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.members) + " members, typed " + c.typed);
        auto alter = AlterWithNops(false, c.members);
        ScriptedPrompts prompts;
        ModalScript script;
        script.ThenSheet([&](PropertySheet& sheet) {
            CPageSelect& page = PageOf<CPageSelect>(sheet);
            // The order matters: the check runs when the box loses the focus, so the box must have
            // it first, then get the text, and then pass the focus to another control.
            Focus(page, CPageSelect::kIdIndex);
            SetText(page, CPageSelect::kIdIndex, c.typed);
            Focus(page, CPageSelect::kIdAddLock);
            if (c.range) {
                ASSERT_EQ(prompts.Messages().size(), 1u);
                EXPECT_EQ(prompts.Messages()[0].text,
                          std::string("Invalid Value, Range: ") + c.range + ", Use Default 0 !");
                // The box itself is reset, so the OK that follows finds a valid index.
                EXPECT_EQ(page.GetItemText(CPageSelect::kIdIndex), "0");
            } else {
                EXPECT_TRUE(prompts.Messages().empty());
                EXPECT_EQ(page.GetItemText(CPageSelect::kIdIndex), c.typed);
            }
            sheet.PressOK();
        });
        alter->ShowProperties(nullptr);
        // A refused value ends as 0 in the part, an accepted one as typed.
        EXPECT_EQ(alter->m_nCurrent, c.range ? 0 : std::stoi(c.typed));
    }
}

TEST(PageSelect, OkChecksAnIndexTheFocusNeverLeft)
{
    auto alter = AlterWithNops(false, 2);
    alter->m_nCurrent = 1;
    ScriptedPrompts prompts;
    ModalScript script;
    script.ThenSheet([&](PropertySheet& sheet) {
        // The text is set without moving the focus, so only OK can catch the value. One message
        // appears and 0 is written; the old index 1 is not kept.
        SetText(PageOf<CPageSelect>(sheet), CPageSelect::kIdIndex, "300");
        sheet.PressOK();
    });
    alter->ShowProperties(nullptr);
    EXPECT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(alter->m_nCurrent, 0);
}

TEST(PageSelect, EnterAndEscapeLeaveTheSheetOpen)
{
    auto alter = AlterWithNops(false, 2);
    ModalScript script;
    bool stayedOpen = false;
    script.ThenSheet([&](PropertySheet& sheet) {
        CPageSelect& page = PageOf<CPageSelect>(sheet);
        SetText(page, CPageSelect::kIdIndex, "1");
        gui::testing::SendKey(page, CPageSelect::kIdIndex, gui::vk::Return);
        gui::testing::SendKey(page, CPageSelect::kIdIndex, gui::vk::Escape);
        // Handles pending events first, so that a close request from either key would have taken
        // effect before the state is read.
        gui::testing::Pump();
        stayedOpen = sheet.IsRunningModal();
        sheet.PressCancel();
    });
    alter->ShowProperties(nullptr);
    EXPECT_TRUE(stayedOpen);
    // The typed 1 was never written: Enter did not act as OK, and the sheet was then cancelled.
    EXPECT_EQ(alter->m_nCurrent, 0);
}

TEST(AlterPreview, TheMemberIsFittedIntoTheBoxByItsShape)
{
    struct Case {
        const char* name;
        int width, height;
        gui::Rect fit;
    };
    // The box runs from (145, 40) to (345, 195), which is 200 x 155. A member of 400 x 100 is
    // halved to 200 x 50 and centred: 40 + 105 / 2 = 92. For 3 x 7 the height fills the box, the
    // width is 155 * 3 / 7 = 66 after truncation, and the left edge is 145 + 134 / 2 = 212.
    const Case cases[] = {
        {"wide", 400, 100, {145, 92, 345, 142}},
        {"tall", 100, 310, {220, 40, 270, 195}},
        {"square", 100, 100, {167, 40, 322, 195}},
        {"the box's own shape", 200, 155, {145, 40, 345, 195}},
        {"truncated", 3, 7, {212, 40, 278, 195}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<gui::Rect> fit = FitAlterPreview(c.width, c.height);
        ASSERT_TRUE(fit);
        EXPECT_EQ(*fit, c.fit);
    }
    // Without a width or a height there is no shape to keep and nothing to divide by.
    EXPECT_FALSE(FitAlterPreview(0, 10));
    EXPECT_FALSE(FitAlterPreview(10, 0));
}

// The page's preview at a point of the page.
gui::ColorRef PreviewPixel(const CPageAlterBase& page, const gui::Bitmap& shown, int x, int y)
{
    // The bitmap holds only the preview area, so page coordinates are shifted by its top left
    // corner.
    const gui::Rect area = page.PreviewArea();
    return gui::testing::PixelAt(shown, x - area.left, y - area.top);
}

TEST(AlterPreview, ThePageShowsTheChosenMemberStretchedIntoTheWhiteBox)
{
    constexpr gui::ColorRef kRed = 0x0000FF;
    constexpr gui::ColorRef kGreen = 0x00FF00;
    for (bool isIf : {true, false}) {
        SCOPED_TRACE(isIf ? "IF" : "SWITCH");
        auto alter = MakeAlter(isIf);
        // The member's own position of (10, 20) must not move the picture; only its size counts.
        // 100 x 50 doubles to 200 x 100, and half of the 55 rows left over puts it at 40 + 27 =
        // 67.
        AddMember<FilledMember>(*alter, UnitRect{10, 20, 100, 50}, kRed);   // wide: rows 67 to 166
        AddMember<FilledMember>(*alter, UnitRect{0, 0, 31, 155}, kGreen);   // tall: columns 229 to 259
        alter->m_nCurrent = 1;
        ModalScript script;
        script.ThenSheet([&](PropertySheet& sheet) {
            auto& page = dynamic_cast<CPageAlterBase&>(*sheet.GetPage(0));
            const gui::Rect area = page.PreviewArea();
            // The area must cover the points probed below, or a pixel would be read from outside
            // the bitmap.
            ASSERT_LE(area.left, 150);
            ASSERT_LE(area.top, 45);
            ASSERT_GE(area.bottom, 190);
            gui::Bitmap shown = page.RenderPreview();
            // One point inside the green strip, then one a few columns off on each side, which
            // must show the white of the box.
            EXPECT_EQ(PreviewPixel(page, shown, 244, 100), kGreen);
            EXPECT_EQ(PreviewPixel(page, shown, 225, 100), 0xFFFFFFu);
            EXPECT_EQ(PreviewPixel(page, shown, 263, 100), 0xFFFFFFu);
            if (isIf)
                Select(page, CPageIf::kIdIndex, 0);
            else
                SetText(page, CPageSelect::kIdIndex, "0");
            // Rendered again, as the first bitmap still shows the old choice. On the SWITCH page
            // the typed text must count at once, before the box loses the focus.
            shown = page.RenderPreview();
            // Rows 70 and 164 lie just inside the upper and lower edge of the picture, 60 and 170
            // just outside.
            EXPECT_EQ(PreviewPixel(page, shown, 200, 70), kRed);
            EXPECT_EQ(PreviewPixel(page, shown, 200, 164), kRed);
            EXPECT_EQ(PreviewPixel(page, shown, 200, 60), 0xFFFFFFu);
            EXPECT_EQ(PreviewPixel(page, shown, 200, 170), 0xFFFFFFu);
            sheet.PressCancel();
        });
        alter->ShowProperties(nullptr);
        EXPECT_TRUE(script.Errors().empty());
    }
}

TEST(AlterPreview, AnIndexWithoutMemberShowsNothingOnTheIfPageAndTheFirstOnTheSwitchPage)
{
    constexpr gui::ColorRef kRed = 0x0000FF;
    for (bool isIf : {true, false}) {
        SCOPED_TRACE(isIf ? "IF" : "SWITCH");
        auto alter = MakeAlter(isIf);
        // 200 x 155 is the size of the box, so the member would cover every point of it and a
        // white pixel means that nothing was drawn.
        AddMember<FilledMember>(*alter, UnitRect{0, 0, 200, 155}, kRed);
        // There is one member, at index 0, so 1 points past the end. The IF page leaves the box
        // white, while the SWITCH page falls back to member 0.
        alter->m_nCurrent = 1;
        ModalScript script;
        script.ThenSheet([&](PropertySheet& sheet) {
            auto& page = dynamic_cast<CPageAlterBase&>(*sheet.GetPage(0));
            const gui::Bitmap shown = page.RenderPreview();
            EXPECT_EQ(PreviewPixel(page, shown, 200, 100), isIf ? 0xFFFFFFu : kRed);
            sheet.PressCancel();
        });
        alter->ShowProperties(nullptr);
    }
}

} // namespace
