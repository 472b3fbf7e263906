// The text part's sheet driven headless: the "Display" page on dialog 207,
// its enabling by mode and what Apply writes into the part.
#include <gtest/gtest.h>

#include "TextSupport.h"
#include "editor/model/FixupList.h"
#include "editor/parts/PageTextData.h"
#include "outside/glyphtab/CGlyphtabCommonEx.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

using platform::gui::testing::Click;
using platform::gui::testing::ModalScript;
using platform::gui::testing::SetText;

// Handed to ShowProperties where a test asks for repaints; the other tests pass a null view.
struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect&) override { ++repaints; }
    void SetCursor(int) override {}
    int repaints = 0;
};

// Throws instead of using ASSERT_*, which works only in functions returning void, while this one
// returns a reference. A null page and a page of another class end the same way. Call it inside
// the step, while the sheet is open.
CPageTextData& DisplayPage(platform::gui::PropertySheet& sheet)
{
    auto* page = dynamic_cast<CPageTextData*>(sheet.GetPage(0));
    if (!page)
        throw std::logic_error("the first page is not the Display page");
    return *page;
}

TEST(TextSheet, OpensWithThePartsFieldsAndTextModeEnabling)
{
    CUnitText text;
    // The alignments are stored as radio indices: horizontally 2 is right, vertically 1 is the
    // middle.
    text.m_nHAlign = 2;
    text.m_nVAlign = 1;
    text.m_strText = "Hello";
    ModalScript script;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        CPageTextData& page = DisplayPage(sheet);
        EXPECT_EQ(sheet.Caption(), "Text");
        EXPECT_EQ(page.IsButtonChecked(CPageTextData::kIdText), 1);
        EXPECT_EQ(page.IsButtonChecked(CPageTextData::kIdRight), 1);
        EXPECT_EQ(page.IsButtonChecked(CPageTextData::kIdMiddle), 1);
        EXPECT_EQ(page.GetItemText(CPageTextData::kIdTextContent), "Hello");
        // "Hello" has 5 characters and nothing here sets a length, so the field does not simply
        // show the size of the text.
        EXPECT_EQ(page.GetItemText(CPageTextData::kIdBitLength), "9");
        EXPECT_FALSE(page.GetControl(CPageTextData::kIdValue)->IsEnabled());
        EXPECT_FALSE(page.GetControl(CPageTextData::kIdHex)->IsEnabled());
        EXPECT_TRUE(page.GetControl(CPageTextData::kIdTextContent)->IsEnabled());
        EXPECT_TRUE(page.GetControl(CPageTextData::kIdBitLength)->IsEnabled());
        // "Digital" turns the enabling round.
        Click(page, CPageTextData::kIdDigital);
        EXPECT_TRUE(page.GetControl(CPageTextData::kIdValue)->IsEnabled());
        EXPECT_FALSE(page.GetControl(CPageTextData::kIdTextContent)->IsEnabled());
        EXPECT_FALSE(page.GetControl(CPageTextData::kIdDefaultFont)->IsEnabled());
        EXPECT_TRUE(page.IsModified());
        sheet.PressCancel();
    });
    // A null view is accepted, and the result is 1 after Cancel too.
    EXPECT_EQ(text.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(text.m_nMode, CUnitText::kModeText); // Cancel writes nothing
}

TEST(TextSheet, ApplyWritesANumber)
{
    CUnitText text;
    RecordingView view;
    ModalScript script;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        CPageTextData& page = DisplayPage(sheet);
        // Digital comes first, as the value field is disabled in text mode.
        Click(page, CPageTextData::kIdDigital);
        Click(page, CPageTextData::kIdUnsigned);
        Click(page, CPageTextData::kIdCenter);
        SetText(page, CPageTextData::kIdValue, "1234");
        SetText(page, CPageTextData::kIdBitLength, "6");
        SetText(page, CPageTextData::kIdFloatLength, "1");
        Click(page, CPageTextData::kIdLeadingZeros);
        sheet.PressApply();
        sheet.PressOK();
    });
    text.ShowProperties(&view);
    EXPECT_EQ(text.m_nMode, CUnitText::kModeNumber);
    EXPECT_EQ(text.m_nNumKind, CUnitText::kKindUnsigned);
    EXPECT_EQ(text.m_nHAlign, 1);
    EXPECT_EQ(text.m_nValue, 1234);
    EXPECT_EQ(text.m_nLength, 6);
    EXPECT_EQ(text.m_nDecimals, 1);
    EXPECT_EQ(text.m_bLeadingZeros, 1);
    EXPECT_GE(view.repaints, 1);
    // Six digits with leading zeros give "001234", and one decimal puts the point before the last
    // digit. The point is not counted in the length, so the result has seven characters.
    EXPECT_EQ(text.GetDisplayText(), "00123.4");
}

