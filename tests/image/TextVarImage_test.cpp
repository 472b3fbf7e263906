// A number display linked to a read part, built through the whole download
// road: the read part survives the download copy as the text's attached
// unit, the text's value operand names it, and the font table the text
// filled becomes the fonts node.
#include <gtest/gtest.h>

#include "TreeTestSupport.h"
#include "editor/image/DownloadImage.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/GlyphSet.h"
#include "editor/model/DownloadBuild.h"
#include "editor/parts/UnitText.h"
#include "editor/variables/PlcAddress.h"
#include "editor/variables/UnitVarRead.h"

namespace {

using Vec = std::vector<uint8_t>;

class TextVarImageTest : public testing::Test {
protected:
    void SetUp() override { env.programDir = folder.path(); }

    // Screen 1: a number display at (4, 6), 80 x 20, showing PSW 100
    // (a register whose value only the panel knows).
    void AddLinkedNumber()
    {
        auto text = std::make_unique<CUnitText>();
        text->m_nMode = CUnitText::kModeNumber;
        text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 16);
        text->m_rect = {4, 6, 80, 20};
        auto read = std::make_unique<CUnitVarRead>();
        read->m_addr.IsOut = 0;
        read->m_addr.UnitType = kUnitRegister;
        read->m_addr.ObjectType = kObjectPSW;
        read->m_addr.DataType = kDataWord;
        read->m_addr.SegValue = {100};
        read->SyncFieldLinks();
        CUnit* var = text->AppendAttached(std::move(read));
        text->m_linkValue.var = var;
        AddScreen(*project.roots.screen, 1, Parts(std::move(text)));
    }

    Vec Build()
    {
        DownloadImageRequest request;
        return AssembleDownloadImage(build, project, env, request, &info);
    }

    ImageScratch folder{"textvar"};
    ProjectData project = MakeTreeProject();
    ProjectFileEnv env;
    DownloadTreeInfo info;
    DownloadBuild build; // what the builds of a test work on, to look into afterwards
};

// The screen's image worked out by hand (16-bit coordinates, 24-bit colours).
TEST_F(TextVarImageTest, LinkedNumberKeepsItsReadPartThroughTheDownloadCopy)
{
    AddLinkedNumber();
    const Vec image = Build();
    ASSERT_TRUE(VerifyImageCheckWord(image));
    ASSERT_EQ(info.screenIds, (std::vector<int>{0, 1}));

    const RootView root = ReadRoot(image, 16);
    const auto screens = KeyedEntries(image, root.offset[0], 2, 2);
    const Vec screen1(image.begin() + screens[1].offset, image.begin() + root.offset[1]);
    const Vec expected{
        0x10, 0x20, 0x30,                   // background
        0x01, 0x00,                         // one part
        0x02, 0x00,                         // two units: the text and its read part
        0x12, 0xFF,                         // number display, linked
        0x00, 0x00,                         // no members
        0x01,                               // one attached unit:
        0x1B, 0x00, 0x00, 0x00, 0x00,       //   panel read, mode 0, no children
        0x03, 0x01,                         //   word, PSW
        0x64, 0x00, 0x00, 0x00,             //   register 100
        0xFF, 0xFF, 0xFF, 0xFF,             //   no second field
        0x00, 0x00,                         //   RegNumber
        0x04, 0x00, 0x00,                   // x, unbound
        0x06, 0x00, 0x00,                   // y
        0x14, 0x00, 0x00,                   // height
        0x50, 0x00, 0x00,                   // width
        0x00, 0x00, 0x00, 0x00,             // alignments
        0xFF, 0xFF, 0xFF, 0x00,             // fore colour
        0x00, 0x00,                         // transparent
        0x00, 0x00, 0x00, 0x00,             // back colour
        0x00,                               // reserved
        0x01, 0x01, 0x00,                   // value: the variable, unit 1 of the part
        0x00,                               // signed
        0x09, 0x00,                         // digits
        0x02, 0x00,                         // decimals
        0x00, 0x00,                         // leading zeros
        0x00, 0x00,                         // font 0
        0x00, 0x00, 0x00, 0x00,             // no poll entries
    };
    EXPECT_EQ(screen1, expected);

    // The number font of the table, with its 20 glyphs.
    ASSERT_EQ(root.count[2], 1);
    const auto fonts = KeyedEntries(image, root.offset[2], 1, kFontKeySize);
    EXPECT_EQ(U16At(fonts[0].key, 2), 20);
    EXPECT_EQ(U16At(fonts[0].key, 4), 1);
}

// What a part wrote into the build's font table before the build is no
// font of the image: the table starts empty, and is empty again afterwards.
TEST_F(TextVarImageTest, FontTableStartsEmptyForEveryBuild)
{
    AddLinkedNumber();
    TextFontRecord stale;
    stale.kind = TextFontRecord::kCharacterFont;
    stale.font = platform::gui::LogFont::Make("DejaVu Sans", 30);
    build.fonts.FindOrAdd(stale);
    build.fonts.bCharacterFont = true;

    const Vec image = Build();
    const RootView root = ReadRoot(image, 16);
    ASSERT_EQ(root.count[2], 1);
    const auto fonts = KeyedEntries(image, root.offset[2], 1, kFontKeySize);
    EXPECT_EQ(U16At(fonts[0].key, 2), 20); // the number font, not the stale character font
    EXPECT_EQ(build.fonts.GetCount(), 0);
    EXPECT_FALSE(build.fonts.bCharacterFont);
    EXPECT_EQ(Build(), image);
}

} // namespace
