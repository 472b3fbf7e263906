/*
 * Drives the dialog that lists ranges of PFW registers, and the grid that edits the values of one
 * range, through their controls and then compares the range data they leave behind. The range
 * dialog is opened without a modal loop, so a test works it directly and looks at the shared range
 * list once it is closed. The grid runs modally, so its steps are queued in a script before it
 * opens. Message boxes are answered and recorded by scripted prompts, and an answer has to be
 * queued before the click that asks for it.
 */
#include "editor/shell/DlgPfwData.h"
#include "editor/shell/DlgSetPFWData.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/Prompt.h"
#include "platform/gui/TableControl.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;
namespace drive = platform::gui::testing;
namespace ps = platform::gui::prompt_style;
using D = CDlgPfwData;

namespace {

// The number of registers, so the highest one is 1023: a range may end at 1023 but not at 1024.
constexpr uint32_t kPfwWords = 1024;

// Gives every register its own number as its value, so a value that ends up at the wrong register
// is noticed: Counting(300, 302) holds 300, 301, 302. The numbers must fit in 16 bits, and first
// must not be above last, or the range has no values.
PfwRange Counting(uint32_t first, uint32_t last)
{
    PfwRange r{first, last, {}};
    for (uint32_t n = first; n <= last; ++n)
        r.values.push_back(static_cast<uint16_t>(n));
    return r;
}

// GoogleTest builds a new fixture for each test, so the range list and the recorded boxes start
// empty every time.
class PfwDialogTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, as no dialog could be built without
    // its template.
    void SetUp() override { ASSERT_EQ(drive::UseLanguageResources(VELT_BIN_DIR), ""); }

    // A function that returns a value cannot use ASSERT, so a missing template is reported as a
    // failure and an empty one is handed back.
    static platform::res::DialogTemplate Template(int id)
    {
        auto found = platform::res::GetResourceModule()->Dialog(id);
        EXPECT_TRUE(found.has_value()) << id;
        return found ? *found : platform::res::DialogTemplate{};
    }

    // Opens the range dialog on `ranges`, works it, and closes it.
    void WithRangeDialog(const std::function<void(CDlgPfwData&)>& work)
    {
        // The dialog edits the fixture's own list, which is where tests look for the outcome. The
        // second template is for the grid that a double-click opens.
        CDlgPfwData dlg(Template(D::kDialogId), ranges, kPfwWords, Template(CDlgSetPFWData::kDialogId));
        // A failure leaves only this helper: the work is skipped, but the calling test goes on to
        // its next line.
        ASSERT_TRUE(dlg.Create());
        work(dlg);
        dlg.Destroy();
    }

    // The texts are read from the list box and not from the range data, so a test can tell when
    // the two disagree.
    static std::vector<std::string> Lines(const CDlgPfwData& dlg)
    {
        std::vector<std::string> lines;
        const gui::ListBox* list = dlg.GetList(D::kRangeList);
        for (int i = 0; i < list->GetCount(); ++i)
            lines.push_back(list->GetItemText(i));
        return lines;
    }

    // Only fills the two edits. The dialog judges the numbers when Add or Modify is clicked.
    static void Enter(CDlgPfwData& dlg, const std::string& first, const std::string& last)
    {
        drive::SetText(dlg, D::kStartEdit, first);
        drive::SetText(dlg, D::kEndEdit, last);
    }

    // The ids of the boxes shown, in order.
    std::vector<int> Shown() const
    {
        std::vector<int> ids;
        // A box that was shown with a text of its own instead of a string id is listed as -1, so
        // it still counts and keeps its place.
        for (const gui::MessageRequest& m : prompts.Messages())
            ids.push_back(m.textId ? m.textId : -1);
        return ids;
    }

    PfwRangeList ranges;
    // Answers are used up in the order they were queued. Tests that count boxes for each case make
    // another one inside their loop, so that every case starts from zero.
    drive::ScriptedPrompts prompts;
};

// ---- The range dialog ------------------------------------------------------------

