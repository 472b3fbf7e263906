// The project tree's clipboard block: its bytes for a screen with trend
// parts of kinds 31, 68 and 80, the refusal of a copy whose partner is
// missing, the reading of good and bad blocks, the renumbering of the pasted
// partners and the free id of a pasted screen.
#include <gtest/gtest.h>

#include "editor/project/NodeClipboard.h"
#include "editor/project/PickSavePartners.h"
#include "editor/project/TreeNode.h"
#include "project/ProjectTestSupport.h"
#include "support/RecordBytes.h"

namespace {

constexpr int kTrendDataKind = 32; // what a real trend map's data part carries

// A test part of `type` with its own value, kind, link id and rectangle.
std::unique_ptr<TestPart> Part(int value, int kind = CUnit::kNoKind, int linkId = 0, int type = kTypeTestPart)
{
    auto part = std::make_unique<TestPart>(type);
    part->value = value;
    part->m_nKind = kind;
    part->m_nLinkId = linkId;
    part->m_rect = {value, 2, 10, 20};
    return part;
}

// The part whose width is a trend number.
std::unique_ptr<TestPart> NumberHolder(int value, int number)
{
    auto holder = Part(value);
    holder->m_rect.w = number;
    return holder;
}

// A trend-map member carrying trend number `number`.
std::unique_ptr<TestPart> TrendMap(int value, int number)
{
    auto map = Part(value, CUnit::kNoKind, 0, kTypeTrendMap);
    map->m_attachList.push_back(NumberHolder(value + 1, number));
    return map;
}

// A PickSave data part of a trend map with number `number`.
std::unique_ptr<TestPart> TrendData(int value, int number)
{
    auto data = Part(value, kTrendDataKind);
    auto member = Part(value + 1);
    member->m_attachList.push_back(NumberHolder(value + 2, number));
    data->m_memberList.push_back(std::move(member));
    return data;
}

// ---- The records as the layout gives them --------------------------------------------------

// The unit record of a test part: the base record with its children, then
// the test part's block (u16 version 1, i32 value).
ByteVec Record(int value, int kind = CUnit::kNoKind, int linkId = 0, const std::vector<ByteVec>& members = {},
               const std::vector<ByteVec>& attached = {}, int width = 10, int type = kTypeTestPart)
{
    ByteVec out = Concat({Le32(uint32_t(type)), {0x07, 0x00}, {uint8_t(attached.size())}});
    for (const ByteVec& child : attached)
        out = Concat({out, child});
    out = Concat({out, Le16(uint32_t(members.size()))});
    for (const ByteVec& child : members)
        out = Concat({out, child});
    return Concat({
        out,
        Le32(0),                        // attribute count
        {0x01},                         // shown
        Le32(0),                        // flags
        Le32(uint32_t(kind)),           // template kind
        {0x00},                         // locked
        Le32(uint32_t(width)), Le32(20), Le32(uint32_t(value)), Le32(2), // width, height, x, y
        Le32(uint32_t(linkId)),         // link id
        Le32(0),                        // option
        {0x01, 0x00},                   // name: length 1, NUL
        {0x01},                         // layout mode
        ByteVec(32, 0x00),              // ratios
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink,
        {0x01, 0x00}, Le32(uint32_t(value)), // test block: version 1, value
    });
}

ByteVec HolderRecord(int value, int number)
{
    return Record(value, CUnit::kNoKind, 0, {}, {}, number);
}

ByteVec TrendMapRecord(int value, int number)
{
    return Record(value, CUnit::kNoKind, 0, {}, {HolderRecord(value + 1, number)}, 10, kTypeTrendMap);
}

ByteVec TrendDataRecord(int value, int number)
{
    const ByteVec member = Record(value + 1, CUnit::kNoKind, 0, {}, {HolderRecord(value + 2, number)});
    return Record(value, kTrendDataKind, 0, {member});
}

class NodeClipboardTest : public ::testing::Test {
public:
    void SetUp() override
    {
        RegisterTestParts();
        // Screen 3 "Trend": a history data map, a real trend map with two
        // trend maps (numbers 3 and 5) and a plain member between them, a
        // history event display. Their partners lie on the PickSave screen
        // in another order, among parts of no one's.
        auto pic = std::make_unique<CPic>(PicDefaults{100, 80, 0xFFFFFF});
        pic->m_nId = 3;
        pic->m_units.push_back(Part(1, kKindHistoryData, 6));
        auto trend = Part(2, kKindRealTrend);
        trend->m_memberList.push_back(TrendMap(30, 3));
        trend->m_memberList.push_back(Part(9));
        trend->m_memberList.push_back(TrendMap(50, 5));
        pic->m_units.push_back(std::move(trend));
        pic->m_units.push_back(Part(4, kKindHistoryEvent, 4));
        leaf = CTreeNode::MakeLeaf(std::string("Trend"), std::move(pic));

        pickSave.m_nId = CPic::kPickSaveId;
        pickSave.m_units.clear();
        pickSave.m_units.push_back(TrendData(20, 5));
        pickSave.m_units.push_back(Part(21, kKindTrendData, 6));
        pickSave.m_units.push_back(Part(22, kKindEventData, 4));
        pickSave.m_units.push_back(TrendData(23, 3));
        pickSave.m_units.push_back(Part(24, kKindTrendData, 2));
    }

