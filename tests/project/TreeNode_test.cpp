/*
 * Checks the byte records of the project tree and the questions asked of it. Trees are built from
 * folder nodes and from leaves that own a screen, then saved, loaded back or damaged to see that
 * Load and Save agree on the layout. The remaining tests call the walks that go down through the
 * children, which find, list and assign screen ids or scale the screens.
 */
#include <gtest/gtest.h>

#include "editor/project/RecordError.h"
#include "editor/project/TreeNode.h"
#include "project/ProjectTestSupport.h"

namespace {

class TreeNodeTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestParts(); }
    static PicDefaults Panel() { return {320, 240, 0x00FFFFFF}; }

    // The screen takes its size and colours from Panel(), and the leaf becomes its owner. An id of
    // -1 marks a screen that has not been given one yet.
    static std::unique_ptr<CTreeNode> Leaf(const std::string& name, int id)
    {
        auto pic = std::make_unique<CPic>(Panel());
        pic->m_nId = id;
        return CTreeNode::MakeLeaf(name, std::move(pic));
    }
    static std::vector<uint8_t> SaveBytes(const CTreeNode& node)
    {
        platform::ByteWriter out;
        node.Save(out);
        return out.take();
    }
};

// The folder "Screen" holding the leaf "Main" with screen 1 of 320 x 240.
const std::vector<uint8_t> kScreenFolderRecord = {
    0x07, 0x00, 'S', 'c', 'r', 'e', 'e', 'n', 0x00, // name with its NUL
    0x00, 0x00,                                     // no message
    0x00,                                           // folder
    0x01, 0x00,                                     // one child
    0x05, 0x00, 'M', 'a', 'i', 'n', 0x00,           // name
    0x00, 0x00,                                     // no message
    0x01,                                           // leaf
    0x01, 0x00, 0x00, 0x00,                         // screen id 1
    0x40, 0x01, 0x00, 0x00,                         // width 320
    0xF0, 0x00, 0x00, 0x00,                         // height 240
    0x01,                                           // frame "Single"
    0xFF, 0xFF, 0xFF, 0x00,                         // background white
    0x00, 0x00,                                     // no parts
};

TEST_F(TreeNodeTest, ScreenFolderRecordByteForByte)
{
    auto folder = CTreeNode::MakeFolder("Screen");
    folder->m_children.push_back(Leaf("Main", 1));
    EXPECT_EQ(SaveBytes(*folder), kScreenFolderRecord);
    // The size is worked out apart from the writing and must agree with it: 14 bytes for the
    // folder, 10 for the leaf's own fields and 19 for its screen, 43 in all.
    EXPECT_EQ(folder->GetSaveSize(), kScreenFolderRecord.size());

    CTreeNode back;
    platform::ByteReader in(kScreenFolderRecord);
    back.Load(in, 38, Panel(), nullptr);
    // Load must take exactly its own bytes, since in a tree the next sibling's record follows
    // directly.
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(back.m_bLeaf);
    EXPECT_EQ(back.m_name, "Screen");
    EXPECT_FALSE(back.m_message);
    ASSERT_EQ(back.m_children.size(), 1u);
    const CTreeNode& main = *back.m_children.front();
    EXPECT_TRUE(main.m_bLeaf);
    EXPECT_EQ(main.m_name, "Main");
    ASSERT_TRUE(main.m_pPic);
    // Loading also sets the link from the screen back to the leaf that owns it.
    EXPECT_EQ(main.m_pPic->m_pNode, &main);
    EXPECT_EQ(main.m_pPic->m_nId, 1);
    EXPECT_EQ(main.m_pPic->m_nWidth, 320);
    EXPECT_EQ(main.m_pPic->m_nHeight, 240);
    EXPECT_EQ(SaveBytes(back), kScreenFolderRecord);
}

TEST_F(TreeNodeTest, TextsAndEmptyFolders)
{
    CTreeNode unnamed; // a folder: the leaf flag starts cleared
    EXPECT_FALSE(unnamed.m_bLeaf);
    // Two bytes of name length, two of message length, the leaf flag and two of child count, all
    // zero.
    EXPECT_EQ(SaveBytes(unnamed), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0}));

    auto window = Leaf("abc", 2);
    window->m_message = "hi";
    const std::vector<uint8_t> bytes = SaveBytes(*window);
    // The lengths include the NUL: 4 for "abc" and 3 for "hi". The twelfth byte is the leaf flag,
    // and the screen record comes after it.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12),
              (std::vector<uint8_t>{4, 0, 'a', 'b', 'c', 0, 3, 0, 'h', 'i', 0, 1}));
    CTreeNode back;
    platform::ByteReader in(bytes);
    back.Load(in, 38, Panel(), nullptr);
    EXPECT_EQ(back.m_name, "abc");
    EXPECT_EQ(back.m_message, "hi");

    // An empty text with its NUL stays an empty text, not a missing one.
    auto empty = CTreeNode::MakeFolder(std::string());
    // Length 1 and a lone NUL, against length 0 for the unnamed folder above, so the record is one
    // byte longer.
    EXPECT_EQ(SaveBytes(*empty), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TreeNodeTest, TextWithoutNulEndsAtTheRecordLength)
{
    // The name is two bytes with no NUL. The message is three bytes with a NUL in the middle: the
    // text ends there, but the 'y' is still read past, or it would be taken for the leaf flag.
    const std::vector<uint8_t> bytes = {2, 0, 'a', 'b', 3, 0, 'x', 0, 'y', 0, 0, 0};
    CTreeNode node;
    platform::ByteReader in(bytes);
    node.Load(in, 38, Panel(), nullptr);
    EXPECT_EQ(node.m_name, "ab");
    EXPECT_EQ(node.m_message, "x");
    EXPECT_TRUE(in.atEnd());
}

