// The pages of the trigonometric, power and root statements, driven as a
// user would: what each page shows, what OK and Apply write back (the text
// read by the format chosen on the page), the refusals, and the sheet over
// the view's window.
#include <gtest/gtest.h>

#include <bit>

#include "SheetRunFixture.h"
#include "StatementTestSupport.h"
#include "editor/model/ProjectContext.h"
#include "editor/statements/PageConvert.h"
#include "editor/statements/PageCounter.h"
#include "editor/statements/PageData.h"
#include "editor/statements/PageExponent.h"
#include "editor/statements/PageRange.h"
#include "editor/statements/UnitActConvert.h"
#include "editor/statements/UnitActCounter.h"
#include "editor/statements/UnitActEdge.h"
#include "editor/statements/UnitActData.h"
#include "editor/statements/UnitActRange.h"
#include "editor/statements/PageOpte.h"
#include "editor/statements/PageTriangle.h"
#include "editor/statements/UnitActExponent.h"
#include "editor/statements/UnitActOpte.h"
#include "editor/statements/UnitActTriangle.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using platform::gui::PropertyPage;
using platform::gui::PropertySheet;
using platform::gui::testing::Click;
using platform::gui::testing::ModalScript;
using platform::gui::testing::ScriptedPrompts;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;

// Pages write a float into the statement's int field as its bits, so the expected fields below are
// stated in the same form: 2.5 is stored as 1075838976, not as 2.
int FloatBits(float f)
{
    return std::bit_cast<int>(f);
}

using P = CPageTriangle;

// Fills the fields with values other than 0, so that a control left at its first choice is
// noticed. The radio indexes count from the first button of their group and equal the stored
// field.
TEST_F(StatementPages, TrianglePageShowsTheStatement)
{
    CUnitActTriangle t;
    t.m_nFormat = 2;
    t.m_byFunction = 3;
    t.m_byUnit = 1;
    t.m_nValue = FloatBits(2.5f);
    Run(t, [](PropertyPage& page) {
        // The Float format shows six decimals, so a stored 2.5 reads "2.500000" and not "2.5".
        EXPECT_EQ(page.GetItemText(P::kIdOperand), "2.500000");
        EXPECT_EQ(page.GetRadioIndex(P::kIdSin), 3);
        EXPECT_EQ(page.GetRadioIndex(P::kIdDec), 2);
        EXPECT_EQ(page.GetRadioIndex(P::kIdAngle), 1);
    });
    EXPECT_EQ(caption, "Trigonometric");
    // Filling the controls from the statement must not count as a change by the user.
    EXPECT_FALSE(modifiedBefore);

    struct Shown {
        int format;
        int value;
        const char* text;
    };
    // Hex is shown in lower case without a prefix, and Unsigned shows the bits of -1 as
    // 4294967295. Format 6 is not among the four and leaves the operand empty.
    for (const Shown s : {Shown{0, -5, "-5"}, Shown{1, 255, "ff"}, Shown{3, -1, "4294967295"}, Shown{6, 9, ""}}) {
        // Format and value are both set again each round because the OK at the end of the previous
        // run has written the page back into the same statement.
        t.m_nFormat = s.format;
        t.m_nValue = s.value;
        Run(t, [&](PropertyPage& page) { EXPECT_EQ(page.GetItemText(P::kIdOperand), s.text) << s.format; });
    }
}

// The runs build on one another: each starts from what the previous OK stored, so reordering them
// changes the expected values.
TEST_F(StatementPages, TriangleReadsTheTextByTheFormatChosenOnThePage)
{
    CUnitActTriangle t;
    // The default format is left behind before the text is typed, but the text is not read until
    // OK, by the format selected at that time.
    Run(t, [](PropertyPage& page) {
        Click(page, P::kIdFloat);
        SetText(page, P::kIdOperand, "2.5");
        Click(page, P::kIdCos);
        Click(page, P::kIdArc);
    });
    EXPECT_TRUE(modifiedAfter);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(t.m_nFormat, 2);
    EXPECT_EQ(t.m_nValue, FloatBits(2.5f));
    EXPECT_EQ(t.m_byFunction, 1);
    EXPECT_EQ(t.m_byUnit, 1);
    // The list must not be empty before front() is called on it; the first repaint has to cover
    // the statement's shown area.
    ASSERT_FALSE(view.repaints.empty());
    EXPECT_EQ(view.repaints.front(), t.GetShowRect());

    // The text left as shown ("2.500000") read as Dec.
    Run(t, [](PropertyPage& page) { Click(page, P::kIdDec); });
    // Reading "2.500000" as Dec stops at the point, so the stored number becomes 2, without a
    // message.
    EXPECT_EQ(t.m_nFormat, 0);
    EXPECT_EQ(t.m_nValue, 2);

    Run(t, [](PropertyPage& page) {
        Click(page, P::kIdHex);
        SetText(page, P::kIdOperand, "ff");
    });
    EXPECT_EQ(t.m_nFormat, 1);
    EXPECT_EQ(t.m_nValue, 255);

    // No number keeps the value.
    Run(t, [](PropertyPage& page) {
        // A text without a number is no error on this page: the new format is taken over, while
        // the value stays at the 255 of the run before.
        Click(page, P::kIdUnsigned);
        SetText(page, P::kIdOperand, "none");
    });
    EXPECT_EQ(t.m_nFormat, 3);
    EXPECT_EQ(t.m_nValue, 255);
    // Covers the four runs together: neither the cut-off fraction nor the unreadable text may
    // bring up a prompt.
    EXPECT_TRUE(prompts.Messages().empty());
}