    CPic& Screen() { return *leaf->m_pPic; }
    CUnit& TrendPart() { return *std::next(Screen().m_units.begin())->get(); }

    static PicDefaults Defaults() { return {320, 240, 0xFFFFFF}; }

    // The block read back and pasted onto the PickSave screen.
    NodeCopy Paste(const std::vector<uint8_t>& block)
    {
        NodeCopy copy = ReadNodeCopy(block, Defaults(), nullptr);
        AppendPartners(copy, pickSave);
        return copy;
    }

    std::unique_ptr<CTreeNode> leaf;
    CPic pickSave;
};

} // namespace

TEST_F(NodeClipboardTest, TheBlockHoldsTheVersionTheNodeAndThePartnersInTheirOrder)
{
    const ByteVec trendPart =
        Record(2, kKindRealTrend, 0, {TrendMapRecord(30, 3), Record(9), TrendMapRecord(50, 5)});
    const ByteVec expected = Concat({
        Le16(38),                                         // project format version
        {0x06, 0x00, 'T', 'r', 'e', 'n', 'd', 0x00},      // node name with its NUL
        {0x00, 0x00},                                     // no message
        {0x01},                                           // leaf
        Le32(3), Le32(100), Le32(80),                     // screen id, width, height
        {0x01},                                           // frame
        Le32(0xFFFFFF),                                   // background
        Le16(3),                                          // three parts
        Record(1, kKindHistoryData, 6),
        trendPart,
        Record(4, kKindHistoryEvent, 4),
        // The partners: of trend number 3, of 5, of the event display, of the data map.
        TrendDataRecord(23, 3),
        TrendDataRecord(20, 5),
        Record(22, kKindEventData, 4),
        Record(21, kKindTrendData, 6),
    });
    EXPECT_EQ(WriteNodeCopy(*leaf, &pickSave), expected);
}

