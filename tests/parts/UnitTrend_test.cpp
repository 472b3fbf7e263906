// The trend map: its defaults and preview samples, its ports and their
// values, constant folding, the saved block of version 0, the download
// record 0x3B and the preview in its three patterns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PartRecords.h"
#include "support/RecordBytes.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/panel/PanelSettings.h"
#include "editor/parts/PreviewRandom.h"
#include "editor/parts/UnitTrend.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/ValueVar.h"

namespace {

using TrendVar = ValueVar<9621>;
// The same red serves three kinds of test: it is saved as Le32(kRed), expected in a download as
// PanelRed and counted in the preview's pixels.
constexpr ColorRef kRed = kRecordRed;

// A trend map at (10, 20), 30 wide and 40 high, red, with a value in every field.
std::unique_ptr<CUnitTrend> FilledTrend(int dataType)
{
    // m_nData is not set here and keeps its 0, which is why the value bytes at the end of the
    // download records below are zeros. The numbers also fit in one byte, except the total count
    // of 300, so the same part can be downloaded at every coordinate width.
    auto t = std::make_unique<CUnitTrend>();
    t->m_rect = {10, 20, 30, 40};
    t->m_nTotalCount = 300;
    t->m_nRealCount = 7;
    t->m_byPattern = 2;
    t->m_crColor = kRed;
    t->m_byDirection = 1;
    t->m_byOrder = 1;
    t->m_byAlign = 2;
    t->m_nDistance = 5;
    t->m_byRefPoint = 1;
    t->m_byDataBlock = 3;
    t->m_byDataType = dataType;
    return t;
}

// ---- Defaults and preview samples --------------------------------------------------------

TEST(TrendMap, ANewMapHasZeroFieldsAndTheInverseOfTheBackground)
{
    CUnitTrend plain;
    // The expected black holds only against a white background, since the inverse of 0xFFFFFF is
    // 0. Asserting the background first makes a changed default fail here and not as a puzzling
    // colour mismatch.
    ASSERT_EQ(ProjectContext::None().panel.GetBackground(), platform::gui::kWhite);
    EXPECT_EQ(plain.m_crColor, platform::gui::kBlack);
    for (int v : {plain.m_nTotalCount, plain.m_nRealCount, plain.m_byPattern, plain.m_byDirection, plain.m_byOrder,
                  plain.m_byAlign, plain.m_nDistance, plain.m_byDataBlock, plain.m_byDataType, plain.m_byRefPoint,
                  plain.m_nData})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(plain.GetName(), "Trend Map");
    EXPECT_EQ(plain.GetType(), 32973);
    // Finding the descriptor by class type shows that the class is registered; the assertion keeps
    // the next line from reading through a null pointer.
    const UnitClassDescriptor* d = UnitRegistry::Global().Find(CUnitTrend::kClassType);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nameStringId, 179);
}

TEST(TrendMap, EveryMapMadeDrawsItsSamplesFromTheSeededSource)
{
    // Seeding twice with 7 starts both maps at the same place in the sequence. The map named next
    // is made without a new seed, so it takes the draws that follow those of again.
    preview_random::Seed(7);
    CUnitTrend first;
    preview_random::Seed(7);
    CUnitTrend again;
    CUnitTrend next;
    for (int i = 0; i < CUnitTrend::kSampleCount; ++i) {
        EXPECT_EQ(first.m_nSample[i], again.m_nSample[i]) << i;
        EXPECT_GE(first.m_nSample[i], 0);
        EXPECT_LT(first.m_nSample[i], 100);
    }
    // The two sets are compared as a whole, because single samples out of a range of 100 may well
    // coincide.
    EXPECT_NE(std::vector<int>(std::begin(next.m_nSample), std::end(next.m_nSample)),
              std::vector<int>(std::begin(first.m_nSample), std::end(first.m_nSample)));

    // A loaded or copied map draws its own: neither saved nor downloaded.
    const Bytes saved = UnitToBytes(first);
    // The seed has to be set directly before the load: any other draw in between would shift the
    // sequence and the loaded map would no longer match again.
    preview_random::Seed(7);
    size_t pos = 0;
    std::unique_ptr<CUnit> loaded = BytesToUnit(saved, pos);
    ASSERT_NE(loaded, nullptr);
    // The source map was made from seed 7 and the copy is made from seed 8. Matching copyDraws,
    // which starts from seed 8 too, shows that the copy's constructor drew its samples and the
    // clone did not overwrite them.
    preview_random::Seed(8);
    std::unique_ptr<CUnit> copied = CloneUnit(first);
    ASSERT_NE(copied, nullptr);
    preview_random::Seed(8);
    CUnitTrend copyDraws;
    const auto& l = static_cast<CUnitTrend&>(*loaded);
    const auto& c = static_cast<CUnitTrend&>(*copied);
    for (int i = 0; i < CUnitTrend::kSampleCount; ++i) {
        EXPECT_EQ(l.m_nSample[i], again.m_nSample[i]) << i;
        EXPECT_EQ(c.m_nSample[i], copyDraws.m_nSample[i]) << i;
    }
}