// 2147483648 is one more than a signed 32-bit operand can hold. The refusal is for the whole page:
// the tangent chosen beside the number is not stored either.
TEST_F(StatementPages, TriangleRefusesANumberTheOperandCannotCarry)
{
    CUnitActTriangle t;
    t.m_nValue = 7;
    Run(t, [](PropertyPage& page) {
        Click(page, P::kIdTan);
        SetText(page, P::kIdOperand, "2147483648");
    });
    // A refused OK leaves the sheet open; Run then cancels it, so the fields checked next are
    // those from before the run.
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(t.m_nValue, 7);
    EXPECT_EQ(t.m_byFunction, 0);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("Invalid Value"), std::string::npos);
    // The message names the range of the format in use, here the signed one for Dec.
    EXPECT_NE(prompts.Messages()[0].text.find("-2147483648~2147483647"), std::string::npos);
}

// Stricter than the trigonometric page: the whole text must be one float, with blanks around it
// allowed. A text that is not a number is refused here, where the other page silently keeps the
// old value.
TEST_F(StatementPages, InversePageTakesAFloatAndRefusesAnythingElse)
{
    using A = CPageATriangle;
    CUnitActATriangle a;
    a.m_nValue = FloatBits(0.25f);
    Run(a, [](PropertyPage& page) {
        // Shown in its short form "0.25", not with six decimals as on the trigonometric page.
        EXPECT_EQ(page.GetItemText(A::kIdOperand), "0.25");
        EXPECT_EQ(page.GetRadioIndex(A::kIdArcSin), 0);
        // A new inverse statement starts with unit 1, the second button; clicking the first button
        // below stores 0.
        EXPECT_EQ(page.GetRadioIndex(A::kIdAngle), 1);
        Click(page, A::kIdArcCtan);
        Click(page, A::kIdAngle);
        SetText(page, A::kIdOperand, " -0.5 ");
    });
    EXPECT_EQ(caption, "AntiTrigonometric");
    EXPECT_TRUE(modifiedAfter);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(a.m_byFunction, 3);
    EXPECT_EQ(a.m_byUnit, 0);
    EXPECT_EQ(a.m_nValue, FloatBits(-0.5f));
    EXPECT_FALSE(view.repaints.empty());

    // No number, a number with something after it, and an empty text. None may change the
    // statement, so the -0.5 stored by the first run has to survive all three.
    for (const char* text : {"abc", "0.5x", ""}) {
        Run(a, [&](PropertyPage& page) {
            Click(page, A::kIdArcSin);
            SetText(page, A::kIdOperand, text);
        });
        EXPECT_TRUE(stayedOpen) << text;
        // Arc sine was clicked in the refused run; a 3 that is still here shows that the function
        // is not written before the operand has been accepted.
        EXPECT_EQ(a.m_byFunction, 3) << text;
        EXPECT_EQ(a.m_nValue, FloatBits(-0.5f)) << text;
    }
    EXPECT_EQ(prompts.Messages().size(), 3u);
}

using E = CPageExponent;