TEST_F(NodeClipboardTest, ACopyWhosePartnerIsMissingIsRefused)
{
    struct Case {
        const char* what;
        std::function<void(NodeClipboardTest&)> damage;
    };
    const Case cases[] = {
        {"the partner of trend number 5",
         [](NodeClipboardTest& t) { t.pickSave.m_units.erase(t.pickSave.m_units.begin()); }},
        {"a trend map without its number",
         [](NodeClipboardTest& t) {
             std::next(t.TrendPart().m_memberList.begin(), 2)->get()->m_attachList.clear();
         }},
        {"the event display's partner", [](NodeClipboardTest& t) { t.Screen().m_units.back()->m_nLinkId = 99; }},
        {"the data map's partner", [](NodeClipboardTest& t) { t.Screen().m_units.front()->m_nLinkId = 7; }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.damage(*this);
        EXPECT_THROW(WriteNodeCopy(*leaf, &pickSave), NodeClipboardError) << c.what;
    }
    SetUp();
    EXPECT_THROW(WriteNodeCopy(*leaf, nullptr), NodeClipboardError) << "no PickSave screen";
    // A screen without partnered parts needs none.
    Screen().m_units.clear();
    EXPECT_NO_THROW(WriteNodeCopy(*leaf, nullptr));
}

TEST_F(NodeClipboardTest, PastedPartnersAreRenumberedPairAfterPair)
{
    const std::vector<uint8_t> block = WriteNodeCopy(*leaf, &pickSave);
    struct Numbers {
        int trend3, trend5, event, data;
    };
    // Before the first paste: trend numbers up to 5, event link ids up to
    // 4, data link ids up to 6.
    const Numbers expected[] = {{7, 9, 5, 7}, {11, 13, 6, 8}};
    for (const Numbers& e : expected) {
        const size_t before = pickSave.m_units.size();
        NodeCopy copy = Paste(block);
        ASSERT_EQ(pickSave.m_units.size(), before + 4);
        CPic& pic = *copy.leaf->m_pPic;
        EXPECT_EQ(pic.m_nId, 3);
        EXPECT_EQ(copy.leaf->m_name, "Trend");
        const auto part = [&](int index) { return std::next(pic.m_units.begin(), index)->get(); };
        const auto added = [&](int index) { return std::next(pickSave.m_units.begin(), before + index)->get(); };
        CUnit& trend = *part(1);
        CUnit& map3 = *trend.m_memberList.front();
        CUnit& map5 = *trend.m_memberList.back();
        EXPECT_EQ(TrendNumberHolder(map3)->m_rect.w, e.trend3);
        EXPECT_EQ(TrendNumberHolder(map5)->m_rect.w, e.trend5);
        EXPECT_EQ(part(2)->m_nLinkId, e.event);
        EXPECT_EQ(part(0)->m_nLinkId, e.data);
        // Each new part finds its new partner, not the original's.
        EXPECT_EQ(FindPickSavePartner(map3, pickSave), added(0));
        EXPECT_EQ(ValueOf(*added(0)), 23);
        EXPECT_EQ(FindPickSavePartner(map5, pickSave), added(1));
        EXPECT_EQ(FindPartner(*part(2), pickSave), added(2));
        EXPECT_EQ(FindPartner(*part(0), pickSave), added(3));
    }
    // The originals keep theirs.
    EXPECT_EQ(ValueOf(*FindPickSavePartner(*TrendPart().m_memberList.front(), pickSave)), 23);
    EXPECT_EQ(ValueOf(*FindPartner(*Screen().m_units.front(), pickSave)), 21);
}

TEST_F(NodeClipboardTest, NumbersStartAtZeroOnAnEmptyPickSaveScreen)
{
    const std::vector<uint8_t> block = WriteNodeCopy(*leaf, &pickSave);
    pickSave.m_units.clear();
    EXPECT_EQ(NextTrendNumber(pickSave), 0);
    EXPECT_EQ(NextLinkId(pickSave, kKindEventData), 0);
    NodeCopy copy = Paste(block);
    CUnit& trend = **std::next(copy.leaf->m_pPic->m_units.begin());
    EXPECT_EQ(TrendNumberHolder(*trend.m_memberList.front())->m_rect.w, 0);
    EXPECT_EQ(TrendNumberHolder(*trend.m_memberList.back())->m_rect.w, 2);
    EXPECT_EQ(copy.leaf->m_pPic->m_units.back()->m_nLinkId, 0);
    EXPECT_EQ(copy.leaf->m_pPic->m_units.front()->m_nLinkId, 0);
}

TEST_F(NodeClipboardTest, ABadBlockIsRefusedWhole)
{
    const std::vector<uint8_t> block = WriteNodeCopy(*leaf, &pickSave);
    // Cut short anywhere, the block reads as nothing.
    for (size_t size = 0; size < block.size(); ++size)
        EXPECT_THROW(ReadNodeCopy(std::span(block.data(), size), Defaults(), nullptr), NodeClipboardError)
            << size;

    const size_t lastPartner = block.size() - Record(21, kKindTrendData, 6).size();
    std::vector<uint8_t> unknownVersion = block;
    unknownVersion[0] = 39;
    std::vector<uint8_t> noVersion = block;
    noVersion[0] = 0;
    std::vector<uint8_t> trailing = block;
    trailing.push_back(0);
    std::vector<uint8_t> badPartner = block;
    badPartner[lastPartner] ^= 0xFF; // an unknown class type
    // A folder in place of the leaf.
    platform::ByteWriter folder;
    folder.u16(38);
    CTreeNode::MakeFolder(std::string("F"))->Save(folder);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"a record too few", {block.begin(), block.begin() + static_cast<std::ptrdiff_t>(lastPartner)}},
        {"trailing bytes", trailing},
        {"an unknown version", unknownVersion},
        {"version 0", noVersion},
        {"a partner of an unknown class", badPartner},
        {"a folder", folder.take()},
    };
    for (const auto& c : cases)
        EXPECT_THROW(ReadNodeCopy(c.bytes, Defaults(), nullptr), NodeClipboardError) << c.what;

    // A trend partner without the part that holds its number.
    const ByteVec otherPartners = Concat({TrendDataRecord(20, 5),
                                          Record(22, kKindEventData, 4),
                                          Record(21, kKindTrendData, 6)});
    const size_t partnersAt = block.size() - TrendDataRecord(23, 3).size() - otherPartners.size();
    const ByteVec noNumber = Concat({ByteVec(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(partnersAt)),
                                     Record(23, kTrendDataKind, 0, {Record(24)}),
                                     otherPartners});
    EXPECT_THROW(ReadNodeCopy(noNumber, Defaults(), nullptr), NodeClipboardError);
}

