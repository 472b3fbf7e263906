#include <gtest/gtest.h>

#include <fstream>

#include "TreeTestSupport.h"
#include "editor/image/DownNode.h"
#include "editor/image/DownloadImage.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/GlyphSet.h"
#include "editor/image/ProjectSource.h"
#include "editor/model/DownloadBuild.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMap.h"
#include "editor/parts/UnitText.h"

namespace {

using Vec = std::vector<uint8_t>;

class DownloadTreeTest : public testing::Test {
protected:
    void SetUp() override { env.programDir = folder.path(); }

    Vec Build(int32_t capacity = kRunDataCapacity)
    {
        DownloadImageRequest request;
        request.capacity = capacity;
        return AssembleDownloadImage(build, project, env, request, &info);
    }

    // The screen or window payload bytes of entry j of a keyed node.
    static Vec Payload(const Vec& image, const std::vector<TreeEntry>& entries, size_t j, uint32_t end)
    {
        const uint32_t to = j + 1 < entries.size() ? entries[j + 1].offset : end;
        return Vec(image.begin() + entries[j].offset, image.begin() + to);
    }

    ImageScratch folder{"tree"};
    ProjectData project = MakeTreeProject();
    ProjectFileEnv env;
    DownloadTreeInfo info;
    DownloadBuild build; // what the builds of a test work on, to look into afterwards
};

// A new project holds only the public screen 0, without parts. Its image:
//   root 30 bytes; screens: one key {0x0000, offset}, 6 bytes, and the
//   screen's 9 bytes (background 10 20 30, no parts, no poll entries of
//   either port); fonts, images and rules empty. Tree 45 bytes, run-data
//   image 45 + 16 -> 3584 bytes.
TEST_F(DownloadTreeTest, ImageOfANewProjectByHand)
{
    const Vec image = Build();
    ASSERT_EQ(image.size(), 3584u);
    EXPECT_EQ(U32At(image, 0), 3576u);
    EXPECT_EQ(U32At(image, 8), project.settings.registerSizes.pfwWords);
    const Vec tree(image.begin() + 16, image.begin() + 16 + 45);
    const Vec expected{
        0x01, 0x00, 0x2E, 0x00, 0x00, 0x00, // screens: 1 key at 46
        0x00, 0x00, 0x3D, 0x00, 0x00, 0x00, // windows: none, at 61
        0x00, 0x00, 0x3D, 0x00, 0x00, 0x00, // fonts
        0x00, 0x00, 0x3D, 0x00, 0x00, 0x00, // images
        0x00, 0x00, 0x3D, 0x00, 0x00, 0x00, // rules
        0x00, 0x00, 0x34, 0x00, 0x00, 0x00, // screen 0 at 52
        0x10, 0x20, 0x30, 0x00, 0x00,       // background, no parts
        0x00, 0x00, 0x00, 0x00,             // no poll entries of port 0 and port 1
    };
    EXPECT_EQ(tree, expected);
    for (size_t i = 61; i < image.size(); ++i)
        ASSERT_EQ(image[i], 0) << i;
    EXPECT_TRUE(VerifyImageCheckWord(image));
    EXPECT_EQ(info.screenIds, (std::vector<int>{0}));
}

// Two screens (the first calls window 5 and shows a linked number), window
// 5 calls window 7, window 9 is called by nothing, system screens 60001
// and 60004 and system window 60011 without a jump to them.
TEST_F(DownloadTreeTest, ScreensWindowsAndFontsInOrderWithSizesOfTheBytesWritten)
{
    ProjectRoots& roots = project.roots;
    auto text = std::make_unique<CUnitText>();
    text->m_nMode = CUnitText::kModeNumber;
    text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 16);
    text->m_rect = {0, 0, 80, 20};
    CUnit* var = text->AppendAttached(std::make_unique<TreeVar>());
    text->m_linkValue = LinkRecord{nullptr, false, -1, nullptr, var};
    AddScreen(*roots.screen, 2, Parts(MakeTreePart()));
    AddScreen(*roots.screen, 1, Parts(MakeTreePart(5), std::move(text)));
    AddScreen(*roots.window, 9, Parts(MakeTreePart()), 50, 60);
    AddScreen(*roots.window, 7, Parts(MakeTreePart()), 70, 80);
    AddScreen(*roots.window, 5, Parts(MakeTreePart(7)), 100, 90);
    AddScreen(*roots.sysScreen, 60004);
    AddScreen(*roots.sysScreen, 60001);
    AddScreen(*roots.sysWindow, 60011);