// Runs the same steps on both classes through their common base, so a difference between the two
// sheets would show up as a failure in one of the rounds.
TEST_F(StatementPages, ExponentPageIsTheSameForPowerAndRoot)
{
    CUnitActExponentPow pow;
    CUnitActExponentSqrt root;
    for (CUnitActExponent* e : {static_cast<CUnitActExponent*>(&pow), static_cast<CUnitActExponent*>(&root)}) {
        e->m_nFormatX = 1;
        e->m_nValue = 26;
        e->m_nFormatY = 2;
        e->m_nValueY = FloatBits(0.5f);
        // The fixture's list collects repaints over several runs; clearing it makes the check at
        // the end of the round speak for this round alone.
        view.repaints.clear();
        Run(*e, [](PropertyPage& page) {
            EXPECT_EQ(page.GetItemText(E::kIdX), "1a");
            EXPECT_EQ(page.GetItemText(E::kIdY), "0.500000");
            // The list positions are the format codes themselves, 0 to 3, so the order of the
            // entries must not change.
            EXPECT_EQ(page.GetCombo(E::kIdFormatX)->GetCurSel(), 1);
            EXPECT_EQ(page.GetCombo(E::kIdFormatY)->GetCurSel(), 2);
            EXPECT_EQ(page.GetCombo(E::kIdFormatX)->GetCount(), 4);
            Select(page, E::kIdFormatX, 3);
            // The largest unsigned number fits the 32 bits of the field and is stored with the
            // same bits as the int -1.
            SetText(page, E::kIdX, "4294967295");
            // Changes the format and leaves the text alone, so that "0.500000" is read again as
            // Dec and gives 0.
            Select(page, E::kIdFormatY, 0);
        });
        // The caption, including its blank at the end, is the same for power and root.
        EXPECT_EQ(caption, "Pow ");
        EXPECT_TRUE(modifiedAfter);
        EXPECT_FALSE(stayedOpen);
        EXPECT_EQ(e->m_nFormatX, 3);
        EXPECT_EQ(e->m_nValue, -1);
        EXPECT_EQ(e->m_nFormatY, 0);
        EXPECT_EQ(e->m_nValueY, 0); // "0.500000" read as Dec
        // OK on this sheet asks for no repaint, although the values changed; the trigonometric
        // sheets do ask for one.
        EXPECT_TRUE(view.repaints.empty());
    }
}