TEST_F(PfwDialogTest, OpensWithOneLinePerRangeAndWithoutModifyAndDeleteWhenEmpty)
{
    // With no range there is nothing to modify or delete. The first added range becomes the
    // selection and turns both buttons on.
    WithRangeDialog([&](CDlgPfwData& dlg) {
        EXPECT_TRUE(Lines(dlg).empty());
        EXPECT_FALSE(dlg.GetControl(D::kModifyButton)->IsEnabled());
        EXPECT_FALSE(dlg.GetControl(D::kDeleteButton)->IsEnabled());
        Enter(dlg, "256", "256");
        drive::Click(dlg, D::kAddButton);
        EXPECT_EQ(Lines(dlg), std::vector<std::string>{"PFW[256] - PFW[256]"});
        EXPECT_EQ(dlg.GetList(D::kRangeList)->GetCurSel(), 0);
        EXPECT_TRUE(dlg.GetControl(D::kModifyButton)->IsEnabled());
        EXPECT_TRUE(dlg.GetControl(D::kDeleteButton)->IsEnabled());
    });
    EXPECT_TRUE(prompts.Messages().empty());
    ASSERT_EQ(ranges.size(), 1u);
    // A new range starts with zeros, one for each register; 256 to 256 is one register and so one
    // value.
    EXPECT_EQ(ranges[0], (PfwRange{256, 256, {0}}));

    // A file may hold ranges that meet: they are listed as they are.
    ranges = {Counting(300, 400), Counting(350, 360)};
    WithRangeDialog([&](CDlgPfwData& dlg) {
        EXPECT_EQ(Lines(dlg), (std::vector<std::string>{"PFW[300] - PFW[400]", "PFW[350] - PFW[360]"}));
        EXPECT_TRUE(dlg.GetControl(D::kModifyButton)->IsEnabled());
        // Selecting a line copies its bounds into the edits, where Modify later reads them.
        drive::Select(dlg, D::kRangeList, 1);
        EXPECT_EQ(dlg.GetItemText(D::kStartEdit), "350");
        EXPECT_EQ(dlg.GetItemText(D::kEndEdit), "360");
    });
    for (const auto& control : Template(D::kDialogId).controls) {
        if (control.id == D::kStartEdit || control.id == D::kEndEdit) {
            // The two lowest style bits of an edit control hold its alignment. Both are compared,
            // so a centred edit would fail too.
            EXPECT_EQ(control.style & 0x3u, gui::edit_style::Right) << control.id;
        }
    }
}

TEST_F(PfwDialogTest, AddRefusesBadAndMeetingRangesWithTheirMessage)
{
    struct Case {
        const char* first;
        const char* last;
        int message; // 0: added
    };
    // The lowest start is 256, so 256 is taken and 255 refused. An empty, non-numeric or negative
    // start gets the same message as one that is too low. Both ends belong to a range, so sharing
    // a single register already counts as meeting.
    const Case cases[] = {
        {"256", "256", 0},           {"1000", "1023", 0},         {"255", "260", D::kStrStartTooLow},
        {"", "260", D::kStrStartTooLow}, {"abc", "260", D::kStrStartTooLow}, {"-5", "260", D::kStrStartTooLow},
        {"500", "499", D::kStrStartAfterEnd}, {"1000", "1024", D::kStrPastPfwSize},
        {"400", "500", D::kStrRangeMeets},  // shares the end register 400
        {"280", "300", D::kStrRangeMeets},  // shares the first register 300
        {"350", "360", D::kStrRangeMeets},  // inside
        {"290", "410", D::kStrRangeMeets},  // encloses
        {"390", "450", D::kStrRangeMeets},  // crosses
    };
    for (const Case& c : cases) {
        // The list is set anew for each case, so a range added by one case cannot meet the next.
        ranges = {Counting(300, 400)};
        gui::testing::ScriptedPrompts boxes;
        WithRangeDialog([&](CDlgPfwData& dlg) {
            Enter(dlg, c.first, c.last);
            drive::Click(dlg, D::kAddButton);
            EXPECT_EQ(Lines(dlg).size(), c.message ? 1u : 2u) << c.first << "-" << c.last;
        });
        EXPECT_EQ(ranges.size(), c.message ? 1u : 2u) << c.first << "-" << c.last;
        ASSERT_EQ(boxes.Messages().size(), c.message ? 1u : 0u) << c.first << "-" << c.last;
        if (!c.message)
            continue;
        const gui::MessageRequest& box = boxes.Messages()[0];
        EXPECT_EQ(box.style, ps::IconStop) << c.first << "-" << c.last;
        // This message has a number put into its text, so the text is searched instead of
        // comparing a string id.
        if (c.message == D::kStrPastPfwSize) {
            EXPECT_NE(box.text.find("1024"), std::string::npos) << box.text;
        } else {
            EXPECT_EQ(box.textId, c.message) << c.first << "-" << c.last;
        }
    }
}