    const Vec image = Build();
    ASSERT_TRUE(VerifyImageCheckWord(image));
    EXPECT_EQ(info.screenIds, (std::vector<int>{0, 2, 1, 60001}));
    EXPECT_EQ(info.windowIds, (std::vector<int>{5, 7}));

    const RootView root = ReadRoot(image, 16);
    EXPECT_EQ(root.count[0], 4);
    EXPECT_EQ(root.count[1], 2);
    EXPECT_EQ(root.count[2], 1);
    EXPECT_EQ(root.count[3], 0);
    EXPECT_EQ(root.count[4], 0);
    EXPECT_EQ(root.offset[0], 46u);

    // Screens: keys in order, payloads back to back from the end of the keys.
    const auto screens = KeyedEntries(image, root.offset[0], 4, 2);
    EXPECT_EQ(screens[0].offset, root.offset[0] + 4 * 6);
    std::vector<int> keys;
    for (const TreeEntry& e : screens)
        keys.push_back(e.key[0] | e.key[1] << 8);
    EXPECT_EQ(keys, (std::vector<int>{0, 2, 1, 60001}));
    // Screen 1: background, two parts; the first is the caller, the second the number display.
    const Vec screen1 = Payload(image, screens, 2, root.offset[1]);
    EXPECT_EQ(U16At(screen1, 3), 2);
    EXPECT_EQ(screen1[5 + 2], kTreePartCode);
    EXPECT_NE(std::find(screen1.begin(), screen1.end(), CUnitText::kCodeNumber), screen1.end());

    // Windows: 7-byte keys {id, width, height, frame} in ascending id.
    const auto windows = KeyedEntries(image, root.offset[1], 2, 7);
    EXPECT_EQ(windows[0].key, (Vec{5, 0, 100, 0, 90, 0, CPic::kFrameSingle}));
    EXPECT_EQ(windows[1].key, (Vec{7, 0, 70, 0, 80, 0, CPic::kFrameSingle}));
    EXPECT_EQ(windows[0].offset, root.offset[1] + 2 * 11);
    EXPECT_EQ(Payload(image, screens, 3, root.offset[1]).size(), 9u); // the empty system screen
    EXPECT_EQ(Payload(image, windows, 1, root.offset[2]).size(), 3u + 2 + 2 + 5 + 4); // one part

    // Fonts: the number font with its 20 digits, plain.
    const auto fonts = KeyedEntries(image, root.offset[2], 1, 6);
    EXPECT_GT(U16At(fonts[0].key, 0), 0);
    EXPECT_EQ(U16At(fonts[0].key, 2), 20);
    EXPECT_EQ(U16At(fonts[0].key, 4), 1);
    EXPECT_EQ(fonts[0].offset, root.offset[2] + 10);
    const auto glyphs = KeyedEntries(image, fonts[0].offset, 20, 2);
    EXPECT_EQ(glyphs[0].offset, fonts[0].offset + 20 * 6);
    // The glyph list ends where the images node begins: every size counted was written.
    const uint16_t height = U16At(fonts[0].key, 0);
    uint32_t end = glyphs[0].offset;
    for (const TreeEntry& g : glyphs) {
        EXPECT_EQ(g.offset, end);
        const uint16_t width = U16At(g.key, 0);
        EXPECT_EQ(U32At(image, g.offset), static_cast<uint32_t>(((width + 7) / 8) * height));
        end += 4 + U32At(image, g.offset);
    }
    EXPECT_EQ(end, root.offset[3]);
    EXPECT_EQ(root.offset[3], root.offset[4]);
    // Nothing is left behind: font table and picture pool are empty again.
    EXPECT_EQ(build.fonts.GetCount(), 0);
}

TEST_F(DownloadTreeTest, OptionalSystemScreensGoOnlyWhenSomethingJumpsToThem)
{
    ProjectRoots& roots = project.roots;
    AddScreen(*roots.screen, 1, Parts(MakeTreePart(60011)));
    AddScreen(*roots.sysScreen, 60006);
    AddScreen(*roots.sysScreen, 60002);
    AddScreen(*roots.sysScreen, 60004);
    AddScreen(*roots.sysScreen, 60001);
    AddScreen(*roots.sysWindow, 60011);

    Build();
    EXPECT_EQ(info.screenIds, (std::vector<int>{0, 1, 60001, 60002}));
    EXPECT_TRUE(info.windowIds.empty()); // called, but pruned

    // A window that jumps to 60005 keeps them all, the system screens sorted.
    AddScreen(*roots.window, 3, Parts(MakeTreePart(0, 60005)));
    Build();
    EXPECT_EQ(info.screenIds, (std::vector<int>{0, 1, 60001, 60002, 60004, 60006}));
    EXPECT_EQ(info.windowIds, (std::vector<int>{60011}));
}