// ---- Ports, values and folding -----------------------------------------------------------

TEST(TrendMapPorts, FifteenPortsWithTheirCaptionsAndKinds)
{
    // The expected pairs are caption id and kind, and their position is the port number. Kind 7
    // stands at ports 4, 8, 9, 11 and 12, the same ports whose unlinked values are bytes in the
    // value test below.
    CUnitTrend part;
    std::vector<PortInfo> infos;
    part.GetPortInfo(infos);
    const std::pair<int, int> expected[] = {{13, 1},  {14, 1},  {132, 10}, {133, 10}, {180, 7},
                                            {130, 0}, {30, 10}, {181, 10}, {182, 7},  {183, 7},
                                            {184, 10}, {185, 7}, {186, 7}, {187, 10}, {188, 10}};
    // This must stop the test on a mismatch, since the loop runs over infos and would otherwise
    // index past the end of expected.
    ASSERT_EQ(infos.size(), std::size(expected));
    for (size_t i = 0; i < infos.size(); ++i) {
        EXPECT_EQ(infos[i].captionId, expected[i].first) << i;
        EXPECT_EQ(infos[i].kind, expected[i].second) << i;
    }
    EXPECT_EQ(part.GetPortCount(), 15);

    // Each port hands out its own field, and the field names the port again.
    const int* fields[] = {&part.m_byAlign,   &part.m_nData,  &part.m_byDataBlock, &part.m_byDataType,
                           &part.m_byDirection, &part.m_nDistance, &part.m_byOrder,  &part.m_byPattern,
                           &part.m_nRealCount, &part.m_nTotalCount};
    // Runs parallel to fields: entry i of one belongs to entry i of the other, so a new port needs
    // a line in both. Port 5 is missing because its field is a ColorRef and does not fit an array
    // of int pointers; it is checked separately below.
    const int ports[] = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (size_t i = 0; i < std::size(ports); ++i) {
        int* value = nullptr;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(part.GetPort(ports[i], &value, &link)) << ports[i];
        EXPECT_EQ(value, fields[i]) << ports[i];
        // The reverse lookup goes by the address of the field, not by its value, so fields holding
        // equal numbers still give different ports.
        EXPECT_EQ(part.PortIndexOf(value), ports[i]);
    }
    // GetPort hands out the colour through an int pointer although the field is a ColorRef, so the
    // two addresses are compared as void pointers. The null passed for the link shows that a
    // caller may ask for one of the two results only.
    int* colour = nullptr;
    ASSERT_TRUE(part.GetPort(5, &colour, nullptr));
    EXPECT_EQ(static_cast<void*>(colour), static_cast<void*>(&part.m_crColor));
    // Ports run from 0 to 14, so 15 is the first number refused. A pointer to an int outside the
    // part gives 0xFF, which therefore can't be used as a port number.
    EXPECT_FALSE(part.GetPort(15, nullptr, nullptr));
    int other = 0;
    EXPECT_EQ(part.PortIndexOf(&other), 0xFF);
}