TEST(TextSheet, HexadecimalIsShownAndReadInDecimalAndAFloatStaysADouble)
{
    CUnitText text;
    text.m_nMode = CUnitText::kModeNumber;
    text.m_nNumKind = CUnitText::kKindHex;
    text.m_nValue = 255;
    ModalScript script;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        CPageTextData& page = DisplayPage(sheet);
        // The hexadecimal kind does not reach this field: it shows 255, not FF, and the "300"
        // typed below is stored as 300, not as 0x300, which would be 768.
        EXPECT_EQ(page.GetItemText(CPageTextData::kIdValue), "255");
        SetText(page, CPageTextData::kIdValue, "300");
        sheet.PressOK();
    });
    text.ShowProperties(nullptr);
    EXPECT_EQ(text.m_nValue, 300);

    // Floats live in m_dValue and integers in m_nValue, though both go through the same edit
    // field; the kind decides which one is shown and written.
    text.m_nNumKind = CUnitText::kKindFloat;
    text.m_dValue = 1.25;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        CPageTextData& page = DisplayPage(sheet);
        EXPECT_EQ(page.GetItemText(CPageTextData::kIdValue), "1.250000");
        // 2.125 has an exact binary form, so the equality check below needs no tolerance.
        SetText(page, CPageTextData::kIdValue, "2.125");
        sheet.PressOK();
    });
    text.ShowProperties(nullptr);
    EXPECT_EQ(text.m_dValue, 2.125);
}

TEST(TextSheet, NumbersAtTheEndsOfTheirRangesComeBackAsTheyWere)
{
    // A float of any size is shown whole, so OK reads back the same double.
    CUnitText text;
    text.m_nMode = CUnitText::kModeNumber;
    text.m_nNumKind = CUnitText::kKindFloat;
    // Written out with decimals as in "1.250000", this number has 301 digits before the point, far
    // more than a short fixed buffer would hold.
    text.m_dValue = -1e300;
    ModalScript script;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        CPageTextData& page = DisplayPage(sheet);
        // The changed alignment proves that OK wrote the page, so the unchanged double has really
        // been through text and back.
        Click(page, CPageTextData::kIdCenter);
        sheet.PressOK();
    });
    text.ShowProperties(nullptr);
    EXPECT_EQ(text.m_dValue, -1e300);
    EXPECT_EQ(text.m_nHAlign, 1);

    // An integer beyond 32 bits stops at the nearest one a 32-bit number holds.
    struct Case {
        const char* typed;
        int32_t stored;
    };
    // The first two are clamped. The third is the lowest valid value and must come through
    // unchanged. "12abc" is read up to the first character that is not a digit.
    const Case cases[] = {{"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}, {"-2147483648", INT32_MIN},
                          {"12abc", 12}};
    text.m_nNumKind = CUnitText::kKindSigned;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The step runs before the loop moves on, so the reference to `c` still holds.
        script.ThenSheet([&c](platform::gui::PropertySheet& sheet) {
            CPageTextData& page = DisplayPage(sheet);
            SetText(page, CPageTextData::kIdValue, c.typed);
            sheet.PressOK();
        });
        text.ShowProperties(nullptr);
        EXPECT_EQ(text.m_nValue, c.stored);
    }
}

TEST(TextSheet, ApplyWritesTheTextWhole)
{
    CUnitText text;
    // More characters than the 255 at which the stored length stops: the length is capped, while
    // the text, having no link, is kept in full.
    const std::string longText(300, 'x');
    ModalScript script;
    script.ThenSheet([&](platform::gui::PropertySheet& sheet) {
        CPageTextData& page = DisplayPage(sheet);
        SetText(page, CPageTextData::kIdTextContent, longText);
        Click(page, CPageTextData::kIdDefaultFont);
        sheet.PressOK();
    });
    text.ShowProperties(nullptr);
    EXPECT_EQ(text.m_strText, longText);
    EXPECT_EQ(text.m_nLength, 255);
    EXPECT_EQ(text.m_bDefaultFont, 1);
}

