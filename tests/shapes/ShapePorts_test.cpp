// The shape base's fields, ports, values and constant folding, on the test
// shape with the rectangle's ports.
#include <gtest/gtest.h>

#include "ShapeSupport.h"
#include "support/ClassContract.h"

namespace {

// Each case builds a shape on a project and checks what the constructor set. The line colour is
// the inverse of the background: (0, 0, 64) gives (255, 255, 191). With a black and white palette
// that inverse moves on to the nearest entry, white.
TEST(ShapeDefaults, FollowTheScreenOfTheProject)
{
    struct Case {
        const char* name;
        panel::ColorRef background;
        std::vector<panel::ColorRef> palette;
        panel::ColorRef line;
    } cases[] = {
        {"white screen", 0xFFFFFF, {}, 0x000000},
        {"dark screen", panel::Rgb(0, 0, 64), {}, panel::Rgb(255, 255, 191)},
        {"dark screen, black and white", panel::Rgb(0, 0, 64), {0x000000, 0xFFFFFF}, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        auto project = ProjectOn(c.background, c.palette);
        TestShape shape(project.get());
        EXPECT_EQ(shape.m_crLine, c.line) << c.name;
        EXPECT_EQ(shape.m_nLineWidth, 1) << c.name;
        EXPECT_EQ(shape.m_nLineStyle, kLineStyleSolid) << c.name;
        EXPECT_EQ(shape.m_bFill, 1) << c.name;
        EXPECT_EQ(shape.m_nFillKind, FillKind::Solid) << c.name;
        // The fill takes the background unmatched: on the black and white panel it stays (0, 0,
        // 64), though the palette has no such colour.
        EXPECT_EQ(shape.m_fill.word[0], c.background) << c.name;
        EXPECT_EQ(shape.m_fill.word[1], 0u) << c.name;
        EXPECT_EQ(shape.m_bCacheDirty, 1) << c.name;
        EXPECT_TRUE(shape.m_bmCache.IsNull()) << c.name;
        EXPECT_FALSE(shape.m_linkLineColor.IsBound() || shape.m_linkFill.IsBound()) << c.name;
        // The cast goes through CUnit so that the class is looked up at run time; straight from
        // TestShape it would be a plain upcast settled by the compiler.
        EXPECT_NE(dynamic_cast<CUnitPaint*>(static_cast<CUnit*>(&shape)), nullptr);
    }
}

// Eight fixed ports come first and the fill colours follow from port 8, so Linear with five
// colours has 13. The loop also takes one value below and one above the known kinds; these have no
// fill colours and keep just ports 0 to 7.
TEST(ShapePorts, EveryKindKeepsThePortContract)
{
    for (int kind = -1; kind <= FillKind::Count; ++kind) {
        TestShape shape;
        shape.m_nFillKind = kind;
        const int count = 8 + CUnitPaint::FillColorCount(kind);
        EXPECT_EQ(shape.GetPortCount(), count) << kind;
        for (const std::string& failure : PortContractFailures(shape))
            ADD_FAILURE() << "kind " << kind << ": " << failure;
        EXPECT_FALSE(shape.GetPort(-1, nullptr, nullptr)) << kind;
        EXPECT_FALSE(shape.GetPort(count, nullptr, nullptr)) << kind;
    }
}

// Hatch is used because its two fill colours put ports 8 and 9 in the table. Height is port 2 and
// width port 3, the reverse of the usual order.
TEST(ShapePorts, FieldsAndCaptionsOfEachPort)
{
    TestShape shape;
    shape.m_nFillKind = FillKind::Hatch;
    const struct {
        int port;
        const void* field;
        const LinkRecord* link;
    } rows[] = {
        {0, &shape.m_rect.x, &shape.m_linkX},
        {1, &shape.m_rect.y, &shape.m_linkY},
        {2, &shape.m_rect.h, &shape.m_linkH},
        {3, &shape.m_rect.w, &shape.m_linkW},
        {4, &shape.m_nLineStyle, &shape.m_linkLineStyle},
        {5, &shape.m_nLineWidth, &shape.m_linkLineWidth},
        {6, &shape.m_crLine, &shape.m_linkLineColor},
        {7, &shape.m_bFill, &shape.m_linkFill},
        {8, &shape.m_fill.word[0], &shape.m_linkFillColor[0]},
        {9, &shape.m_fill.word[1], &shape.m_linkFillColor[1]},
    };
    for (const auto& r : rows) {
        int* value = nullptr;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(shape.GetPort(r.port, &value, &link));
        EXPECT_EQ(static_cast<const void*>(value), r.field) << r.port;
        EXPECT_EQ(link, r.link) << r.port;
    }

    std::vector<PortInfo> info;
    shape.GetPortInfo(info);
    const std::vector<std::pair<int, int>> expected = {{13, 1},  {14, 1},  {132, 10}, {133, 10}, {160, 3},
                                                       {161, 4}, {159, 0}, {162, 9},  {134, 0},  {136, 0}};
    ASSERT_EQ(info.size(), expected.size());
    for (size_t i = 0; i < info.size(); ++i)
        EXPECT_EQ(std::make_pair(info[i].captionId, info[i].kind), expected[i]) << i;
}

// Hatch is absent because its two captions have string ids, 134 and 136. These kinds give their
// text directly with id 0. Linear passes 1 to 5 as the argument for its %d, and -1 goes with a
// text that has no placeholder.
TEST(ShapePorts, FillCaptionsWithoutStringIds)
{
    struct Case {
        int kind;
        std::vector<std::string> captions;
        std::vector<int> args;
    } cases[] = {
        {FillKind::Solid, {"Solid Color"}, {-1}},
        {FillKind::Dot, {"Solid Color"}, {-1}},
        {FillKind::Meek, {"Meek Color"}, {-1}},
        {FillKind::Linear, {"Linear Color%d", "Linear Color%d", "Linear Color%d", "Linear Color%d", "Linear Color%d"},
         {1, 2, 3, 4, 5}},
        {FillKind::Centerar, {"Center Color", "Surround Color"}, {-1, -1}},
        {FillKind::Count, {}, {}},
    };
    for (const Case& c : cases) {
        TestShape shape;
        shape.m_nFillKind = c.kind;
        std::vector<PortInfo> info;
        shape.AddFillPortInfo(info);
        ASSERT_EQ(info.size(), c.captions.size()) << c.kind;
        for (size_t i = 0; i < info.size(); ++i) {
            EXPECT_EQ(info[i].captionId, 0);
            EXPECT_EQ(info[i].caption, c.captions[i]);
            EXPECT_EQ(info[i].captionArg, c.args[i]);
            EXPECT_EQ(info[i].kind, records::PortKind::Color);
            // Dot's port is announced with the colour kind although it holds a density, so the
            // kind alone cannot tell the two apart; colourValue does.
            EXPECT_EQ(info[i].colourValue, c.kind != FillKind::Dot);
        }
    }
}

TEST(ShapePorts, FillColorCountPerKind)
{
    // Meek counts one colour although it also uses word[1], which holds a signed number rather
    // than a colour. Kinds outside the known ones count 0, up to 255, the largest a saved kind
    // byte can hold.
    const std::pair<int, int> cases[] = {{FillKind::Solid, 1}, {FillKind::Dot, 1},      {FillKind::Meek, 1},
                                         {FillKind::Hatch, 2}, {FillKind::Linear, 5},   {FillKind::Centerar, 2},
                                         {6, 0},               {-1, 0},                 {255, 0}};
    for (auto [kind, count] : cases) {
        TestShape shape;
        shape.m_nFillKind = kind;
        EXPECT_EQ(shape.GetFillColorCount(), count) << kind;
    }
}

// Going from Linear to Hatch cuts the ports from 13 to 10 at the end of the range. A link that
// names a port by number, such as 6 for the line colour, therefore still reaches the same field.
TEST(ShapePorts, ChangingTheKindRenumbersNoOtherPort)
{
    TestShape shape;
    shape.m_nFillKind = FillKind::Linear;
    EXPECT_EQ(shape.GetPortCount(), 13);
    int* linear5 = nullptr;
    ASSERT_TRUE(shape.GetPort(12, &linear5, nullptr));
    EXPECT_EQ(static_cast<void*>(linear5), &shape.m_fill.linear[4]);
    shape.m_nFillKind = FillKind::Hatch;
    EXPECT_EQ(shape.GetPortCount(), 10);
    for (int port = 0; port < 8; ++port) {
        int* value = nullptr;
        shape.GetPort(port, &value, nullptr);
        EXPECT_EQ(shape.PortIndexOf(value), port);
    }
    EXPECT_EQ(shape.PortIndexOf(&shape.m_bFill), 7);
    EXPECT_EQ(shape.PortIndexOf(reinterpret_cast<int*>(&shape.m_fill.word[1])), 9);
    EXPECT_EQ(shape.PortIndexOf(linear5), CUnit::kNoPort); // no longer a port
    // The last argument is the number of the first fill port. With 8, word[1] is the second colour
    // of Hatch and answers 9; port 10 is past the range and port 7 before it.
    EXPECT_EQ(shape.FillPortIndexOf(reinterpret_cast<int*>(&shape.m_fill.word[1]), 8), 9);
    EXPECT_EQ(shape.FillPortIndexOf(&shape.m_bFill, 8), CUnit::kNoPort);
    int* value = nullptr;
    LinkRecord* link = nullptr;
    EXPECT_TRUE(shape.GetFillPort(9, &value, &link, 8));
    EXPECT_EQ(link, &shape.m_linkFillColor[1]);
    EXPECT_FALSE(shape.GetFillPort(10, &value, &link, 8));
    EXPECT_FALSE(shape.GetFillPort(7, &value, &link, 8));
}

TEST(ShapePorts, ValuesLinkedAndUnlinked)
{
    TestShape shape;
    // Line style and width are ints in the shape but bytes as port values, so only the low byte
    // comes out: 0x102 answers 0x02 and 0x203 answers 0x03.
    shape.m_nLineStyle = 0x102;
    shape.m_nLineWidth = 0x203;
    shape.m_crLine = 0x123456;
    shape.m_bFill = 1;
    shape.m_fill.word[0] = 0x00FF00;
    auto* var = static_cast<ShapeVar*>(shape.AppendAttached(std::make_unique<ShapeVar>()));
    var->value = Value::Integer(ValueKind::Word, 77);

    struct Case {
        int port;
        int kind;
        int64_t value;
    } unlinked[] = {
        {4, ValueKind::Byte, 0x02},   {5, ValueKind::Byte, 0x03},       {6, ValueKind::Color, 0x123456},
        {7, ValueKind::Input, 1},     {8, ValueKind::Color, 0x00FF00},  {0, ValueKind::Own, 0},
    };
    for (const Case& c : unlinked) {
        Value v = shape.GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind) << c.port;
        ASSERT_TRUE(v.AsInteger()) << c.port;
        EXPECT_EQ(*v.AsInteger(), c.value) << c.port;
    }
    for (int port : {-1, 9, 99})
        EXPECT_EQ(shape.GetPortValue(port).kind, ValueKind::Invalid) << port;
    EXPECT_EQ(shape.GetFillPortValue(9, 8).kind, ValueKind::Invalid);

    // A bound link replaces the field's value along with its kind: all five ports answer Word 77,
    // even the colour ports, with no conversion. The shape's attached list owns the variable, so
    // the raw pointer in the link stays valid.
    for (int port : {4, 5, 6, 7, 8}) {
        LinkRecord* link = nullptr;
        shape.GetPort(port, nullptr, &link);
        link->var = var;
        Value v = shape.GetPortValue(port);
        EXPECT_EQ(v.kind, ValueKind::Word) << port;
        EXPECT_EQ(*v.AsInteger(), 77) << port;
        link->Clear();
    }
}

// ---- Folding --------------------------------------------------------------------------

// How a link's target answers: a constant int, one too large for a byte, a
// constant colour, no value, a port that does not exist, a value only the
// panel has.
enum class Target { Int, WideInt, Color, Unbound, Invalid, Variable };

struct FoldCase {
    const char* name;
    int port;
    Target target;
    bool keepsLink;
    int64_t field; // the field's value afterwards
};

// FoldConstantLinks writes a usable constant into the field and drops the link, and keeps a link
// whose value only the panel has. When the target gives no value or names no port, the link is
// dropped too and the field decides the result: style is 0, width is 1 and a colour keeps what it
// had.
TEST(ShapeFolding, EachLinkByItsOwnField)
{
    // The int 300 shows how the fields differ: style keeps its link because 300 does not fit its
    // byte, while width takes 300. An int is not accepted as a colour, so 5 leaves 0x111111 in
    // place yet still ends the link.
    const FoldCase cases[] = {
        {"style int", 4, Target::Int, false, 5},
        {"style colour", 4, Target::Color, false, 0}, // no number: cleared
        {"style unbound", 4, Target::Unbound, false, 0},
        {"style invalid", 4, Target::Invalid, false, 0},
        {"style variable", 4, Target::Variable, true, 0},
        {"style int wider than its byte", 4, Target::WideInt, true, 0},
        {"width int", 5, Target::Int, false, 5},
        {"width int wider than a byte", 5, Target::WideInt, false, 300},
        {"width unbound", 5, Target::Unbound, false, 1},
        {"width invalid", 5, Target::Invalid, false, 1},
        {"width variable", 5, Target::Variable, true, 1},
        {"line colour int", 6, Target::Int, false, 0x111111},
        {"line colour colour", 6, Target::Color, false, 0x010203},
        {"line colour unbound", 6, Target::Unbound, false, 0x111111},
        {"line colour invalid", 6, Target::Invalid, false, 0x111111},
        {"line colour variable", 6, Target::Variable, true, 0x111111},
        {"fill colour int", 8, Target::Int, false, 0x222222},
        {"fill colour colour", 8, Target::Color, false, 0x010203},
        {"fill colour unbound", 8, Target::Unbound, false, 0x222222},
        {"fill colour invalid", 8, Target::Invalid, false, 0x222222},
        {"fill colour variable", 8, Target::Variable, true, 0x222222},
        {"fill flag int", 7, Target::Int, false, 5},
    };
    for (const FoldCase& c : cases) {
        TestShape shape;
        TestShape other;
        shape.m_crLine = 0x111111;
        shape.m_fill.word[0] = 0x222222;
        auto* var = static_cast<ShapeVar*>(shape.AppendAttached(std::make_unique<ShapeVar>()));
        int* field = nullptr;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(shape.GetPort(c.port, &field, &link));
        switch (c.target) {
        case Target::Int: var->value = Value::Integer(ValueKind::Int, 5); link->var = var; break;
        case Target::WideInt: var->value = Value::Integer(ValueKind::Int, 300); link->var = var; break;
        case Target::Color: var->value = Value::Integer(ValueKind::Color, 0x010203); link->var = var; break;
        case Target::Unbound: var->value = Value::None(ValueKind::None); link->var = var; break;
        case Target::Invalid:
            link->unit = &other;
            link->byIndex = true;
            link->index = 40;
            break;
        case Target::Variable: var->value = Value::None(ValueKind::NoValue); link->var = var; break;
        }
        shape.FoldConstantLinks();
        EXPECT_EQ(link->IsBound(), c.keepsLink) << c.name;
        const int64_t value = c.port == 6 || c.port == 8 ? int64_t{static_cast<uint32_t>(*field)} : *field;
        EXPECT_EQ(value, c.field) << c.name;
    }
}

// The same int folded into a Solid fill would leave word[0] alone, since 6 is no colour. Under Dot
// the word is a number, so it goes from 2 to 6.
TEST(ShapeFolding, TheDotDensityFoldsAsAnInt)
{
    TestShape shape;
    shape.m_nFillKind = FillKind::Dot;
    shape.m_fill.word[0] = 2;
    auto* var = static_cast<ShapeVar*>(shape.AppendAttached(std::make_unique<ShapeVar>()));
    var->value = Value::Integer(ValueKind::Int, 6);
    shape.m_linkFillColor[0].var = var;
    shape.FoldConstantLinks();
    EXPECT_FALSE(shape.m_linkFillColor[0].IsBound());
    EXPECT_EQ(shape.m_fill.word[0], 6u);
}

TEST(ShapeColors, SetColorsAndMatchPanelColors)
{
    TestShape shape;
    EXPECT_TRUE(shape.SetColors(0x0000FF, 0x00FF00));
    EXPECT_EQ(shape.m_crLine, 0x0000FFu);
    EXPECT_EQ(shape.m_fill.word[0], 0x00FF00u);

    // Two entries leave each colour with black or white, whichever is nearer. The channels of
    // (200, 10, 10) sum to 220 of 765, so it goes to black.
    auto project = ProjectOn(0xFFFFFF, {0x000000, 0xFFFFFF});
    TestShape hatch(project.get());
    hatch.m_nFillKind = FillKind::Hatch;
    hatch.m_crLine = panel::Rgb(250, 250, 250);
    hatch.m_fill.word[0] = panel::Rgb(200, 10, 10);
    hatch.m_fill.word[1] = panel::Rgb(230, 230, 230);
    hatch.m_fill.linear[0] = panel::Rgb(200, 10, 10); // not the current kind's
    hatch.MatchPanelColors();
    EXPECT_EQ(hatch.m_crLine, 0xFFFFFFu);
    EXPECT_EQ(hatch.m_fill.word[0], 0x000000u);
    EXPECT_EQ(hatch.m_fill.word[1], 0xFFFFFFu);
    // Only the current kind's colours are moved. Linear's first colour has its own storage and
    // keeps its exact value for a change back to that kind.
    EXPECT_EQ(hatch.m_fill.linear[0], panel::Rgb(200, 10, 10));

    TestShape dot(project.get());
    dot.m_nFillKind = FillKind::Dot;
    dot.m_fill.word[0] = 5;
    dot.MatchPanelColors();
    EXPECT_EQ(dot.m_fill.word[0], 5u); // the density is no colour
}

TEST(ShapeCache, ZoomAndLayoutMarkItDirty)
{
    TestShape shape;
    shape.m_rect = {10, 10, 20, 20};
    shape.CommitRect();
    // A new shape starts with the flag at 1, so it is cleared before each step; otherwise the
    // checks would pass even if Zoom or ApplyLayout left it alone.
    shape.m_bCacheDirty = 0;
    shape.Zoom(0, 0, 2.0, 2.0);
    EXPECT_EQ(shape.m_bCacheDirty, 1);
    shape.m_bCacheDirty = 0;
    shape.ApplyLayout({0, 0, 100, 100});
    EXPECT_EQ(shape.m_bCacheDirty, 1);
}

} // namespace
