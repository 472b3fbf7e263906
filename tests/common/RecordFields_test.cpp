/*
 * Checks how single record fields turn into bytes and back: mode bytes, operand references,
 * coordinates, colours and counted texts. A RecordForm sets the width of coordinates and colours
 * but is not stored with them, so reader and writer need the same form and the same field order.
 * Fixed bytes settle the layout, round trips cover the 60 forms of EveryForm, and the last tests
 * expect RecordFormatError for bad values and TruncatedInput for short data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/records/RecordError.h"
#include "common/records/RecordFields.h"
#include "platform/Bytes.h"

namespace {

using records::RecordForm;
using Vec = std::vector<uint8_t>;

Vec Bytes(const platform::ByteWriter& out)
{
    return out.data();
}

// Every form a panel can give: three coordinate widths by five colour depths,
// with red low and high, in both picture layouts.
std::vector<RecordForm> EveryForm()
{
    std::vector<RecordForm> forms;
    for (int coordBits : {8, 16, 32})
        for (int colorBits : {1, 4, 8, 16, 24})
            for (bool redLow : {false, true})
                for (int picture : {records::kPictureRows, records::kPictureBands})
                    forms.push_back(RecordForm::Of(coordBits, colorBits, redLow, picture));
    return forms;
}

// Labels a failure with its form. The picture layout is left out, so two forms that differ only in
// it give the same text.
std::string Describe(const RecordForm& f)
{
    return std::to_string(f.coordBytes) + " coordinate bytes, " + std::to_string(f.colorBits) + " bits"
           + (f.redInLowBits ? ", red low" : "");
}

TEST(RecordForm, CoordinateBytesOfThePanelsWidth)
{
    EXPECT_EQ(RecordForm::CoordBytesOf(8), 1);
    EXPECT_EQ(RecordForm::CoordBytesOf(16), 2);
    EXPECT_EQ(RecordForm::CoordBytesOf(32), 4);
    // These widths, the negative one too, give 0 bytes instead of an exception, and HasCoordinates
    // then answers false.
    for (int bits : {0, 4, 24, 64, -8}) {
        EXPECT_EQ(RecordForm::CoordBytesOf(bits), 0) << bits;
        EXPECT_FALSE(RecordForm::Of(bits, 16).HasCoordinates()) << bits;
    }
    // Pairs of colour depth and bytes: depths 1, 4 and 8 share one byte, while 32 and 15 have no
    // colour bytes at all.
    const int depths[][2] = {{1, 1}, {4, 1}, {8, 1}, {16, 2}, {24, 3}, {32, 0}, {15, 0}};
    for (const auto& d : depths)
        EXPECT_EQ(RecordForm::Of(16, d[0]).ColorBytes(), d[1]) << d[0];
}

// ---- Fixed vectors ----------------------------------------------------------------

TEST(RecordFields, FixedVectors)
{
    platform::ByteWriter out;
    records::WriteModeByte(out, true);
    records::WriteModeByte(out, false);
    records::WriteOperandRef(out, {records::kOperandUnbound, 0, 0});
    records::WriteOperandRef(out, {records::kOperandVariable, 0x012C, 0});
    records::WriteOperandRef(out, {records::kOperandUnit, 2, 7});
    // 300 is 0x012C, and the one-byte form keeps the low byte 0x2C without refusing the value.
    records::WriteCoordField(out, 300, RecordForm::Of(8, 16));
    records::WriteCoordField(out, -1, RecordForm::Of(16, 16));
    records::WriteCoordField(out, -2, RecordForm::Of(32, 16));
    records::WriteColorField(out, 20, RecordForm::Of(16, 8));
    records::WriteColorField(out, 0xCB26, RecordForm::Of(16, 16));
    records::WriteColorField(out, 0xC3B2A1, RecordForm::Of(16, 24));
    // A depth of 32 has 0 colour bytes, so this call adds nothing: in the expected bytes the text
    // count 0x02, 0x00 follows the blue 0xC3 at once. A coordinate of unknown width throws
    // instead.
    records::WriteColorField(out, 0x030201, RecordForm::Of(16, 32));
    records::WriteCountedText(out, "AB");
    EXPECT_EQ(Bytes(out), (Vec{0xFF, 0x00,                    // mode bytes
                               0x00,                          // unbound
                               0x01, 0x2C, 0x01,              // variable 300
                               0x02, 0x02, 0x00, 0x07,        // unit 2, port 7
                               0x2C,                          // 300 cut to a byte
                               0xFF, 0xFF,                    // -1
                               0xFE, 0xFF, 0xFF, 0xFF,        // -2
                               20,                            // palette code
                               0x26, 0xCB,                    // level word
                               0xA1, 0xB2, 0xC3,              // red, green, blue
                               0x02, 0x00, 'A', 'B'}));       // counted text
}

// ---- Round trips over every form --------------------------------------------------

TEST(RecordFields, CoordinatesAndColoursReadBackInEveryForm)
{
    for (const RecordForm& form : EveryForm()) {
        // Two bytes carry -28672 to 4095 (and 32768 to 36863) as the panel reads them.
        const std::vector<int> coords = form.coordBytes == 1   ? std::vector<int>{0, 1, 200, 255}
                                        : form.coordBytes == 2 ? std::vector<int>{0, 1, -1, -300, 640, 4095, -28672,
                                                                                  32768, 36863}
                                                               : std::vector<int>{0, 1, -1, -300, 640, 32767};
        // Depths 1 and 4 get 0xFF as well: the field carries the whole byte and is not cut to the
        // depth.
        const records::PanelColor maxColor = form.ColorBytes() == 1   ? 0xFF
                                             : form.ColorBytes() == 2 ? 0xFFFF
                                                                      : 0xFFFFFF;
        const records::PanelColor colors[] = {0, 1, maxColor / 3, maxColor};
        platform::ByteWriter out;
        for (int c : coords)
            records::WriteCoordField(out, c, form);
        for (records::PanelColor c : colors)
            records::WriteColorField(out, c, form);
        // For two-byte coordinates and 24-bit colours this is 9 * 2 + 4 * 3 = 30 bytes.
        EXPECT_EQ(out.size(), coords.size() * records::CoordFieldSize(form) + 4 * form.ColorBytes()) << Describe(form);
        platform::ByteReader in(out.data());
        // One byte reads back unsigned (200, 255). Two bytes do not turn negative at 0x8000: 36863
        // is 0x8FFF and stays positive, while -28672 is 0x9000.
        for (int c : coords)
            EXPECT_EQ(records::ReadCoordField(in, form), c) << Describe(form);
        for (records::PanelColor c : colors)
            EXPECT_EQ(records::ReadColorField(in, form), c) << Describe(form);
        EXPECT_TRUE(in.atEnd()) << Describe(form);
    }
}

TEST(RecordFields, ModesOperandsAndTextsReadBack)
{
    const records::OperandRef refs[] = {
        {records::kOperandUnbound, 0, 0},
        {records::kOperandVariable, 0xFFFF, 0},
        {records::kOperandUnit, 3, 0xFE},
    };
    // An empty text is a bare count of 0, 300 characters need both count bytes, and 0xB0 shows
    // that a byte above 0x7F passes unchanged.
    const std::string texts[] = {"", "Main", std::string(300, '\xB0')};
    platform::ByteWriter out;
    for (bool linked : {false, true})
        records::WriteModeByte(out, linked);
    for (const records::OperandRef& r : refs) {
        const size_t before = out.size();
        const size_t at = records::WriteOperandRef(out, r);
        EXPECT_EQ(static_cast<int>(out.size() - before), records::OperandRefSize(r));
        // The writer returns the offset of the index, one past the tag. The two mode bytes and the
        // unbound tag fill bytes 0 to 2, so the variable starts at 3 and its index at 4.
        EXPECT_EQ(at, r.tag == records::kOperandUnbound ? records::kNoIndexField : before + 1);
    }
    for (const std::string& t : texts)
        records::WriteCountedText(out, t);
    platform::ByteReader in(out.data());
    EXPECT_FALSE(records::ReadModeByte(in));
    EXPECT_TRUE(records::ReadModeByte(in));
    for (const records::OperandRef& r : refs)
        EXPECT_EQ(records::ReadOperandRef(in), r);
    for (const std::string& t : texts)
        EXPECT_EQ(records::ReadCountedText(in), t);
    EXPECT_TRUE(in.atEnd());
}

// ---- Refusals ----------------------------------------------------------------------

TEST(RecordFields, BadBytesAndFormsAreRefusedCleanly)
{
    // A nonzero byte other than 0xFF is not taken as true.
    for (Vec bad : {Vec{0x01}, Vec{0x7F}}) {
        platform::ByteReader in(bad);
        EXPECT_THROW(records::ReadModeByte(in), records::RecordFormatError);
    }
    // The lone 0xFF fails on its tag, before the bytes missing after it could count as truncation.
    for (Vec bad : {Vec{0x03, 0, 0}, Vec{0xFF}}) {
        platform::ByteReader in(bad);
        EXPECT_THROW(records::ReadOperandRef(in), records::RecordFormatError);
    }
    platform::ByteWriter out;
    EXPECT_THROW(records::WriteOperandRef(out, {9, 1, 1}), records::RecordFormatError);
    EXPECT_THROW(records::WriteCoordField(out, 1, RecordForm::Of(24, 16)), records::RecordFormatError);
    // This text is one character longer than the two-byte count can hold.
    EXPECT_THROW(records::WriteCountedText(out, std::string(0x10000, 'x')), records::RecordFormatError);
    EXPECT_EQ(out.size(), 0u);
    // Two bytes are there to read, so the error comes from the form's width of 0 and not from the
    // end of the input.
    Vec two{0x00, 0x00};
    platform::ByteReader coords(two);
    EXPECT_THROW(records::ReadCoordField(coords, RecordForm::Of(0, 16)), records::RecordFormatError);
}

TEST(RecordFields, TruncatedFieldsFailAsTruncatedInput)
{
    platform::ByteWriter out;
    records::WriteOperandRef(out, {records::kOperandUnit, 5, 6});
    records::WriteCoordField(out, 1000, RecordForm::Of(32, 24));
    records::WriteColorField(out, 0x123456, RecordForm::Of(32, 24));
    records::WriteCountedText(out, "text");
    const Vec whole = out.data();
    // The record has 4 + 4 + 3 + 2 + 4 = 17 bytes, so the cuts run from 0 to 16. At 13 the count
    // of 4 is complete but its text is missing; at 14 to 16 a shortened text must not be returned.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        platform::ByteReader in(whole.data(), cut);
        auto readAll = [&] {
            records::ReadOperandRef(in);
            records::ReadCoordField(in, RecordForm::Of(32, 24));
            records::ReadColorField(in, RecordForm::Of(32, 24));
            records::ReadCountedText(in);
        };
        EXPECT_THROW(readAll(), platform::TruncatedInput) << cut;
    }
}

} // namespace