TEST(TextSheet, ALinkedTextIsCutToTheBitLength)
{
    CUnitText text;
    TestVar var;
    // The link holds just the address of `var`, so the variable must stay alive while the sheet
    // runs. With a link the bit length binds: "abcdef" at length 4 keeps "abcd", whereas an
    // unlinked text is stored uncut.
    text.m_linkValue = LinkRecord{nullptr, false, -1, nullptr, &var};
    ModalScript script;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        CPageTextData& page = DisplayPage(sheet);
        SetText(page, CPageTextData::kIdTextContent, "abcdef");
        SetText(page, CPageTextData::kIdBitLength, "4");
        sheet.PressOK();
    });
    text.ShowProperties(nullptr);
    EXPECT_EQ(text.m_strText, "abcd");
    EXPECT_EQ(text.m_nLength, 4);
}

} // namespace

namespace {

TEST(TextSheet, OutsidePagesFollowInOrderAndWriteThePart)
{
    CUnitText text;
    text.m_rect = {5, 6, 70, 80};
    ModalScript script;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        ASSERT_EQ(sheet.GetPageCount(), 4);
        EXPECT_NE(dynamic_cast<CPageTextData*>(sheet.GetPage(0)), nullptr);
        auto* font = dynamic_cast<CGlyphtabCommonEx*>(sheet.GetPage(1));
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetFontCount(), 1);
        EXPECT_EQ(font->GetEffectCount(), 1);
        auto* colors = dynamic_cast<CHuetabCommon*>(sheet.GetPage(2));
        ASSERT_NE(colors, nullptr);
        EXPECT_EQ(colors->GetItemCount(), 2);
        auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(3));
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->m_nX, 5);
        // The fourth number of m_rect is taken as the height itself: 80, not 80 - 6 = 74.
        EXPECT_EQ(position->m_nHeight, 80);
        EXPECT_EQ(position->m_bAnchor, 0);
        // The font page edits the part's own records in place.
        ASSERT_TRUE(sheet.SetActivePage(1));
        platform::gui::testing::Click(*font, CGlyphtabCommonEx::kIdOutline);
        sheet.PressOK();
    });
    text.ShowProperties(nullptr);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(text.m_style.bOutline, 1);
}

} // namespace

namespace {

TEST(TextSheet, ATemplatePartWithoutItsPlugInGetsItsOwnSheet)
{
    CUnitText text;
    text.m_nKind = 5; // template type 5: no plug-in library in the test program's folder
    ModalScript script;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        EXPECT_NE(dynamic_cast<CPageTextData*>(sheet.GetPage(0)), nullptr);
        sheet.PressCancel();
    });
    EXPECT_EQ(text.ShowProperties(nullptr), 1);
    // Nothing pending means the step did run, so the check inside it was not silently skipped.
    EXPECT_EQ(script.Pending(), 0);
}

TEST(TextSheet, AWideTextIsCutToWhatItsRecordCounts)
{
    CUnitText text;
    std::string wide;
    // Each character is three bytes as typed in UTF-8 and two in the code page, 80000 bytes in
    // all, more than a 16-bit count can express.
    for (int i = 0; i < 40000; ++i)
        wide += "\xE4\xB8\xAD"; // U+4E2D, two bytes in the project code page
    ModalScript script;
    script.ThenSheet([&](platform::gui::PropertySheet& sheet) {
        SetText(DisplayPage(sheet), CPageTextData::kIdTextContent, wide);
        sheet.PressOK();
    });
    text.ShowProperties(nullptr);
    // 65534 bytes are 32767 whole two-byte characters; the even number shows that the cut does not
    // split one.
    EXPECT_EQ(text.m_strText.size(), 0xFFFEu);
    // The size counted and the bytes written must agree; a text longer than the count in its
    // record would drive them apart.
    EXPECT_EQ(UnitToBytes(text).size(), static_cast<size_t>(text.GetSaveSize(SaveScope(text))));
}

} // namespace
