// The text part's saved record: the default record byte for byte, round
// trips, the readers of older versions and bad records.
#include <gtest/gtest.h>

#include "TextSupport.h"
#include "editor/model/FixupList.h"

namespace {

// The class block of a new text part: 236 bytes.
Bytes DefaultTextBlock()
{
    // The fields in saved order. The text's length counts its NUL, so "Text" gives 5. The sizes
    // add up as 13 bytes up to the end of the value, 2 alignments, 8 colours, 60 font, 3 settings,
    // 72 for nine links of 8 bytes, 68 style, 2 for the empty display characters and 8 for their
    // link: 236.
    return Concat({
        {0x07, 0x00},                      // class version 7
        {0x00},                            // default-font flag
        {0x01, 0x00, 0x00},                // mode text, kind signed, no leading zeros
        {0x05, 0x00}, Text("Text"), {0x00}, // value: length with NUL, text, NUL
        {0x00, 0x00},                      // alignments
        Le32(0x000000),                    // back colour: black without a palette
        Le32(0xFFFFFF),                    // fore colour: white without a palette
        FontBytes(16, 7, 700, 0x22, "System"),
        {0x02, 0x09, 0x00},                // decimals, integer length, transparent
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink,
        kUnboundLink, kUnboundLink,        // nine links
        DefaultStyleBytes(),               // text effect
        {0x00, 0x00},                      // no display characters
        kUnboundLink,                      // their link
    });
}

TEST(TextRecord, NewPartSavesVersion7WithTheWorkedOutBytes)
{
    CUnitText text;
    // The base record takes 350 - 236 = 114 bytes, so the class block begins at offset 114, where
    // the offsets below and the bad-record test expect the version.
    const Bytes expected = Concat({DefaultTextBaseRecord(), DefaultTextBlock()});
    ASSERT_EQ(expected.size(), 350u);
    EXPECT_EQ(UnitToBytes(text), expected);
    EXPECT_EQ(text.GetSaveSize(SaveScope(text)), 350);
    // Fields at their offsets.
    EXPECT_EQ(expected[114], 0x07);
    EXPECT_EQ(expected[117], 0x01);
    // The 23 bytes before the font put its height at 114 + 23 = 137; the 60-byte font then ends
    // where the decimals begin, at 197.
    EXPECT_EQ(expected[137], 16);  // font height
    EXPECT_EQ(expected[197], 2);   // decimals
    EXPECT_EQ(expected[198], 9);   // integer length
}

TEST(TextRecord, DefaultRecordReadsBackEqualAndSavesAgainIdentically)
{
    CUnitText text;
    const Bytes first = UnitToBytes(text);
    auto back = ReadText(first);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strText, "Text");
    EXPECT_EQ(back->m_nMode, 1);
    EXPECT_EQ(back->m_nLength, 9);
    EXPECT_EQ(back->m_nDecimals, 2);
    EXPECT_EQ(back->m_logFont, text.m_logFont);
    EXPECT_EQ(back->m_style, text.m_style);
    // Zero display characters in the record come back as an absent value, not as an empty string.
    EXPECT_FALSE(back->m_strDisplayChars.has_value());
    EXPECT_EQ(UnitToBytes(*back), first);
}