// The system screen 65535 carries the parts of the alarm, print and
// PickSave screens while the tree is built; they are back in place after.
TEST_F(DownloadTreeTest, SystemScreen65535CarriesTheAlarmPrintAndPickSaveParts)
{
    ProjectRoots& roots = project.roots;
    CPic* merged = AddScreen(*roots.sysScreen, kAlarmPartsScreenId, Parts(MakeTreePart()));
    CPic* alarm = roots.alarmScreen->m_pPic.get();
    CPic* pickSave = roots.PickSaveScreen();
    alarm->m_units.push_back(MakeTreePart());
    alarm->m_units.push_back(MakeTreePart());
    pickSave->m_units.push_back(MakeTreePart());
    const CUnit* firstAlarm = alarm->m_units.front().get();

    const Vec image = Build();
    ASSERT_EQ(info.screenIds, (std::vector<int>{0, kAlarmPartsScreenId}));
    const RootView root = ReadRoot(image, 16);
    const auto screens = KeyedEntries(image, root.offset[0], 2, 2);
    EXPECT_EQ(U16At(image, screens[1].offset + 3), 4); // its own part and the three others

    EXPECT_EQ(merged->m_units.size(), 1u);
    EXPECT_EQ(alarm->m_units.size(), 2u);
    EXPECT_EQ(alarm->m_units.front().get(), firstAlarm);
    EXPECT_EQ(pickSave->m_units.size(), 1u);
}

TEST_F(DownloadTreeTest, ScreenListsAreRestoredWhenAPartRefusesTheBuild)
{
    ProjectRoots& roots = project.roots;
    CPic* merged = AddScreen(*roots.sysScreen, kAlarmPartsScreenId);
    roots.alarmScreen->m_pPic->m_units.push_back(MakeTreePart());
    project.panel.SetCoordBits(12); // no record form
    EXPECT_THROW(Build(), DownloadError);
    EXPECT_TRUE(merged->m_units.empty());
    EXPECT_EQ(roots.alarmScreen->m_pPic->m_units.size(), 1u);
}

