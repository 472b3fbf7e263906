// The linear conversion and range check statements: their download records
// by hand (the download order against the saved one), a version 1 range
// record, and their evaluation through GetVarValue and the shared
// arithmetic against the panel's results.
#include "editor/statements/UnitActConvert.h"

#include <gtest/gtest.h>

#include <bit>

#include "StatementTestSupport.h"
#include "common/StatementMath.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/UnitActJump.h"
#include "editor/statements/UnitActRange.h"

namespace {

namespace sm = statement_math;
using Bytes = std::vector<uint8_t>;

int FloatBits(float f)
{
    return std::bit_cast<int>(f);
}

TEST(UnitActConvertDownload, NewConversionWritesMaximumBeforeMinimumAndTheValueAfterItsRange)
{
    CUnitActConvert c;
    TestDownload d;
    const Bytes expected{0x32, 0x00, 0x00, 0x00, 0x00,       // opcode, mode, no children
                         0x00,                               // source format
                         0x64, 0x00, 0x00, 0x00,             // source maximum 100
                         0x00, 0x00, 0x00, 0x00,             // source minimum 0
                         0x32, 0x00, 0x00, 0x00,             // source value 50
                         0x00,                               // target format
                         0x64, 0x00, 0x00, 0x00,             // target maximum 100
                         0x00, 0x00, 0x00, 0x00};            // target minimum 0
    EXPECT_EQ(c.GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
    EXPECT_EQ(d.Write(c), expected);
}

TEST(UnitActConvertDownload, ALinkedTargetMaximumGivesEverySixOperandsAReference)
{
    auto c = std::make_unique<CUnitActConvertEx>();
    c->m_linkDstMax.var = c->AppendAttached(std::make_unique<TestVar>());
    TestDownload d;
    const Bytes expected{0x4F, 0xFF, 0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00,
                         0x00,
                         0x64, 0x00, 0x00, 0x00, 0x00,       // source maximum, tag 0
                         0x00, 0x00, 0x00, 0x00, 0x00,       // source minimum, tag 0
                         0x32, 0x00, 0x00, 0x00, 0x00,       // source value, tag 0
                         0x00,
                         0x64, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, // target maximum, variable unit 1
                         0x00, 0x00, 0x00, 0x00, 0x00,       // target minimum, tag 0
                         0x64, 0x00, 0x00, 0x00, 0x00};      // ratio 100, tag 0
    EXPECT_EQ(c->GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
    EXPECT_EQ(d.Write(*c), expected);
}

TEST(UnitActRangeDownload, NothingLinkedIsFifteenBytesAfterTheChildren)
{
    CUnitActRange r;
    r.m_nValue = 7;
    r.m_bCheckMin = 0;
    TestDownload d;
    const Bytes expected{0x24, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01, 0x64, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(r.GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
    EXPECT_EQ(d.Write(r), expected);
}

TEST(UnitActRangeSave, VersionOneReadsWithBothLimitsUnlinked)
{
    CUnitActRange r;
    r.m_nMax = 9;
    Bytes bytes = UnitToBytes(r);
    // Version 2's block ends: max, its unbound link (8), min check, min, its unbound link (8).
    const size_t block = 2 + 1 + 1 + 4 + 8 + 1 + 4 + 8;
    Bytes v1(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(block));
    v1.insert(v1.end(), {0x01, 0x00, 0x02, 0x01, 0x09, 0x00, 0x00, 0x00, 0x00, 0xFB, 0xFF, 0xFF, 0xFF});
    size_t position = 0;
    std::string error;
    auto loaded = BytesToUnit(v1, position, &error);
    auto* back = dynamic_cast<CUnitActRange*>(loaded.get());
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(position, v1.size());
    EXPECT_EQ(back->m_nFormat, 2);
    EXPECT_EQ(back->m_bCheckMax, 1);
    EXPECT_EQ(back->m_nMax, 9);
    EXPECT_EQ(back->m_bCheckMin, 0);
    EXPECT_EQ(back->m_nMin, -5);
    EXPECT_FALSE(back->m_linkMax.IsBound());
    EXPECT_FALSE(back->m_linkMin.IsBound());
}

std::unique_ptr<CUnitActConvert> Conversion(int value, int srcMin, int srcMax, int dstMin, int dstMax, int dstFormat,
                                            int ratio = -1)
{
    std::unique_ptr<CUnitActConvert> c;
    if (ratio >= 0) {
        auto ex = std::make_unique<CUnitActConvertEx>();
        ex->m_nRatio = ratio;
        c = std::move(ex);
    } else {
        c = std::make_unique<CUnitActConvert>();
    }
    c->m_nValue = value;
    c->m_nSrcMin = srcMin;
    c->m_nSrcMax = srcMax;
    c->m_nDstFormat = dstFormat;
    c->m_nDstMin = dstFormat == 2 ? FloatBits(static_cast<float>(dstMin)) : dstMin;
    c->m_nDstMax = dstFormat == 2 ? FloatBits(static_cast<float>(dstMax)) : dstMax;
    return c;
}

struct EvalCase {
    const char* name;
    std::unique_ptr<CUnit> unit;
    sm::Result shared;
    int kind;
    double number;
};

TEST(ConversionEvaluation, EditorAndSharedArithmeticGiveThePanelsResults)
{
    auto unsignedRange = std::make_unique<CUnitActRange>();
    unsignedRange->m_nFormat = 3;
    unsignedRange->m_nMax = -1; // 4294967295
    unsignedRange->m_nValue = static_cast<int>(3000000000u);
    EvalCase cases[] = {
        {"a new conversion", std::make_unique<CUnitActConvert>(), sm::Convert(100, 0, 50, 100, 0, 0), ValueKind::Int,
         50},
        {"55 in 0..200 onto 0..10, Dec: 2.75 rounded", Conversion(55, 0, 200, 0, 10, 0),
         sm::Convert(200, 0, 55, 10, 0, 0), ValueKind::Int, 3},
        {"55 in 0..200 onto 0..10, Float", Conversion(55, 0, 200, 0, 10, 2), sm::Convert(200, 0, 55, 10, 0, 2),
         ValueKind::Float, 2.75},
        {"150 clamps to the maximum", Conversion(150, 0, 100, 0, 1000, 0), sm::Convert(100, 0, 150, 1000, 0, 0),
         ValueKind::Int, 1000},
        {"-5 clamps to the minimum", Conversion(-5, 0, 100, 10, 1000, 0), sm::Convert(100, 0, -5, 1000, 10, 0),
         ValueKind::Int, 10},
        {"a zero source span", Conversion(5, 7, 7, 0, 100, 0), sm::Convert(7, 7, 5, 100, 0, 0), ValueKind::NoValue,
         0},
        {"ratio 100 does not clamp", Conversion(150, 0, 100, 0, 100, 0, 100),
         sm::ConvertRatio(100, 0, 150, 100, 0, 100, 0), ValueKind::Int, 150},
        {"ratio 120 narrows to 20..80", Conversion(80, 0, 100, 0, 100, 0, 120),
         sm::ConvertRatio(100, 0, 80, 100, 0, 120, 0), ValueKind::Int, 100},
        {"ratio 120 at the middle", Conversion(50, 0, 100, 0, 100, 0, 120),
         sm::ConvertRatio(100, 0, 50, 100, 0, 120, 0), ValueKind::Int, 50},
        {"ratio 150 leaves no span", Conversion(50, 0, 100, 0, 100, 0, 150),
         sm::ConvertRatio(100, 0, 50, 100, 0, 150, 0), ValueKind::NoValue, 0},
        {"a new range check", std::make_unique<CUnitActRange>(), sm::RangeCheck(0, 0, true, 100, true, 0),
         ValueKind::Input, 1},
        {"an unsigned maximum of 4294967295 accepts every value", std::move(unsignedRange),
         sm::RangeCheck(3, 3000000000.0, true, 4294967295.0, true, 0), ValueKind::Input, 1},
    };
    for (EvalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Value v = c.unit->GetVarValue();
        ASSERT_EQ(v.kind, c.kind);
        if (c.kind == ValueKind::Float) {
            EXPECT_FLOAT_EQ(*v.AsFloat(), static_cast<float>(c.number));
            EXPECT_FLOAT_EQ(c.shared.real, static_cast<float>(c.number));
        } else if (c.kind == ValueKind::NoValue) {
            EXPECT_FALSE(c.shared.HasValue());
        } else {
            EXPECT_EQ(*v.AsInteger(), static_cast<int64_t>(c.number));
            EXPECT_EQ(c.shared.integer, static_cast<int32_t>(c.number));
        }
    }
}

TEST(ConversionEvaluation, NoValueKeepsTheConsumersLinkAndAFloatRangeTakesALinkedValue)
{
    auto zeroSpan = Conversion(5, 7, 7, 0, 100, 0);
    CUnitActJump consumer;
    consumer.m_linkValue.var = zeroSpan.get();
    consumer.FoldConstantLinks();
    EXPECT_TRUE(consumer.m_linkValue.IsBound());

    TestVar one;
    one.value = Value::Real(1.0f);
    CUnitActRange range;
    range.m_nFormat = 2;
    range.m_nMin = FloatBits(0.5f);
    range.m_nMax = FloatBits(1.5f);
    range.m_linkValue.var = &one;
    const Value v = range.GetVarValue();
    ASSERT_EQ(v.kind, ValueKind::Input);
    EXPECT_EQ(*v.AsInteger(), 1);

    // A Dec consumer (a 32-bit field) of a Float range limit folds its bits.
    TestOnePort dec(StatementType::OpenPassword);
    LinkToPort(dec.m_linkValue, range, CUnitActRange::kPortMax);
    dec.FoldConstantLinks();
    EXPECT_EQ(dec.m_nValue, FloatBits(1.5f));
    // A Float conversion group answers a float.
    auto c = Conversion(55, 0, 200, 0, 10, 2);
    EXPECT_EQ(c->GetPortValue(CUnitActConvert::kPortDstMax).kind, ValueKind::Float);
}

} // namespace