TEST(TrendMapPorts, ValuesByPortKind)
{
    // Data type 1 makes port 9 give a 1 that can be told from the zero of a new map.
    auto part = FilledTrend(1);
    const struct {
        int port, kind;
        int64_t value;
    } unlinked[] = {{4, ValueKind::Byte, 2},  {5, ValueKind::Color, kRed}, {8, ValueKind::Byte, 1},
                    {9, ValueKind::Byte, 1},  {10, ValueKind::Int, 5},     {11, ValueKind::Byte, 1},
                    {12, ValueKind::Byte, 2}, {14, ValueKind::Int, 300}};
    for (const auto& c : unlinked) {
        const Value v = part->GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind) << c.port;
        // AsInteger returns a pointer that is null for a value without an integer, so it is
        // asserted before the next line dereferences it.
        ASSERT_NE(v.AsInteger(), nullptr) << c.port;
        EXPECT_EQ(*v.AsInteger(), c.value) << c.port;
    }
    // Data, data block and real count give NoValue when unlinked, even though the block is 3 and
    // the real count is 7 here. Numbers above 14 give Invalid instead, so callers can tell a port
    // without a known value from one that does not exist.
    for (int port : {6, 7, 13})
        EXPECT_EQ(part->GetPortValue(port).kind, ValueKind::NoValue) << port;
    for (int port : {15, 40})
        EXPECT_EQ(part->GetPortValue(port).kind, ValueKind::Invalid) << port;

    // A linked port gives the link's value.
    auto* var = static_cast<TrendVar*>(part->AppendAttached(std::make_unique<TrendVar>()));
    // Order holds 1 and gives a Byte when unlinked. A Word can therefore come only from the
    // variable, which the part owns once it is attached.
    var->value = Value::Integer(ValueKind::Word, 9);
    part->m_linkOrder.var = var;
    EXPECT_EQ(part->GetPortValue(11).kind, ValueKind::Word);
}

// Folding copies a constant from a link into the port's field and then unbinds the link. A link
// that can't be folded has to stay bound, or the port would silently lose its source.
TEST(TrendMapPorts, FoldingTakesTheCountsTheDistanceAndTheColourOnly)
{
    // The link is a pointer to member, so one loop can bind a different port in each case. The
    // flag cleared says whether folding is expected to unbind it.
    struct Case {
        const char* what;
        LinkRecord CUnitTrend::*link;
        Value given;
        bool cleared;
    };
    // The real count folds only if it fits in 16 bits without a sign: 12 does, 70000 and -1 do
    // not. The total count takes 70000. NoValue keeps its link, while None clears it.
    const Case cases[] = {
        {"total count", &CUnitTrend::m_linkTotalCount, Value::Integer(ValueKind::Int, 70000), true},
        {"real count", &CUnitTrend::m_linkRealCount, Value::Integer(ValueKind::Word, 12), true},
        {"real count past 16 bits", &CUnitTrend::m_linkRealCount, Value::Integer(ValueKind::Int, 70000), false},
        {"real count below 0", &CUnitTrend::m_linkRealCount, Value::Integer(ValueKind::Int, -1), false},
        {"distance", &CUnitTrend::m_linkDistance, Value::Integer(ValueKind::Int, 3), true},
        {"colour", &CUnitTrend::m_linkColor, Value::Integer(ValueKind::Color, 0x00FF00), true},
        {"total count, panel only", &CUnitTrend::m_linkTotalCount, Value::None(ValueKind::NoValue), false},
        {"colour, panel only", &CUnitTrend::m_linkColor, Value::None(ValueKind::NoValue), false},
        {"total count, no value", &CUnitTrend::m_linkTotalCount, Value::None(ValueKind::None), true},
        {"pattern", &CUnitTrend::m_linkPattern, Value::Integer(ValueKind::Int, 1), false},
        {"order", &CUnitTrend::m_linkOrder, Value::Integer(ValueKind::Int, 1), false},
        {"align", &CUnitTrend::m_linkAlign, Value::Integer(ValueKind::Int, 1), false},
        {"direction", &CUnitTrend::m_linkDirection, Value::Integer(ValueKind::Int, 1), false},
        {"data type", &CUnitTrend::m_linkDataType, Value::Integer(ValueKind::Int, 1), false},
        {"data block", &CUnitTrend::m_linkDataBlock, Value::Integer(ValueKind::Int, 1), false},
        {"data", &CUnitTrend::m_linkData, Value::Integer(ValueKind::Int, 1), false},
    };
    // Each case gets a new part, so a link left bound by one case can't take part in the next.
    for (const Case& c : cases) {
        auto part = FilledTrend(0);
        auto* var = static_cast<TrendVar*>(part->AppendAttached(std::make_unique<TrendVar>()));
        var->value = c.given;
        (part.get()->*c.link).var = var;
        part->FoldConstantLinks();
        EXPECT_EQ((part.get()->*c.link).IsBound(), !c.cleared) << c.what;
    }
    auto part = FilledTrend(0);
    auto* var = static_cast<TrendVar*>(part->AppendAttached(std::make_unique<TrendVar>()));
    // One variable feeds two ports at once. The total count takes 70000 and the pattern stays 2,
    // which shows that the choice depends on the port and not on the value.
    var->value = Value::Integer(ValueKind::Int, 70000);
    part->m_linkTotalCount.var = var;
    part->m_linkPattern.var = var;
    part->FoldConstantLinks();
    EXPECT_EQ(part->m_nTotalCount, 70000);
    EXPECT_EQ(part->m_byPattern, 2); // not folded
    // The variable can be reused for the colour because the first fold has already unbound the
    // total count, so the new value does not reach that field.
    var->value = Value::Integer(ValueKind::Color, 0x00FF00);
    part->m_linkColor.var = var;
    part->FoldConstantLinks();
    EXPECT_EQ(part->m_crColor, 0x00FF00u);
}