TEST(RuleTextBlock, SplitsAtEveryNonDigitAndAtTheEnd)
{
    struct Case {
        const char* text;
        Vec block;
    } cases[] = {
        {"", {1, 0}},
        {"12", {1, 12}},
        {"1,2,", {3, 1, 2, 0}},
        {"7;;8", {3, 7, 0, 8}},
        {"300", {1, 44}},
        {"-5", {2, 0, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleTextBlock(c.text), c.block) << c.text;
    EXPECT_EQ(RuleTextBlock(std::string(254, ',')).front(), 255);
    EXPECT_THROW(RuleTextBlock(std::string(255, ',')), DownloadError);
}

// Rule blocks: the download port's from the rule text or its rules
// library, the PLC port's from its rules library; each with its u32 length.
class RulesTest : public DownloadTreeTest {
protected:
    void SetUp() override
    {
        env.programDir = VELT_BIN_DIR;
        project.settings.plcDeviceIni = WriteDevice("plc.ini", "Tabulon.dll", "1,2,3");
    }
    std::string WriteDevice(const std::string& name, const std::string& library, const std::string& rules)
    {
        const std::string path = folder.file(name);
        std::ofstream(path) << "[descript]\nTabulonDll=" << library << "\n[Tabulon]\nRules=" << rules << "\n";
        return path;
    }
    std::vector<std::pair<int, Vec>> Rules()
    {
        const Vec image = Build();
        const RootView root = ReadRoot(image, 16);
        std::vector<std::pair<int, Vec>> out;
        for (const TreeEntry& e : KeyedEntries(image, root.offset[4], root.count[4], 2)) {
            const uint32_t n = U32At(image, e.offset);
            out.push_back({U16At(e.key, 0), Vec(image.begin() + e.offset + 4, image.begin() + e.offset + 4 + n)});
        }
        return out;
    }
};

TEST_F(RulesTest, BlocksOfBothPortsCarryTheirLength)
{
    project.settings.downloadDeviceIni = WriteDevice("down.ini", "Tabulon.dll", "9");
    EXPECT_EQ(Rules(), (std::vector<std::pair<int, Vec>>{{0, {9}}, {1, {1, 2, 3}}}));

    project.settings.ruleSetting = 1;
    project.settings.ruleText = "4,5";
    EXPECT_EQ(Rules(), (std::vector<std::pair<int, Vec>>{{0, {2, 4, 5}}, {1, {1, 2, 3}}}));
}

TEST_F(RulesTest, AMissingOrRefusedLibraryLeavesItsBlockOut)
{
    project.settings.downloadDeviceIni = WriteDevice("down.ini", "Missing.dll", "9");
    EXPECT_EQ(Rules(), (std::vector<std::pair<int, Vec>>{{1, {1, 2, 3}}}));
    ASSERT_EQ(info.libraryNotes.size(), 1u);
    EXPECT_NE(info.libraryNotes[0].find("down.ini"), std::string::npos);

    project.settings.downloadDeviceIni = WriteDevice("down.ini", "../bin/Tabulon.dll", "9");
    EXPECT_EQ(Rules(), (std::vector<std::pair<int, Vec>>{{1, {1, 2, 3}}}));
    EXPECT_NE(info.libraryNotes[0].find("bare file name"), std::string::npos);

    project.settings.downloadDeviceIni = WriteDevice("down.ini", "Tabulon.dll", "1,x");
    EXPECT_EQ(Rules(), (std::vector<std::pair<int, Vec>>{{1, {1, 2, 3}}}));

    // No name: Tabulon.dll beside the device ini, which is not in the program folder.
    project.settings.plcDeviceIni = folder.file("none.ini");
    std::ofstream(project.settings.plcDeviceIni) << "[descript]\n";
    project.settings.downloadDeviceIni.clear();
    EXPECT_TRUE(Rules().empty());
}

// A panel image with the project source: mode word 1 (3 with the upload
// code), the packed source at offset 12, which unpacks to the project file.
TEST_F(DownloadTreeTest, PanelImageCarriesThePackedProjectSource)
{
    project.settings.downloadAll = 1;
    project.settings.secureCodeOn = 1;
    project.settings.secureCodeValue = 4321;
    project.settings.pfwInitialValues.assign(project.settings.registerSizes.pfwWords, 0);
    const Vec image = Build(1 << 20);
    ASSERT_TRUE(VerifyImageCheckWord(image));
    EXPECT_EQ(U32At(image, 8), 3u);
    EXPECT_EQ(U32At(image, 12), 4321u);
    const uint32_t zipLength = U32At(image, 16);
    const Vec packed(image.begin() + 12, image.begin() + 20 + zipLength);
    EXPECT_EQ(UnpackProjectSource(packed, true, env).projectBytes, WriteProjectBytes(project, env));
    EXPECT_EQ(U32At(image, 20 + zipLength), ((1u << 20) - image.size()) / 2);
    const RootView root = ReadRoot(image, 20 + zipLength + 8);
    EXPECT_EQ(root.count[0], 1);
    EXPECT_EQ(root.offset[0], 20 + zipLength + 8 + 30);
}

// A source that cannot be packed (UpLoad cannot be made) leaves the image
// without it, and the mode word does not announce it.
TEST_F(DownloadTreeTest, PanelImageWithoutTheSourceThatCouldNotBePacked)
{
    std::ofstream(folder.file(kUploadFolderName)) << "a file where the folder belongs";
    project.settings.downloadAll = 1;
    const Vec image = Build(1 << 20);
    ASSERT_TRUE(VerifyImageCheckWord(image));
    EXPECT_EQ(U32At(image, 8), 0u);
    EXPECT_EQ(U32At(image, 12), ((1u << 20) - image.size()) / 2);
    const RootView root = ReadRoot(image, 20);
    EXPECT_EQ(root.count[0], 1);
    EXPECT_EQ(root.offset[0], 20u + 30);
}

} // namespace

namespace {

// A static text with an effect goes as a picture of the pool; the images
// node lists the pool's entries as plain offsets (keys of no bytes), each
// payload the entry's download form. A window id nothing holds is skipped.
TEST_F(DownloadTreeTest, PooledPicturesFormTheImagesNode)
{
    auto text = std::make_unique<CUnitText>();
    text->m_strText = "Hi";
    text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 16);
    text->m_rect = {0, 0, 40, 20};
    text_style::SetWord(text->m_style, 1, 1); // outline
    AddScreen(*project.roots.screen, 1, Parts(std::move(text), MakeTreePart(99)));

    const Vec image = Build();
    EXPECT_TRUE(info.windowIds.empty());
    const RootView root = ReadRoot(image, 16);
    ASSERT_EQ(root.count[3], 1);
    const auto images = KeyedEntries(image, root.offset[3], 1, 0);
    EXPECT_EQ(images[0].offset, root.offset[3] + 4);
    // width and height (u16 coordinates), u32 pixel bytes, u8 mask flag, pixels, mask record.
    const uint16_t width = U16At(image, images[0].offset);
    const uint16_t height = U16At(image, images[0].offset + 2);
    const uint32_t pixels = U32At(image, images[0].offset + 4);
    EXPECT_GT(width, 0);
    EXPECT_EQ(pixels, static_cast<uint32_t>(width) * height * 3);
    size_t end = images[0].offset + 9 + pixels;
    if (image[images[0].offset + 8])
        end += 4 + U32At(image, end);
    EXPECT_EQ(end, root.offset[4]);
}

TEST_F(DownloadTreeTest, TheSameProjectGivesTheSameImage)
{
    auto text = std::make_unique<CUnitText>();
    text->m_nMode = CUnitText::kModeNumber;
    CUnit* var = text->AppendAttached(std::make_unique<TreeVar>());
    text->m_linkValue = LinkRecord{nullptr, false, -1, nullptr, var};
    AddScreen(*project.roots.screen, 1, Parts(std::move(text), MakeTreePart()));
    EXPECT_EQ(Build(), Build());
}

// The catalogue's device: its request library and its rules library load
// from the program folder; the rules library gives an empty block.
TEST_F(RulesTest, CatalogueDeviceLoadsBothLibraries)
{
    project.settings.plcDeviceIni = std::string(VELT_BIN_DIR) + "/Device/ModbusRTU/ModbusRTU.ini";
    DownloadImageRequest request;
    request.loadDeviceLibraries = true;
    const Vec image = AssembleDownloadImage(project, env, request, &info);
    EXPECT_TRUE(info.libraryNotes.empty()) << info.libraryNotes.front();
    const RootView root = ReadRoot(image, 16);
    ASSERT_EQ(root.count[4], 1);
    const auto rules = KeyedEntries(image, root.offset[4], 1, 2);
    EXPECT_EQ(U16At(rules[0].key, 0), 1);
    EXPECT_EQ(U32At(image, rules[0].offset), 0u);
}

// A template group reaches the panel as one picture on a system window
// 60011 to 60013, whatever the merge switch says; on another window it is
// written as a group while the switch is off.
TEST_F(DownloadTreeTest, TheTemplateGroupsOfTheSystemWindowsBecomePictures)
{
    ProjectRoots& roots = project.roots;
    project.settings.mergeTemplateGroups = 0;
    auto templateGroup = [] {
        auto group = std::make_unique<CUnitGroup>();
        group->m_nKind = (1 << 16) | 5;
        group->AppendMember(MakeTreePart());
        group->AppendMember(MakeTreePart());
        return group;
    };
    AddScreen(*roots.screen, 1, Parts(MakeTreePart(60011), MakeTreePart(3)));
    AddScreen(*roots.window, 3, Parts(templateGroup(), MakeTreePart(0, 60005)));
    AddScreen(*roots.sysWindow, 60011, Parts(templateGroup()));

    const Vec image = Build();
    ASSERT_EQ(info.windowIds, (std::vector<int>{3, 60011}));
    const RootView root = ReadRoot(image, 16);
    const auto windows = KeyedEntries(image, root.offset[1], 2, 7);
    const Vec plain = Payload(image, windows, 0, root.offset[2]);
    const Vec system = Payload(image, windows, 1, root.offset[2]);
    // Background, u16 part count, then each part's u16 unit count and record.
    EXPECT_EQ(U16At(plain, 3), 2);
    EXPECT_EQ(plain[5 + 2], CUnitGroup::kCode);
    EXPECT_EQ(U16At(system, 3), 1);
    EXPECT_EQ(system[5 + 2], CUnitMap::kCode);
}

} // namespace