TEST_F(NodeClipboardTest, AnOlderVersionAndAnUnsetIdAreRead)
{
    // Version 35 has the frame byte but no background.
    const std::vector<uint8_t> block = Concat({
        Le16(35),
        {0x00, 0x00}, {0x00, 0x00}, {0x01}, // no name, no message, leaf
        Le32(0xFFFFFFFF), Le32(50), Le32(40), {0x00}, Le16(1), Record(8),
    });
    NodeCopy copy = ReadNodeCopy(block, Defaults(), nullptr);
    ASSERT_TRUE(copy.leaf);
    EXPECT_EQ(copy.leaf->m_pPic->m_nId, -1);
    EXPECT_EQ(copy.leaf->m_pPic->m_crBack, 0xFFFFFFu);
    EXPECT_EQ(copy.leaf->m_pPic->m_nWidth, 50);
    EXPECT_TRUE(copy.partners.empty());
}

TEST(FreePasteId, OneBoundaryForUserAndSystemIds)
{
    const auto folderOf = [](std::vector<int> ids) {
        auto folder = CTreeNode::MakeFolder(std::nullopt);
        for (int id : ids) {
            auto pic = std::make_unique<CPic>();
            pic->m_nId = id;
            folder->m_children.push_back(CTreeNode::MakeLeaf(std::nullopt, std::move(pic)));
        }
        return folder;
    };
    const auto user = folderOf({1, 2, 3, 5, 59999, 60000});
    const auto system = folderOf({60001, 60002, 60004, 65534, 65535});
    const auto userWithout60000 = folderOf({1});
    const auto systemWith60000 = folderOf({60000});
    struct Case {
        const char* what;
        int id;
        const CTreeNode* user;
        const CTreeNode* system;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"free", 4, user.get(), system.get(), 4},
        {"taken", 5, user.get(), system.get(), 6},
        {"a run of taken ids", 1, user.get(), system.get(), 4},
        {"below 1 starts at 1", 0, user.get(), system.get(), 4},
        {"unset", -1, user.get(), system.get(), 4},
        {"60000 taken by the user", 60000, user.get(), system.get(), 60003},
        {"a run up to 60000", 59999, user.get(), system.get(), 60003},
        {"60001 taken by a system template", 60001, user.get(), system.get(), 60003},
        {"60003 free", 60003, user.get(), system.get(), 60003},
        {"60000 is the user's, whatever the templates hold", 60000, userWithout60000.get(), systemWith60000.get(),
         60000},
        {"a run that would pass 65535", 65534, user.get(), system.get(), std::nullopt},
        {"past 65535", 70000, user.get(), system.get(), std::nullopt},
        {"no system folder", 60001, user.get(), nullptr, 60001},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreePasteId(c.id, *c.user, c.system), c.expected) << c.what;
}
