// The rectangle part: ports, records of versions 1 to 3, native and picture
// download records.
#include <gtest/gtest.h>

#include "ShapeDownloads.h"
#include "ShapeSupport.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/ImageManager.h"
#include "editor/model/PanelPicture.h"
#include "editor/shapes/UnitPaintRect.h"
#include "platform/gui/Canvas.h"
#include "support/ClassContract.h"
#include "support/DownloadUnits.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;

// ---- Ports ------------------------------------------------------------------------------

TEST(RectPorts, EachKindKeepsThePortContract)
{
    // The loop runs one step past the valid kinds at both ends. A part with an unknown kind must
    // still report a port count that agrees with its ports, as the contract is checked for -1 and
    // Count too.
    for (int kind = -1; kind <= FillKind::Count; ++kind) {
        CUnitPaintRect rect;
        rect.m_nFillKind = kind;
        EXPECT_EQ(rect.GetPortCount(), 8 + CUnitPaint::FillColorCount(kind)) << kind;
        for (const std::string& failure : PortContractFailures(rect))
            ADD_FAILURE() << "kind " << kind << ": " << failure;
    }
    CUnitPaintRect rect;
    std::vector<PortInfo> info;
    rect.GetPortInfo(info);
    // A new rectangle is Solid, which has one fill colour: ports 0 to 7 are fixed and port 8 is
    // that colour.
    ASSERT_EQ(info.size(), 9u);
    // The first eight ports are named by caption ids. The fill colour at port 8 is compared by its
    // text below.
    const int captions[] = {13, 14, 132, 133, 160, 161, 159, 162};
    const int kinds[] = {1, 1, 10, 10, 3, 4, 0, 9};
    for (int port = 0; port < 8; ++port) {
        EXPECT_EQ(info[port].captionId, captions[port]) << port;
        EXPECT_EQ(info[port].kind, kinds[port]) << port;
    }
    EXPECT_EQ(info[8].caption, "Solid Color");
    int* field = nullptr;
    // A valid port may be asked for its field alone, with null in place of the link.
    ASSERT_TRUE(rect.GetPort(7, &field, nullptr));
    EXPECT_EQ(field, &rect.m_bFill);
    EXPECT_EQ(rect.PortIndexOf(&rect.m_bFill), 7);
    // An unlinked port reports its member's value as an input; the 1 shows that the fill is on by
    // default.
    const Value fill = rect.GetPortValue(7);
    EXPECT_EQ(fill.kind, ValueKind::Input);
    EXPECT_EQ(*fill.AsInteger(), 1);
    EXPECT_EQ(rect.GetName(), "Rectangle");
}

TEST(RectPorts, FoldsTheFillFlagThenTheFillColours)
{
    CUnitPaintRect rect;
    // The rectangle takes over both variables, and the pointers kept here serve to set their
    // values and bind the links.
    auto* flag = static_cast<ShapeVar*>(rect.AppendAttached(std::make_unique<ShapeVar>()));
    auto* colour = static_cast<ShapeVar*>(rect.AppendAttached(std::make_unique<ShapeVar>()));
    flag->value = Value::Integer(ValueKind::Int, 0);
    colour->value = Value::Integer(ValueKind::Color, 0x0000FF);
    rect.m_linkFill.var = flag;
    rect.m_linkFillColor[0].var = colour;
    // Folding copies the value of each linked variable into the member behind the link and then
    // unbinds it. The flag goes from 1 to 0 and the colour becomes 0x0000FF, so both changes are
    // visible.
    rect.FoldConstantLinks();
    EXPECT_EQ(rect.m_bFill, 0);
    EXPECT_EQ(rect.m_fill.word[0], 0x0000FFu);
    EXPECT_FALSE(rect.m_linkFill.IsBound() || rect.m_linkFillColor[0].IsBound());
}

// ---- Records ----------------------------------------------------------------------------

TEST(RectRecord, ANewRectangleSavesTheDefaultBlock)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintRect rect(project.get());
    const Vec expected = Concat({
        DefaultBaseRecord(CUnitPaintRect::kClassType),
        Le16(5), Le32(0x000000), Le32(0), {0x01}, // shape block: version, line colour, style, width
        {0x00}, Le32(0xFFFFFF), kUnboundLink,     // Solid in the screen colour, its link
        {0x01}, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink,
        Le16(3),                                  // rectangle block version
    });
    // The rectangle adds nothing but its version, two bytes, since the fill and its flag are part
    // of the shape block.
    EXPECT_EQ(UnitToBytes(rect), expected);
}

