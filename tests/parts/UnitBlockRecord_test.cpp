// The block part's saved record and its download record (code 0x33), byte
// for byte as worked out from their layouts.
#include <gtest/gtest.h>

#include "PartRecords.h"
#include "editor/model/FixupList.h"
#include "editor/parts/UnitBlock.h"

namespace {

// A block of area (10, 20, 100, 60) with a block of 40 x 20 at the right
// and middle, in red.
std::unique_ptr<CUnitBlock> SampleBlock()
{
    auto block = std::make_unique<CUnitBlock>();
    block->m_rect = {10, 20, 100, 60};
    block->m_nBlockWidth = 40;
    block->m_nBlockHeight = 20;
    block->m_nHAlign = 2;
    block->m_nVAlign = 1;
    block->m_crColor = kRecordRed;
    return block;
}

TEST(BlockRecord, ANewBlockSavesItsClassBlockAsWorkedOut)
{
    CUnitBlock block;
    const Bytes expected = Concat({
        DefaultBaseRecord(CUnitBlock::kClassType),
        {0x01, 0x00},                 // class version 1
        {0x01, 0x01},                 // alignments: centre, middle
        Le32(0), Le32(0),             // block height, width
        Le32(0x000000),               // colour: the inverse of a white screen
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink,
    });
    EXPECT_EQ(UnitToBytes(block), expected);
    EXPECT_EQ(block.GetSaveSize(SaveScope(block)), static_cast<int>(expected.size()));
}

TEST(BlockRecord, EveryFieldAndLinkSurvivesARoundTrip)
{
    auto block = SampleBlock();
    auto* member = block->AppendMember(std::make_unique<CUnitBlock>());
    block->m_linkVAlign = LinkRecord{member, true, CUnitBlock::kPortHAlign, nullptr, nullptr};
    block->m_linkColor = LinkRecord{member, true, CUnitBlock::kPortColor, nullptr, nullptr};
    block->m_nBlockHeight = -5;
    const Bytes bytes = UnitToBytes(*block);
    auto back = ReadPart<CUnitBlock>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_rect, block->m_rect);
    EXPECT_EQ(back->m_nBlockWidth, 40);
    EXPECT_EQ(back->m_nBlockHeight, -5);
    EXPECT_EQ(back->m_nHAlign, 2);
    EXPECT_EQ(back->m_nVAlign, 1);
    EXPECT_EQ(back->m_crColor, kRecordRed);
    CUnit* backMember = CUnit::UnitAt(back->m_memberList, 0);
    EXPECT_EQ(back->m_linkVAlign.unit, backMember);
    EXPECT_EQ(back->m_linkVAlign.index, CUnitBlock::kPortHAlign);
    EXPECT_EQ(back->m_linkColor.unit, backMember);
    EXPECT_EQ(back->m_linkColor.index, CUnitBlock::kPortColor);
    EXPECT_FALSE(back->m_linkHAlign.IsBound());
    EXPECT_EQ(UnitToBytes(*back), bytes);
}

TEST(BlockRecord, ANewerClassBlockIsRefusedByName)
{
    CUnitBlock block;
    Bytes bytes = UnitToBytes(block);
    bytes[114] = 0x02; // class version 2
    std::string error;
    EXPECT_EQ(ReadPart<CUnitBlock>(bytes, &error), nullptr);
    EXPECT_NE(error.find("block part"), std::string::npos) << error;
}

// The download record of the sample at each coordinate width and colour
// depth, with no link bound and with only the colour bound.
TEST(BlockDownload, RecordsMatchTheLayoutAtEveryWidthAndDepth)
{
    for (int coordBits : {8, 16}) {
        for (int colorBits : {8, 16, 24}) {
            SCOPED_TRACE(std::to_string(coordBits) + "-bit coordinates, " + std::to_string(colorBits) + "-bit colour");
            const panel::PanelSettings settings = RecordPanel(coordBits, colorBits);
            auto c = [&](int v) { return Coord(coordBits, v); };

            auto block = SampleBlock();
            int counted = 0;
            const Bytes unbound = DownloadOn(*block, settings, &counted);
            EXPECT_EQ(unbound, Concat({
                {0x33, 0x00},                    // code, mode 0: nothing bound
                {0x00, 0x00, 0x00},              // no members, no attached units
                c(10), c(20), c(60), c(100),     // x, y, area height, area width
                {0x02, 0x01},                    // alignments
                PanelRed(colorBits),             // colour
                c(20), c(40),                    // block height, block width
            }));
            EXPECT_EQ(counted, static_cast<int>(unbound.size()));

            CUnit* var = block->AppendAttached(std::make_unique<TestVar>());
            block->m_linkColor.var = var;
            const Bytes bound = DownloadOn(*block, settings, &counted);
            EXPECT_EQ(bound, Concat({
                {0x33, 0xFF},                    // code, mode 0xFF
                {0x00, 0x00, 0x01}, kTestVarRecord, // the attached variable
                c(10), kUnboundRef, c(20), kUnboundRef, c(60), kUnboundRef, c(100), kUnboundRef,
                {0x02}, kUnboundRef, {0x01}, kUnboundRef,
                PanelRed(colorBits), kVarRef,
                c(20), kUnboundRef, c(40), kUnboundRef,
            }));
            EXPECT_EQ(counted, static_cast<int>(bound.size()));
        }
    }
}

} // namespace
