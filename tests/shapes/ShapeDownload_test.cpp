// The native download section every shape shares, at each coordinate width
// and at the catalogue's colour depths, unlinked and linked.
#include <gtest/gtest.h>

#include "ShapeDownloads.h"
#include "ShapeSupport.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "support/DownloadUnits.h"

namespace {

// At (10, 20), 300 wide and -5 high, dotted, 3 wide, in orange (red 255, green 128).
std::unique_ptr<TestShape> SectionShape()
{
    auto s = std::make_unique<TestShape>();
    // The section writes the height before the width. At 8 bits the bytes begin 0A 14 FB 2C: 10,
    // 20, -5, and the low byte of 300 (0x012C). The negative height shows sign extension at 16 and
    // 32 bits, FB FF and FB FF FF FF.
    s->m_rect = {10, 20, 300, -5};
    s->m_nLineStyle = kLineStyleDot;
    s->m_nLineWidth = 3;
    s->m_crLine = panel::Rgb(255, 128, 0);
    return s;
}

const Vec kHead = {TestShape::kCode, 0x00, 0x00, 0x00, 0x00}; // code, mode, no members, no attached units

// Coordinates and line width take the panel's coordinate width, low byte first, while the line
// style stays one byte and the 24-bit colour three, in the order red, green, blue.
TEST(ShapeSection, EachCoordinateWidth)
{
    struct Case {
        int bits;
        Vec section;
    } cases[] = {
        {8, {0x0A, 0x14, 0xFB, 0x2C, 0x02, 0x03, 0xFF, 0x80, 0x00}},
        {16, {0x0A, 0x00, 0x14, 0x00, 0xFB, 0xFF, 0x2C, 0x01, 0x02, 0x03, 0x00, 0xFF, 0x80, 0x00}},
        {32, {0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0xFB, 0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0x00, 0x00, 0x02,
              0x03, 0x00, 0x00, 0x00, 0xFF, 0x80, 0x00}},
    };
    for (const Case& c : cases) {
        auto shape = SectionShape();
        EXPECT_EQ(Download(*shape, MakePanel(c.bits, 24)), Concat({kHead, c.section})) << c.bits;
        EXPECT_EQ(shape->m_byDownMode, kDownModeConstant);
    }
}

TEST(ShapeSection, EachColourDepth)
{
    // Everything ahead of the colour at 16 bits, including line style and line width, so the cases
    // differ in their last bytes alone.
    const Vec coords = {0x0A, 0x00, 0x14, 0x00, 0xFB, 0xFF, 0x2C, 0x01, 0x02, 0x03, 0x00};
    struct Case {
        const char* name;
        panel::PanelSettings settings;
        bool redLow;
        Vec colour;
    } cases[] = {
        {"1 bit", MakePanel(16, 1, {0x000000, 0xFFFFFF}, {0, 1}), false, {0x01}},
        {"8 bits", MakePanel(16, 8, {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00}, {10, 11, 12, 13}), false, {0x0C}},
        {"16 bits, blue low", MakePanel(16, 16), false, {0x00, 0xFC}},
        {"16 bits, red low (QD10)", MakePanel(16, 16), true, {0x1F, 0x04}},
        {"24 bits", MakePanel(16, 24), false, {0xFF, 0x80, 0x00}},
    };
    // With a palette, the code paired with the chosen entry is written, not its position: orange
    // goes to red, the third entry, whose code is 12. At 16 bits orange is red 31, green 32, blue
    // 0: 0xFC00 with blue low, 0x041F with red low, each written low byte first.
    for (const Case& c : cases) {
        auto shape = SectionShape();
        EXPECT_EQ(Download(*shape, c.settings, c.redLow), Concat({kHead, coords, c.colour})) << c.name;
    }
}

// One link is enough to give each of the seven fields an operand: three bytes for the linked left,
// a single 00 for the others. The colour counts as one field, so its operand follows all three
// bytes.
TEST(ShapeSection, OneLinkedLinkPutsAnOperandAfterEveryField)
{
    struct Case {
        int bits;
        Vec section;
    } cases[] = {
        {8, {0x0A, 0x01, 0x01, 0x00, 0x14, 0x00, 0xFB, 0x00, 0x2C, 0x00, 0x02, 0x00, 0x03, 0x00, 0xFF, 0x80, 0x00,
             0x00}},
        {16, {0x0A, 0x00, 0x01, 0x01, 0x00, 0x14, 0x00, 0x00, 0xFB, 0xFF, 0x00, 0x2C, 0x01, 0x00, 0x02, 0x00, 0x03,
              0x00, 0x00, 0xFF, 0x80, 0x00, 0x00}},
        {32, {0x0A, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0xFB, 0xFF, 0xFF, 0xFF,
              0x00, 0x2C, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x80, 0x00, 0x00}},
    };
    const Vec varRecord = {kValueVarCode, 0x00, 0x00, 0x00, 0x00};
    for (const Case& c : cases) {
        auto shape = SectionShape();
        shape->m_linkX.var = shape->AppendAttached(std::make_unique<ShapeVar>());
        // The attached unit's own record stands between the head and the section, and the last
        // byte of the head counts it.
        const Vec head = Concat({{TestShape::kCode, 0xFF, 0x00, 0x00, 0x01}, varRecord});
        EXPECT_EQ(Download(*shape, MakePanel(c.bits, 24)), Concat({head, c.section})) << c.bits;
        EXPECT_EQ(shape->m_byDownMode, kDownModeLinked);
    }
}

TEST(ShapeSection, AnyOfTheSevenLinksSetsTheMode)
{
    for (int port = 0; port < CUnitPaint::kLinePortCount; ++port) {
        auto shape = SectionShape();
        LinkRecord* link = nullptr;
        // Only the link is wanted, so null is passed for the other result. The ASSERT guards the
        // write through `link` below.
        ASSERT_TRUE(shape->GetPort(port, nullptr, &link));
        CUnit* var = shape->AppendAttached(std::make_unique<ShapeVar>());
        link->var = var;
        const Vec record = Download(*shape, MakePanel(16, 24));
        EXPECT_EQ(record[1], kDownModeLinked) << port;
        // Six unbound operands of 1 byte and one variable operand of 3.
        EXPECT_EQ(record.size(), kHead.size() + 5 + 14 + 6 + 3) << port;
    }
    // The fill links are none of the section's.
    auto shape = SectionShape();
    shape->m_linkFill.var = shape->AppendAttached(std::make_unique<ShapeVar>());
    DownloadBuild build;
    panel::PanelSettings settings = MakePanel(16, 24);
    DownloadContext ctx{PanelFormat(settings), build};
    // Counting the size already settles the mode, so no record needs to be written here.
    shape->GetDownloadSize(ctx);
    EXPECT_EQ(shape->m_byDownMode, kDownModeConstant);
}

} // namespace
