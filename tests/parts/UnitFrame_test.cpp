// The frame part: a new frame's colours, its drawing read back pixel by
// pixel, its ports and folding, its saved record and its download record
// (code 0x02).
#include <gtest/gtest.h>

#include "PartRecords.h"
#include "editor/model/FixupList.h"
#include "editor/model/InvertRgb.h"
#include "editor/model/ProjectContext.h"
#include "editor/parts/UnitFrame.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/ValueVar.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::testing::PixelAt;

// These four colours all differ, so Drawn can turn each pixel into one letter.
constexpr ColorRef kBlue = 0xFF0000;   // the frame colour
constexpr ColorRef kYellow = 0x00FFFF; // its inverse
constexpr ColorRef kGreen = 0x00FF00;  // the fill colour
constexpr ColorRef kGrey = 0x808080;

using FrameVar = ValueVar<9712>;

void Bind(CUnit& part, LinkRecord& link, Value value)
{
    auto var = std::make_unique<FrameVar>();
    var->value = std::move(value);
    link.var = part.AppendAttached(std::move(var));
}

// A small frame at the origin, so that its whole drawing can be written out as rows of letters
// whose positions are the pixel coordinates.
std::unique_ptr<CUnitFrame> SampleFrame()
{
    auto frame = std::make_unique<CUnitFrame>();
    frame->m_rect = {0, 0, 20, 10};
    frame->m_crFrame = kBlue;
    frame->m_crFill = kGreen;
    return frame;
}

