// The Benchmark statement: the segment value in each axis type, its
// records worked out by hand new and with one linked port, its saved block
// after the CUnit record, folding, and its page.
#include "editor/statements/UnitActBenchmark.h"

#include <gtest/gtest.h>

#include <bit>

#include "SheetRunFixture.h"
#include "RecordCheck.h"
#include "StatementTestSupport.h"
#include "editor/statements/PageBenchmark.h"
#include "platform/gui/testing/Drive.h"

namespace {

using namespace record_check;
using platform::gui::PropertyPage;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;
using P = CPageBenchmark;


// The axis bounds and segment values are ints whatever the axis type, so a Float axis keeps the
// bit pattern of its number, not a rounded value. `Bits(1.0f)` is 0x3F800000, where a plain
// conversion to int would give 1.
int Bits(float f)
{
    return std::bit_cast<int>(f);
}

TEST(UnitActBenchmark, SegmentValueInTheAxissType)
{
    struct Case {
        const char* name;
        int type;
        int max;
        int min;
        int segments;
        int value;
    };
    // The expected value is (max - min) / segments, and type decides the arithmetic. Dec gives
    // (1000 - 0) / 4 = 250. The second Hex row needs an unsigned division: 0xFFFFFFFF - 0x7FFFFFFF
    // = 0x80000000, halved to 0x40000000, where a signed one would turn negative. Type 3 still
    // gives -25 for 0 and 100, so it divides signed despite its label. Float works on the decoded
    // numbers: 10.0 / 4 = 2.5.
    const Case cases[] = {
        {"Dec", 0, 1000, 0, 4, 250},
        {"Dec, minimum above the maximum", 0, 0, 100, 4, -25},
        {"Dec, negative bounds", 0, -10, -110, 4, 25},
        {"Hex", 1, 0xFF, 0x0F, 3, 0x50},
        {"Hex, patterns above 2^31", 1, static_cast<int>(0xFFFFFFFFu), static_cast<int>(0x7FFFFFFFu), 2,
         0x40000000},
        {"Unsigned, minimum above the maximum", 3, 0, 100, 4, -25},
        {"Float", 2, Bits(10.0f), Bits(0.0f), 4, Bits(2.5f)},
        {"Float, minimum above the maximum", 2, Bits(0.0f), Bits(1.0f), 4, Bits(-0.25f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<int> v = BenchmarkSegmentValue(c.type, c.max, c.min, c.segments);
        // Stops the test here, because reading `*v` from an empty optional is undefined.
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, c.value);
    }
    // Zero segments has no quotient, so the result is an empty optional and not a number that
    // could pass for a real one.
    EXPECT_FALSE(BenchmarkSegmentValue(0, 10, 0, 0).has_value());
}

// Body of an unlinked record with the default values. Each axis is a type byte, max, min, a
// segment count byte and the segment value, horizontal first. The u16 control, the ratio 100 and
// the interval 0 follow. The defaults agree with each other: (100 - 0) / 1 segment = 100.
Bytes NewRecordBody()
{
    return Join({{0x00}, U32(100), U32(0), {0x01}, U32(100), {0x00}, U32(100), U32(0), {0x01}, U32(100), {0x00, 0x00},
                 U32(100), U32(0)});
}

TEST(UnitActBenchmark, RecordsByHandNewAndWithOneLinkedPort)
{
    CUnitActBenchmark b;
    ExpectRecord(b, 2, Join({{0x50, 0x00}, kNoChildren, NewRecordBody()}));

    b.m_nControl = 0x12345; // the control is a u16 in the record
    // One bound link changes the layout of the whole record: the byte after the opcode goes from
    // 0x00 to 0xFF, and a reference follows each value that has a link. Only the ratio carries
    // `kVarRef`, the others `kNoRef`. The control 0x12345 keeps its low 16 bits, 0x2345, written
    // low byte first as 45 23.
    b.m_linkRatio.var = b.AppendAttached(std::make_unique<TestVar>());
    ExpectRecord(b, 2, Join({{0x50, 0xFF}, kOneVar,
                          {0x00}, U32(100), kNoRef, U32(0), kNoRef, {0x01}, U32(100), kNoRef,
                          {0x00}, U32(100), kNoRef, U32(0), kNoRef, {0x01}, U32(100), kNoRef,
                          {0x45, 0x23}, kNoRef, U32(100), kVarRef, U32(0), kNoRef}));
}

TEST(UnitActBenchmark, ItsBlockFollowsTheCUnitRecordAndReadsBack)
{
    CUnitActBenchmark b;
    b.m_hor.type = 2;
    b.m_hor.max = Bits(1.5f);
    b.m_ver.segments = 255;
    b.m_nControl = 7;
    b.m_nRatioInterval = -3;
    // Unlike the download record, the saved block stores the control in four bytes and writes a
    // link after each linkable value even when it is unbound. The interval -3 is stored as its
    // two's complement, 0xFFFFFFFD, and 255 is the largest count the segment byte can hold.
    const Bytes block = Join({{0x01, 0x00},
                              {0x02}, U32(Bits(1.5f)), kUnboundLink, U32(0), kUnboundLink, {0x01}, U32(100), kUnboundLink,
                              {0x00}, U32(100), kUnboundLink, U32(0), kUnboundLink, {0xFF}, U32(100), kUnboundLink,
                              U32(7), kUnboundLink, U32(100), kUnboundLink, U32(0xFFFFFFFD), kUnboundLink});
    auto back = SavedAndLoaded(b, block);
    ASSERT_NE(back, nullptr);
    auto& loaded = static_cast<CUnitActBenchmark&>(*back);
    EXPECT_EQ(loaded.m_hor.type, 2);
    EXPECT_EQ(loaded.m_hor.max, Bits(1.5f));
    EXPECT_EQ(loaded.m_ver.segments, 255);
    EXPECT_EQ(loaded.m_nRatioInterval, -3);

    // The block is the CUnit record's only follower: no statement block of
    // the base (version, value, link) lies between them.
    const Bytes saved = UnitToBytes(b);
    // The announced size has to equal the bytes really written, so a field added to the saving
    // code must be added to `GetSaveSize` too.
    EXPECT_EQ(static_cast<int>(saved.size()), b.GetSaveSize(SaveScope(b)));
    size_t position = 0;
    // With the last byte missing the load gives null and leaves `position` where it was, so a
    // caller never continues from the middle of a damaged record.
    EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), saved.size() - 1), position), nullptr);
    EXPECT_EQ(position, 0u);
}