// ---- Saved block ----------------------------------------------------------------------------

Bytes ElevenUnboundLinks()
{
    // One link for each of the ports 4 to 14, which makes eleven. The first four ports are not
    // among them.
    Bytes out;
    for (int i = 0; i < 11; ++i)
        out.insert(out.end(), kUnboundLink.begin(), kUnboundLink.end());
    return out;
}

TEST(TrendMapRecord, TheBlockByHandAndBack)
{
    // The record starts with the default base record, so the rectangle set by FilledTrend has to
    // be emptied again before the bytes are compared.
    auto part = FilledTrend(2);
    part->m_rect = {};
    part->m_nTotalCount = 70000;
    // Only the low byte is saved: 0x1FF becomes 0xFF, so 511 comes back as 255. The total count
    // next to it needs all four bytes for 70000.
    part->m_nData = 0x1FF;
    // The bytes are written by hand because a round trip alone would miss a field order that
    // saving and loading both get wrong in the same way.
    const Bytes expected = Concat({
        DefaultBaseRecord(CUnitTrend::kClassType),
        {0x00, 0x00},               // version 0
        {0x02},                     // align
        Le32(kRed),                 // colour
        {0xFF, 0x03, 0x02, 0x01},   // data (low byte), data block, data type, direction
        {0x05, 0x01, 0x01, 0x02},   // distance, reference point, order, pattern
        {0x07},                     // real data count
        Le32(70000),                // total data count, whole
        ElevenUnboundLinks(),
    });
    const Bytes saved = UnitToBytes(*part);
    EXPECT_EQ(saved, expected);
    // The size is computed apart from the writing, so a field added to one and not to the other
    // shows up here.
    EXPECT_EQ(part->GetSaveSize(SaveScope(*part)), static_cast<int>(saved.size()));

    auto back = ReadPart<CUnitTrend>(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nTotalCount, 70000);
    EXPECT_EQ(back->m_nData, 0xFF); // one byte in the block
    EXPECT_EQ(back->m_byAlign, 2);
    EXPECT_EQ(back->m_crColor, kRed);
    EXPECT_EQ(back->m_byRefPoint, 1);
    EXPECT_EQ(back->m_byDataType, 2);
    // Saving the loaded part gives the same bytes even though its data value was cut, because 0xFF
    // has the same low byte as 0x1FF.
    EXPECT_EQ(UnitToBytes(*back), saved);
}

TEST(TrendMapRecord, LinksAreSavedInPortOrderAndRestored)
{
    auto part = FilledTrend(0);
    CUnit* member = part->AppendMember(std::make_unique<CUnitTrend>());
    // The two links name different ports of the same member, so links that were swapped on saving
    // or loading would show in their indices.
    part->m_linkDistance = LinkRecord{member, true, CUnitTrend::kPortTotalCount, nullptr, nullptr};
    part->m_linkColor = LinkRecord{member, true, CUnitTrend::kPortColor, nullptr, nullptr};
    const Bytes saved = UnitToBytes(*part);
    EXPECT_EQ(part->GetSaveSize(SaveScope(*part)), static_cast<int>(saved.size()));
    auto back = ReadPart<CUnitTrend>(saved);
    ASSERT_NE(back, nullptr);
    // The restored links have to point at the member that was loaded with the part. A pointer to
    // the original member would dangle as soon as the original is destroyed.
    const CUnit* backMember = CUnit::UnitAt(back->m_memberList, 0);
    ASSERT_NE(backMember, nullptr);
    EXPECT_EQ(back->m_linkDistance.unit, backMember);
    EXPECT_EQ(back->m_linkDistance.index, CUnitTrend::kPortTotalCount);
    EXPECT_EQ(back->m_linkColor.unit, backMember);
    EXPECT_EQ(back->m_linkColor.index, CUnitTrend::kPortColor);
    // Align is the first of the eleven links and the total count the last. Both staying unbound
    // guards the ends of the list against a shift.
    EXPECT_FALSE(back->m_linkAlign.IsBound());
    EXPECT_FALSE(back->m_linkTotalCount.IsBound());
    EXPECT_EQ(UnitToBytes(*back), saved);
}