TEST_F(TreeNodeTest, TruncatedRecordLeavesTheNodeAsItWas)
{
    // Cuts the 43-byte record at every length from 0 to 42, so the input ends once inside each
    // field. Load must not touch the node until the whole record has been read.
    for (size_t cut = 0; cut < kScreenFolderRecord.size(); ++cut) {
        auto node = CTreeNode::MakeFolder("Old");
        node->m_children.push_back(Leaf("Kept", 4));
        platform::ByteReader in(kScreenFolderRecord.data(), cut);
        EXPECT_THROW(node->Load(in, 38, Panel(), nullptr), platform::TruncatedInput) << cut;
        EXPECT_EQ(node->m_name, "Old");
        ASSERT_EQ(node->m_children.size(), 1u);
        EXPECT_EQ(node->m_children.front()->m_pPic->m_nId, 4);
    }
}

TEST_F(TreeNodeTest, DeepNestingIsRefused)
{
    platform::ByteWriter out;
    // Each round writes a folder without name or message that claims one child, so every header
    // lies one level deeper than the last. The depth limit has to stop the load before these bytes
    // run out.
    for (int i = 0; i < CTreeNode::kMaxDepth + 2; ++i) {
        out.u16(0);
        out.u16(0);
        out.u8(0);
        out.u16(1);
    }
    CTreeNode node;
    platform::ByteReader in(out.data());
    EXPECT_THROW(node.Load(in, 38, Panel(), nullptr), RecordError);
}

TEST_F(TreeNodeTest, IdQueries)
{
    auto folder = CTreeNode::MakeFolder("Screen");
    folder->m_children.push_back(Leaf("a", 1));
    auto sub = CTreeNode::MakeFolder("sub");
    sub->m_children.push_back(Leaf("b", 5));
    folder->m_children.push_back(std::move(sub));

    // The second id is left out of the search. Screen 5 is the only user of id 5, so leaving it
    // out gives false, while id 1 is still found.
    EXPECT_TRUE(folder->IsPicIdUsed(5, -1));
    EXPECT_FALSE(folder->IsPicIdUsed(5, 5));
    EXPECT_TRUE(folder->IsPicIdUsed(1, 5));
    EXPECT_FALSE(folder->IsPicIdUsed(2, -1));
    EXPECT_TRUE(folder->HasPicId(5));
    EXPECT_FALSE(folder->HasPicId(3));

    std::vector<uint16_t> ids;
    folder->CollectPicIds(ids);
    // The walk keeps the order of the tree and goes down into subfolders.
    EXPECT_EQ(ids, (std::vector<uint16_t>{1, 5}));
    std::vector<CPic*> pics;
    folder->CollectPics(pics);
    ASSERT_EQ(pics.size(), 2u);
    // pics[1] is "b" inside "sub": it lies in both folders above it, but not in the leaf next to
    // them.
    EXPECT_TRUE(pics[1]->IsInNode(folder.get()));
    EXPECT_TRUE(pics[1]->IsInNode(folder->m_children[1].get()));
    EXPECT_FALSE(pics[1]->IsInNode(folder->m_children[0].get()));

    EXPECT_FALSE(folder->JumpsToScreen({}));
}

// Ids of -1 take the smallest ids from 1 that no screen of the space uses,
// whatever the order in which the screens come.
TEST_F(TreeNodeTest, UnassignedIdsTakeTheSmallestFreeIds)
{
    auto screens = CTreeNode::MakeFolder("Screen");
    screens->m_children.push_back(Leaf("new1", -1));
    screens->m_children.push_back(Leaf("one", 1));
    screens->m_children.push_back(Leaf("new2", -1));
    auto system = CTreeNode::MakeFolder("System");
    system->m_children.push_back(Leaf("two", 2));
    system->m_children.push_back(Leaf("four", 4));
    // Both trees share one id space and must be passed together. 1, 2 and 4 are taken, so "new1"
    // gets 3 and "new2" gets 5. With the first tree alone, "new1" would get 2 and clash with
    // "two".
    AssignFreePicIds({screens.get(), system.get()});
    EXPECT_EQ(screens->m_children[0]->m_pPic->m_nId, 3);
    EXPECT_EQ(screens->m_children[2]->m_pPic->m_nId, 5);

    auto empty = CTreeNode::MakeFolder("Window");
    EXPECT_EQ(GetFreePicId({empty.get()}), 1);
}

TEST_F(TreeNodeTest, WalksReachEveryScreen)
{
    auto folder = CTreeNode::MakeFolder("Screen");
    folder->m_children.push_back(Leaf("a", 1));
    folder->m_children.push_back(Leaf("b", 2));
    // The factors apply to width and height apart: 320 x 2.0 is 640 and 240 x 0.5 is 120.
    folder->ScaleScreens(2.0, 0.5);
    for (const auto& leaf : folder->m_children) {
        EXPECT_EQ(leaf->m_pPic->m_nWidth, 640);
        EXPECT_EQ(leaf->m_pPic->m_nHeight, 120);
    }
}

} // namespace