TEST(UnitActBenchmark, PortsHaveNoValueAndFoldByTheirWidths)
{
    CUnitActBenchmark b;
    EXPECT_EQ(b.GetName(), "Benchmark");
    std::vector<PortInfo> infos;
    b.GetPortInfo(infos);
    std::vector<int> captions;
    for (const PortInfo& info : infos)
        captions.push_back(info.captionId);
    EXPECT_EQ(captions, (std::vector<int>{57982, 57983, 57964, 57984, 57985, 57965, 77, 57967, 57966}));
    // NoValue marks a port that exists but has no value to offer here, while Invalid marks an
    // index beyond the last port. The nine ports are 0 to 8, so 9 is the first Invalid one.
    for (int port = 0; port < 9; ++port)
        EXPECT_EQ(b.GetPortValue(port).kind, ValueKind::NoValue) << port;
    EXPECT_EQ(b.GetPortValue(9).kind, ValueKind::Invalid);

    TestVar big, small, panel;
    big.value = Value::Integer(ValueKind::Int, 70000);
    small.value = Value::Integer(ValueKind::Int, 42);
    panel.value = Value::None(ValueKind::NoValue);
    // The four links cover the outcomes of folding. A constant that fits is copied into the field
    // and its link cleared (70000 into the minimum, 42 into the ratio). One that is too wide,
    // 70000 against the control's limit of 65535, keeps its link, and so does a variable without a
    // constant value.
    b.m_ver.linkMin.var = &big;
    b.m_linkControl.var = &big;
    b.m_linkRatio.var = &small;
    b.m_hor.linkMax.var = &panel;
    b.FoldConstantLinks();
    EXPECT_EQ(b.m_ver.min, 70000);
    EXPECT_FALSE(b.m_ver.linkMin.IsBound());
    EXPECT_TRUE(b.m_linkControl.IsBound()) << "70000 does not fit the control's u16";
    EXPECT_EQ(b.m_nRatio, 42);
    EXPECT_FALSE(b.m_linkRatio.IsBound());
    EXPECT_TRUE(b.m_hor.linkMax.IsBound());
}