TEST(TrendMapRecord, ANewerBlockOrAShortOneIsRefused)
{
    // The nine zero bytes cover the fields from data to real count, so with align, colour and
    // total count the body has 18 bytes before its links.
    const Bytes body = Concat({{0x02}, Le32(kRed), Bytes(9, 0), Le32(1), ElevenUnboundLinks()});
    std::string error;
    EXPECT_EQ(ReadPart<CUnitTrend>(Concat({DefaultBaseRecord(CUnitTrend::kClassType), {0x01, 0x00}, body}), &error), nullptr);
    EXPECT_NE(error.find("\"Trend Map\""), std::string::npos) << error;
    // Twelve bytes hold align (1), colour (4) and seven of the nine single bytes, so the block
    // breaks off just before the pattern.
    EXPECT_EQ(ReadPart<CUnitTrend>(Concat({DefaultBaseRecord(CUnitTrend::kClassType), {0x00, 0x00}, Bytes(body.begin(), body.begin() + 12)}), &error),
              nullptr);
    // The same body is accepted whole under version 0, so the two refusals above come from the
    // version and the length and not from the field values.
    EXPECT_NE(ReadPart<CUnitTrend>(Concat({DefaultBaseRecord(CUnitTrend::kClassType), {0x00, 0x00}, body})), nullptr);
}

// ---- Download record ------------------------------------------------------------------------

TEST(TrendMapDownload, EveryCoordinateWidthAndColourDepthByHand)
{
    // The widths change only the coordinates, the distance and the colour. Both counts keep 16
    // bits even on an 8-bit panel.
    const struct {
        int coordBits, colorBits;
    } cases[] = {{8, 8}, {16, 8}, {32, 8}, {8, 16}, {16, 16}, {16, 24}, {32, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coordBits) + " bits, colour " + std::to_string(c.colorBits));
        const int b = c.coordBits;
        auto part = FilledTrend(0);
        const Bytes expected = Concat({
            {0x3B, 0xFF},                           // code, mode: always with references
            {0x00, 0x00, 0x00},                     // no members, no attached units
            Coord(b, 10), {0x00}, Coord(b, 20), {0x00}, // x, y with unbound references
            Coord(b, 40), {0x00}, Coord(b, 30), {0x00}, // height, width
            Le16(300),                              // total data count, no reference
            Le16(7), {0x00},                        // real data count
            {0x02},                                 // pattern, no reference
            PanelRed(c.colorBits), {0x00},          // colour
            {0x01, 0x01, 0x02},                     // direction, order, align
            Coord(b, 5), {0x00},                    // distance
            {0x01},                                 // reference point
            {0x03}, {0x00},                         // data block
            {0x02}, {0x00},                         // value type byte, one zero byte
        });
        EXPECT_EQ(DownloadOn(*part, RecordPanel(c.coordBits, c.colorBits)), expected);
    }
}

// The type byte is the data type plus 2, followed by a value of 1, 2 or 4 bytes for data types 0,
// 1 and 2.
TEST(TrendMapDownload, TheValueFollowsTheDataTypeAndTheTotalCountIsCut)
{
    const struct {
        int dataType;
        Bytes tail;
    } cases[] = {{0, {0x02, 0x00}}, {1, {0x03, 0x00, 0x00}}, {2, {0x04, 0x00, 0x00, 0x00, 0x00}}};
    for (const auto& c : cases) {
        auto part = FilledTrend(c.dataType);
        // The record has 16 bits for this count, so 70000 is sent as 70000 - 65536 = 4464. The
        // field itself must stay untouched, as the save at the end of the loop shows.
        part->m_nTotalCount = 70000;
        const Bytes bytes = DownloadOn(*part, RecordPanel(16, 24));
        ASSERT_GT(bytes.size(), c.tail.size());
        EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(c.tail.size()), bytes.end()), c.tail) << c.dataType;
        // The count starts at byte 17: two bytes of code and mode, three of member and attached
        // counts, then four coordinates of two bytes, each with a one-byte unbound reference (2 +
        // 3 + 4 x 3).
        EXPECT_EQ(Bytes(bytes.begin() + 17, bytes.begin() + 19), Le16(4464)) << "low 16 bits of 70000";
        auto back = ReadPart<CUnitTrend>(UnitToBytes(*part));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_nTotalCount, 70000); // saved whole
    }
}