// The first operand is valid and only the second is not: "1ffffffff" needs 33 bits. Both must keep
// their old numbers, which means that the page checks the two texts before it stores one of them.
TEST_F(StatementPages, ExponentRefusesAnOperandTheRecordCannotCarry)
{
    CUnitActExponentPow pow;
    pow.m_nValue = 2;
    pow.m_nValueY = 3;
    Run(pow, [](PropertyPage& page) {
        SetText(page, E::kIdX, "5");
        Select(page, E::kIdFormatY, 1);
        SetText(page, E::kIdY, "1ffffffff");
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(pow.m_nValue, 2);
    EXPECT_EQ(pow.m_nValueY, 3);
    EXPECT_EQ(pow.m_nFormatY, 0);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    // The range is written in the notation of the refused operand, so Hex names its limits in
    // hexadecimal.
    EXPECT_NE(prompts.Messages()[0].text.find("0~ffffffff"), std::string::npos);
}

TEST_F(StatementPages, ConvertPagesReadTheTextsByTheirGroupsFormat)
{
    using V = CPageConvert;
    CUnitActConvertEx c;
    struct Case {
        int format;
        const char* text;
        int value;
    };
    // Hex puts its own prefix in front, so "1A" gives 26 but a typed "0x1A" stops after the first
    // 0x0 and gives 0. In format 0 the text decides its base: "010" is octal, so 8, and "0x10" is
    // hexadecimal, so 16.
    for (const Case k : {Case{1, "1A", 26}, Case{1, "0x1A", 0}, Case{0, "010", 8}, Case{0, "0x10", 16}}) {
        Run(c, [&](PropertyPage& page) {
            Select(page, V::kIdSrcFormat, k.format);
            SetText(page, V::kIdValue, k.text);
        });
        EXPECT_FALSE(stayedOpen);
        EXPECT_EQ(c.m_nSrcFormat, k.format);
        EXPECT_EQ(c.m_nValue, k.value) << k.text;
    }
    EXPECT_EQ(caption, "ConvertEx");
    // One above the upper limit, and one negative number. After both refusals the ratio is still
    // the 100 a new statement starts with.
    for (const char* ratio : {"501", "-1"}) {
        Run(c, [&](PropertyPage& page) { SetText(page, CPageConvertEx::kIdRatio, ratio); });
        EXPECT_TRUE(stayedOpen) << ratio;
        EXPECT_EQ(c.m_nRatio, 100);
    }
    // The limit itself is accepted, so the upper bound is inclusive.
    Run(c, [&](PropertyPage& page) { SetText(page, CPageConvertEx::kIdRatio, "500"); });
    EXPECT_EQ(c.m_nRatio, 500);
}

// Scripts the sheet directly instead of calling Run, so the project has to be bound here by hand,
// and before the sheet is shown.
TEST_F(StatementPages, RangePageTogglesItsLimitsAndTakesAFloatValue)
{
    using G = CPageRange;
    CUnitActRange r;
    r.BindProject(&project);
    // The steps must be queued before ShowProperties, which runs them while it is active; nothing
    // in this block happens until then.
    script.ThenSheet([&](PropertySheet& sheet) {
        parent = sheet.ParentWindow();
        PropertyPage& page = *sheet.GetPage(0);
        EXPECT_TRUE(page.GetEdit(G::kIdMax)->IsEnabled());
        // The check box works as a switch for its edit: the first click turns the upper limit off
        // and greys the edit, the second brings both back.
        Click(page, G::kIdCheckMax);
        EXPECT_FALSE(page.GetEdit(G::kIdMax)->IsEnabled());
        Click(page, G::kIdCheckMax);
        EXPECT_TRUE(page.GetEdit(G::kIdMax)->IsEnabled());
        // Two clicks return the lower limit to where it was, so its edit has to end up enabled
        // again.
        Click(page, G::kIdCheckMin);
        Click(page, G::kIdCheckMin);
        EXPECT_TRUE(page.GetEdit(G::kIdMin)->IsEnabled());
        // Float has to be selected for "-1.25" and "1.5" to be stored as float bits; value and
        // limit are both read by this one format.
        Click(page, G::kIdFloat);
        SetText(page, G::kIdValue, "-1.25");
        SetText(page, G::kIdMax, "1.5");
        sheet.PressOK();
    });
    r.ShowProperties(&view);
    EXPECT_EQ(parent, nullptr); // the range sheet has no parent window
    EXPECT_EQ(r.m_nFormat, 2);
    EXPECT_EQ(r.m_nValue, FloatBits(-1.25f));
    EXPECT_EQ(r.m_nMax, FloatBits(1.5f));
    // The limit was switched off and on again above, so the stored flag has to be back at 1.
    EXPECT_EQ(r.m_bCheckMax, 1);
    EXPECT_FALSE(view.repaints.empty());
}

// Needs no sheet or statement: a page has its template as soon as it is constructed. Adding or
// removing a control means changing the count here.
TEST(StatementPageTemplates, TemplatesHoldTheListedControls)
{
    struct Case {
        std::unique_ptr<PropertyPage> page;
        size_t controls;
    };
    // The convert-ex template holds three controls more than the plain convert one, 19 against 16,
    // so the two are counted separately.
    Case cases[] = {{std::make_unique<CPageTriangle>(), 15}, {std::make_unique<CPageATriangle>(), 10},
                    {std::make_unique<CPageExponent>(), 8}, {std::make_unique<CPageConvert>(), 16},
                    {std::make_unique<CPageConvertEx>(), 19}, {std::make_unique<CPageRange>(), 16}};
    for (const Case& c : cases)
        EXPECT_EQ(c.page->Template().controls.size(), c.controls) << c.page->Template().id;
}

// ---- The two-operand pages -----------------------------------------------------

using PC = CPageCompare;
using PA = CPageArith;
using PL = CPageLogic;

// Format 3 differs from the trigonometric page: an Unsigned -1 is shown here as "-1", not as
// 4294967295. Format 7 is not in the list of four and leaves both texts empty.
TEST_F(StatementPages, ComparePageShowsTheOperandsByTheFormat)
{
    CUnitActOpteCompare c;
    c.m_byOperator = 4;
    struct Shown {
        int format;
        int left;
        int right;
        const char* leftText;
        const char* rightText;
    };
    for (const Shown s : {Shown{1, 255, 26, "ff", "1a"}, Shown{2, FloatBits(2.5f), FloatBits(-1.0f), "2.500000", "-1.000000"},
                          Shown{0, -5, 7, "-5", "7"}, Shown{3, -1, 0, "-1", "0"}, Shown{7, 9, 9, "", ""}}) {
        // Written anew for each row, since the OK of the previous row stores the page's contents
        // into the same statement.
        c.m_nFormat = s.format;
        c.m_nValue = s.left;
        c.m_nRight = s.right;
        Run(c, [&](PropertyPage& page) {
            EXPECT_EQ(page.GetItemText(PC::kIdLeft), s.leftText) << s.format;
            EXPECT_EQ(page.GetItemText(PC::kIdRight), s.rightText) << s.format;
            EXPECT_EQ(page.GetCombo(PC::kIdKind)->GetCount(), 6);
            // The selection equals the stored operator code; 4 stands for <=.
            EXPECT_EQ(page.GetCombo(PC::kIdKind)->GetCurSel(), 4);
            EXPECT_EQ(page.GetCombo(PC::kIdFormat)->GetCount(), 4);
        });
        EXPECT_EQ(caption, "Compare");
        EXPECT_FALSE(modifiedBefore);
    }
}

// The same text goes into both operands, so one expected number covers both, and an operand read
// by another rule than its neighbour fails.
TEST_F(StatementPages, ComparePageScansTheTextsByTheChosenFormat)
{
    struct Case {
        int format;
        const char* text;
        int stored;
    };
    const Case cases[] = {
        {1, "1A", 26},            // Hex: "0x" is put before the text
        {1, "0x1A", 0},           // ... so a typed prefix reads as 0x0
        {0, "0x1A", 26},          // Dec reads "%i": a leading 0x is hexadecimal
        {0, "017", 15},           // ... and a leading 0 octal
        {0, "-3", -3},
        {3, "4294967295", -1},    // Unsigned
        {2, "2.5", FloatBits(2.5f)},
        {0, "none", 77},          // no number: the value stays
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.format) + " " + k.text);
        CUnitActOpteCompare c;
        // 77 appears in none of the typed texts, so finding it afterwards means that the operand
        // was not written.
        c.m_nValue = 77;
        c.m_nRight = 77;
        view.repaints.clear();
        Run(c, [&](PropertyPage& page) {
            Select(page, PC::kIdKind, 5);
            // Chosen before the texts are set, but what counts is the format in force when OK
            // reads them.
            Select(page, PC::kIdFormat, k.format);
            SetText(page, PC::kIdLeft, k.text);
            SetText(page, PC::kIdRight, k.text);
        });
        EXPECT_TRUE(modifiedAfter);
        EXPECT_FALSE(stayedOpen);
        EXPECT_EQ(c.m_byOperator, 5);
        EXPECT_EQ(c.m_nFormat, k.format);
        EXPECT_EQ(c.m_nValue, k.stored);
        EXPECT_EQ(c.m_nRight, k.stored);
        EXPECT_FALSE(view.repaints.empty());
    }
    // The row without a number is included: it keeps the old operands and closes the sheet without
    // a message.
    EXPECT_TRUE(prompts.Messages().empty());
}