TEST(TextRecord, EveryFieldSurvivesARoundTrip)
{
    struct Case {
        const char* name;
        int mode;
        int kind;
    };
    // Mode 1 is text and ignores the kind; mode 0 is a number, whose kind selects how the value is
    // stored.
    const Case cases[] = {{"text", 1, 0}, {"signed", 0, 0}, {"hex", 0, 1}, {"float", 0, 2}, {"unsigned", 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitText text;
        text.m_rect = {10, 20, 30, 40};
        text.m_nMode = c.mode;
        text.m_nNumKind = c.kind;
        // The text, the integer and the floating value are all set, but a record holds just the
        // one its mode and kind select. The checks after reading therefore look at that one alone.
        text.m_strText = "A\rB";
        text.m_nValue = -12345;
        // 3.25 has an exact binary form, so the value read back can be compared for equality.
        text.m_dValue = 3.25;
        text.m_crFore = 0x123456;
        text.m_crBack = 0x654321;
        text.m_nLength = 7;
        text.m_nDecimals = 3;
        text.m_nHAlign = 2;
        text.m_nVAlign = 1;
        text.m_bTransparent = 1;
        text.m_bLeadingZeros = 1;
        text.m_bDefaultFont = 1;
        text.m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 20);
        text.m_style.bOutline = 1;
        text.m_style.crGradient[4] = 0xABCDEF;
        text.m_strDisplayChars = "chars";
        const Bytes bytes = UnitToBytes(text);
        EXPECT_EQ(bytes.size(), static_cast<size_t>(text.GetSaveSize(SaveScope(text))));
        auto back = ReadText(bytes);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_nMode, c.mode);
        EXPECT_EQ(back->m_nNumKind, c.kind);
        if (c.mode == 1)
            EXPECT_EQ(back->m_strText, "A\rB");
        else if (c.kind == 2)
            EXPECT_EQ(back->m_dValue, 3.25);
        else
            EXPECT_EQ(back->m_nValue, -12345);
        EXPECT_EQ(back->m_crFore, 0x123456u);
        EXPECT_EQ(back->m_crBack, 0x654321u);
        EXPECT_EQ(back->m_nLength, 7);
        EXPECT_EQ(back->m_nDecimals, 3);
        EXPECT_EQ(back->m_nHAlign, 2);
        EXPECT_EQ(back->m_nVAlign, 1);
        EXPECT_EQ(back->m_bTransparent, 1);
        EXPECT_EQ(back->m_bLeadingZeros, 1);
        EXPECT_EQ(back->m_bDefaultFont, 1);
        EXPECT_EQ(back->m_logFont, text.m_logFont);
        EXPECT_EQ(back->m_style, text.m_style);
        EXPECT_EQ(back->m_strDisplayChars, std::optional<std::string>("chars"));
        // Saving the part again and comparing the bytes also covers fields that have no check of
        // their own.
        EXPECT_EQ(UnitToBytes(*back), bytes);
    }
}

TEST(TextRecord, LinksInsideThePartAreSavedAndRestored)
{
    auto root = std::make_unique<CUnitText>();
    // The root owns the member; the plain pointer serves as the target of both links, each with a
    // different port index.
    auto* member = static_cast<CUnitText*>(root->AppendMember(std::make_unique<CUnitText>()));
    root->m_linkValue = LinkRecord{member, true, CUnitText::kPortLength, nullptr, nullptr};
    root->m_linkLeadingZeros = LinkRecord{member, true, CUnitText::kPortDecimals, nullptr, nullptr};
    const Bytes bytes = UnitToBytes(*root);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(root->GetSaveSize(SaveScope(*root))));
    auto back = ReadText(bytes);
    ASSERT_NE(back, nullptr);
    CUnit* backMember = CUnit::UnitAt(back->m_memberList, 0);
    // The first tree is still alive here, so its member has a different address. Equality with the
    // new member shows that the link was resolved within the tree that was read.
    EXPECT_EQ(back->m_linkValue.unit, backMember);
    EXPECT_EQ(back->m_linkValue.index, CUnitText::kPortLength);
    EXPECT_EQ(back->m_linkLeadingZeros.unit, backMember);
    EXPECT_EQ(back->m_linkLeadingZeros.index, CUnitText::kPortDecimals);
}

// Version 1: no default-font flag, no leading zeros, one-byte text length,
// the first 38 bytes of the font, eight links, no effect, no display characters.
TEST(TextRecord, Version1RecordReads)
{
    // The 38 bytes kept from this font are 28 bytes of number fields and 10 of the face name,
    // enough for "Arial" and its NUL.
    const Bytes font = FontBytes(-24, 0, 400, 0, "Arial");
    const Bytes record = Concat({
        DefaultTextBaseRecord(),
        {0x01, 0x00},                       // class version 1
        {0x01, 0x00},                       // mode text, kind signed
        {0x03}, Text("Hi"), {0x00},         // one-byte length, text, NUL
        {0x01, 0x02},                       // alignments
        Le32(0x0000FF), Le32(0x00FF00),     // back, fore
        Bytes(font.begin(), font.begin() + 38),
        {0x01, 0x05, 0x01},                 // decimals, length, transparent
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink,
        kUnboundLink,
    });
    std::string error;
    auto text = ReadText(record, &error);
    ASSERT_NE(text, nullptr) << error;
    EXPECT_EQ(text->m_strText, "Hi");
    EXPECT_EQ(text->m_nHAlign, 1);
    EXPECT_EQ(text->m_nVAlign, 2);
    // The back colour is stored before the fore colour, so the first of the two values must land
    // here.
    EXPECT_EQ(text->m_crBack, 0x0000FFu);
    EXPECT_EQ(text->m_crFore, 0x00FF00u);
    EXPECT_EQ(text->m_logFont.height, -24);
    EXPECT_EQ(text->m_logFont.weight, 400);
    EXPECT_EQ(text->m_logFont.Face(), "Arial");
    EXPECT_EQ(text->m_nDecimals, 1);
    EXPECT_EQ(text->m_nLength, 5);
    EXPECT_EQ(text->m_bTransparent, 1);
    // Version 1 has no bytes for these last fields, so they must keep the values of a newly made
    // part.
    EXPECT_EQ(text->m_bLeadingZeros, 0);
    EXPECT_EQ(text->m_bDefaultFont, 0);
    EXPECT_EQ(text->m_style, CUnitText().m_style);
    EXPECT_FALSE(text->m_strDisplayChars.has_value());
}