TEST(TrendMapDownload, LinkedPortsCarryTheirReferencesWhereTheRecordHasThem)
{
    auto part = FilledTrend(2);
    // The variable is attached once and is written once, however many ports refer to it.
    CUnit* var = part->AppendAttached(std::make_unique<TestVar>());
    // Every port linked: only x, y, height, width, real count, colour,
    // distance and data block carry a reference.
    for (int port = 0; port < part->GetPortCount(); ++port) {
        LinkRecord* link = nullptr;
        ASSERT_TRUE(part->GetPort(port, nullptr, &link));
        // The link is bound through the pointer GetPort returned, so this loop also covers ports
        // added later. The fields keep their own values, and the record carries these even where a
        // reference follows.
        link->var = var;
    }
    const Bytes expected = Concat({
        {0x3B, 0xFF},
        {0x00, 0x00, 0x01}, kTestVarRecord,   // one attached unit
        Le16(10), kVarRef, Le16(20), kVarRef, Le16(40), kVarRef, Le16(30), kVarRef,
        Le16(300),
        Le16(7), kVarRef,
        {0x02},
        PanelRed(24), kVarRef,
        {0x01, 0x01, 0x02},
        Le16(5), kVarRef,
        {0x01},
        {0x03}, kVarRef,
        {0x04}, Bytes(4, 0x00),
    });
    EXPECT_EQ(DownloadOn(*part, RecordPanel(16, 24)), expected);
}

TEST(TrendMapDownload, ADamagedDataTypeIsRefusedNamingThePart)
{
    // Data types 0 to 2 have a known value size; 3 is the first without one. The download must
    // throw, as a guessed size would shift whatever follows the part.
    auto part = FilledTrend(3);
    part->m_strName = "Oven";
    try {
        DownloadOn(*part, RecordPanel(16, 24));
        FAIL() << "data type 3 was downloaded";
    } catch (const DownloadError& e) {
        // The message has to hold both the class name and the part's own name, so that a user with
        // several trend maps can find the damaged one.
        EXPECT_NE(std::string(e.what()).find("\"Trend Map\" part \"Oven\""), std::string::npos) << e.what();
    }
}

// ---- Preview --------------------------------------------------------------------------------

// The map at (0, 0), 94 wide and 54 high: a step of 10 pixels along a
// horizontal axis and 5 along a vertical one, a sample of s percent s / 2
// pixels high and s x 0.9 wide.
class TrendPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four pixels of each side stay out of the scale: the samples and steps are measured
        // against 90 by 50. A sample of 10 percent thus lies 5 pixels above the bottom, at y 54 -
        // 5 = 49.
        part.m_rect = {0, 0, 94, 54};
        part.m_crColor = kRed;
        const int samples[] = {10, 20, 30, 40, 50, 60};
        // The constructor has filled in random samples; these fixed ones replace them so that
        // pixel positions can be calculated.
        std::copy(std::begin(samples), std::end(samples), part.m_nSample);
        dc.FillRect({0, 0, 100, 100}, platform::gui::Brush::Solid(platform::gui::kWhite));
    }
    ColorRef At(int x, int y) const { return platform::gui::testing::PixelAt(picture, x, y); }
    // An empty rectangle counts over the whole picture, which the tests use as Red({}).
    int Red(const platform::gui::Rect& r) const { return platform::gui::testing::CountPixels(picture, kRed, r); }

    CUnitTrend part;
    // The picture must be declared before the canvas: members are constructed in this order, and
    // the canvas is built on the picture.
    platform::gui::Bitmap picture{100, 100, 32};
    platform::gui::Canvas dc{picture};
};