// 4294967296 is 2 to the power 32, the first number that no longer fits. The valid "1" on the left
// and the chosen operator must be held back together with it.
TEST_F(StatementPages, ComparePageRefusesANumberBeyond32Bits)
{
    CUnitActOpteCompare c;
    c.m_nValue = 4;
    Run(c, [](PropertyPage& page) {
        Select(page, PC::kIdKind, 2);
        SetText(page, PC::kIdLeft, "1");
        SetText(page, PC::kIdRight, "4294967296");
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(c.m_byOperator, 0);
    EXPECT_EQ(c.m_nValue, 4);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("Invalid Value"), std::string::npos);
    // The range joins the signed minimum and the unsigned maximum, so a Dec number may be anything
    // that fits 32 bits either way. The trigonometric page stops at 2147483647.
    EXPECT_NE(prompts.Messages()[0].text.find("-2147483648~4294967295"), std::string::npos);
}

// Left is Hex and right is Float in the same run, so "ff" has to become 255 while "-2.25" becomes
// float bits; a shared format would spoil one of them.
TEST_F(StatementPages, ArithPageReadsEachOperandByItsOwnFormat)
{
    CUnitActOpteGeneral g;
    g.m_nRightFormat = 2;
    g.m_nRight = FloatBits(0.5f);
    Run(g, [](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(PA::kIdLeft), "0");
        EXPECT_EQ(page.GetItemText(PA::kIdRight), "0.500000");
        EXPECT_EQ(page.GetCombo(PA::kIdKind)->GetCount(), 4);
        EXPECT_EQ(page.GetCombo(PA::kIdRightFormat)->GetCurSel(), 2);
        Select(page, PA::kIdKind, 3);
        Select(page, PA::kIdLeftFormat, 1);
        SetText(page, PA::kIdLeft, "ff");
        Select(page, PA::kIdRightFormat, 2);
        SetText(page, PA::kIdRight, "-2.25");
    });
    EXPECT_EQ(caption, "Arithmetic");
    EXPECT_TRUE(modifiedAfter);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(g.m_byOperator, 3);
    EXPECT_EQ(g.m_nLeftFormat, 1);
    EXPECT_EQ(g.m_nValue, 255);
    EXPECT_EQ(g.m_nRightFormat, 2);
    EXPECT_EQ(g.m_nRight, FloatBits(-2.25f));
    // The statement is named after its operator, so choosing entry 3 has to change the name as
    // well.
    EXPECT_EQ(g.GetName(), " / ");
    EXPECT_FALSE(view.repaints.empty());

    // Works on the statement as the first run left it. The oversized left operand is refused and
    // the 255 stays.
    Run(g, [](PropertyPage& page) {
        Select(page, PA::kIdLeftFormat, 1);
        SetText(page, PA::kIdLeft, "1ffffffff");
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(g.m_nValue, 255);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("0~ffffffff"), std::string::npos);
}

// Logic operands are signals, so a number is stored as whether it is zero or not: "5" and "-7"
// both become 1.
TEST_F(StatementPages, LogicPageStoresSignalsAndEnablesTheRightOperandUnlessNot)
{
    CUnitActOpteLogic l;
    l.m_byOperator = 2;
    l.m_nValue = 1;
    Run(l, [](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(PL::kIdLeft), "1");
        EXPECT_EQ(page.GetItemText(PL::kIdRight), "0");
        // Not takes one operand, so the right edit has to be disabled from the start, not only
        // after a change in the list.
        EXPECT_FALSE(page.GetEdit(PL::kIdRight)->IsEnabled());
        // Goes back and forth between And, Not and Or, because the edit must follow each selection
        // and not just the operator the page was opened with.
        Select(page, PL::kIdKind, 0);
        EXPECT_TRUE(page.GetEdit(PL::kIdRight)->IsEnabled());
        Select(page, PL::kIdKind, 2);
        EXPECT_FALSE(page.GetEdit(PL::kIdRight)->IsEnabled());
        Select(page, PL::kIdKind, 1);
        EXPECT_TRUE(page.GetEdit(PL::kIdRight)->IsEnabled());
        SetText(page, PL::kIdLeft, "5");
        SetText(page, PL::kIdRight, "0");
    });
    EXPECT_EQ(caption, "Logical");
    EXPECT_FALSE(modifiedBefore);
    EXPECT_TRUE(modifiedAfter);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(l.m_byOperator, 1);
    EXPECT_EQ(l.m_nValue, 1);
    EXPECT_EQ(l.m_nRight, 0);
    EXPECT_FALSE(view.repaints.empty());

    // Set back to And so that the right edit is enabled and can take the negative number.
    l.m_byOperator = 0;
    Run(l, [](PropertyPage& page) {
        EXPECT_TRUE(page.GetEdit(PL::kIdRight)->IsEnabled());
        SetText(page, PL::kIdRight, "-7");
    });
    EXPECT_EQ(l.m_nRight, 1);

    // Without a number there is no signal to store: the page refuses, and the left operand keeps
    // its 1.
    Run(l, [](PropertyPage& page) { SetText(page, PL::kIdLeft, "yes"); });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(l.m_nValue, 1);
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

// ---- The data pages -------------------------------------------------------------

using PD = CPageData;
using PS = CPageAssign;

// Three runs on one statement: Hex is read without a prefix, then Float as bits, and last a number
// of 33 bits is refused under Dec.
TEST_F(StatementPages, DataPageShowsAndScansTheValueByTheFormat)
{
    CUnitActDataValue data;
    data.m_nFormat = 1;
    data.m_nValue = 255;
    Run(data, [](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(PD::kIdValue), "ff");
        EXPECT_EQ(page.GetCombo(PD::kIdFormat)->GetCurSel(), 1);
        SetText(page, PD::kIdValue, "1A");
    });
    EXPECT_EQ(caption, "Data");
    EXPECT_FALSE(modifiedBefore);
    EXPECT_TRUE(modifiedAfter);
    EXPECT_EQ(data.m_nValue, 26);
    EXPECT_FALSE(view.repaints.empty());

    Run(data, [](PropertyPage& page) {
        Select(page, PD::kIdFormat, 2);
        SetText(page, PD::kIdValue, "2.5");
    });
    EXPECT_EQ(data.m_nFormat, 2);
    EXPECT_EQ(data.m_nValue, FloatBits(2.5f));

    Run(data, [](PropertyPage& page) {
        Select(page, PD::kIdFormat, 0);
        SetText(page, PD::kIdValue, "4294967296");
    });
    EXPECT_TRUE(stayedOpen);
    // Dec was selected in the refused run, yet the stored format is still Float; storing it alone
    // would make the old float bits read as a whole number.
    EXPECT_EQ(data.m_nFormat, 2);
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

TEST_F(StatementPages, AssignPageEnablesByTheWidthAndFitsTheString)
{
    CUnitActDataAssign a;
    // Width 3 is the string case: the length edit applies and the number formats do not. With
    // width 1 it is the other way round, and the page has to switch both when the selection
    // changes.
    a.m_byBitLength = 3;
    a.m_byStrLength = 10;
    a.m_strSource = "Hello";
    a.m_strTarget = "T";
    Run(a, [](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(PS::kIdStrLength), "10");
        EXPECT_EQ(page.GetItemText(PS::kIdSource), "Hello");
        EXPECT_EQ(page.GetItemText(PS::kIdTarget), "T");
        EXPECT_TRUE(page.GetEdit(PS::kIdStrLength)->IsEnabled());
        EXPECT_FALSE(page.GetButton(PS::kIdHex)->IsEnabled());
        Select(page, PS::kIdBitLength, 1);
        EXPECT_FALSE(page.GetEdit(PS::kIdStrLength)->IsEnabled());
        EXPECT_TRUE(page.GetButton(PS::kIdHex)->IsEnabled());
        EXPECT_FALSE(page.IsModified()); // a change of the width alone
        Select(page, PS::kIdBitLength, 3);
        EXPECT_TRUE(page.GetEdit(PS::kIdStrLength)->IsEnabled());
        // This edit is what marks the page as modified; the changes of the width before it do not.
        SetText(page, PS::kIdTarget, "Name");
    });
    EXPECT_EQ(caption, "Assign");
    EXPECT_TRUE(modifiedAfter);
    EXPECT_FALSE(stayedOpen);
    // The stored length was 10, but "Hello" has five characters. Length and text are fitted to one
    // another on OK, and the shorter one wins.
    EXPECT_EQ(a.m_byStrLength, 5); // shortened to the source text
    EXPECT_EQ(a.m_strSource, "Hello");
    EXPECT_EQ(a.m_strTarget, "Name");
    EXPECT_TRUE(view.repaints.empty());

    // The opposite direction: now the length is the shorter one, so the text is cut from "Hello"
    // to "Hel".
    Run(a, [](PropertyPage& page) { SetText(page, PS::kIdStrLength, "3"); });
    EXPECT_EQ(a.m_byStrLength, 3);
    EXPECT_EQ(a.m_strSource, "Hel"); // cut to the length

    // The length is kept in one byte, so 256 is the first number to be refused.
    Run(a, [](PropertyPage& page) { SetText(page, PS::kIdStrLength, "256"); });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(a.m_byStrLength, 3);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("0~255"), std::string::npos);
}