class BenchmarkPage : public StatementPages {};

TEST_F(BenchmarkPage, ShowsAndReadsEachAxisInItsTypeAndDerivesTheSegmentValue)
{
    CUnitActBenchmark b;
    b.m_ver.type = 1;
    b.m_ver.max = 0xAB;
    Run(b, [](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(P::kHor.max), "100");
        // A Hex axis shows its number in hex digits without a prefix, so 0xAB reads "AB", while
        // the Dec axis beside it shows 100 in decimal.
        EXPECT_EQ(page.GetItemText(P::kVer.max), "AB");
        EXPECT_EQ(page.GetCombo(P::kVer.type)->GetCurSel(), 1);
        EXPECT_EQ(page.GetCombo(P::kVer.type)->GetCount(), 4);
        SetText(page, P::kHor.max, "1000");
        SetText(page, P::kHor.segments, "4");
        Select(page, P::kVer.type, 2);
        SetText(page, P::kVer.max, "10.0");
        SetText(page, P::kVer.min, "0");
        SetText(page, P::kVer.segments, "4");
        SetText(page, P::kIdControl, "65535");
        SetText(page, P::kIdRatio, "50");
        SetText(page, P::kIdRatioInterval, "2");
    }, false);
    EXPECT_EQ(caption, "Benchmark");
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(b.m_hor.max, 1000);
    EXPECT_EQ(b.m_hor.segments, 4);
    // Nobody typed a segment value: it is derived when the page is applied, from the new maximum,
    // the untouched minimum 0 and 4 segments, (1000 - 0) / 4.
    EXPECT_EQ(b.m_hor.segValue, 250);
    EXPECT_EQ(b.m_ver.type, 2);
    EXPECT_EQ(b.m_ver.max, Bits(10.0f));
    EXPECT_EQ(b.m_ver.segValue, Bits(2.5f));
    EXPECT_EQ(b.m_nControl, 65535);
    EXPECT_EQ(b.m_nRatio, 50);
    EXPECT_EQ(b.m_nRatioInterval, 2);

    // Opening the page again on the same statement checks the way back, from the stored bit
    // pattern to float text with six decimals.
    Run(b, [](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(P::kVer.segValue), "2.500000");
        EXPECT_EQ(page.GetItemText(P::kHor.segValue), "250");
    }, false);
}

TEST_F(BenchmarkPage, RefusesSegmentsAndFunctionIdsTheRecordCannotCarry)
{
    struct Case {
        int id;
        const char* text;
        const char* range;
    };
    // The segment and control ranges follow from the record, a byte that must not be 0 and a u16.
    // The last row fails because its text is no number at all.
    const Case cases[] = {
        {P::kHor.segments, "0", "1~255"},
        {P::kVer.segments, "256", "1~255"},
        {P::kIdControl, "65536", "0~65535"},
        {P::kHor.max, "abc", "-2147483648~2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CUnitActBenchmark b;
        const size_t before = prompts.Messages().size();
        Run(b, [&](PropertyPage& page) {
            // A valid edit goes in first, so a page that stored field by field would leave 5
            // behind. Finding the old count of 1 afterwards shows that a refusal stores nothing.
            // In the first row the bad text replaces this 5.
            SetText(page, P::kHor.segments, "5");
            SetText(page, c.id, c.text);
        }, false);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(b.m_hor.segments, 1);
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_NE(prompts.Messages().back().text.find(std::string("Invalid Value\n") + c.range), std::string::npos)
            << prompts.Messages().back().text;
    }
}

} // namespace
