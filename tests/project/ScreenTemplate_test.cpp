/*
 * Saves screens as .stp template files, loads them back over other screens, and checks what each
 * success or failure does to the screen, the file, the open view and the prompt. The file name is
 * made from a folder, a prefix and the screen's own id, so a template is found again by a screen
 * with the same id. Two builders supply the screens: one to save, and one with other content to
 * load over. The last tests run the same saves and loads through CTreeNode, which walks the
 * screens below a folder node.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/model/UnitServices.h"
#include "editor/project/PicView.h"
#include "editor/project/ScreenTemplateFile.h"
#include "editor/project/TreeNode.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "project/ProjectTestSupport.h"

namespace {

// Google Test builds a new fixture for each test, so every test starts with an empty scratch
// folder.
class ScreenTemplateTest : public ::testing::Test {
protected:
    // Loading makes the parts from the class type stored in the record, so the test classes must
    // be registered before a template is read.
    void SetUp() override { RegisterTestParts(); }
    // The program folder is held outside the fixture and would otherwise still point to the
    // removed scratch folder in the next test.
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    // The size, frame and background all differ from the defaults given to the constructor, so
    // after a load they can be told from values that were simply left over.
    static std::unique_ptr<CPic> Screen(int id)
    {
        auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0x00FFFFFF});
        pic->m_nId = id;
        pic->m_byFrame = 0;
        pic->m_crBack = 0x00102030;
        pic->m_nWidth = 200;
        pic->m_nHeight = 100;
        pic->m_units.push_back(MakePart(11));
        pic->m_units.push_back(MakePart(12));
        return pic;
    }
    // A screen of other content, to see whether a load changed it.
    static std::unique_ptr<CPic> Other(int id)
    {
        auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0x00FFFFFF});
        pic->m_nId = id;
        pic->m_units.push_back(MakePart(99));
        return pic;
    }
    // Width 320 and frame 1 are what Other() has from construction, and 99 is its one part. A load
    // that had replaced some fields before failing would show here.
    static void ExpectUnchanged(const CPic& pic, int id)
    {
        EXPECT_EQ(pic.m_nId, id);
        EXPECT_EQ(pic.m_nWidth, 320);
        EXPECT_EQ(pic.m_byFrame, 1);
        EXPECT_EQ(ValuesOf(pic), std::vector<int>{99});
    }

    ScratchFolder folder{"templates"};
};

// The file is 16 bytes of magic, a u16 template id, a u16 version and then the plain screen
// record. Numbers are stored low byte first, so id 0x1234 becomes 34 12.
TEST_F(ScreenTemplateTest, FileLayoutAndRoundTrip)
{
    auto pic = Screen(6);
    ASSERT_TRUE(pic->SaveTemplate(folder.path(), "Screen", 0x1234, 38));
    const auto bytes = platform::ReadWholeFile(folder.file("Screen6.stp"));
    ASSERT_TRUE(bytes);
    std::vector<uint8_t> expected(kScreenTemplateMagic, kScreenTemplateMagic + 16);
    // The sixteenth byte of the magic is a zero that is part of the file.
    EXPECT_EQ(expected.back(), 0);
    expected.insert(expected.end(), {0x34, 0x12, 38, 0});
    platform::ByteWriter record;
    pic->Save(record);
    expected.insert(expected.end(), record.data().begin(), record.data().end());
    EXPECT_EQ(*bytes, expected);
    // The id is asked for without the .stp ending, unlike the path given to ReadWholeFile above.
    EXPECT_EQ(GetScreenTemplateId(folder.file("Screen6")), 0x1234);
    EXPECT_EQ(GetScreenTemplateId(folder.file("Missing")), kNoScreenTemplateId);

    auto back = Other(6);
    ASSERT_TRUE(back->LoadTemplate(folder.path(), "Screen", nullptr));
    EXPECT_EQ(back->m_nId, 6);
    EXPECT_EQ(back->m_nWidth, 200);
    EXPECT_EQ(back->m_nHeight, 100);
    EXPECT_EQ(back->m_byFrame, 0);
    EXPECT_EQ(back->m_crBack, 0x00102030u);
    EXPECT_EQ(ValuesOf(*back), (std::vector<int>{11, 12}));
}

TEST_F(ScreenTemplateTest, AnOpenViewDropsItsSelectionFollowsTheSizeAndIsDrawnAgain)
{
    // Counts the calls a load makes on the view linked to the screen; the callbacks with no part
    // in this test do nothing.
    struct View : PicViewLink {
        void CloseFrame() override {}
        void SetScrollSizes(int w, int h) override { scroll.emplace_back(w, h); }
        void ClearSelection() override { ++cleared; }
        void Repaint() override { ++repainted; }
        void ClearModified() override {}
        int cleared = 0;
        int repainted = 0;
        std::vector<std::pair<int, int>> scroll;
    } view;
    ASSERT_TRUE(Screen(3)->SaveTemplate(folder.path(), "W", 0, 38));
    auto pic = Other(3);
    pic->m_pView = &view;
    ASSERT_TRUE(pic->LoadTemplate(folder.path(), "W", nullptr));
    EXPECT_EQ(view.cleared, 1);
    // The template is 200 x 100, the screen was 320 x 240: the view follows.
    EXPECT_EQ(view.scroll, (std::vector<std::pair<int, int>>{{200, 100}}));
    // The same size again asks nothing of the view's scrolling.
    ASSERT_TRUE(pic->LoadTemplate(folder.path(), "W", nullptr));
    // Selection and repaint do not depend on the size: the parts were replaced again, so both
    // counts go up on the second load.
    EXPECT_EQ(view.cleared, 2);
    EXPECT_EQ(view.scroll.size(), 1u);
    EXPECT_EQ(view.repainted, 2);
    // A file that does not load leaves the view alone.
    std::filesystem::remove(folder.file("W3.stp"));
    EXPECT_FALSE(pic->LoadTemplate(folder.path(), "W", nullptr));
    EXPECT_EQ(view.cleared, 2);
    EXPECT_EQ(view.repainted, 2);
    // The view is a local of this test, so the screen gives up its pointer before either of them
    // is destroyed.
    pic->m_pView = nullptr;
}

// A missing file, another magic, an unreadable file, a truncated or corrupt
// record, a newer version: false, and the screen stays as it was.
TEST_F(ScreenTemplateTest, BadFilesChangeNothing)
{
    ASSERT_TRUE(Screen(1)->SaveTemplate(folder.path(), "S", 0, 38));
    // Each case below is a copy of this valid file with one thing changed, so the change alone
    // must cause the refusal.
    const std::vector<uint8_t> good = *platform::ReadWholeFile(folder.file("S1.stp"));

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    std::vector<uint8_t> magic = good;
    // Flips one bit in the fourth byte of the magic and leaves the length and the rest intact.
    magic[3] ^= 0x20;
    cases.push_back({"other magic", magic});
    // 20 bytes are the magic, the id and the version, with no screen record after them.
    cases.push_back({"head only", std::vector<uint8_t>(good.begin(), good.begin() + 20)});
    cases.push_back({"magic only", std::vector<uint8_t>(good.begin(), good.begin() + 16)});
    cases.push_back({"last byte cut", std::vector<uint8_t>(good.begin(), good.end() - 1)});
    std::vector<uint8_t> newer = good;
    // Bytes 16 and 17 hold the id, 18 and 19 the version. 39 is one more than the 38 the file was
    // saved with.
    newer[18] = 39;
    cases.push_back({"newer version", newer});
    std::vector<uint8_t> unknown = good;
    // The record starts at 20. Id, width and height take 12 bytes, the frame 1, the background 4
    // and the part count 2, so the first part's type is 19 bytes further on.
    unknown[20 + 19] = 0x77; // class type of the first part
    cases.push_back({"unknown part", unknown});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(folder.file("S1.stp"), c.bytes);
        // A new screen for each case, so that damage done by one load cannot be mistaken for the
        // work of the next.
        auto pic = Other(1);
        EXPECT_FALSE(pic->LoadTemplate(folder.path(), "S", nullptr));
        ExpectUnchanged(*pic, 1);
    }

    // Screen 2 looks for S2.stp, which was not written; this is the missing file.
    auto pic = Other(2);
    EXPECT_FALSE(pic->LoadTemplate(folder.path(), "S", nullptr));
    ExpectUnchanged(*pic, 2);

    std::filesystem::create_directory(folder.file("S5.stp")); // there, but no file to read
    auto dir = Other(5);
    EXPECT_FALSE(dir->LoadTemplate(folder.path(), "S", nullptr));
    ExpectUnchanged(*dir, 5);
}

TEST_F(ScreenTemplateTest, OlderTemplateVersionReads)
{
    // The file is put together by hand because its layout differs from the one SaveTemplate writes
    // for version 38.
    platform::ByteWriter out;
    out.bytes(kScreenTemplateMagic, 16);
    out.u16(7);
    out.u16(4); // version 4: a skipped byte, no frame, no background
    // The record's id is 8, to match the name T8.stp, followed by a size of 64 x 32.
    out.i32(8);
    out.u32(64);
    out.u32(32);
    out.u8(0);
    out.u16(1);
    out.bytes(UnitToBytes(*MakePart(5)));
    WriteBytes(folder.file("T8.stp"), out.data());
    auto pic = Other(8);
    // A new screen has frame 1. Setting 0 first shows that a version 4 load keeps the frame the
    // screen had and does not put the default back.
    pic->m_byFrame = 0;
    ASSERT_TRUE(pic->LoadTemplate(folder.path(), "T", nullptr));
    EXPECT_EQ(pic->m_nWidth, 64);
    EXPECT_EQ(pic->m_byFrame, 0);
    // With no background in the record, the screen keeps the colour from its defaults.
    EXPECT_EQ(pic->m_crBack, 0x00FFFFFFu);
    EXPECT_EQ(ValuesOf(*pic), std::vector<int>{5});
}

TEST_F(ScreenTemplateTest, ReadOnlyFileIsRefusedWithAMessage)
{
    ASSERT_TRUE(Screen(4)->SaveTemplate(folder.path(), "S", 0, 38));
    const std::string path = folder.file("S4.stp");
    const auto before = platform::ReadWholeFile(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    RecordingPrompt prompt;
    auto other = Other(4);
    EXPECT_FALSE(other->SaveTemplate(folder.path(), "S", 0, 38, &prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              std::vector<MessageText>{MessageText::Text("File is Read Only!Can't be write!\n" + path)});
    // The contents are compared as well, since a refused save must not have emptied or shortened
    // the file.
    EXPECT_EQ(platform::ReadWholeFile(path), before);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST_F(ScreenTemplateTest, EveryFailedWriteIsReportedWithThePath)
{
    // The inner folder keeps S5.stp from being empty, so a plain remove cannot clear it out of the
    // way.
    std::filesystem::create_directories(folder.file("S5.stp/inside")); // a folder where the file goes
    auto miscounted = Screen(6);
    miscounted->m_units.push_back(std::make_unique<MiscountingPart>());
    // A good S6.stp is in place before the failing save of screen 6, so that the end of the loop
    // can show it was not overwritten.
    ASSERT_TRUE(Screen(6)->SaveTemplate(folder.path(), "S", 0, 38));
    const auto before = platform::ReadWholeFile(folder.file("S6.stp"));
    struct Case {
        const char* what;
        // A reference, because the screens stay owned by the pointers outside the table. It also
        // lets a const Case call the non-const SaveTemplate.
        CPic& pic;
        std::string folder;
        std::string path;
    };
    auto screen = Screen(4);
    auto other = Screen(5);
    const Case cases[] = {
        {"folder gone", *screen, folder.file("gone"), folder.file("gone/S4.stp")},
        {"a folder in the way", *other, folder.path(), folder.file("S5.stp")},
        {"a part that cannot be saved", *miscounted, folder.path(), folder.file("S6.stp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingPrompt prompt;
        EXPECT_FALSE(c.pic.SaveTemplate(c.folder, "S", 0, 38, &prompt));
        ASSERT_EQ(prompt.shown.size(), 1u);
        ASSERT_EQ(prompt.shown[0].text.size(), 1u);
        // Only the path is looked for, so the wording around it may change without breaking this
        // check.
        EXPECT_NE(prompt.shown[0].text[0].text.find(c.path), std::string::npos) << prompt.shown[0].text[0].text;
        EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Warning);
    }
    // Saving does not create a missing target folder.
    EXPECT_FALSE(std::filesystem::exists(folder.file("gone")));
    EXPECT_EQ(platform::ReadWholeFile(folder.file("S6.stp")), before);

    // The tree goes on past a failure, reports it and answers false.
    auto root = CTreeNode::MakeFolder("Screens");
    // The blocked screen comes first: S7.stp can only appear if the walk went on after the
    // failure.
    root->m_children.push_back(CTreeNode::MakeLeaf("blocked", Screen(5)));
    root->m_children.push_back(CTreeNode::MakeLeaf("fine", Screen(7)));
    RecordingPrompt prompt;
    EXPECT_FALSE(root->SaveScreenTemplates(folder.path(), "S", 3, 38, &prompt));
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(GetScreenTemplateId(folder.file("S7")), 3);
    // Without the blocked leaf the same call succeeds, which ties the earlier false to that one
    // screen.
    root->m_children.erase(root->m_children.begin());
    EXPECT_TRUE(root->SaveScreenTemplates(folder.path(), "S", 3, 38, &prompt));
}

TEST_F(ScreenTemplateTest, TreeReloadsItsScreensFromTheHmiTemplateFolder)
{
    platform::SetProgramDirForTesting(folder.path());
    WriteText(folder.file("Panel/X/hmi.ini"), "[EtcTempPath]\r\nSysTemplatePath=\\Panel\\X\\Language\\\r\n");
    const std::string templates = folder.file("Panel/X/English");
    std::filesystem::create_directories(templates);
    ASSERT_TRUE(Screen(60001)->SaveTemplate(templates, "Screen", 0, 38));

    EXPECT_EQ(ScreenTemplateFolder(folder.file("Panel/X/hmi.ini"), "English"),
              folder.path() + "\\Panel\\X\\English\\");

    auto root = CTreeNode::MakeFolder("System");
    root->m_children.push_back(CTreeNode::MakeLeaf("one", Other(60001)));
    root->m_children.push_back(CTreeNode::MakeLeaf("none", Other(60002)));
    // Kept to show that loading refills the existing screen, so pointers to it held elsewhere stay
    // valid.
    CPic* first = root->m_children[0]->m_pPic.get();
    // One of the two screens has a template, and that is enough for true.
    EXPECT_TRUE(root->LoadScreenTemplates(folder.file("Panel/X/hmi.ini"), "Screen", "English", nullptr));
    EXPECT_EQ(root->m_children[0]->m_pPic.get(), first); // the same screen object, refilled
    EXPECT_EQ(ValuesOf(*first), (std::vector<int>{11, 12}));
    ExpectUnchanged(*root->m_children[1]->m_pPic, 60002);
    // Asked on its own, the leaf without a template file answers false.
    EXPECT_FALSE(root->m_children[1]->LoadScreenTemplates(folder.file("Panel/X/hmi.ini"), "Screen", "English", nullptr));

    // Saving writes a file for both screens, also for the one that had no template to load.
    root->SaveScreenTemplates(folder.path(), "Copy", 9, 38);
    EXPECT_EQ(GetScreenTemplateId(folder.file("Copy60001")), 9);
    EXPECT_EQ(GetScreenTemplateId(folder.file("Copy60002")), 9);
}

} // namespace
