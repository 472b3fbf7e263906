/*
 * Checks how project files are written, read and refused, first as byte vectors and then through
 * an open CProject. The fixture lays out a small program folder whose ini values differ from those
 * in the hand-made files, so a test can tell which source a field came from. Newest-form tests
 * take a ProjectData through the writer and back, while HandMadeFile builds older versions without
 * the writer. ProjectObjectTest adds a recording prompt and a stub host, and compares the open
 * project's bytes with a snapshot taken in SetUp.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "editor/project/Project.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/ScreenTemplateFile.h"
#include "platform/Files.h"
#include "project/ProjectTestSupport.h"

namespace {

// The panel folder is kept in this form both in the file and in memory. A device path is stored in
// the file like this too, but in memory it carries the program folder in front.
constexpr const char* kPanelFolder = "\\Panel\\T\\T-1";
constexpr const char* kDeviceIni = "\\Device\\D\\D.ini";

// A program folder with a panel template, a device and a language folder.
class ProjectFileTest : public ::testing::Test {
protected:
    // Derived fixtures must run this before they use env or the ini files, since both are filled
    // in here.
    void SetUp() override
    {
        RegisterTestParts();
        env = {folder.path(), "en"};
        // These are the fallbacks for fields an old file lacks. Com1_ExchangeWord and
        // Com1_BigIsHighWord get different values, 5 and 6, because which of them supplies the
        // word order depends on the file's version.
        WriteText(folder.file("Panel/T/T-1/hmi.ini"),
                  "[generate]\r\nwidth=320\r\nheight=240\r\nBackGround=-1\r\n"
                  "[panel]\r\nCom1_StationNO=3\r\nCom1_BaudRate=19200\r\nCom1_DataBits=7\r\nCom1_Parity=1\r\n"
                  "Com1_StopBits=2\r\nCom1_WaitTime=7\r\nCom1_IsSend=2\r\nCom1_ExchangeWord=5\r\n"
                  "Com1_BigIsHighWord=6\r\nCom1_RetryTime=5\r\n"
                  "PSB_Size=2048\r\nPSW_Visible=512\r\nPSW_Invisible=256\r\nCACHE_Number=2\r\nPFW_Number=16\r\n"
                  "[EtcTempPath]\r\nScreen=\\Panel\\T\\T-1\\scr\r\n");
        // WaitTime and RetryTime differ from the Com1 values above (9 against 7, 4 against 5),
        // which shows that the PLC port takes its defaults from the device and not from the panel.
        WriteText(folder.file("Device/D/D.ini"),
                  "[Communication]\r\nWaitTime=9\r\nIsSend=2\r\nExchangeWord=5\r\nRetryTime=4\r\n");
        // The font for files older than version 12. It is found through the language folder "en"
        // given to env.
        WriteText(folder.file("en/Note.ini"), "[T1_SystemFont]\r\nlfHeight=-16\r\nlfFaceName=Arial\r\n");
    }

    // A new project of the test panel.
    ProjectData NewProject() const
    {
        ProjectData d;
        d.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0xFFFFFF});
        d.settings.panelFolder = kPanelFolder;
        d.settings.plcDeviceIni = folder.path() + kDeviceIni;
        // The file holds no separate count for these words, so their number must equal pfwWords or
        // the fields after them would be read from the wrong place.
        d.settings.pfwInitialValues.assign(d.settings.registerSizes.pfwWords, 0);
        d.settings.templateVersion = 10; // a new project takes its panel template's version
        return d;
    }

    // Declared before env, which is filled from its path in SetUp.
    ScratchFolder folder{"project"};
    ProjectFileEnv env;
};

TEST_F(ProjectFileTest, NewProjectWritesReadsAndWritesAgainToTheSameBytes)
{
    // Comparing the settings shows that no value is lost, and comparing the second write with the
    // first covers the parts that have no check of their own here, such as the trees.
    const ProjectData d = NewProject();
    const std::vector<uint8_t> first = WriteProjectBytes(d, env);
    const ProjectData back = ReadProjectBytes(first, env);
    EXPECT_EQ(back.settings, d.settings);
    EXPECT_EQ(back.editorVersion, kEditorVersionText);
    EXPECT_EQ(WriteProjectBytes(back, env), first);
}

TEST_F(ProjectFileTest, FilledProjectRoundTrips)
{
    ProjectData d = NewProject();
    ProjectSettings& s = d.settings;
    // From here on the values differ from those of a new project, so a field that is dropped and
    // refilled with its default shows up as a difference.
    s.templateVersion = 9;
    s.downloadDeviceIni = folder.path() + kDeviceIni;
    s.systemFont.height = -14;
    s.systemFont.SetFace("Song");
    s.downloadPort = {115200, 8, 0, 1, 20, 5, 1, 1, 2, 6};
    s.plcPort = {9600, 7, 1, 2, 30, 8, 0, 1, 4, 3};
    // The first size is the PFW word count. It is 3 to match the three initial values on the next
    // line.
    s.registerSizes = {3, 10, 20, 1, 40};
    s.pfwInitialValues = {7, 8, 9};
    s.startScreen = 2;
    s.passwords = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.screenSaverMinutes = 5;
    s.screenSaverScreen = 3;
    s.backgroundColor = 0x00102030;
    s.mergeTemplateGroups = 0;
    s.undoEnabled = 0;
    s.showMouseCursor = 1;
    s.hitKeyErrorLimit = 3;
    s.projectName = "Name";
    s.author = "Author";
    s.remark = "Remark";
    s.hostNetStation = "Host";
    s.networkMode = kNetworkHost;
    s.reserved = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    auto main = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
    main->m_nId = 1;
    main->m_units.push_back(MakePart(5));
    d.roots.screen->m_children.push_back(CTreeNode::MakeLeaf("Main", std::move(main)));
    auto window = std::make_unique<CPic>(PicDefaults{100, 50, 0});
    window->m_nId = 2;
    d.roots.window->m_children.push_back(CTreeNode::MakeLeaf("Win", std::move(window)));
    d.roots.window->m_children.back()->m_message = "message";
    d.roots.pickSave->m_pPic->m_units.push_back(MakePart(30, 30, 1));
    // Both ends of a range are included, so 5 to 7 carries three words and 100 to 100 carries one.
    d.pfwRanges = {{5, 7, {1, 2, 3}}, {100, 100, {9}}};

    const std::vector<uint8_t> first = WriteProjectBytes(d, env);
    const ProjectData back = ReadProjectBytes(first, env);
    EXPECT_EQ(back.settings, d.settings);
    EXPECT_EQ(back.pfwRanges, d.pfwRanges);
    ASSERT_EQ(back.roots.screen->m_children.size(), 1u);
    // The parts are compared by their test values. The final byte comparison covers the rest of
    // their records.
    EXPECT_EQ(ValuesOf(*back.roots.screen->m_children[0]->m_pPic), std::vector<int>{5});
    EXPECT_EQ(back.roots.window->m_children[0]->m_message, "message");
    EXPECT_EQ(ValuesOf(*back.roots.pickSave->m_pPic), std::vector<int>{30});
    EXPECT_EQ(back.roots.pickSave->m_name, kPickSaveName);
    EXPECT_EQ(WriteProjectBytes(back, env), first);
}

// The head of a new project's file, worked out field by field.
TEST_F(ProjectFileTest, HeaderBytes)
{
    // A screen template whose id the writer looks up.
    WriteBytes(folder.file("Panel/T/T-1/scr.stp"),
               {'k', 'o', 'r', 'v', 'o', 'S', 'c', 'r', 'e', 'e', 'n', 'T', 'e', 'm', 'p', 0, 0x21, 0x43, 38, 0});
    // The writer reaches scr.stp through the Screen entry in hmi.ini. The id bytes 0x21 0x43 in
    // that file are 0x4321 in little-endian order and appear unchanged in the header. The ini
    // names no window or alarm-window template, so those two ids are 0xFFFF.
    const ProjectData d = NewProject();
    const std::vector<uint8_t> bytes = WriteProjectBytes(d, env);
    const std::vector<uint8_t> expected = {
        'k', 'o', 'r', 'v', 'o', '_', 'd', 'i', 's', 'p', 'l', 'a', 'y', '_', 'f', 'i', 'l', 'e', 0, // magic
        38, 0,                                                             // format version
        7, 0, 0, 0, 'V', '2', '.', 'A', '.', '1', 0,                       // editor version text
        10, 0,                                                             // template version
        0x21, 0x43,                                                        // screen template id
        0xFF, 0xFF,                                                        // no window template
        0xFF, 0xFF,                                                        // no alarm-window template
        13, 0, 0, 0, '\\', 'P', 'a', 'n', 'e', 'l', '\\', 'T', '\\', 'T', '-', '1', 0, // panel folder
        16, 0, 0, 0, '\\', 'D', 'e', 'v', 'i', 'c', 'e', '\\', 'D', '\\', 'D', '.', 'i', 'n', 'i', 0, // PLC ini
        1, 0, 0, 0, 0,                                                     // no download-port device
    };
    // An ASSERT, so that a file that is too short ends the test before iterators are formed past
    // its end.
    ASSERT_GE(bytes.size(), expected.size() + 60 + 38);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + expected.size()), expected);
    // The head is 19 + 2 + 11 + 2 + 6 + 17 + 20 + 5 = 82 bytes long, so the port starts at offset
    // 142.
    const size_t port = expected.size() + 60; // after the 60-byte system font
    const std::vector<uint8_t> downloadPort = {
        0, 0,                   // station
        0x80, 0x25, 0, 0,       // 9600 baud
        8, 0, 0, 0,             // data bits
        2, 0, 0, 0,             // even parity
        1, 0, 0, 0,             // stop bits
        0, 0, 0, 0,             // wait time, station again
        1, 0, 0, 0,             // send
        0, 0, 0, 0,             // word exchange
        3, 0, 0, 0,             // retries
        0, 0, 0, 0,             // virtual station
        0, 4, 0, 0, 0, 4, 0, 0, // PFW words, visible PSW (1024 each)
    };
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + port, bytes.begin() + port + downloadPort.size()), downloadPort);
}

// ---- Hand-made files of older versions ---------------------------------------------

void Text32(platform::ByteWriter& o, const std::string& t)
{
    // The length counts the closing zero: "V1.0" is stored as 5, then four characters and a zero.
    // An empty text therefore has length 1.
    o.u32(static_cast<uint32_t>(t.size() + 1));
    o.bytes(t.data(), t.size());
    o.u8(0);
}

// The same form with a one-byte length, so a text can have at most 254 characters before the
// stored length wraps.
void Text8(platform::ByteWriter& o, const std::string& t)
{
    o.u8(static_cast<uint8_t>(t.size() + 1));
    o.bytes(t.data(), t.size());
    o.u8(0);
}

// An empty PicRecord in the layout of `v`.
void Pic(platform::ByteWriter& o, uint16_t v, int id)
{
    // The id is followed by width 200 and height 100. Neither matches the 320 by 240 panel, so a
    // picture read from the file can be told from one made with the defaults.
    o.i32(id);
    o.u32(200);
    o.u32(100);
    // Files before version 5 have one more byte here, which has to be written or the fields after
    // it would shift.
    if (v < 5)
        o.u8(0);
    // The frame byte from version 35 and the background colour from version 36. Older files leave
    // them to the defaults, which are 1 and white in VersionBoundaries.
    if (v > 34)
        o.u8(0);
    if (v > 35)
        o.u32(0x00ABCDEF);
    // No parts follow.
    o.u16(0);
}

void Leaf(platform::ByteWriter& o, uint16_t v, const std::string& name, int id)
{
    // Node names have a 16-bit length that counts the closing zero, unlike both text helpers
    // above.
    o.u16(static_cast<uint16_t>(name.size() + 1));
    o.bytes(name.data(), name.size());
    o.u8(0);
    o.u16(0);
    // The byte 1 marks a leaf, and a picture record follows it. A folder has 0 here and then a
    // 16-bit count of its children.
    o.u8(1);
    Pic(o, v, id);
}

void EmptyFolder(platform::ByteWriter& o)
{
    // A name length of 0 has no bytes after it, not even a closing zero.
    o.u16(0);
    o.u16(0);
    o.u8(0);
    o.u16(0);
}

// A project file of format version `v`, written by hand from the field table.
std::vector<uint8_t> HandMadeFile(uint16_t v, uint16_t templateVersion = 5, const std::string& slave = kDeviceIni)
{
    // The bytes are put together without WriteProjectBytes, so an error made the same way in the
    // writer and the reader can't cancel out. The order of the steps is the order in the file, and
    // a field put in the wrong place shifts everything after it.
    platform::ByteWriter o;
    o.bytes(kProjectMagic, 19);
    o.u16(v);
    Text32(o, "V1.0");
    if (v >= 4)
        o.u16(templateVersion);
    // The ids of the screen, window and alarm-window templates.
    if (v >= 6) {
        o.u16(1);
        o.u16(2);
        o.u16(3);
    }
    Text32(o, kPanelFolder);
    Text32(o, kDeviceIni);
    if (v >= 22)
        Text32(o, slave);
    if (v >= 12) { // font: height -20, face "Song"
        o.i32(-20);
        // With the 4-byte height and the 32-byte face name, these 24 zeros bring the font to the
        // 60 bytes that HeaderBytes steps over.
        o.zeros(16 + 8);
        o.fixedString("Song", 32);
    }
    // Later versions put fields inside the port and not at its end. The word exchange of version
    // 37 stands between two fields of version 25, which is why the test for 25 is made twice.
    if (v >= 7) { // download port
        o.u16(4);
        o.u32(38400);
        o.u32(8);
        o.u32(0);
        o.u32(1);
        if (v >= 17) {
            o.u16(11);
            // The station number is stored a second time here. It gets a different value, 99,
            // because the reader must keep the first one, 4.
            o.u16(99);
        }
        if (v >= 25)
            o.u32(3);
        if (v >= 37)
            o.u32(4);
        if (v >= 25)
            o.u32(6);
        if (v >= 27)
            o.u32(8);
    }
    // The register sizes have three layouts: five 32-bit counts from version 36, a mixed form from
    // 28 to 35, and the PFW count alone from 7 to 27. Before version 7 there are none, and the
    // sizes come from hmi.ini.
    if (v >= 36) {
        for (uint32_t n : {4u, 100u, 200u, 3u, 300u})
            o.u32(n);
    } else if (v >= 28) {
        o.u32(4);
        o.u16(100);
        o.u16(200);
        o.u16(3);
        // This word must not be taken for the last register size: for versions 28 to 35
        // VersionBoundaries expects 2048, the PSB_Size of hmi.ini.
        o.u16(0xEEEE);
    } else if (v >= 7) {
        o.u32(4);
    }
    // Four words, to match the PFW count of 4 written above.
    if (v >= 10)
        for (uint16_t n : {1, 2, 3, 4})
            o.u16(n);
    o.u32(2); // start screen
    // Nine passwords from version 30 and three before, numbered from 11, so passwords[2] is 13 and
    // passwords[8] is 19.
    for (uint32_t i = 0; i < (v >= 30 ? 9u : 3u); ++i)
        o.u32(11 + i);
    o.u16(5);
    o.u16(6);
    o.u32(0x00123456);
    // The flags for merging template groups and for undo are written as 0 because a file without
    // them reads as 1.
    if (v >= 30)
        o.u32(0);
    if (v >= 36)
        o.u32(0);
    if (v >= 38) {
        o.u32(1);
        o.u32(20);
    }
    // Here the wait time comes before the station number. The download port has them the other way
    // round.
    o.u32(57600); // PLC port
    o.u32(7);
    o.u32(0);
    o.u32(2);
    if (v >= 17)
        o.u16(12);
    if (v >= 9)
        o.u16(9);
    if (v >= 25)
        o.u32(3);
    if (v >= 37)
        o.u32(4);
    if (v >= 25)
        o.u32(7);
    if (v >= 27)
        o.u32(10);
    Text8(o, "Proj");
    Text8(o, "Me");
    // The remark has a 32-bit length from version 2. The project name and the author keep the
    // one-byte length.
    if (v >= 2)
        Text32(o, "Note");
    else
        Text8(o, "Note");
    if (v >= 34)
        for (uint8_t b = 1; b <= 12; ++b)
            o.u8(b);
    // Screen folder: "Main" (1) and a screen to be numbered (-1).
    o.u16(7);
    o.bytes("Screen", 7);
    o.u16(0);
    o.u8(0);
    o.u16(2);
    Leaf(o, v, "Main", 1);
    Leaf(o, v, "New", -1);
    EmptyFolder(o); // Window
    EmptyFolder(o); // system-template screens
    EmptyFolder(o); // system-template windows
    // The alarm screen, the print screen and the pick-save picture came with versions 5, 7 and 8.
    // For older files the reader has to make them itself, at the panel's size.
    if (v >= 5) {
        EmptyFolder(o);
        Pic(o, v, 0xFFFE);
    }
    if (v >= 7) {
        EmptyFolder(o);
        Pic(o, v, 0xFFFD);
    }
    if (v >= 8)
        Pic(o, v, 0xFFFC);
    if (v >= 6)
        Leaf(o, v, "Public", 0);
    // One PFW range from 10 to 11 with its two words, 7 and 8.
    if (v >= 32) {
        o.u32(1);
        o.u32(10);
        o.u32(11);
        o.u16(7);
        o.u16(8);
    }
    // Network mode 1 and the host station "S1". From version 33 on these are the last bytes of the
    // file, which TruncatedFileIsRefusedWithAMessage relies on.
    if (v >= 33) {
        o.u32(1);
        Text32(o, "S1");
    }
    return o.take();
}

// Every field of a hand-made file of each version read with its own value or
// with the default its version takes.
TEST_F(ProjectFileTest, VersionBoundaries)
{
    // The list has the first version of each layout change made in HandMadeFile and Pic. A new
    // field needs its version added here as well, or its boundary goes untested.
    for (uint16_t v : {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 17, 21, 22, 24, 25, 27, 28, 29, 30, 32, 33, 34, 35, 36,
                       37, 38}) {
        SCOPED_TRACE("version " + std::to_string(v));
        const std::vector<uint8_t> bytes = HandMadeFile(v);
        // Kept as seeds of the project reader's fuzz run.
        std::filesystem::create_directories(std::string(VELT_TEST_BUILD_DIR) + "/fuzz-seeds");
        WriteBytes(std::string(VELT_TEST_BUILD_DIR) + "/fuzz-seeds/v" + std::to_string(v) + ".vqj", bytes);
        ProjectData d;
        // An ASSERT, because after a failed read the checks below would look at an empty
        // ProjectData and follow null tree pointers.
        ASSERT_NO_THROW(d = ReadProjectBytes(bytes, env));
        const ProjectSettings& s = d.settings;
        EXPECT_EQ(d.formatVersion, v);
        EXPECT_EQ(d.editorVersion, "V1.0");
        EXPECT_EQ(s.templateVersion, v >= 4 ? 5 : 0);
        EXPECT_EQ(s.panelFolder, kPanelFolder);
        // The file holds the path from \Device on, and the reader puts the program folder in front
        // of it.
        EXPECT_EQ(s.plcDeviceIni, folder.path() + kDeviceIni);
        EXPECT_EQ(s.downloadDeviceIni, v >= 22 ? folder.path() + kDeviceIni : "");
        EXPECT_EQ(s.systemFont.height, v >= 12 ? -20 : -16);
        EXPECT_EQ(s.systemFont.Face(), v >= 12 ? "Song" : "Arial");

        const ComInfo& dp = s.downloadPort;
        // Before version 7 the whole port comes from the Com1 entries of hmi.ini. From then on
        // those entries fill in just the fields that the file's version lacks.
        EXPECT_EQ(dp.StationNo, v >= 7 ? 4 : 3);
        EXPECT_EQ(dp.BaudRate, v >= 7 ? 38400u : 19200u);
        EXPECT_EQ(dp.DataBits, v >= 7 ? 8u : 7u);
        EXPECT_EQ(dp.WaitTime, v >= 17 ? 11 : 7);
        EXPECT_EQ(dp.IsSend, v >= 25 ? 3u : 2u);
        // Four cases: 4 from the file, 0 for versions 25 to 36, 6 from Com1_BigIsHighWord for
        // versions 7 to 24, and 5 from Com1_ExchangeWord before that.
        EXPECT_EQ(dp.ExchangeWord, v >= 37 ? 4u : v >= 25 ? 0u : v >= 7 ? 6u : 5u);
        EXPECT_EQ(dp.Retry, v >= 25 ? 6u : 5u);
        EXPECT_EQ(dp.VirtualStation, v >= 27 ? 8u : 0u);

        const RegisterSizes& r = s.registerSizes;
        EXPECT_EQ(r, v >= 36   ? (RegisterSizes{4, 100, 200, 3, 300})
                     : v >= 28 ? (RegisterSizes{4, 100, 200, 3, 2048})
                     : v >= 7  ? (RegisterSizes{4, 512, 256, 2, 2048})
                               : (RegisterSizes{16, 512, 256, 2, 2048}));
        // Without stored initial values the area is filled with zeros to its full size: 4 words
        // for versions 7 to 9, and the 16 of PFW_Number before version 7.
        const std::vector<uint16_t> pfw = v >= 10 ? std::vector<uint16_t>{1, 2, 3, 4}
                                                  : std::vector<uint16_t>(r.pfwWords, 0);
        EXPECT_EQ(s.pfwInitialValues, pfw);
        EXPECT_EQ(s.startScreen, 2u);
        EXPECT_EQ(s.passwords[2], 13u);
        EXPECT_EQ(s.passwords[3], v >= 30 ? 14u : 0u);
        EXPECT_EQ(s.passwords[8], v >= 30 ? 19u : 0u);
        EXPECT_EQ(s.screenSaverMinutes, 5);
        EXPECT_EQ(s.screenSaverScreen, 6);
        EXPECT_EQ(s.backgroundColor, 0x00123456u);
        EXPECT_EQ(s.mergeTemplateGroups, v >= 30 ? 0u : 1u);
        EXPECT_EQ(s.undoEnabled, v >= 36 ? 0u : 1u);
        EXPECT_EQ(s.showMouseCursor, v >= 38 ? 1u : 0u);
        EXPECT_EQ(s.hitKeyErrorLimit, v >= 38 ? 20u : 10u);

        const ComInfo& pp = s.plcPort;
        EXPECT_EQ(pp.BaudRate, 57600u);
        EXPECT_EQ(pp.StopBits, 2u);
        // The fallbacks of the PLC port are those of D.ini: wait time 9, send 2, word exchange 5
        // and retries 4.
        EXPECT_EQ(pp.WaitTime, v >= 17 ? 12 : 9);
        EXPECT_EQ(pp.StationNo, v >= 9 ? 9 : 0);
        EXPECT_EQ(pp.IsSend, v >= 25 ? 3u : 2u);
        EXPECT_EQ(pp.ExchangeWord, v >= 37 ? 4u : v >= 25 ? 0u : 5u);
        EXPECT_EQ(pp.Retry, v >= 25 ? 7u : 4u);
        EXPECT_EQ(pp.VirtualStation, v >= 27 ? 10u : 0u);

        EXPECT_EQ(s.projectName, "Proj");
        EXPECT_EQ(s.author, "Me");
        EXPECT_EQ(s.remark, "Note");
        EXPECT_EQ(s.reserved[11], v >= 34 ? 12 : 0);

        // The tree pointers are followed from here on, so an incomplete set of roots has to end
        // the test.
        ASSERT_TRUE(d.roots.IsComplete());
        const auto& screens = d.roots.screen->m_children;
        ASSERT_EQ(screens.size(), 2u);
        const CPic& main = *screens[0]->m_pPic;
        EXPECT_EQ(main.m_nId, 1);
        EXPECT_EQ(screens[1]->m_pPic->m_nId, 2); // the smallest free id
        EXPECT_EQ(main.m_byFrame, v >= 35 ? 0 : 1);
        EXPECT_EQ(main.m_crBack, v >= 36 ? 0x00ABCDEFu : 0xFFFFFFu);
        const CPic& alarm = *d.roots.alarmScreen->m_pPic;
        // Holds for versions before 5 too, where the picture isn't in the file, so the reader
        // gives the picture it makes the same fixed id.
        EXPECT_EQ(alarm.m_nId, 0xFFFE);
        EXPECT_EQ(alarm.m_nWidth, v >= 5 ? 200 : 320);
        EXPECT_EQ(d.roots.printScreen->m_pPic->m_nWidth, v >= 7 ? 200 : 320);
        EXPECT_EQ(d.roots.pickSave->m_pPic->m_nId, 0xFFFC);
        EXPECT_EQ(d.roots.pickSave->m_pPic->m_nHeight, v >= 8 ? 100 : 240);
        ASSERT_TRUE(d.roots.publicNode->m_bLeaf);
        EXPECT_EQ(d.roots.publicNode->m_pPic->m_nId, 0);
        EXPECT_EQ(d.pfwRanges.size(), v >= 32 ? 1u : 0u);
        EXPECT_EQ(s.networkMode, v >= 33 ? 1u : 0u);
        EXPECT_EQ(s.hostNetStation, v >= 33 ? "S1" : "");

        // What was read writes in the newest form and reads back the same.
        // (A template version of 0 reads as 10 from a version-38 file.)
        ProjectSettings expected = d.settings;
        if (expected.templateVersion == 0)
            expected.templateVersion = 10;
        // The writer uses version 38 even though d.formatVersion still holds v, so a project read
        // from an old file is stored whole, including the values it got from the ini files.
        const ProjectData again = ReadProjectBytes(WriteProjectBytes(d, env), env);
        EXPECT_EQ(again.settings, expected);
    }
}

TEST_F(ProjectFileTest, TemplateVersionZero)
{
    struct Case {
        uint16_t version;
        uint16_t expected;
    };
    // A stored 0 is replaced in two versions, by 6 in version 13 and by 10 in version 38. The
    // neighbours 12, 14 and 37 show that the rule covers exact versions and not a range.
    for (const Case c : {Case{13, 6}, Case{38, 10}, Case{12, 0}, Case{14, 0}, Case{37, 0}}) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(ReadProjectBytes(HandMadeFile(c.version, 0), env).settings.templateVersion, c.expected);
    }
}

TEST_F(ProjectFileTest, ShortDownloadDevicePathMeansNoDevice)
{
    EXPECT_EQ(ReadProjectBytes(HandMadeFile(22, 5, ""), env).settings.downloadDeviceIni, "");
    platform::ByteWriter o; // the same with a length of 0
    std::vector<uint8_t> bytes = HandMadeFile(22, 5, "");
    // The length is passed explicitly because the text contains zero bytes. These five bytes are
    // the empty path as Text32 writes it: length 1, then the closing zero.
    const std::string needle = std::string("\x01\x00\x00\x00\x00", 5);
    auto at = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
    ASSERT_NE(at, bytes.end());
    // With length 0 the closing zero must go as well, or it would be read as the first byte of the
    // font or port that follows.
    at[0] = 0;
    bytes.erase(at + 4);
    EXPECT_EQ(ReadProjectBytes(bytes, env).settings.downloadDeviceIni, "");
}

TEST_F(ProjectFileTest, OldModelNameOfThePanelFolder)
{
    // The first entry spells out std::pair because a list of nothing but braced pairs has no type
    // to deduce. The digits 22 become 20 wherever the model name occurs, and the case of its
    // letters is kept.
    for (const auto& [stored, read] : {std::pair{"\\Panel\\QC22\\QC22-57", "\\Panel\\QC20\\QC20-57"},
                                       {"\\Panel\\qc22\\qc22-57", "\\Panel\\qc20\\qc20-57"},
                                       {"\\Panel\\Qc22\\x", "\\Panel\\Qc20\\x"}}) {
        ProjectData d = NewProject();
        d.settings.panelFolder = stored;
        EXPECT_EQ(ReadProjectBytes(WriteProjectBytes(d, env), env).settings.panelFolder, read);
    }
}

// Paths that would let a project choose files outside the program's Panel
// and Device folders are refused.
TEST_F(ProjectFileTest, PathsOutsideThePanelAndDeviceFoldersAreRefused)
{
    struct Case {
        const char* panel;
        const char* device;
        bool ok;
    };
    // The top folder is matched without regard to case, and it must be the right one for the
    // field: a device under \Panel is refused, and so is a panel under \Device. An empty device
    // path is accepted, an empty panel folder is not.
    const Case cases[] = {
        {kPanelFolder, kDeviceIni, true},
        {"\\PANEL\\T\\T-1", "\\device\\D\\D.ini", true},
        {"\\Panel\\..\\..\\etc", kDeviceIni, false},
        {"/etc", kDeviceIni, false},
        {"\\Device\\D", kDeviceIni, false},
        {"", kDeviceIni, false},
        {kPanelFolder, "\\Device\\..\\..\\..\\etc\\passwd", false},
        {kPanelFolder, "\\Panel\\T\\T-1\\hmi.ini", false},
        {kPanelFolder, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.device);
        ProjectData d = NewProject();
        d.settings.panelFolder = c.panel;
        d.settings.plcDeviceIni = c.device;
        d.settings.downloadDeviceIni = c.device;
        // The writer lets such paths through, so the refusal is the reader's task, and a file from
        // elsewhere meets the same check.
        const std::vector<uint8_t> bytes = WriteProjectBytes(d, env);
        if (c.ok) {
            EXPECT_NO_THROW(ReadProjectBytes(bytes, env));
            continue;
        }
        try {
            ReadProjectBytes(bytes, env);
            ADD_FAILURE() << "read";
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(e.kind(), ProjectFileError::Kind::UnsafePath);
        }
    }
}

TEST_F(ProjectFileTest, EveryCutOfAFileIsRefusedAsCorrupt)
{
    const std::vector<uint8_t> bytes = HandMadeFile(38);
    // Starting after the magic keeps the file recognisable as a project, so what is tested is
    // missing content. The last cut lacks a single byte.
    for (size_t cut = kProjectMagicSize; cut < bytes.size(); ++cut) {
        try {
            ReadProjectBytes(std::span(bytes.data(), cut), env);
            ADD_FAILURE() << "read at " << cut;
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(e.kind(), ProjectFileError::Kind::Corrupt) << cut;
        }
    }
}

TEST_F(ProjectFileTest, OldFileClaimingAHugePfwAreaIsRefused)
{
    std::vector<uint8_t> bytes = HandMadeFile(7);
    // The PFW word count of a version-7 file follows the download port.
    const size_t at = 19 + 2 + 9 + 2 + 6 + 17 + 20 + 18;
    ASSERT_EQ(bytes[at], 4);
    // Sets the highest byte of the count, which becomes 0x7F000004, over two billion words. The
    // reader has to refuse it as corrupt instead of trying to provide that much room.
    bytes[at + 3] = 0x7F;
    try {
        ReadProjectBytes(bytes, env);
        ADD_FAILURE();
    } catch (const ProjectFileError& e) {
        EXPECT_EQ(e.kind(), ProjectFileError::Kind::Corrupt);
    }
}

TEST_F(ProjectFileTest, TemplateTreesOfAProjectFile)
{
    ProjectData d = NewProject();
    auto sys = std::make_unique<CPic>(PicDefaults{320, 240, 0});
    // The id is given explicitly so that the check below can recognise this very screen in the
    // tree that comes back.
    sys->m_nId = 60001;
    d.roots.sysScreen->m_children.push_back(CTreeNode::MakeLeaf("Sys", std::move(sys)));
    ASSERT_TRUE(platform::WriteFileAtomic(folder.file("tmpl.vqj"), WriteProjectBytes(d, env)));

    std::unique_ptr<CTreeNode> screens, windows;
    ASSERT_TRUE(ReadTemplateTrees(folder.file("tmpl.vqj"), screens, windows, PicDefaults{}));
    ASSERT_TRUE(screens && windows);
    ASSERT_EQ(screens->m_children.size(), 1u);
    EXPECT_EQ(screens->m_children[0]->m_pPic->m_nId, 60001);
    EXPECT_TRUE(windows->m_children.empty());

    // Older files too (their folders come first as well).
    WriteBytes(folder.file("old.vqj"), HandMadeFile(4));
    EXPECT_TRUE(ReadTemplateTrees(folder.file("old.vqj"), screens, windows, PicDefaults{}));
    EXPECT_FALSE(ReadTemplateTrees(folder.file("missing.vqj"), screens, windows, PicDefaults{}));
    // Both pointers still held the trees of old.vqj before the failed call, so this shows that a
    // failure clears them.
    EXPECT_FALSE(screens || windows);
}

// ---- The project object: refusals through the prompt, the open project kept -----------

class StubHost : public ProjectHost {
public:
    // Counts the requests and answers with allowClose, so a test can play a user who cancels.
    bool CloseProject(CProject&) override
    {
        ++closes;
        return allowClose;
    }
    bool ProjectLoaded(CProject&, const std::string& path) override
    {
        loadedPath = path;
        return true;
    }
    int closes = 0;
    bool allowClose = true;
    std::string loadedPath;
};

class ProjectObjectTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        // The base fixture must run first: it fills env and writes the ini files that the project
        // is read with.
        ProjectFileTest::SetUp();
        project.SetEnv(env);
        ProjectData d = NewProject();
        auto main = std::make_unique<CPic>(PicDefaults{320, 240, 0});
        main->m_nId = 1;
        d.roots.screen->m_children.push_back(CTreeNode::MakeLeaf("Open", std::move(main)));
        project.Open(std::move(d));
        // The bytes of the whole project serve as its snapshot, so a change in any stored field or
        // tree is noticed.
        before = WriteProjectBytes(project.Data(), env);
    }
    void ExpectOpenProjectUnchanged()
    {
        EXPECT_TRUE(project.IsOpen());
        EXPECT_EQ(WriteProjectBytes(project.Data(), env), before);
        // A file has to be refused before the host is asked to close, or the user would lose the
        // open project to a file that can't be read.
        EXPECT_EQ(host.closes, 0);
    }
    // The name is the same on each call, so a later call replaces the file of an earlier one.
    std::string Write(const std::vector<uint8_t>& bytes)
    {
        const std::string path = folder.file("in.vqj");
        WriteBytes(path, bytes);
        return path;
    }

    RecordingPrompt prompt;
    StubHost host;
    // Must come after prompt and host. Members are destroyed in reverse order, so both outlive the
    // project that refers to them.
    CProject project{prompt, &host};
    std::vector<uint8_t> before;
};

TEST_F(ProjectObjectTest, WrongMagicIsRefused)
{
    std::vector<uint8_t> bytes = HandMadeFile(38);
    bytes[5] ^= 1;
    EXPECT_FALSE(project.ReadProjectFile(Write(bytes)));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, std::vector<MessageText>{MessageText::Id(57871)});
    EXPECT_EQ(prompt.shown[0].caption, MessageText::Id(57731));
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Stop);
    ExpectOpenProjectUnchanged();
}

TEST_F(ProjectObjectTest, NewerVersionIsRefusedNamingItsVersionText)
{
    std::vector<uint8_t> bytes = HandMadeFile(38);
    // Offset 19 is the low byte of the format version, right after the magic. The version text
    // follows it directly, so the message can name "V1.0" although the rest of the layout is of an
    // unknown version.
    bytes[19] = 39;
    EXPECT_FALSE(project.ReadProjectFile(Write(bytes)));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, (std::vector<MessageText>{MessageText::Id(57724), MessageText::Text("V1.0"),
                                                              MessageText::Id(57732)}));
    EXPECT_EQ(prompt.shown[0].caption, MessageText::Id(57731));
    ExpectOpenProjectUnchanged();
}

TEST_F(ProjectObjectTest, TruncatedFileIsRefusedWithAMessage)
{
    std::vector<uint8_t> bytes = HandMadeFile(38);
    // Takes away the characters and the closing zero of "S1" but leaves its length of 3, so the
    // text promises more bytes than the file has.
    bytes.resize(bytes.size() - 3);
    EXPECT_FALSE(project.ReadProjectFile(Write(bytes)));
    ASSERT_EQ(prompt.shown.size(), 1u);
    ASSERT_EQ(prompt.shown[0].text.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text[0], MessageText::Id(57871));
    EXPECT_NE(prompt.shown[0].text[1].text.find("ends early"), std::string::npos);
    ExpectOpenProjectUnchanged();
}

TEST_F(ProjectObjectTest, UnsafePathIsRefusedWithAMessage)
{
    ProjectData d = NewProject();
    d.settings.plcDeviceIni = "\\..\\..\\etc\\passwd";
    EXPECT_FALSE(project.ReadProjectFile(Write(WriteProjectBytes(d, env))));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.back().text.find("etc\\passwd"), std::string::npos);
    ExpectOpenProjectUnchanged();
}

TEST_F(ProjectObjectTest, MissingFileAnswersFalseSilently)
{
    EXPECT_FALSE(project.ReadProjectFile(folder.file("missing.vqj")));
    EXPECT_TRUE(prompt.shown.empty());
    ExpectOpenProjectUnchanged();
}

TEST_F(ProjectObjectTest, CancelledCloseKeepsTheOpenProject)
{
    host.allowClose = false;
    EXPECT_FALSE(project.ReadProjectFile(Write(HandMadeFile(38))));
    // ExpectOpenProjectUnchanged doesn't fit here because the file is valid and the host is asked
    // once. The project must stay as it was all the same.
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(WriteProjectBytes(project.Data(), env), before);
    EXPECT_TRUE(host.loadedPath.empty());
}

// A read replaces everything: nothing of the project open before survives,
// also where the file is of a version that lacks a field.
TEST_F(ProjectObjectTest, ReadReplacesTheOpenProjectWholly)
{
    project.Settings().passwords.fill(77);
    project.Settings().plcPort.ExchangeWord = 9;
    project.Data().pfwRanges = {{1, 1, {5}}};
    // Version 29 has three passwords, no word exchange and no PFW ranges, so the values set above
    // would show if the reader left absent fields alone.
    const std::string path = Write(HandMadeFile(29));
    EXPECT_TRUE(project.ReadProjectFile(path));
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(host.loadedPath, path);
    EXPECT_TRUE(prompt.shown.empty());
    const ProjectSettings& s = project.Settings();
    EXPECT_EQ(s.passwords[5], 0u);
    EXPECT_EQ(s.plcPort.ExchangeWord, 0u);
    EXPECT_TRUE(project.Data().pfwRanges.empty());
    ASSERT_EQ(project.Roots().screen->m_children.size(), 2u);
    EXPECT_EQ(project.Roots().screen->m_children[0]->m_name, "Main");
    EXPECT_EQ(project.Context().panel.GetScreenWidth(), 320);
    EXPECT_EQ(project.Context().screenDefaults.width, 320);
    const UndoContext undo = project.GetUndoContext();
    // Undo must point into the new trees, as the old pick-save picture went with the project it
    // belonged to.
    EXPECT_EQ(undo.pickSave, project.Roots().pickSave->m_pPic.get());
    EXPECT_TRUE(undo.enabled);
}

// A panel template whose hmi.ini gives no screen size or a bad value: the
// project still opens, with the defaults, and the user is asked to check the file.
TEST_F(ProjectObjectTest, PanelTemplateWithoutASizeAsksToCheckItsIniFile)
{
    const std::string hmi = folder.file("Panel/T/T-1/hmi.ini");
    const auto good = platform::ReadWholeFile(hmi);
    ASSERT_TRUE(good);
    for (const char* ini : {"[generate]\r\nwidth=320\r\n", "[generate]\r\nwidth=320\r\nheight=240\r\ncolors=999\r\n"}) {
        SCOPED_TRACE(ini);
        WriteText(hmi, ini);
        // Cleared on each round, so that exactly one message is counted for each ini text.
        prompt.shown.clear();
        EXPECT_TRUE(project.ReadProjectFile(Write(HandMadeFile(38))));
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text,
                  std::vector<MessageText>{MessageText::Text("please close the project and check the ini file!")});
        EXPECT_EQ(prompt.shown[0].caption, MessageText::Id(57731));
        EXPECT_TRUE(project.IsOpen());
        EXPECT_EQ(project.Data().panel.GetPaletteCount(), 0);
    }
    // With the old ini back, the same project file opens without a message, which shows that the
    // ini was the cause.
    WriteBytes(hmi, *good);
    prompt.shown.clear();
    EXPECT_TRUE(project.ReadProjectFile(Write(HandMadeFile(38))));
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(ProjectObjectTest, WriteProjectFileReplacesTheFileWhole)
{
    const std::string path = folder.file("out.vqj");
    ASSERT_TRUE(project.WriteProjectFile(path));
    EXPECT_EQ(platform::ReadWholeFile(path), before);
    // A project that cannot be put in its records leaves the old file.
    project.Roots().screen->m_children.push_back(std::make_unique<CTreeNode>());
    project.Roots().screen->m_children.back()->m_bLeaf = true; // a leaf without a screen
    // The records are built before the file is touched, so a failure here leaves the earlier save
    // in place.
    EXPECT_FALSE(project.WriteProjectFile(path));
    EXPECT_EQ(platform::ReadWholeFile(path), before);
}

TEST_F(ProjectObjectTest, APartThatMiscountsItsRecordFailsTheSaveNamingIt)
{
    const std::string path = folder.file("out.vqj");
    ASSERT_TRUE(project.WriteProjectFile(path));
    // This part writes a record whose size differs from the one it announced. Such a file couldn't
    // be read back, so the save has to fail, and the error names the part so that the user can
    // find it.
    project.Roots().screen->m_children.back()->m_pPic->m_units.push_back(std::make_unique<MiscountingPart>());
    const platform::FileResult result = project.WriteProjectFile(path);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("\"Miscounting\""), std::string::npos) << result.error;
    EXPECT_EQ(platform::ReadWholeFile(path), before);
}

} // namespace