// Width 1 carries 16 bits. Dec accepts what fits either signed or unsigned, -32768 to 65535, while
// Hex and Unsigned start at 0. Float is not held to that range, and a text without a number passes
// as it is.
TEST_F(StatementPages, AssignPageRefusesANumberTheWidthCannotCarry)
{
    CUnitActDataAssign a;
    a.m_byBitLength = 1;
    a.m_strSource = "1";
    struct Case {
        int format;
        const char* text;
        bool refused;
        const char* range;
    };
    const Case cases[] = {
        {0, "70000", true, "-32768~65535"},
        {0, "-32768", false, ""},
        {0, "65535", false, ""},
        {1, "10000", true, "0~ffff"},
        {3, "-1", true, "0~65535"},
        {2, "70000.5", false, ""},
        {0, "none", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The prompts add up over the rows, so the new message is found by comparing with the
        // count taken before the run.
        const size_t before = prompts.Messages().size();
        Run(a, [&](PropertyPage& page) {
            // Dec, Hex and Float have consecutive button ids from kIdDec on; the button of format
            // 3 stands apart, at an offset of 8.
            Click(page, PS::kIdDec + (c.format == 3 ? 8 : c.format));
            SetText(page, PS::kIdSource, c.text);
        });
        EXPECT_EQ(stayedOpen, c.refused);
        if (c.refused) {
            EXPECT_EQ(a.m_strSource, "1");
            ASSERT_EQ(prompts.Messages().size(), before + 1);
            EXPECT_NE(prompts.Messages().back().text.find(c.range), std::string::npos);
        } else {
            // The source is kept as the typed text, not as a number, so even "none" comes back
            // unchanged.
            EXPECT_EQ(a.m_strSource, c.text);
            EXPECT_EQ(a.m_nFormat, c.format);
            // Puts the starting text back, which the refused rows expect to find untouched.
            a.m_strSource = "1";
        }
    }
}

// ---- The counter, edge and pulse pages --------------------------------------------

using PN = CPageCounter;
using PE = CPageEdge;
using PP = CPagePulse;

TEST(StatementPageTemplates, CounterEdgeAndPulseTemplatesAreComplete)
{
    EXPECT_EQ(PN().Template().controls.size(), 8u);
    EXPECT_EQ(PE().Template().controls.size(), 4u);
    EXPECT_EQ(PP().Template().controls.size(), 9u);
}

// Buttons and fields count in opposite directions: Open is button 0 but is stored as 1, and Close
// is button 1 but is stored as 0. A new counter holds 0 in both fields and so opens with index 1.
TEST_F(StatementPages, CounterPageStoresOpenAsOneAndCloseAsZero)
{
    CUnitActCounter c;
    Run(c, [](PropertyPage& page) {
        EXPECT_EQ(page.GetRadioIndex(PN::kIdCountOpen), 1);
        EXPECT_EQ(page.GetRadioIndex(PN::kIdResetOpen), 1);
        EXPECT_EQ(page.GetItemText(PN::kIdValue), "0");
        Click(page, PN::kIdCountOpen);
        SetText(page, PN::kIdValue, "300");
    });
    EXPECT_EQ(caption, "Count");
    EXPECT_FALSE(modifiedBefore);
    EXPECT_TRUE(modifiedAfter);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(c.m_nCount, 1);
    // Only the count button was clicked, so the reset field must not move with it.
    EXPECT_EQ(c.m_nReset, 0);
    EXPECT_EQ(c.m_nValue, 300);

    // Opens on what the first run stored, so the 1 in the count field has to come back as button
    // 0.
    Run(c, [](PropertyPage& page) {
        EXPECT_EQ(page.GetRadioIndex(PN::kIdCountOpen), 0);
        Click(page, PN::kIdCountClose);
        Click(page, PN::kIdResetOpen);
        // The largest number an unsigned 16-bit field can hold has to be accepted; 65536 is
        // refused in the next test.
        SetText(page, PN::kIdValue, "65535");
    });
    EXPECT_EQ(c.m_nCount, 0);
    EXPECT_EQ(c.m_nReset, 1);
    EXPECT_EQ(c.m_nValue, 65535);
}

// Both statements keep their number in an int field, so the limit of 65535 is enforced by the page
// and not by the type of the field.
TEST_F(StatementPages, CounterAndPulsePagesRefuseWhatTheirU16CannotCarry)
{
    CUnitActCounter c;
    c.m_nValue = 7;
    CUnitActPulse p;
    p.m_nValue = 7;
    const std::pair<CUnitAct*, int> cases[] = {{&c, PN::kIdValue}, {&p, PP::kIdPeriod}};
    for (const auto& [unit, id] : cases) {
        SCOPED_TRACE(unit->GetName());
        for (const char* text : {"65536", "70000", "abc", "-1"}) {
            SCOPED_TRACE(text);
            const size_t before = prompts.Messages().size();
            // A structured binding such as `id` cannot be captured by a lambda before C++20; a
            // plain copy can be in either case.
            const int edit = id;
            Run(*unit, [edit, text](PropertyPage& page) { SetText(page, edit, text); });
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(unit->m_nValue, 7);
            ASSERT_EQ(prompts.Messages().size(), before + 1);
            // The exact range is looked for only with the number just past the limit; for the
            // other texts one new message is enough.
            if (std::string(text) == "65536") {
                EXPECT_NE(prompts.Messages().back().text.find("0~65535"), std::string::npos);
            }
        }
    }
}

// The operand is a signal like those of the logic page, so "5" is stored as 1.
TEST_F(StatementPages, EdgePageStoresTheTypeAndTheOperandAsOneOrZero)
{
    CUnitActEdge e;
    Run(e, [](PropertyPage& page) {
        EXPECT_EQ(page.GetCombo(PE::kIdType)->GetCurSel(), 0);
        EXPECT_EQ(page.GetCombo(PE::kIdType)->GetCount(), 2);
        Select(page, PE::kIdType, 1);
        SetText(page, PE::kIdValue, "5");
    });
    EXPECT_EQ(caption, "Edge");
    EXPECT_TRUE(modifiedAfter);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(e.m_byEdgeType, 1);
    EXPECT_EQ(e.m_nValue, 1);
    EXPECT_FALSE(view.repaints.empty());

    // With type 7 nothing is selected in the list, and OK stores that missing selection as 0xFF.
    // The edge opcode rule takes 0xFF as it takes other types that are not 0, so the opcode stays
    // 0x2D.
    e.m_byEdgeType = 7; // a loaded type the list does not hold: no selection
    Run(e, [](PropertyPage& page) { SetText(page, PE::kIdValue, "0"); });
    EXPECT_EQ(e.m_byEdgeType, 0xFF);
    EXPECT_EQ(e.m_nValue, 0);
}

// Permit and source follow the counter's rule: first button stored as 1, second as 0. A new pulse
// has both at 0 and its check box set, so the three clicks of the first run turn all three round.
TEST_F(StatementPages, PulsePageStoresTheSignalsThePeriodAndRunImmediately)
{
    CUnitActPulse p;
    Run(p, [](PropertyPage& page) {
        EXPECT_EQ(page.GetRadioIndex(PP::kIdPermit), 1);
        EXPECT_EQ(page.GetRadioIndex(PP::kIdOn), 1);
        EXPECT_TRUE(page.IsButtonChecked(PP::kIdRunNow));
        Click(page, PP::kIdPermit);
        Click(page, PP::kIdOn);
        Click(page, PP::kIdRunNow);
        SetText(page, PP::kIdPeriod, "2");
    });
    EXPECT_EQ(caption, "Pulse");
    EXPECT_TRUE(modifiedAfter);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(p.m_nPermit, 1);
    EXPECT_EQ(p.m_nSource, 1);
    EXPECT_EQ(p.m_nValue, 2);
    EXPECT_EQ(p.m_bRunNow, 0);

    // The way back: the opposite buttons store 0 again, and a second click on the check box sets
    // it, which shows that it toggles and is not merely cleared.
    Run(p, [](PropertyPage& page) {
        Click(page, PP::kIdForbid);
        Click(page, PP::kIdOff);
        Click(page, PP::kIdRunNow);
    });
    EXPECT_EQ(p.m_nPermit, 0);
    EXPECT_EQ(p.m_nSource, 0);
    EXPECT_EQ(p.m_bRunNow, 1);
}

} // namespace