TEST_F(PfwDialogTest, ModifyRefusesBadAndMeetingRangesAndAsksBeforeAChange)
{
    struct Case {
        const char* first;
        const char* last;
        int message; // 0: asked and changed
    };
    // The start is checked before the other ranges are: 250 to 450 also encloses 300 to 400, yet
    // it is refused as starting too low.
    const Case cases[] = {
        {"601", "700", 0},
        {"450", "480", 0},
        {"255", "600", D::kStrStartTooLow},
        {"600", "500", D::kStrStartAfterEnd},
        {"500", "1024", D::kStrPastPfwSize},
        {"400", "500", D::kStrRangeMeets}, // shares register 400 with 300-400
        {"250", "450", D::kStrStartTooLow},
        {"290", "550", D::kStrRangeMeets}, // encloses 300-400
        {"350", "550", D::kStrRangeMeets}, // crosses 300-400
    };
    for (const Case& c : cases) {
        ranges = {Counting(300, 400), Counting(500, 600)};
        gui::testing::ScriptedPrompts boxes;
        // Queued for refused cases too, where it stays unused. The count of one box below shows
        // that a refusal is not followed by the question.
        boxes.Answer(gui::result::Yes);
        WithRangeDialog([&](CDlgPfwData& dlg) {
            drive::Select(dlg, D::kRangeList, 1);
            Enter(dlg, c.first, c.last);
            drive::Click(dlg, D::kModifyButton);
            // A refused change leaves the old line in the list even though the edits already hold
            // the new numbers.
            const std::string line = c.message ? "PFW[500] - PFW[600]"
                                               : "PFW[" + std::string(c.first) + "] - PFW[" + c.last + "]";
            EXPECT_EQ(Lines(dlg), (std::vector<std::string>{"PFW[300] - PFW[400]", line})) << c.first;
            EXPECT_EQ(dlg.GetList(D::kRangeList)->GetCurSel(), 1);
        });
        ASSERT_EQ(boxes.Messages().size(), 1u) << c.first << "-" << c.last;
        const gui::MessageRequest& box = boxes.Messages()[0];
        if (c.message) {
            EXPECT_EQ(box.style, ps::IconStop);
            if (c.message != D::kStrPastPfwSize) {
                EXPECT_EQ(box.textId, c.message) << c.first << "-" << c.last;
            }
            EXPECT_EQ(ranges[1], Counting(500, 600));
        } else {
            EXPECT_EQ(box.textId, D::kStrChangeRange);
            // The second button of a Yes/No box is No. As the default it makes a stray Enter keep
            // the range as it was.
            EXPECT_EQ(box.style, ps::YesNo | ps::IconWarning | ps::DefaultButton2);
            EXPECT_EQ(ranges[1].first, static_cast<uint32_t>(std::stoi(c.first)));
            // The values must be resized along with the bounds: 601 to 700 needs 700 - 601 + 1 =
            // 100 of them.
            EXPECT_EQ(ranges[1].values.size(), ranges[1].last - ranges[1].first + 1);
        }
        EXPECT_EQ(ranges[0], Counting(300, 400));
    }
}

TEST_F(PfwDialogTest, AChangedRangeKeepsTheValuesOfTheRegistersItStillHolds)
{
    struct Case {
        const char* first;
        const char* last;
        PfwRange expected;
    };
    // Values follow their register number and not their position. Going from 300-319 to 295-302
    // gives five zeros for 295 to 299 and then the old 300, 301 and 302, while 330-340 shares no
    // register and gets eleven zeros. A new range may also lie inside the one it replaces, as
    // 310-315 does, since that one is not counted as meeting it.
    const Case cases[] = {
        {"310", "315", Counting(310, 315)},
        {"330", "340", PfwRange{330, 340, std::vector<uint16_t>(11, 0)}},
        {"295", "302", PfwRange{295, 302, {0, 0, 0, 0, 0, 300, 301, 302}}},
    };
    for (const Case& c : cases) {
        ranges = {Counting(300, 319)};
        prompts.Answer(gui::result::Yes);
        WithRangeDialog([&](CDlgPfwData& dlg) {
            drive::Select(dlg, D::kRangeList, 0);
            Enter(dlg, c.first, c.last);
            drive::Click(dlg, D::kModifyButton);
        });
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0], c.expected) << c.first << "-" << c.last;
    }
}