// The pixels of (0, 0) to (w - 1, h - 1): F frame colour, I its inverse,
// G the fill colour, '.' untouched.
std::vector<std::string> Drawn(CUnitFrame& frame, int w, int h)
{
    // The outline includes its right and bottom coordinates, so a frame of 20 x 10 covers 21
    // columns and 11 rows. The one further row and column must stay grey and would show drawing
    // beyond the frame.
    Bitmap b(w + 2, h + 2);
    b.Fill(kGrey);
    {
        // The inner scope ends the canvas before the bitmap's pixels are read back.
        Canvas dc(b);
        frame.Draw(dc, 0);
    }
    std::vector<std::string> rows;
    for (int y = 0; y < h + 2; ++y) {
        std::string row;
        for (int x = 0; x < w + 2; ++x) {
            const ColorRef c = PixelAt(b, x, y);
            // An unexpected colour becomes '?', which no expected row contains, so the comparison
            // fails and shows where it is.
            row += c == kBlue ? 'F' : c == kYellow ? 'I' : c == kGreen ? 'G' : c == kGrey ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(FrameDraw, TheExampleFrameDrawsItsOutlinesBevelAndFillWhereWorkedOut)
{
    // Outlines (0, 0, 20, 10), (2, 2, 19, 9) and (3, 3, 17, 7); bevel
    // polylines (1, 8)-(1, 1)-(19, 1) and (3, 8)-(18, 8)-(18, 4), each
    // without its last point; the fill (4, 4, 17, 7), right and bottom
    // exclusive.
    const std::vector<std::string> expected = {
        "FFFFFFFFFFFFFFFFFFFFF.",
        "FIIIIIIIIIIIIIIIIII.F.",
        "FIFFFFFFFFFFFFFFFFFFF.",
        "FIFFFFFFFFFFFFFFFF.FF.",
        "FIFFGGGGGGGGGGGGGF.FF.",
        "FIFFGGGGGGGGGGGGGFIFF.",
        "FIFFGGGGGGGGGGGGGFIFF.",
        "FIFFFFFFFFFFFFFFFFIFF.",
        "FIFIIIIIIIIIIIIIIIIFF.",
        "F.FFFFFFFFFFFFFFFFFFF.",
        "FFFFFFFFFFFFFFFFFFFFF.",
        "......................",
    };
    // The dots inside the frame are expected as well. The upper bevel line ends before (19, 1) and
    // the lower one before (18, 4), so those pixels keep the background.
    auto frame = SampleFrame();
    EXPECT_EQ(Drawn(*frame, 20, 10), expected);

    // Without the fill the inside is left alone.
    frame->m_bFill = 0;
    // Only the fill's letters change to dots: outlines and bevel must be the same with and without
    // a fill.
    std::vector<std::string> unfilled = expected;
    for (std::string& row : unfilled)
        for (char& c : row)
            if (c == 'G')
                c = '.';
    EXPECT_EQ(Drawn(*frame, 20, 10), unfilled);

    // A bound fill flag and colours win over the fields.
    Bind(*frame, frame->m_linkFill, Value::Integer(ValueKind::Int, 1));
    Bind(*frame, frame->m_linkFrameColor, Value::Integer(ValueKind::Color, kYellow));
    const std::vector<std::string> swapped = Drawn(*frame, 20, 10);
    EXPECT_EQ(swapped[0], "IIIIIIIIIIIIIIIIIIIII.");
    EXPECT_EQ(swapped[1], "IFFFFFFFFFFFFFFFFFF.I.");
    EXPECT_EQ(swapped[5], "IFIIGGGGGGGGGGGGGIFII.");

    frame->m_bShow = false;
    // Twelve rows of 22 dots are the full bitmap of (10 + 2) by (20 + 2) pixels.
    EXPECT_EQ(Drawn(*frame, 20, 10), std::vector<std::string>(12, std::string(22, '.')));
}

TEST(FrameDraw, InvertRgbInvertsTheColourBytesAndClearsTheTopByte)
{
    struct Case {
        ColorRef in, out;
    };
    // For 0x12345678 the low three bytes invert one by one, 34 to CB, 56 to A9 and 78 to 87, and
    // the 12 on top becomes 00.
    const Case cases[] = {{0x000000, 0xFFFFFF}, {0xFF0000, 0x00FFFF}, {0x12345678, 0x00CBA987}, {0xFFFFFFFF, 0}};
    for (const Case& c : cases) {
        // InvertRgb changes the colour in place through the pointer, so it works on a copy of the
        // table's entry.
        ColorRef v = c.in;
        EXPECT_EQ(InvertRgb(&v), 1);
        EXPECT_EQ(v, c.out);
    }
}

TEST(FramePorts, ANewFrameFillsWithTheBackgroundAndFramesInItsInverse)
{
    ProjectContext project;
    // The constructor reads the background, so it must be set first. The frame then gets green for
    // its fill and the inverse, 0xFF00FF, for its lines.
    project.panel.SetBackground(0x00FF00);
    CUnitFrame frame(&project);
    EXPECT_EQ(frame.m_bFill, 1);
    EXPECT_EQ(frame.m_crFill, 0x00FF00u);
    EXPECT_EQ(frame.m_crFrame, 0xFF00FFu);
    EXPECT_EQ(frame.GetName(), "Frame");
    // The frame colour comes first and the fill colour second; the two checks below would catch
    // them being swapped.
    EXPECT_TRUE(frame.SetColors(kBlue, kGrey));
    EXPECT_EQ(frame.m_crFrame, kBlue);
    EXPECT_EQ(frame.m_crFill, kGrey);
}

TEST(FramePorts, SevenPortsAnsweredAndCountedAndTheFillColourLinkable)
{
    auto frame = SampleFrame();
    EXPECT_EQ(frame->GetPortCount(), 7);
    std::vector<PortInfo> info;
    frame->GetPortInfo(info);
    // The port count, this list and GetPortValue must agree on seven ports, 0 to 6, with the fill
    // colour as the last.
    const std::vector<PortInfo> expected = {{111, 1}, {112, 1}, {132, 1}, {133, 1}, {134, 0}, {162, 9}, {136, 0}};
    EXPECT_EQ(info, expected);

    struct Case {
        int port, kind;
        int64_t value;
    };
    // Port 3 is the width 20. Ports 4 to 6 are the frame colour, the fill flag and the fill
    // colour, each with the kind its value is answered in.
    const Case cases[] = {{3, 15, 20}, {4, 5, kBlue}, {5, 16, 1}, {6, 5, kGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE("port " + std::to_string(c.port));
        const Value v = frame->GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind);
        ASSERT_NE(v.AsInteger(), nullptr);
        EXPECT_EQ(*v.AsInteger(), c.value);
    }
    EXPECT_EQ(frame->GetPortValue(7).kind, ValueKind::Invalid);

    // A link and an attribute of a container reach port 6.
    auto container = SampleFrame();
    CUnit* member = container->AppendMember(SampleFrame());
    // This link names a unit and one of its ports instead of a variable, so evaluating it gives
    // the member's own fill colour.
    LinkRecord toFill{member, true, CUnitFrame::kPortFillColor, nullptr, nullptr};
    const Value linked = container->EvalLink(toFill);
    EXPECT_EQ(linked.kind, ValueKind::Color);
    EXPECT_EQ(*linked.AsInteger(), kGreen);
    ASSERT_TRUE(container->AddAttrLink(0, 1, CUnitFrame::kPortFillColor));
    UnitAttr* attr = container->AttrAt(0);
    // Stops the test if the attribute was not made, since the calls below use it.
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(container->GetAttrColor(attr), kGreen);
    // The attribute takes its value as an int, hence the cast. The write goes through to the
    // member's field, not to the container's.
    container->SetAttrValue(attr, static_cast<int>(kGrey));
    EXPECT_EQ(static_cast<CUnitFrame*>(member)->m_crFill, kGrey);
}

TEST(FramePorts, FoldingStoresConstantsAndAFillOf5DownloadsAs1)
{
    auto frame = SampleFrame();
    Bind(*frame, frame->m_linkFill, Value::Integer(ValueKind::Int, 5));
    Bind(*frame, frame->m_linkFillColor, Value::Integer(ValueKind::Color, kGrey));
    Bind(*frame, frame->m_linkFrameColor, Value::None(ValueKind::NoValue));
    frame->FoldConstantLinks();
    // Folding stores the 5 as it is; it becomes 1 only when the download record is written.
    EXPECT_EQ(frame->m_bFill, 5);
    EXPECT_EQ(frame->m_crFill, kGrey);
    EXPECT_FALSE(frame->m_linkFill.IsBound());
    EXPECT_FALSE(frame->m_linkFillColor.IsBound());
    EXPECT_TRUE(frame->m_linkFrameColor.IsBound()); // read on the panel
    // A link still bound would switch the record to mode 0xFF and add references, which would move
    // the offsets checked below.
    frame->m_linkFrameColor.Clear();
    // The attached variables would be written into the record as well. They are removed only after
    // the last link to them is gone, so no link is left pointing at a deleted variable.
    frame->m_attachList.clear();
    const Bytes bytes = DownloadOn(*frame, RecordPanel(16, 24));
    // Code and mode, three child counts, four 16-bit coordinates, a 24-bit colour, the fill byte
    // and another colour make 20 bytes. The fill byte follows the first 2 + 3 + 8 + 3 = 16, so its
    // offset is 16.
    ASSERT_EQ(bytes.size(), 2u + 3u + 8u + 3u + 1u + 3u);
    EXPECT_EQ(bytes[1], 0x00);       // mode 0
    EXPECT_EQ(bytes[16], 0x01);      // the fill byte
}

TEST(FrameRecord, SavedRecordAsWorkedOutAndRoundTrips)
{
    auto frame = SampleFrame();
    const Bytes expected = Concat({
        DefaultBaseRecord(CUnitFrame::kClassType, {0, 0, 20, 10}),
        {0x01, 0x00},                 // class version 1
        Le32(kBlue),                  // frame colour
        {0x01},                       // fill
        Le32(kGreen),                 // fill colour
        kUnboundLink, kUnboundLink, kUnboundLink,
    });
    EXPECT_EQ(UnitToBytes(*frame), expected);

    CUnit* member = frame->AppendMember(SampleFrame());
    // A link to a member's port has to be found again on reading, so this covers more than the
    // unbound links of the plain record.
    frame->m_linkFillColor = LinkRecord{member, true, CUnitFrame::kPortFillColor, nullptr, nullptr};
    frame->m_bFill = 0;
    const Bytes bytes = UnitToBytes(*frame);
    // The size is worked out apart from the writing and has to match the bytes written, including
    // the member and the bound link.
    EXPECT_EQ(frame->GetSaveSize(SaveScope(*frame)), static_cast<int>(bytes.size()));
    auto back = ReadPart<CUnitFrame>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_bFill, 0);
    EXPECT_EQ(back->m_crFrame, kBlue);
    EXPECT_EQ(back->m_crFill, kGreen);
    // The link must lead to the member that was read back with this frame, not to the one in the
    // original.
    EXPECT_EQ(back->m_linkFillColor.unit, CUnit::UnitAt(back->m_memberList, 0));
    EXPECT_EQ(back->m_linkFillColor.index, CUnitFrame::kPortFillColor);
    EXPECT_EQ(UnitToBytes(*back), bytes);

    // The fill byte is widened to the int, whatever it holds.
    Bytes odd = expected;
    // The frame's own block starts at byte 114. Two bytes of version and four of frame colour put
    // the fill byte 6 further on. 0xC8 must read as 200; as a signed byte it would be -56.
    odd[114 + 6] = 0xC8;
    auto widened = ReadPart<CUnitFrame>(odd);
    ASSERT_NE(widened, nullptr);
    EXPECT_EQ(widened->m_bFill, 200);

    // A newer class block is refused by name.
    Bytes newer = expected;
    // Byte 114 is the low byte of the version, so this makes it 2. Reading then gives no part at
    // all and an error that names the frame.
    newer[114] = 0x02;
    std::string error;
    EXPECT_EQ(ReadPart<CUnitFrame>(newer, &error), nullptr);
    EXPECT_NE(error.find("frame part"), std::string::npos) << error;
}

TEST(FrameDownload, RecordsMatchTheLayoutAtEveryWidthAndDepth)
{
    for (int coordBits : {8, 16}) {
        for (int colorBits : {8, 16, 24}) {
            SCOPED_TRACE(std::to_string(coordBits) + "-bit coordinates, " + std::to_string(colorBits) + "-bit colour");
            const panel::PanelSettings settings = RecordPanel(coordBits, colorBits);
            auto c = [&](int v) { return Coord(coordBits, v); };
            auto frame = std::make_unique<CUnitFrame>();
            // Each of these numbers fits in one byte, so the same frame serves for both coordinate
            // widths.
            frame->m_rect = {10, 20, 100, 60};
            frame->m_crFrame = kRecordRed;
            frame->m_crFill = 0x000000;

            int counted = 0;
            // The height 60 comes before the width 100 in the record, unlike the order in m_rect.
            const Bytes unbound = DownloadOn(*frame, settings, &counted);
            EXPECT_EQ(unbound, Concat({
                {0x02, 0x00},                    // code, mode 0
                {0x00, 0x00, 0x00},              // no children
                c(10), c(20), c(60), c(100),     // x, y, height, width
                PanelRed(colorBits),             // frame colour
                {0x01},                          // fill
                PanelBlack(colorBits),           // fill colour
            }));
            EXPECT_EQ(counted, static_cast<int>(unbound.size()));

            // One bound link is enough to change the whole record: after every value comes a
            // reference, the unbound one for values without a link. The attached variable itself
            // is written ahead of the coordinates.
            frame->m_linkFillColor.var = frame->AppendAttached(std::make_unique<TestVar>());
            const Bytes bound = DownloadOn(*frame, settings, &counted);
            EXPECT_EQ(bound, Concat({
                {0x02, 0xFF},
                {0x00, 0x00, 0x01}, kTestVarRecord,
                c(10), kUnboundRef, c(20), kUnboundRef, c(60), kUnboundRef, c(100), kUnboundRef,
                PanelRed(colorBits), kUnboundRef,
                {0x01}, kUnboundRef,
                PanelBlack(colorBits), kVarRef,
            }));
            // The counted size must grow with the references and the variable's record, so it is
            // checked again for the bound form.
            EXPECT_EQ(counted, static_cast<int>(bound.size()));
        }
    }
}

} // namespace