TEST_F(TrendPreview, PointsAlongBothAxesAtHeadAndTail)
{
    struct Case {
        int direction, align;
        int x[6], y[6];
    };
    // Head uses the first six of ten positions and tail the last six, so x 0 to 50 becomes 40 to
    // 90. The vertical positions fit multiples of 50 / 9 with the fraction dropped: 4 x 50 / 9 =
    // 22.2 gives 22, and 9 steps give 50.
    const Case cases[] = {
        {0, 0, {0, 10, 20, 30, 40, 50}, {49, 44, 39, 34, 29, 24}},
        {0, 2, {40, 50, 60, 70, 80, 90}, {49, 44, 39, 34, 29, 24}},
        {1, 0, {9, 18, 27, 36, 45, 54}, {0, 5, 11, 16, 22, 27}},
        {1, 2, {9, 18, 27, 36, 45, 54}, {22, 27, 33, 38, 44, 50}},
    };
    for (const Case& c : cases) {
        part.m_byDirection = c.direction;
        part.m_byAlign = c.align;
        int x[6], y[6];
        // The points are calculated without a canvas, so a wrong position fails here apart from
        // the drawing tests.
        part.PreviewPoints(x, y);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(x[i], c.x[i]) << c.direction << "/" << c.align << " point " << i;
            EXPECT_EQ(y[i], c.y[i]) << c.direction << "/" << c.align << " point " << i;
        }
    }
}

TEST_F(TrendPreview, AFoldLineRunsThroughThePoints)
{
    // The pattern is still the 0 of a new map, which is the fold line. The last point at (50, 24)
    // is left out of the check below, as a polyline does not draw its end pixel.
    part.Draw(dc, 0);
    for (auto [x, y] : {std::pair{0, 49}, {10, 44}, {20, 39}, {30, 34}, {40, 29}})
        EXPECT_EQ(At(x, y), kRed) << x << ", " << y;
    EXPECT_GT(Red({14, 40, 17, 44}), 0); // between two points
    // The highest point lies at y 24 and the last at x 50, so these two areas have to stay free of
    // red.
    EXPECT_EQ(Red({0, 0, 100, 20}), 0);
    EXPECT_EQ(Red({60, 0, 100, 100}), 0);
}

TEST_F(TrendPreview, DotsAreFourPixelSquares)
{
    part.m_byPattern = CUnitTrend::kPatternDot;
    part.Draw(dc, 0);
    // Point 0 is at x 0, so its square spans x -2 to 1 and loses two columns of four pixels. That
    // leaves 96 - 8 = 88.
    EXPECT_EQ(Red({}), 6 * 16 - 8); // half the first square lies left of the picture
    EXPECT_EQ(Red({8, 42, 12, 46}), 16);
    // The square around (10, 44) covers x 8 to 11; its right edge at 12 is the first pixel
    // outside.
    EXPECT_EQ(At(12, 44), platform::gui::kWhite);
}

TEST_F(TrendPreview, ColumnsLeaveOutTheFirstPoint)
{
    part.m_byPattern = CUnitTrend::kPatternColumn;
    part.Draw(dc, 0);
    EXPECT_EQ(Red({0, 0, 2, 100}), 0); // point 0 at x 0 has no column
    EXPECT_EQ(Red({9, 44, 11, 54}), 20); // point 1: x 9 to 10, y 44 to the bottom
    // Points 1 to 5 lie at y 44, 39, 34, 29 and 24 above a bottom of 54, which gives the five
    // heights. Each column is two pixels wide, so the total is 200.
    EXPECT_EQ(Red({}), 2 * (10 + 15 + 20 + 25 + 30));

    part.m_byDirection = CUnitTrend::kVertical;
    // Without this fill the upright columns would still be in the picture when the second drawing
    // is counted.
    dc.FillRect({0, 0, 100, 100}, platform::gui::Brush::Solid(platform::gui::kWhite));
    part.Draw(dc, 0);
    // Point 1 lies at y 5, so its bar takes rows 4 and 5: 18 x 2 = 36 pixels.
    EXPECT_EQ(Red({0, 4, 18, 6}), 36); // point 1: (0, 4) to (18, 6)
    EXPECT_EQ(Red({0, 0, 100, 1}), 0); // point 0 at y 0 has no column
}

TEST_F(TrendPreview, OtherPatternsAndAHiddenMapDrawNothing)
{
    // An unknown pattern must draw nothing and not fall back to the fold line.
    part.m_byPattern = 3;
    part.Draw(dc, 0);
    EXPECT_EQ(Red({}), 0);
    // Pattern 0 would draw a fold line, so the empty picture is due to m_bShow alone.
    part.m_byPattern = 0;
    part.m_bShow = false;
    part.Draw(dc, 0);
    EXPECT_EQ(Red({}), 0);
}

} // namespace
