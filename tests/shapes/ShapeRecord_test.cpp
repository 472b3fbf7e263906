// The saved LineStyle and FillStyle block: each fill kind round-trips, the
// Linear block byte for byte, the older versions, truncation and values out
// of range.
#include <gtest/gtest.h>

#include <cmath>

#include "ShapeSupport.h"

namespace {

// A shape with every field of the kind set apart from its default.
std::unique_ptr<TestShape> ShapeOfKind(int kind)
{
    auto s = std::make_unique<TestShape>();
    s->m_rect = {10, 20, 30, 40};
    s->m_crLine = 0x112233;
    s->m_nLineStyle = kLineStyleDot;
    s->m_nLineWidth = 3;
    s->m_bFill = 0;
    s->m_nFillKind = kind;
    FillStyle& f = s->m_fill;
    // Fractions such as 0.25 and 0.5 are exact in a float, so no rounding blurs the saved bytes.
    // Meek's second word holds -40 as unsigned 0xFFFFFFD8. A kind with no case, such as 9, gets
    // just the fields set above.
    switch (kind) {
    case FillKind::Solid: f.word[0] = 0x445566; break;
    case FillKind::Dot: f.word[0] = 6; break;
    case FillKind::Meek:
        f.word[0] = 0x00FF00;
        f.word[1] = static_cast<uint32_t>(-40);
        break;
    case FillKind::Hatch:
        f.word[0] = 0x0000FF;
        f.word[1] = 0xFFFF00;
        f.originX = -3;
        f.originY = 7;
        f.hatchStyle = 12;
        break;
    case FillKind::Linear:
        f.linear[0] = 0x0000FF;
        f.linear[1] = 0x00FF00;
        f.linear[2] = 0xFF0000;
        f.linear[3] = 0x101010;
        f.linear[4] = 0x202020;
        f.stops[0] = 0.25f;
        f.stops[1] = 0.5f;
        f.stops[2] = 0.75f;
        f.colorCount = 3;
        f.direction = 4;
        f.angle = 45;
        f.presetIndex = 7;
        f.presetColor = 0xABCDEF;
        break;
    case FillKind::Centerar:
        f.word[0] = 0x123456;
        f.word[1] = 0x654321;
        f.centerX = 0.25f;
        f.centerY = -2.5f;
        f.focusX = 0.5f;
        f.focusY = 1.0f;
        break;
    default: break;
    }
    return s;
}

Vec Save(const CUnit& unit)
{
    return UnitToBytes(unit); // refuses a record whose size differs from GetSaveSize
}

// Kind 9 is not a known one but must still load and keep its number. The parameters of each kind
// are not compared field by field; saving the copy again and comparing all bytes covers them.
TEST(ShapeRecord, EveryKindRoundTripsWithItsCountedSize)
{
    for (int kind : {0, 1, 2, 3, 4, 5, 9}) {
        auto shape = ShapeOfKind(kind);
        Vec saved;
        ASSERT_NO_THROW(saved = Save(*shape)) << kind;
        std::string error;
        auto back = ReadShape(saved, &error);
        ASSERT_NE(back, nullptr) << kind << ": " << error;
        EXPECT_EQ(back->m_nFillKind, kind);
        EXPECT_EQ(back->m_crLine, 0x112233u);
        EXPECT_EQ(back->m_nLineStyle, kLineStyleDot);
        EXPECT_EQ(back->m_nLineWidth, 3);
        EXPECT_EQ(back->m_bFill, 0);
        EXPECT_EQ(Save(*back), saved) << kind;
    }
}

// Linear is used because it has the most fill colours, so all five links are written. After
// loading, the links must name the variable in the copy's own attached list, not the one in the
// saved shape.
TEST(ShapeRecord, BoundLinksAreCountedToo)
{
    auto shape = ShapeOfKind(FillKind::Linear);
    CUnit* var = shape->AppendAttached(std::make_unique<ShapeVar>());
    for (LinkRecord& link : shape->m_linkFillColor)
        link.var = var;
    shape->m_linkFill.var = var;
    shape->m_linkLineWidth.var = var;
    Vec saved;
    ASSERT_NO_THROW(saved = Save(*shape));
    auto back = ReadShape(saved);
    ASSERT_NE(back, nullptr);
    // This has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(back->m_attachList.size(), 1u);
    const CUnit* backVar = back->m_attachList.front().get();
    for (const LinkRecord& link : back->m_linkFillColor)
        EXPECT_EQ(link.var, backVar);
    EXPECT_EQ(back->m_linkFill.var, backVar);
    EXPECT_EQ(back->m_linkLineWidth.var, backVar);
    EXPECT_FALSE(back->m_linkLineColor.IsBound());
    EXPECT_EQ(Save(*back), saved);
}

TEST(ShapeRecord, LinearBlockByteForByte)
{
    // Numbers are stored lowest byte first: 0x112233 is 33 22 11 00, and 0.25f, which is
    // 0x3E800000, is 00 00 80 3E. The preset values come after the fill colour links, and the fill
    // flag separates them from the four remaining links.
    const Vec expected = Concat({
        {0x05, 0x00},                         // version 5
        {0x33, 0x22, 0x11, 0x00},             // line colour
        {0x02, 0x00, 0x00, 0x00},             // line style 2
        {0x03},                               // line width
        {0x04},                               // fill kind Linear
        {0xFF, 0x00, 0x00, 0x00},             // colour 1
        {0x00, 0xFF, 0x00, 0x00},             // colour 2
        {0x00, 0x00, 0xFF, 0x00},             // colour 3
        {0x10, 0x10, 0x10, 0x00},             // colour 4
        {0x20, 0x20, 0x20, 0x00},             // colour 5
        {0x00, 0x00, 0x80, 0x3E},             // stop 0.25
        {0x00, 0x00, 0x00, 0x3F},             // stop 0.5
        {0x00, 0x00, 0x40, 0x3F},             // stop 0.75
        {0x03},                               // colour count
        {0x04},                               // direction: by angle
        {0x2D, 0x00},                         // angle 45
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, // fill colour links
        {0x07},                               // preset index
        {0xEF, 0xCD, 0xAB, 0x00},             // preset colour
        {0x00},                               // fill flag
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, // fill flag, line colour, style, width links
    });
    const Vec saved = Save(*ShapeOfKind(FillKind::Linear));
    // The unit record before the block must equal the default one except for the rectangle, 16
    // bytes from offset 23. Its size is saved first, so {10, 20, 30, 40} appears as 30, 40, 10,
    // 20.
    EXPECT_EQ(Vec(saved.begin(), saved.begin() + kBaseRecordSize),
              [] {
                  Vec base = DefaultBaseRecord(TestShape::kType);
                  const Vec rect = Concat({Le32(30), Le32(40), Le32(10), Le32(20)});
                  std::copy(rect.begin(), rect.end(), base.begin() + 23);
                  return base;
              }());
    EXPECT_EQ(BlockOf(saved), expected);
}

// ---- Older versions -----------------------------------------------------------------

Vec OldRecord(const Vec& block)
{
    // Saving writes version 5, so blocks of older versions are put together by hand behind a
    // default unit record.
    return Concat({DefaultBaseRecord(TestShape::kType), block});
}

const Vec kLineFields = Concat({{0x33, 0x22, 0x11, 0x00}, {0x02, 0x00, 0x00, 0x00}, {0x04}});
const Vec kThreeLinks = Concat({kUnboundLink, kUnboundLink, kUnboundLink});
// From version 3 on a fourth link, the one of the fill flag, stands before the three for line
// colour, style and width.
const Vec kFourLinks = Concat({kUnboundLink, kThreeLinks});

// Both versions end with three links and have no fill flag, so the fill keeps its defaults.
// Version 1 stores -1 as its style, which loads as solid; version 2 has four more bytes before the
// links. ReadShape fails if bytes are left over, so success proves those four were consumed.
TEST(ShapeRecord, VersionsOneAndTwoHaveNoFillBlock)
{
    const Vec records[] = {
        OldRecord(Concat({{0x01, 0x00}, {0x33, 0x22, 0x11, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}, {0x04}, kThreeLinks})),
        OldRecord(Concat({{0x02, 0x00}, kLineFields, {0xAA, 0xBB, 0xCC, 0xDD}, kThreeLinks})),
    };
    for (const Vec& record : records) {
        std::string error;
        auto shape = ReadShape(record, &error);
        ASSERT_NE(shape, nullptr) << error;
        EXPECT_EQ(shape->m_crLine, 0x112233u);
        EXPECT_EQ(shape->m_nLineWidth, 4);
        EXPECT_EQ(shape->m_bFill, 1);                   // the defaults
        EXPECT_EQ(shape->m_nFillKind, FillKind::Solid);
        EXPECT_EQ(shape->m_fill.word[0], 0xFFFFFFu);
    }
    EXPECT_EQ(ReadShape(records[0])->m_nLineStyle, kLineStyleSolid); // a stored -1
    EXPECT_EQ(ReadShape(records[1])->m_nLineStyle, kLineStyleDot);
}

// In version 3 Dot goes from its density byte straight to the fill flag, and Hatch from its style
// byte. A reader that expected a colour link there, as after Solid's colour, would be out of step
// with the rest of the record.
TEST(ShapeRecord, VersionThreeReadsTheLinkOfSolidAlone)
{
    const Vec solid = OldRecord(
        Concat({{0x03, 0x00}, kLineFields, {0x00}, {0x66, 0x55, 0x44, 0x00}, kUnboundLink, {0x01}, kFourLinks}));
    const Vec dot = OldRecord(Concat({{0x03, 0x00}, kLineFields, {0x01}, {0x05}, {0x00}, kFourLinks}));
    const Vec hatch = OldRecord(Concat({{0x03, 0x00}, kLineFields, {0x03}, Le32(0x0000FF), Le32(0xFFFF00),
                                          Le32(2), Le32(3), {0x09}, {0x01}, kFourLinks}));
    std::string error;
    auto s = ReadShape(solid, &error);
    ASSERT_NE(s, nullptr) << error;
    EXPECT_EQ(s->m_fill.word[0], 0x445566u);
    EXPECT_EQ(s->m_bFill, 1);
    auto d = ReadShape(dot, &error);
    ASSERT_NE(d, nullptr) << error;
    EXPECT_EQ(d->m_nFillKind, FillKind::Dot);
    EXPECT_EQ(d->m_fill.word[0], 5u);
    EXPECT_EQ(d->m_bFill, 0);
    auto h = ReadShape(hatch, &error);
    ASSERT_NE(h, nullptr) << error;
    EXPECT_EQ(h->m_fill.word[1], 0xFFFF00u);
    EXPECT_EQ(h->m_fill.originY, 3);
    EXPECT_EQ(h->m_fill.hatchStyle, 9);
}

// Version 4 writes a link for each of the five colours but no preset index or colour after them,
// so the fill flag follows at once. The reader must leave both preset values at 0 instead of
// taking the flag and the next links for them.
TEST(ShapeRecord, VersionFourLinearHasNoPresetValues)
{
    Vec params;
    for (uint32_t c : {0x0000FFu, 0x00FF00u, 0xFF0000u, 0u, 0u})
        params = Concat({params, Le32(c)});
    params = Concat({params, F32(0.25f), F32(0.5f), F32(0.75f), {0x02}, {0x01}, Le16(0)});
    const Vec record = OldRecord(Concat({{0x04, 0x00}, kLineFields, {0x04}, params, kUnboundLink, kUnboundLink,
                                           kUnboundLink, kUnboundLink, kUnboundLink, {0x01}, kFourLinks}));
    std::string error;
    auto shape = ReadShape(record, &error);
    ASSERT_NE(shape, nullptr) << error;
    EXPECT_EQ(shape->m_fill.linear[1], 0x00FF00u);
    EXPECT_EQ(shape->m_fill.colorCount, 2);
    EXPECT_EQ(shape->m_fill.direction, 1);
    EXPECT_EQ(shape->m_fill.presetIndex, 0);
    EXPECT_EQ(shape->m_fill.presetColor, 0u);
    // Saved again, it is a version 5 block with both preset values 0.
    const Vec block = BlockOf(Save(*shape));
    EXPECT_EQ(block[0], 0x05);
}

// The shape is saved without a project, so the record holds its exact colours; matching happens on
// reading, when the project is passed. 0xFFFF00 has full green and blue and ends up white, while
// the line colour 0x112233 becomes black.
TEST(ShapeRecord, ColoursReadAreMovedOntoThePanel)
{
    auto project = ProjectOn(0xFFFFFF, {0x000000, 0xFFFFFF});
    auto shape = ShapeOfKind(FillKind::Hatch);
    const Vec saved = Save(*shape);
    size_t pos = 0;
    auto back = BytesToUnit(saved, pos, project.get());
    ASSERT_NE(back, nullptr);
    auto* h = static_cast<TestShape*>(back.get());
    EXPECT_EQ(h->m_crLine, 0x000000u);
    EXPECT_EQ(h->m_fill.word[0], 0x000000u); // red is dark
    EXPECT_EQ(h->m_fill.word[1], 0xFFFFFFu);
}

// Versions 0 and 6 lie just outside the range that can be read. 0xFFFF must be reported as 65535,
// so the number has to be treated as unsigned.
TEST(ShapeRecord, UnknownVersionsFailNamingThem)
{
    for (uint16_t version : {uint16_t{0}, uint16_t{6}, uint16_t{0xFFFF}}) {
        const Vec record = OldRecord(Concat({Le16(version), kLineFields, kThreeLinks}));
        std::string error;
        EXPECT_EQ(ReadShape(record, &error), nullptr) << version;
        EXPECT_NE(error.find("version " + std::to_string(version)), std::string::npos) << error;
        EXPECT_NE(error.find("1 to 5"), std::string::npos) << error;
    }
}

// The cuts begin where the unit record ends, with no byte of the block present, and stop one byte
// short of the whole. On failure the caller's position must still be 0, so nothing counts as
// consumed.
TEST(ShapeRecord, EveryCutFailsCleanly)
{
    for (int kind : {0, 1, 2, 3, 4, 5}) {
        const Vec saved = Save(*ShapeOfKind(kind));
        for (size_t cut = kBaseRecordSize; cut < saved.size(); ++cut) {
            size_t pos = 0;
            std::string error;
            EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), cut), pos, ShapeClasses(), &error), nullptr)
                << "kind " << kind << ", cut at " << cut;
            EXPECT_EQ(pos, 0u);
            EXPECT_FALSE(error.empty());
        }
    }
}