TEST_F(PfwDialogTest, NoToTheQuestionsAndAnUnchangedRangeChangeNothing)
{
    ranges = {Counting(300, 319), Counting(500, 510)};
    const PfwRangeList before = ranges;
    // One No for Modify and one for Delete. Had the unchanged range been asked about as well,
    // there would be a third box and the list of boxes below would not match.
    prompts.Answer(gui::result::No).Answer(gui::result::No);
    WithRangeDialog([&](CDlgPfwData& dlg) {
        drive::Select(dlg, D::kRangeList, 0);
        drive::Click(dlg, D::kModifyButton); // the same start and end: not even asked
        Enter(dlg, "310", "315");
        drive::Click(dlg, D::kModifyButton);
        drive::Click(dlg, D::kDeleteButton);
        EXPECT_EQ(Lines(dlg), (std::vector<std::string>{"PFW[300] - PFW[319]", "PFW[500] - PFW[510]"}));
    });
    EXPECT_EQ(ranges, before);
    EXPECT_EQ(Shown(), (std::vector<int>{D::kStrChangeRange, D::kStrDeleteRange}));
    EXPECT_EQ(prompts.Messages()[1].style, ps::YesNo | ps::IconWarning | ps::DefaultButton2);
    EXPECT_EQ(prompts.Unanswered(), 0);
}

TEST_F(PfwDialogTest, DeleteRemovesTheSelectedRangeAfterYes)
{
    ranges = {Counting(300, 319), Counting(500, 510), Counting(700, 700)};
    // There is one Yes for two clicks on Delete. If the first click, made with nothing selected,
    // asked anything, it would show up as a second box.
    prompts.Answer(gui::result::Yes);
    WithRangeDialog([&](CDlgPfwData& dlg) {
        drive::Click(dlg, D::kDeleteButton); // no selection: nothing
        drive::Select(dlg, D::kRangeList, 1);
        drive::Click(dlg, D::kDeleteButton);
        EXPECT_EQ(Lines(dlg), (std::vector<std::string>{"PFW[300] - PFW[319]", "PFW[700] - PFW[700]"}));
    });
    // The ranges on both sides of the deleted one keep their bounds and their values.
    EXPECT_EQ(ranges, (PfwRangeList{Counting(300, 319), Counting(700, 700)}));
    EXPECT_EQ(Shown(), std::vector<int>{D::kStrDeleteRange});
}

// ---- The value grid --------------------------------------------------------------

class PfwGridTest : public PfwDialogTest {
protected:
    // Runs the grid on `range`, works it with `work`; the dialog's result.
    int RunGrid(PfwRange& range, const std::function<void(gui::Dialog&, gui::TableControl&)>& work)
    {
        CDlgSetPFWData dlg(Template(CDlgSetPFWData::kDialogId), range);
        drive::ModalScript script;
        // DoModal does not return until the dialog is closed, so the work is queued beforehand and
        // runs once the dialog is up. Work that does not close the dialog itself ends with the
        // result Cancel.
        script.ThenDialog([&](gui::Dialog& d) {
            auto* table = d.Get<gui::TableControl>(CDlgSetPFWData::kGrid);
            // This leaves only the script's step, not the test.
            ASSERT_NE(table, nullptr);
            work(d, *table);
        });
        const int result = dlg.DoModal();
        EXPECT_TRUE(script.Errors().empty());
        return result;
    }

    // Column 0 is the row's label, so the register with last digit d stands at index d + 1.
    static std::vector<std::string> Row(const gui::TableControl& t, int row)
    {
        std::vector<std::string> texts;
        for (int c = 0; c < t.GetColumnCount(); ++c)
            texts.push_back(t.GetItemText(row, c));
        return texts;
    }
};

