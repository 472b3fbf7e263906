// What the text part shows: the display text of every mode and number
// format, the rotation of effect offsets, the measuring of lines, and its
// ports and constant folding.
#include <gtest/gtest.h>

#include "TextSupport.h"
#include "platform/DecimalCommaLocale.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

namespace {

// A part that a link can name: port 4 gives a fixed value.
class SourceUnit : public CUnit {
public:
    SourceUnit() : CUnit(9501) {}
    int GetPortCount() const override { return 5; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "Source"; }
    void Draw(platform::gui::Canvas&, int) override {}
    Value GetPortValue(int port) override { return port == 4 ? value : CUnit::GetPortValue(port); }
    Value value = Value::None();
};

LinkRecord LinkTo(CUnit& unit)
{
    return LinkRecord{&unit, true, 4, nullptr, nullptr};
}

struct NumberCase {
    int kind;
    int length;
    int decimals;
    bool zeros;
    int32_t value;
    double real;
    const char* shown;
};

// Each case's number part shows its text.
template <size_t N>
void ExpectShown(const NumberCase (&cases)[N])
{
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.shown);
        CUnitText text;
        text.m_nMode = CUnitText::kModeNumber;
        text.m_nNumKind = c.kind;
        text.m_nLength = c.length;
        text.m_nDecimals = c.decimals;
        text.m_bLeadingZeros = c.zeros;
        text.m_nValue = c.value;
        text.m_dValue = c.real;
        EXPECT_EQ(text.GetDisplayText(), c.shown);
    }
}

TEST(TextDisplay, NumbersAreFormattedByKindLengthDecimalsAndZeros)
{
    const NumberCase cases[] = {
        // signed
        {0, 9, 2, false, 12345, 0, "    123.45"},
        {0, 9, 2, false, -12345, 0, "   -123.45"},
        {0, 9, 2, true, 12345, 0, "0000123.45"},
        {0, 9, 2, true, -12345, 0, "-000123.45"},
        {0, 9, 0, false, 12345, 0, "    12345"},
        {0, 5, 0, true, 42, 0, "00042"},
        {0, 3, 5, false, 42, 0, "0.00042"},      // more decimals than length: zeros fill up to the point
        {0, 3, 2, false, 123456, 0, "1234.56"},  // wider than its length: the digits all stay before the point
        // hexadecimal
        {1, 6, 0, false, 0xBEEF, 0, "  beef"},
        {1, 6, 0, true, 0xBEEF, 0, "00beef"},
        {1, 6, 2, true, 0xBEEF, 0, "00be.ef"},
        {1, 8, 0, false, -1, 0, "ffffffff"},
        // float
        {2, 9, 2, false, 0, 3.14159, "     3.14"},
        {2, 9, 2, true, 0, 3.14159, "000003.14"},
        {2, 6, 0, false, 0, 2.5, "     2"},
        {2, 8, 3, false, 0, -1.5, "  -1.500"},
        // unsigned
        {3, 10, 0, false, -1, 0, "4294967295"},
        {3, 6, 1, true, 77, 0, "00007.7"},
        {3, 4, 0, false, 7, 0, "   7"},
    };
    ExpectShown(cases);
}

TEST(TextDisplay, APointIsPlacedAsThePanelPlacesIt)
{
    // The panel pads the digits with zeros so that one stands before the
    // point, keeps the sign in front of them, and the width pads the whole
    // (zeros after the sign, or blanks in front).
    const NumberCase cases[] = {
        {0, 0, 2, false, 5, 0, "0.05"},
        {0, 0, 2, false, -5, 0, "-0.05"},
        {0, 0, 2, false, 1234, 0, "12.34"},
        {0, 0, 2, false, 0, 0, "0.00"},
        {0, 0, 1, false, -12, 0, "-1.2"},
        {0, 6, 2, false, 5, 0, "   0.05"},
        {0, 6, 2, false, -5, 0, "  -0.05"},
        {0, 6, 2, true, 5, 0, "0000.05"},
        {0, 6, 2, true, -5, 0, "-000.05"},
        {0, 2, 2, true, -5, 0, "-0.05"},
        {0, 9, 2, false, INT32_MIN, 0, "-21474836.48"},
        {3, 0, 2, false, 5, 0, "0.05"},
        {3, 6, 3, false, 5, 0, "  0.005"},
        {3, 6, 3, true, 5, 0, "000.005"},
        {3, 3, 1, true, 0, 0, "00.0"},
        {1, 0, 2, false, 0xA, 0, "0.0a"},
        {1, 4, 2, false, 0xA, 0, " 0.0a"},
    };
    ExpectShown(cases);
}