TEST(RectRecord, EveryKindRoundTrips)
{
    // Count itself is included: an unknown kind must be kept as stored, not replaced by a known
    // one.
    for (int kind = 0; kind <= FillKind::Count; ++kind) {
        CUnitPaintRect rect;
        rect.m_rect = {5, 6, 70, 80};
        rect.m_nFillKind = kind;
        // Word 0 is a pattern number for Dot and a colour otherwise, so Dot gets a small value.
        rect.m_fill.word[0] = kind == FillKind::Dot ? 3 : 0x123456;
        rect.m_fill.word[1] = 0x654321;
        // Index 4 is the last of the five colours announced by colorCount, so a reader that stops
        // too early would lose it.
        rect.m_fill.linear[4] = 0xABCDEF;
        rect.m_fill.colorCount = 5;
        const Vec saved = UnitToBytes(rect);
        auto back = ReadPart<CUnitPaintRect>(saved);
        ASSERT_NE(back, nullptr) << kind;
        EXPECT_EQ(back->m_nFillKind, kind);
        EXPECT_EQ(UnitToBytes(*back), saved) << kind;
    }
}

// An old record: the shape block of version 1 (no fill), then the
// rectangle's block with its own fill fields.
Vec OldRect(uint16_t version, const Vec& fill)
{
    // The line style is stored as -1 and the width as 2. Version 1 of the shape block ends after
    // three links, so the fill has to come from the rectangle's block.
    return Concat({DefaultBaseRecord(CUnitPaintRect::kClassType), Le16(1), Le32(0x000000), Le32(0xFFFFFFFF),
                   {0x02}, kUnboundLink, kUnboundLink, kUnboundLink, Le16(version), fill});
}

TEST(RectRecord, OldBlocksReadTheirFillFields)
{
    // Version 1 holds a colour alone; version 2 puts a kind and a parameter byte before it. The
    // parameter is signed for Meek, where 0xCE is 206 - 256 = -50 and widens to 32 bits. For Dot
    // it becomes word 0 in place of the colour.
    struct Case {
        const char* name;
        uint16_t version;
        Vec fill;
        int fillFlag, kind;
        uint32_t word0, word1;
    } cases[] = {
        {"version 1: Solid", 1, Concat({{0x01}, kUnboundLink, Le32(0x0000FF), kUnboundLink}), 1, FillKind::Solid,
         0x0000FF, 0},
        {"version 2: Solid", 2, Concat({{0x00}, kUnboundLink, {0x00, 0x33}, Le32(0x00FF00), kUnboundLink}), 0,
         FillKind::Solid, 0x00FF00, 0},
        {"version 2: Meek, ratio -50", 2, Concat({{0x01}, kUnboundLink, {0x02, 0xCE}, Le32(0xFF0000), kUnboundLink}),
         1, FillKind::Meek, 0xFF0000, static_cast<uint32_t>(-50)},
        {"version 2: Dot 5, the colour and a variable's link dropped", 2,
         Concat({{0x01}, kUnboundLink, {0x01, 0x05}, Le32(0x123456), Le32(0)}), 1, FillKind::Dot, 5, 0},
        {"version 2: Hatch, the colour and its link dropped", 2,
         Concat({{0x01}, kUnboundLink, {0x03, 0x07}, Le32(0x123456), kUnboundLink}), 1, FillKind::Hatch,
         0xFFFFFF, 0},
    };
    // The Hatch case depends on the white screen: its stored colour 0x123456 is dropped, and word
    // 0 must be 0xFFFFFF instead.
    auto project = ProjectOn(0xFFFFFF);
    for (const Case& c : cases) {
        std::string error;
        auto rect = ReadPart<CUnitPaintRect>(OldRect(c.version, c.fill), &error, project.get());
        ASSERT_NE(rect, nullptr) << c.name << ": " << error;
        EXPECT_EQ(rect->m_nLineStyle, 0) << c.name; // a stored -1
        EXPECT_EQ(rect->m_nLineWidth, 2) << c.name;
        EXPECT_EQ(rect->m_bFill, c.fillFlag) << c.name;
        EXPECT_EQ(rect->m_nFillKind, c.kind) << c.name;
        EXPECT_EQ(rect->m_fill.word[0], c.word0) << c.name;
        EXPECT_EQ(rect->m_fill.word[1], c.word1) << c.name;
        // The Dot case stores a link to a variable, so this shows that the link is dropped along
        // with its colour.
        EXPECT_FALSE(rect->m_linkFillColor[0].IsBound()) << c.name;
    }
}