TEST_F(PfwGridTest, OneRowPerDecadeLabelledByItsFirstRegister)
{
    const std::vector<std::string> header{"", "+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9"};
    // Register 256 belongs to the decade that starts at 250, so its row is labelled 250 and its
    // value stands in column 256 - 250 + 1 = 7. Cells of registers outside the range stay empty.
    PfwRange single{256, 256, {42}};
    RunGrid(single, [&](gui::Dialog&, gui::TableControl& t) {
        EXPECT_EQ(t.GetColumnCount(), 11);
        // The header row counts too: one decade gives two rows.
        EXPECT_EQ(t.GetRowCount(), 2);
        EXPECT_EQ(t.GetFixedRowCount(), 1);
        EXPECT_EQ(t.GetFixedColumnCount(), 1);
        EXPECT_FALSE(t.IsRowResizeEnabled());
        EXPECT_EQ(Row(t, 0), header);
        EXPECT_EQ(Row(t, 1), (std::vector<std::string>{"PFW[000000250]", "", "", "", "", "", "", "42", "", "", ""}));
        EXPECT_EQ(t.GetItemAlign(1, 7), gui::CellAlign::Right);
        EXPECT_GT(t.GetColumnWidth(0), t.GetColumnWidth(1)); // sized to the labels
    });
    // Five registers, but 260 starts a new decade, so there are two rows of values below the
    // header.
    PfwRange decades = Counting(256, 260);
    RunGrid(decades, [&](gui::Dialog&, gui::TableControl& t) {
        EXPECT_EQ(t.GetRowCount(), 3);
        EXPECT_EQ(Row(t, 1),
                  (std::vector<std::string>{"PFW[000000250]", "", "", "", "", "", "", "256", "257", "258", "259"}));
        EXPECT_EQ(Row(t, 2), (std::vector<std::string>{"PFW[000000260]", "260", "", "", "", "", "", "", "", "", ""}));
    });
}

TEST_F(PfwGridTest, TheBaseSwitchConvertsTheCellsOnceAndBack)
{
    PfwRange range{300, 302, {10, 255, 65535}};
    const PfwRange before = range;
    RunGrid(range, [&](gui::Dialog& d, gui::TableControl& t) {
        EXPECT_EQ(d.GetRadioIndex(CDlgSetPFWData::kRadioDec), 0);
        const std::vector<std::string> dec{"PFW[000000300]", "10", "255", "65535", "", "", "", "", "", "", ""};
        const std::vector<std::string> hex{"PFW[000000300]", "000A", "00FF", "FFFF", "", "", "", "", "", "", ""};
        drive::Click(d, CDlgSetPFWData::kRadioDec);
        EXPECT_EQ(Row(t, 1), dec);
        drive::Click(d, CDlgSetPFWData::kRadioHex);
        EXPECT_EQ(Row(t, 1), hex);
        // A second click on the base already shown must not convert again, because "000A" is no
        // longer a decimal number.
        drive::Click(d, CDlgSetPFWData::kRadioHex);
        EXPECT_EQ(Row(t, 1), hex);
        drive::Click(d, CDlgSetPFWData::kRadioDec);
        EXPECT_EQ(Row(t, 1), dec);
        // OK is pressed while hexadecimal is shown, so the cells have to be read in that base for
        // 000A to become 10 again.
        drive::Click(d, CDlgSetPFWData::kRadioHex);
        d.PressOK();
    });
    EXPECT_EQ(range, before);
}