TEST(TextDisplay, AFloatKeepsItsFullStopUnderADecimalCommaLocale)
{
    USE_DECIMAL_COMMA_LOCALE(locale);
    CUnitText text;
    text.m_nMode = CUnitText::kModeNumber;
    text.m_nNumKind = CUnitText::kKindFloat;
    text.m_nLength = 6;
    text.m_nDecimals = 2;
    text.m_dValue = 2.5;
    EXPECT_EQ(text.GetDisplayText(), "  2.50");
}

TEST(TextDisplay, TheLongestLengthsAreShownWhole)
{
    // The one-byte length and decimals reach 255.
    CUnitText text;
    text.m_nMode = CUnitText::kModeNumber;
    text.m_nLength = 255;
    text.m_nDecimals = 0;
    text.m_bLeadingZeros = 1;
    text.m_nValue = 7;
    EXPECT_EQ(text.GetDisplayText(), std::string(254, '0') + "7");
    text.m_nNumKind = CUnitText::kKindFloat;
    text.m_nDecimals = 255;
    text.m_dValue = -1e300;
    const std::string shown = text.GetDisplayText();
    EXPECT_EQ(shown.size(), 1 + 301 + 1 + 255u);
    EXPECT_EQ(shown.substr(0, 2), "-1");
}