TEST(RectRecord, UnknownBlockVersionsFail)
{
    // Known versions are 1 to 3, so these are the nearest values on either side.
    for (uint16_t version : {uint16_t{0}, uint16_t{4}}) {
        CUnitPaintRect rect;
        Vec saved = UnitToBytes(rect);
        // The version is the last two bytes, low byte first, so this changes it and leaves the
        // rest of the record valid.
        saved[saved.size() - 2] = static_cast<uint8_t>(version);
        std::string error;
        EXPECT_EQ(ReadPart<CUnitPaintRect>(saved, &error), nullptr) << version;
        EXPECT_NE(error.find("version " + std::to_string(version)), std::string::npos) << error;
    }
    CUnitPaintRect rect;
    const Vec saved = UnitToBytes(rect);
    // Each cut keeps the whole base record and loses at least one byte of the blocks after it.
    // None may give a part or move pos, even where the cut falls exactly between two fields.
    for (size_t cut = kBaseRecordSize; cut < saved.size(); ++cut) {
        size_t pos = 0;
        EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), cut), pos), nullptr) << cut;
        EXPECT_EQ(pos, 0u);
    }
}

// ---- Download ---------------------------------------------------------------------------

// At (10, 20), 30 wide and 40 high, outline black and 1 wide, filled orange.
std::unique_ptr<CUnitPaintRect> OrangeRect(const ProjectContext* project)
{
    auto rect = std::make_unique<CUnitPaintRect>(project);
    rect->m_rect = {10, 20, 30, 40};
    rect->m_crLine = 0x000000;
    rect->m_fill.word[0] = panel::Rgb(255, 128, 0);
    return rect;
}

// These are the 16-bit fields of OrangeRect without operands. Height 40 comes before width 30, as
// in the port order.
const Vec kNativeFields = {0x0A, 0x00, 0x14, 0x00, 0x28, 0x00, 0x1E, 0x00, // x, y, height, width
                           0x00, 0x01, 0x00, 0x00, 0x00, 0x00};              // style, width, line colour

TEST(RectDownload, NativeUnlinked)
{
    auto project = ProjectOn(0xFFFFFF);
    auto rect = OrangeRect(project.get());
    EXPECT_EQ(Download(*rect, MakePanel(16, 24)),
              Concat({{0x01, 0x00, 0x00, 0x00, 0x00}, kNativeFields, {0x01}, {0xFF, 0x80, 0x00}}));
}