TEST_F(PfwGridTest, OkStoresTheTypedValuesInTheShownBase)
{
    // The range starts and ends in the middle of a decade: 305 is in row 1, column 6, and 310 and
    // 311 open row 2.
    PfwRange range{305, 311, std::vector<uint16_t>(7, 0)};
    EXPECT_EQ(RunGrid(range, [&](gui::Dialog& d, gui::TableControl&) {
                  drive::TypeInCell(d, CDlgSetPFWData::kGrid, 1, 6, "1234");   // 305
                  drive::TypeInCell(d, CDlgSetPFWData::kGrid, 2, 1, "65535");  // 310
                  drive::TypeInCell(d, CDlgSetPFWData::kGrid, 1, 1, "99");     // before the range: never read
                  // The switch converts what was typed as decimal, so 1234 becomes 04D2 and is
                  // read back as 1234 when OK reads the cells as hexadecimal.
                  drive::Click(d, CDlgSetPFWData::kRadioHex);
                  drive::TypeInCell(d, CDlgSetPFWData::kGrid, 2, 2, "abCD");   // 311
                  d.PressOK();
              }),
              gui::result::Ok);
    EXPECT_EQ(range.values, (std::vector<uint16_t>{1234, 0, 0, 0, 0, 65535, 0xABCD}));
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PfwGridTest, ValuesThatAreNoSixteenBitNumberAreRefusedNamingTheRegister)
{
    struct Case {
        bool hex;
        const char* text;
    };
    // The limits differ by base: 70000 is above 65535, and hexadecimal 10000 is 65536, one too
    // many. "1A" is refused only because the base is decimal, and a leading blank is refused as
    // well.
    const Case cases[] = {{false, "70000"}, {false, "zz"}, {false, ""}, {false, "-1"}, {false, "1A"},
                          {true, "10000"},  {true, "zz"},  {true, " 12"}};
    for (const Case& c : cases) {
        PfwRange range{300, 309, std::vector<uint16_t>(10, 7)};
        const PfwRange before = range;
        gui::testing::ScriptedPrompts boxes;
        EXPECT_EQ(RunGrid(range, [&](gui::Dialog& d, gui::TableControl&) {
                      if (c.hex)
                          drive::Click(d, CDlgSetPFWData::kRadioHex);
                      // A good value goes into register 300, ahead of the bad one in 303. As the
                      // range must be unchanged afterwards, a refused OK may not store even the
                      // values that came before the fault.
                      drive::TypeInCell(d, CDlgSetPFWData::kGrid, 1, 1, "5");
                      drive::TypeInCell(d, CDlgSetPFWData::kGrid, 1, 4, c.text); // 303
                      d.PressOK();
                      EXPECT_TRUE(d.IsRunningModal()) << c.text; // still open
                  }),
                  gui::result::Cancel);
        EXPECT_EQ(range, before) << c.text;
        ASSERT_EQ(boxes.Messages().size(), 1u) << c.text;
        // The message names the register without the padding zeros of the row labels; column 4 of
        // the row for 300 is 303.
        EXPECT_NE(boxes.Messages()[0].text.find("PFW[303]"), std::string::npos) << boxes.Messages()[0].text;
        EXPECT_EQ(boxes.Messages()[0].style, ps::IconStop);
    }
}

TEST_F(PfwGridTest, CancelKeepsTheOldValues)
{
    // Both a typed value and a switch of base are thrown away by Cancel; column 7 is register 256.
    PfwRange range = Counting(256, 260);
    EXPECT_EQ(RunGrid(range, [&](gui::Dialog& d, gui::TableControl&) {
                  drive::TypeInCell(d, CDlgSetPFWData::kGrid, 1, 7, "1");
                  drive::Click(d, CDlgSetPFWData::kRadioHex);
                  d.PressCancel();
              }),
              gui::result::Cancel);
    EXPECT_EQ(range, Counting(256, 260));
}

// A double-click on a line opens the grid on that range; its OK writes
// into the list's range.
TEST_F(PfwGridTest, ADoubleClickOpensTheGridOfThatRange)
{
    ranges = {Counting(300, 301), Counting(500, 501)};
    drive::ModalScript script;
    // The grid opens and closes inside the double-click, so its steps have to be queued before
    // that.
    script.ThenDialog([&](gui::Dialog& d) {
        EXPECT_EQ(d.Template().caption, "PFW");
        // The first cell shows 500, which proves that the second range was opened and not the
        // first.
        EXPECT_EQ(d.Get<gui::TableControl>(CDlgSetPFWData::kGrid)->GetItemText(1, 1), "500");
        drive::TypeInCell(d, CDlgSetPFWData::kGrid, 1, 2, "9");
        d.PressOK();
    });
    WithRangeDialog([&](CDlgPfwData& dlg) { drive::DoubleClickItem(dlg, D::kRangeList, 1); });
    // Nothing pending means the grid really came up. Otherwise the checks in the script would have
    // been skipped unnoticed.
    EXPECT_EQ(script.Pending(), 0);
    EXPECT_EQ(ranges, (PfwRangeList{Counting(300, 301), PfwRange{500, 501, {500, 9}}}));
}

} // namespace