// The 38 bytes of an old font leave the rest of the face name as the new part had it.
TEST(TextRecord, OldFontKeepsTheRestOfTheDefaultFace)
{
    const Bytes font = FontBytes(-12, 0, 400, 0, "ABCDEFGHIJKLMNOP");
    // Version 3 already has the leading-zeros byte, here 1, but no default-font flag. A signed
    // number is stored as four bytes where a text would have its length and characters.
    const Bytes record = Concat({
        DefaultTextBaseRecord(), {0x03, 0x00}, {0x00, 0x00, 0x01}, Le32(42), {0x00, 0x00}, Le32(0), Le32(0),
        Bytes(font.begin(), font.begin() + 38), {0x00, 0x04, 0x00},
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink,
        kUnboundLink, kUnboundLink, // version 3: the leading-zeros link follows
    });
    auto text = ReadText(record);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_nMode, 0);
    EXPECT_EQ(text->m_nValue, 42);
    EXPECT_EQ(text->m_bLeadingZeros, 1);
    // "ABCDEFGHIJ" from the record, then the rest of "System" (zeros past its end).
    EXPECT_EQ(text->m_logFont.Face(), "ABCDEFGHIJ");
}

TEST(TextRecord, Version6ReadsTheEffectButNoDisplayCharacters)
{
    Bytes style = DefaultStyleBytes();
    // The first style byte is the shadow switch; changing it sets the record's style apart from a
    // new part's.
    style[0] = 1; // shadow on
    // Version 6 stores the default-font flag and the full 60-byte font, and ends right after the
    // style. A floating value takes eight bytes, low byte first: 1.5 is 0x3FF8000000000000.
    const Bytes record = Concat({
        DefaultTextBaseRecord(), {0x06, 0x00}, {0x01}, {0x00, 0x02, 0x00},
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F}, // 1.5
        {0x00, 0x00}, Le32(0), Le32(0xFFFFFF), FontBytes(-12, 0, 400, 0, "Arial"), {0x02, 0x09, 0x00},
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink,
        kUnboundLink, kUnboundLink, style,
    });
    auto text = ReadText(record);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_bDefaultFont, 1);
    EXPECT_EQ(text->m_nNumKind, 2);
    EXPECT_EQ(text->m_dValue, 1.5);
    EXPECT_EQ(text->m_style.bShadow, 1);
    // A width of 1 from the default style shows that the fields after the changed byte were read
    // at their right places.
    EXPECT_EQ(text->m_style.nOutlineWidth, 1);
    EXPECT_FALSE(text->m_strDisplayChars.has_value());
}

TEST(TextRecord, BadRecordsAreRefusedWithoutAPart)
{
    const Bytes good = UnitToBytes(CUnitText());
    // The cuts fall inside the two-byte version at 114, right before the first link at 200, and
    // one byte short of the end, within the last link.
    for (size_t cut : {size_t{115}, size_t{200}, good.size() - 1}) {
        SCOPED_TRACE(cut);
        const Bytes shortRecord(good.begin(), good.begin() + static_cast<long>(cut));
        std::string error;
        size_t pos = 0;
        EXPECT_EQ(BytesToUnit(shortRecord, pos, &error), nullptr);
        // A refused record must leave the caller's position where it was.
        EXPECT_EQ(pos, 0u);
        EXPECT_FALSE(error.empty());
    }
    Bytes version0 = good;
    // Offset 114 is the low byte of the class version and the high byte is already 0, so the
    // version becomes 0, below the lowest one accepted.
    version0[114] = 0;
    std::string error;
    size_t pos = 0;
    EXPECT_EQ(BytesToUnit(version0, pos, &error), nullptr);
    EXPECT_NE(error.find("version"), std::string::npos) << error;
}

} // namespace