TEST(TextDisplay, LinkedPartsShowPlaceholders)
{
    SourceUnit source;
    struct Case {
        int mode;
        int kind;
        int length;
        int decimals;
        bool wide;
        std::string shown;
    };
    const Case cases[] = {
        {1, 0, 5, 2, false, "AAAAA"},
        {1, 0, 5, 2, true, "\xD6\xD0\xD6\xD0\xD6\xD0"}, // three wide characters
        {1, 0, 4, 0, true, "\xD6\xD0\xD6\xD0"},
        {0, 0, 5, 2, false, "-000.00"},
        {0, 1, 5, 2, false, "FFF.FF"},
        {0, 2, 4, 0, false, "0000"},
        {0, 3, 2, 3, false, ".00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CUnitText text;
        text.m_nMode = c.mode;
        text.m_nNumKind = c.kind;
        text.m_nLength = c.length;
        text.m_nDecimals = c.decimals;
        text.m_bDefaultFont = c.wide;
        text.m_linkValue = LinkTo(source);
        EXPECT_EQ(text.GetDisplayText(), c.shown);
    }
}

TEST(TextDisplay, TextModeShowsTheStoredText)
{
    CUnitText text;
    EXPECT_EQ(text.GetDisplayText(), "Text");
    text.m_strText = "A\rB";
    EXPECT_EQ(text.GetDisplayText(), "A\rB");
}

TEST(TextDisplay, RotatePointTurnsCounterClockwiseOnScreen)
{
    struct Case {
        int degrees;
        unsigned length;
        platform::gui::Point end;
    };
    const Case cases[] = {
        {0, 10, {10, 0}}, {45, 10, {7, -7}}, {90, 10, {0, -10}}, {180, 10, {-10, 0}},
        {270, 10, {0, 10}}, {45, 3, {2, -2}}, {135, 4, {-3, -3}}, {0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(CUnitText::RotatePoint(c.degrees, c.length), c.end);
    }
}

TEST(TextDisplay, MeasureLinesSplitsAtCarriageReturns)
{
    platform::gui::Bitmap scratch(1, 1);
    platform::gui::Canvas dc(scratch);
    dc.SelectFont(platform::gui::LogFont::Make("DejaVu Sans", 20));
    const int lineHeight = dc.GetTextExtent("dd").cy;
    const int wide = dc.GetTextExtent("BB").cx;
    const platform::gui::Size two = MeasureLines("A\r\nBB", dc);
    EXPECT_EQ(two.cy, 2 * lineHeight);
    EXPECT_EQ(two.cx, wide);
    EXPECT_EQ(MeasureLines("A\r\r", dc).cy, 3 * lineHeight);
    const platform::gui::Size one = MeasureLines("BB", dc);
    EXPECT_EQ(one, (platform::gui::Size{wide, lineHeight}));
    EXPECT_EQ(MeasureLines("", dc), (platform::gui::Size{0, lineHeight}));
}

// ---- Ports -----------------------------------------------------------------------

TEST(TextPorts, EveryAnsweredPortIsCounted)
{
    CUnitText text;
    EXPECT_EQ(text.GetPortCount(), 14);
    std::vector<PortInfo> info;
    text.GetPortInfo(info);
    ASSERT_EQ(info.size(), 14u);
    EXPECT_EQ(info[9].kind, 8);   // text mode: display content is a text
    EXPECT_EQ(info[13].kind, 8);
    const char* captions[] = {"Align Horizon", "Align Vertical", "Fore Color", "Is Transparence", "Back Color",
                              "Display Content", "Integer Length", "Float Bit Length", "0 Lead",
                              "Display Character"};
    for (int port = 4; port < 14; ++port)
        EXPECT_EQ(platform::res::ResString(info[port].captionId), captions[port - 4]) << port;
    for (int port = 0; port < text.GetPortCount(); ++port) {
        SCOPED_TRACE(port);
        int* value = nullptr;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(text.GetPort(port, &value, &link));
        ASSERT_NE(value, nullptr);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(text.PortIndexOf(value), port);
    }
    EXPECT_FALSE(text.GetPort(14, nullptr, nullptr));
    text.m_nMode = CUnitText::kModeNumber;
    info.clear();
    text.GetPortInfo(info);
    EXPECT_EQ(info[9].kind, 10);
}

TEST(TextPorts, UnlinkedPortsGiveTheirFieldsWithTheirKinds)
{
    CUnitText text;
    text.m_nHAlign = 2;
    text.m_crFore = 0x112233;
    text.m_bLeadingZeros = 1;
    EXPECT_EQ(text.GetPortValue(4).kind, ValueKind::Byte);
    EXPECT_EQ(*text.GetPortValue(4).AsInteger(), 2);
    EXPECT_EQ(text.GetPortValue(6).kind, ValueKind::Color);
    EXPECT_EQ(*text.GetPortValue(6).AsInteger(), 0x112233);
    EXPECT_EQ(text.GetPortValue(12).kind, ValueKind::Input);
    EXPECT_EQ(*text.GetPortValue(12).AsInteger(), 1);
    EXPECT_EQ(text.GetPortValue(10).kind, ValueKind::Byte);
    EXPECT_EQ(text.GetPortValue(13).kind, ValueKind::NoValue);
    EXPECT_EQ(text.GetPortValue(9).kind, ValueKind::String);
    EXPECT_EQ(*text.GetPortValue(9).AsText(), "Text");
    EXPECT_EQ(text.GetPortValue(14).kind, ValueKind::Invalid);

    text.m_nMode = CUnitText::kModeNumber;
    text.m_nValue = -7;
    EXPECT_EQ(text.GetPortValue(9).kind, ValueKind::Int);
    EXPECT_EQ(*text.GetPortValue(9).AsInteger(), -7);
    text.m_nNumKind = CUnitText::kKindFloat;
    text.m_dValue = 2.75;
    const Value f = text.GetPortValue(9);
    EXPECT_EQ(f.kind, ValueKind::Float);
    EXPECT_FLOAT_EQ(*f.AsFloat(), 2.75f);
}

TEST(TextPorts, ALinkedPortGivesItsLinksValue)
{
    SourceUnit source;
    source.value = Value::Integer(ValueKind::Int, 77);
    CUnitText text;
    text.m_linkLength = LinkTo(source);
    EXPECT_EQ(*text.GetPortValue(10).AsInteger(), 77);
    source.value = Value::None();
    EXPECT_EQ(text.GetPortValue(10).kind, ValueKind::Byte); // no value: the field's own
}

TEST(TextPorts, ConstantLinksFoldIntoTheFields)
{
    SourceUnit constant;
    constant.value = Value::Integer(ValueKind::Int, 2);
    SourceUnit colour;
    colour.value = Value::Integer(ValueKind::Color, 0x00FF00);
    SourceUnit panelOnly;
    panelOnly.value = Value::None(ValueKind::NoValue);
    SourceUnit word;
    word.value = Value::Text("new");

    CUnitText text;
    text.m_linkHAlign = LinkTo(constant);
    text.m_linkTransparent = LinkTo(constant);
    text.m_linkFore = LinkTo(colour);
    text.m_linkBack = LinkTo(panelOnly);
    text.m_linkValue = LinkTo(word);
    text.m_linkDisplayChars = LinkTo(constant);
    text.FoldConstantLinks();
    EXPECT_EQ(text.m_nHAlign, 2);
    EXPECT_FALSE(text.m_linkHAlign.IsBound());
    EXPECT_EQ(text.m_bTransparent, 2);
    EXPECT_EQ(text.m_crFore, 0x00FF00u);
    EXPECT_FALSE(text.m_linkFore.IsBound());
    EXPECT_TRUE(text.m_linkBack.IsBound());  // a panel-only value stays linked
    EXPECT_EQ(text.m_strText, "new");
    EXPECT_FALSE(text.m_linkValue.IsBound());
    EXPECT_TRUE(text.m_linkDisplayChars.IsBound()); // port 13 is never folded

    CUnitText number;
    number.m_nMode = CUnitText::kModeNumber;
    number.m_nNumKind = CUnitText::kKindFloat;
    SourceUnit real;
    real.value = Value::Real(1.5f);
    number.m_linkValue = LinkTo(real);
    number.FoldConstantLinks();
    EXPECT_EQ(number.m_dValue, 1.5);
    EXPECT_FALSE(number.m_linkValue.IsBound());

    SourceUnit none;
    number.m_nNumKind = CUnitText::kKindSigned;
    number.m_linkValue = LinkTo(none);
    number.FoldConstantLinks();
    EXPECT_FALSE(number.m_linkValue.IsBound()); // unlinked value: the link is cleared
}

TEST(TextPorts, CopyTextFromTakesTheTextSettings)
{
    CUnitText source;
    source.m_rect = {1, 2, 3, 4};
    source.m_nMode = CUnitText::kModeNumber;
    source.m_nNumKind = CUnitText::kKindHex;
    source.m_nValue = 99;
    source.m_nVAlign = 2;
    source.m_bDefaultFont = 1;
    source.m_style.bGradient = 1;
    source.m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 30);
    CUnitText copy;
    copy.CopyTextFrom(source);
    EXPECT_EQ(copy.m_rect, source.m_rect);
    EXPECT_EQ(copy.m_nNumKind, CUnitText::kKindHex);
    EXPECT_EQ(copy.m_nValue, 99);
    EXPECT_EQ(copy.m_nVAlign, 2);
    EXPECT_EQ(copy.m_bDefaultFont, 1);
    EXPECT_EQ(copy.m_style, source.m_style);
    EXPECT_EQ(copy.m_logFont, source.m_logFont);
}

} // namespace
