#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ImageTestSupport.h"
#include "editor/image/DownNode.h"
#include "editor/model/DownloadContext.h"

namespace {

using Vec = std::vector<uint8_t>;

Vec WriteAll(CDownNode& root, uint32_t base)
{
    root.ComputeSize();
    Vec out(root.GetTotalSize(), 0xEE);
    root.Write(out, 0, base);
    return out;
}

TEST(DownNode, TableWithoutChildrenIsItsData)
{
    auto node = CDownNode::MakeTable({1, 2, 3});
    EXPECT_EQ(WriteAll(*node, 0), (Vec{1, 2, 3}));
    EXPECT_EQ(node->GetOwnSize(), 3u);
    EXPECT_EQ(node->GetTotalSize(), 3u);
}

TEST(DownNode, KeyedNodeWithoutKeysHasNoSize)
{
    auto node = CDownNode::MakeKeyed();
    node->ComputeSize();
    EXPECT_EQ(node->GetOwnSize(), 0u);
    EXPECT_EQ(node->GetTotalSize(), 0u);
}

// Root "R" with one keyed child of two 2-byte keys (payloads of 3 and 1
// bytes), written at 0 with base 0x100:
//   root: R, entry {u16 2 keys, u32 0x107}
//   keyed at 7: key 1, u32 0x113; key 2, u32 0x116; payloads at 19 and 22.
TEST(DownNode, NestedTreeByHand)
{
    auto root = CDownNode::MakeTable({'R'});
    CDownNode* keyed = root->AddChild(CDownNode::MakeKeyed());
    keyed->AddEntry({0x01, 0x00}, CDownNode::MakeTable({0xA1, 0xA2, 0xA3}));
    keyed->AddEntry({0x02, 0x00}, CDownNode::MakeTable({0xB1}));

    const Vec expected{
        'R', 0x02, 0x00, 0x07, 0x01, 0x00, 0x00, // root data, entry of the keyed child
        0x01, 0x00, 0x13, 0x01, 0x00, 0x00,      // key 1 -> 0x113
        0x02, 0x00, 0x16, 0x01, 0x00, 0x00,      // key 2 -> 0x116
        0xA1, 0xA2, 0xA3,                        // payload 1 at 19
        0xB1,                                    // payload 2 at 22
    };
    EXPECT_EQ(WriteAll(*root, 0x100), expected);
    EXPECT_EQ(root->GetOwnSize(), 7u);
    EXPECT_EQ(keyed->GetOwnSize(), 12u);
    EXPECT_EQ(keyed->GetTotalSize(), 16u);
    EXPECT_EQ(root->GetTotalSize(), expected.size());
    EXPECT_EQ(keyed->GetParent(), root.get());
}

// A key of length 0 makes the keyed node a plain array of offsets; a
// payload may itself be a keyed node (the glyph list of a font).
TEST(DownNode, EmptyKeysAndKeyedPayloads)
{
    auto root = CDownNode::MakeKeyed();
    root->AddEntry({}, CDownNode::MakeTable({0x11, 0x22}));
    CDownNode* glyphs = root->AddEntry({}, CDownNode::MakeKeyed());
    glyphs->AddEntry({0x05, 0x00}, CDownNode::MakeTable({0x33}));

    const Vec expected{
        0x08, 0x00, 0x00, 0x00,             // entry 0 -> 8
        0x0A, 0x00, 0x00, 0x00,             // entry 1 -> 10
        0x11, 0x22,                         // payload 0
        0x05, 0x00, 0x10, 0x00, 0x00, 0x00, // glyph key width 5 -> 16
        0x33,
    };
    EXPECT_EQ(WriteAll(*root, 0), expected);
}

// A table entry carries the number of children of the child it points at.
TEST(DownNode, TableEntriesCountTheirChildsChildren)
{
    auto root = CDownNode::MakeTable();
    CDownNode* table = root->AddChild(CDownNode::MakeTable({0x7F}));
    table->AddChild(CDownNode::MakeTable());
    table->AddChild(CDownNode::MakeTable());
    table->AddChild(CDownNode::MakeTable());
    const Vec out = WriteAll(*root, 0);
    EXPECT_EQ(U16At(out, 0), 3);
    EXPECT_EQ(U32At(out, 2), 6u);
    // The grandchildren are empty: all three point at the end of the child's entries.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(U32At(out, 6 + 1 + 6 * j + 2), 6u + 1 + 18);
    EXPECT_EQ(out.size(), 6u + 1 + 18);
}

TEST(DownNode, RefusesWhatTheImageCannotCarry)
{
    auto keyed = CDownNode::MakeKeyed();
    keyed->AddEntry({1, 2}, CDownNode::MakeTable());
    EXPECT_THROW(keyed->AddEntry({1, 2, 3}, CDownNode::MakeTable()), std::logic_error);
    EXPECT_THROW(keyed->AddChild(CDownNode::MakeTable()), std::logic_error);
    EXPECT_THROW(CDownNode::MakeTable()->AddEntry({}, CDownNode::MakeTable()), std::logic_error);

    auto big = CDownNode::MakeTable();
    for (int i = 0; i < 0xFFFF; ++i)
        big->AddChild(CDownNode::MakeTable());
    EXPECT_THROW(big->AddChild(CDownNode::MakeTable()), DownloadError);

    // A buffer too small, and offsets past 32 bits.
    auto node = CDownNode::MakeTable();
    node->AddChild(CDownNode::MakeTable({1}));
    node->ComputeSize();
    Vec small(node->GetTotalSize() - 1);
    EXPECT_THROW(node->Write(small, 0, 0), std::logic_error);
    Vec room(node->GetTotalSize());
    EXPECT_THROW(node->Write(room, 0, 0xFFFFFFFEu), DownloadError);
}

} // namespace