TEST(RectDownload, NativeWithTheXLinkPutsAnOperandAfterEveryField)
{
    auto project = ProjectOn(0xFFFFFF);
    auto rect = OrangeRect(project.get());
    rect->m_linkX.var = rect->AppendAttached(std::make_unique<ShapeVar>());
    // One link on x puts an operand behind the other fields as well. An unlinked field gets a
    // single zero byte, so 0x0014 for y becomes 14 00 00, while x is followed by 01 01 00.
    const Vec expected = Concat({
        {0x01, 0xFF, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
        {0x0A, 0x00, 0x01, 0x01, 0x00},         // x and the variable's operand
        {0x14, 0x00, 0x00, 0x28, 0x00, 0x00, 0x1E, 0x00, 0x00}, // y, height, width
        {0x00, 0x00, 0x01, 0x00, 0x00},         // style, width
        {0x00, 0x00, 0x00, 0x00},               // line colour
        {0x01, 0x00},                           // fill flag
        {0xFF, 0x80, 0x00, 0x00},               // fill colour
    });
    EXPECT_EQ(Download(*rect, MakePanel(16, 24)), expected);
    EXPECT_EQ(rect->m_byDownMode, kDownModeLinked);
}

TEST(RectDownload, NativeMeekTakesTheMeekColourForLineAndFill)
{
    auto project = ProjectOn(0xFFFFFF);
    auto rect = OrangeRect(project.get());
    rect->m_nFillKind = FillKind::Meek;
    rect->m_fill.word[0] = panel::Rgb(100, 100, 100);
    // For Meek word 1 is the ratio. At 50 a channel of 100 goes half of the way to 255, to 177 or
    // 0xB1.
    rect->m_fill.word[1] = 50;
    // The outline of OrangeRect is black, yet the record carries B1 B1 B1 in its place, so the
    // black in kNativeFields can't be reused here.
    const Vec fields = {0x0A, 0x00, 0x14, 0x00, 0x28, 0x00, 0x1E, 0x00, 0x00, 0x01, 0x00, 0xB1, 0xB1, 0xB1};
    EXPECT_EQ(Download(*rect, MakePanel(16, 24)),
              Concat({{0x01, 0x00, 0x00, 0x00, 0x00}, fields, {0x01}, {0xB1, 0xB1, 0xB1}}));
}

TEST(RectDownload, AHatchRectangleOfWidth3IsAPictureOfItsWidenedBox)
{
    auto project = ProjectOn(0xFFFFFF);
    auto rect = OrangeRect(project.get());
    rect->m_nLineWidth = 3;
    rect->m_nFillKind = FillKind::Hatch;
    rect->m_fill.word[0] = 0x0000FF;
    rect->m_fill.word[1] = 0x00FF00;
    rect->m_fill.hatchStyle = 4;
    rect->m_linkLineColor.var = rect->AppendAttached(std::make_unique<ShapeVar>()); // not carried
    const auto settings = MakePanel(16, 24);
    Downloaded d;
    Download(*rect, settings, d);
    // The link on the line colour doesn't make this a linked record: the mode byte stays 0. The
    // attached variable is still counted and written ahead of the picture's position.
    const Vec expected = Concat({{0x0D, 0x00, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
                                 {0x09, 0x00, 0x13, 0x00}, // left x - 1, top y - 1
                                 {0x00, 0x00}});           // image 0
    EXPECT_EQ(d.bytes, expected);
    ASSERT_EQ(d.images.GetCount(), 1);
    const CImageSource* image = d.images.GetAt(0);
    EXPECT_EQ(image->GetWidth(), 33);  // w + 3
    EXPECT_EQ(image->GetHeight(), 43); // h + 3
    EXPECT_FALSE(image->HasMask());

    // The picture is the box of the rectangle drawn on a black screen.
    Bitmap screen(100, 100, 32);
    {
        Canvas dc(screen);
        // The bitmap is left as created, which is the black screen that the picture is compared
        // with.
        rect->Draw(dc, 1);
    }
    const std::vector<uint8_t>& pixels = image->GetPixels();
    // Rows are packed without padding: 33 pixels of 3 bytes make 99 bytes a row, 43 rows make
    // 4257.
    ASSERT_EQ(pixels.size(), size_t{33 * 43 * 3});
    for (int y = 0; y < 43; ++y)
        for (int x = 0; x < 33; ++x) {
            // Pixel (0, 0) of the picture is (9, 19) on the screen, the same corner that the
            // record gives.
            const ColorRef c = screen.GetPixel(9 + x, 19 + y);
            const size_t at = size_t(3 * (y * 33 + x));
            // The image stores blue first, so red is read from the third byte of each pixel.
            ASSERT_EQ(panel::Rgb(pixels[at + 2], pixels[at + 1], pixels[at]), c) << x << ", " << y;
        }
}

TEST(RectDownload, EqualPicturesShareOneImage)
{
    auto project = ProjectOn(0xFFFFFF);
    const auto settings = MakePanel(16, 24);
    // The images live outside the loop, while each part gets its own build and context. Sharing
    // can only happen through this manager.
    CImageManager images;
    std::vector<int> indices;
    for (int i = 0; i < 3; ++i) {
        auto rect = OrangeRect(project.get());
        rect->m_nFillKind = FillKind::Hatch;
        // The third part differs in its hatch style alone, which is enough to change its pixels
        // and need a second image.
        rect->m_fill.hatchStyle = i == 2 ? 5 : 4;
        DownloadBuild build;
        DownloadContext ctx{PanelFormat(settings, false), build};
        ctx.images = &images;
        platform::ByteWriter out;
        WritePartDownload(*rect, out, ctx);
        // A picture record ends with its two-byte image index, so the byte before the last is its
        // low half, enough for these small numbers.
        indices.push_back(out.data()[out.size() - 2]);
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(images.GetCount(), 2);
}

TEST(RectDownload, EachFillKindChoosesItsForm)
{
    auto project = ProjectOn(0xFFFFFF);
    // Solid and Meek are written natively as 0x01, while patterns and gradients become a picture,
    // 0x0D. With the fill off there is no pattern to show, so Dot and Linear are native too, and
    // so is the unknown kind 9.
    struct Case {
        int kind;
        int fill;
        uint8_t code;
    } cases[] = {
        {FillKind::Solid, 1, 0x01}, {FillKind::Meek, 1, 0x01},     {FillKind::Dot, 1, 0x0D},
        {FillKind::Hatch, 1, 0x0D}, {FillKind::Linear, 1, 0x0D},   {FillKind::Centerar, 1, 0x0D},
        {FillKind::Dot, 0, 0x01},   {FillKind::Linear, 0, 0x01},   {9, 1, 0x01},
    };
    for (const Case& c : cases) {
        auto rect = OrangeRect(project.get());
        rect->m_nFillKind = c.kind;
        rect->m_bFill = c.fill;
        EXPECT_EQ(Download(*rect, MakePanel(8, 24)).front(), c.code) << c.kind << "/" << c.fill;
    }
}

} // namespace