// Fields keep the raw number from the record, and limits apply only when a value is used: a count
// of 9 stays in colorCount while LinearColorCount gives 5. Clamping on load would change the
// record at the next save.
TEST(ShapeRecord, ValuesOutOfRangeLoadAndSaveBackUnchanged)
{
    auto linear = ShapeOfKind(FillKind::Linear);
    linear->m_fill.colorCount = 9;
    auto hatch = ShapeOfKind(FillKind::Hatch);
    hatch->m_fill.hatchStyle = 200;
    auto dot = ShapeOfKind(FillKind::Dot);
    dot->m_fill.word[0] = 0;
    auto centre = ShapeOfKind(FillKind::Centerar);
    // NaN is unequal to itself, so this field could not be compared directly; comparing the saved
    // bytes works.
    centre->m_fill.centerX = std::nanf("");
    for (CUnitPaint* shape : {static_cast<CUnitPaint*>(linear.get()), static_cast<CUnitPaint*>(hatch.get()),
                              static_cast<CUnitPaint*>(dot.get()), static_cast<CUnitPaint*>(centre.get())}) {
        const Vec saved = Save(*shape);
        auto back = ReadShape(saved);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(Save(*back), saved) << shape->m_nFillKind;
    }
    EXPECT_EQ(ReadShape(Save(*linear))->m_fill.colorCount, 9);
    EXPECT_EQ(ReadShape(Save(*linear))->LinearColorCount(), 5);
    EXPECT_EQ(ReadShape(Save(*hatch))->m_fill.hatchStyle, 200);
    EXPECT_EQ(ReadShape(Save(*hatch))->HatchStyle(), 52);
    EXPECT_EQ(CUnitPaint::DotDensity(0), 1);
    EXPECT_EQ(CUnitPaint::DotDensity(12), 8);
}

} // namespace
