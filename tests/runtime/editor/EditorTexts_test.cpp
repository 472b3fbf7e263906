// The records that the editor's text part writes, at both catalogue panels
// (a static text, a text with an effect and so a pooled picture, linked
// character and number displays with only their value linked and with every
// link bound), read by the runtime's text classes to the last byte with the
// values the part holds; then a screen of such texts built by the editor's
// builder with its fonts and pictures, loaded and drawn: the static text
// shows the bits of its mask record, the text picture the pooled picture,
// the number display the glyphs the editor rendered.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "CataloguePanels.h"
#include "EditorScripts.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/SysParamBlock.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/parts/SelfFontStyle.h"
#include "editor/parts/UnitText.h"
#include "editor/project/PfwRangeList.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "editor/variables/VarClasses.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunMap.h"
#include "runtime/RunScreen.h"
#include "runtime/RunText.h"
#include "runtime/RunUnitFactory.h"

namespace {

namespace fs = std::filesystem;
namespace gui = platform::gui;
using Bytes = std::vector<uint8_t>;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::PixelAt;

// Colours every catalogue panel shows as they are.
constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kWhite = Rgb(255, 255, 255), kBlack = Rgb(0, 0, 0);

// A text part at (4, 6), 70 x 24, centred, white on red, opaque.
std::unique_ptr<CUnitText> Text(int mode)
{
    // The mode and colours are common to each text in these tests. Vertical alignment 2 puts the
    // text at the bottom of its rectangle, which the drawing test relies on. m_rect takes x, y,
    // width and height in that order.
    auto text = std::make_unique<CUnitText>();
    text->m_nMode = mode;
    text->m_logFont = gui::LogFont::Make("DejaVu Sans", 14);
    text->m_rect = {4, 6, 70, 24};
    text->m_nHAlign = 1;
    text->m_nVAlign = 2;
    text->m_crFore = kWhite;
    text->m_crBack = kRed;
    return text;
}

// With no value link and no style words set here, this part is written as a glyph mask record, not
// as a display or a picture.
std::unique_ptr<CUnitText> StaticText()
{
    auto text = Text(CUnitText::kModeText);
    text->m_strText = "Hi";
    return text;
}

std::unique_ptr<CUnitText> EffectText()
{
    auto text = StaticText();
    // The style is cleared first, so the three words below are the only ones that differ from
    // zero. They are enough to turn the same "Hi" from a mask record into a pooled picture.
    text->m_style = text_style::Zero();
    text_style::SetWord(text->m_style, 1, 1);        // outline on
    text_style::SetWord(text->m_style, 7, 2);        // two pixels wide
    text_style::SetWord(text->m_style, 8, 0xFF0000); // blue
    return text;
}

// A linked display: its value linked to a read of PSW 100, and with
// `everyLink` each of its other links to a read of its own.
std::unique_ptr<CUnitText> Display(int mode, bool everyLink)
{
    auto text = Text(mode);
    text->m_nLength = 8;
    text->m_nDecimals = 2;
    text->m_nNumKind = CUnitText::kKindSigned;
    // A bound value is what makes the part a display: in text mode the record then becomes a
    // character display instead of a static text's mask.
    text->m_linkValue.var = text->AppendAttached(PswRead(100));
    if (everyLink) {
        // The pointers lead to members of the part itself, which stays on the heap at one address,
        // so they hold for the whole loop.
        std::vector<LinkRecord*> links = {&text->m_linkX,    &text->m_linkY,    &text->m_linkH,
                                          &text->m_linkW,    &text->m_linkHAlign, &text->m_linkVAlign,
                                          &text->m_linkFore, &text->m_linkTransparent, &text->m_linkBack};
        // Length, decimals and leading zeros are bound just for the number mode; the character
        // display is tested without them.
        if (mode == CUnitText::kModeNumber)
            links.insert(links.end(), {&text->m_linkLength, &text->m_linkDecimals, &text->m_linkLeadingZeros});
        for (LinkRecord* link : links)
            link->var = text->AppendAttached(PswRead(100));
    }
    return text;
}

// Holds both ends of the round trip for one panel: the editor's project, format and build pools,
// and the runtime's data and unit registry. ReadBack carries a part from one to the other, and
// ExpectCommon compares the result with the part.
class EditorTexts : public testing::TestWithParam<CataloguePanel> {
protected:
    // EditorTextsBuilt inherits this, so it runs once for each suite and the global registry meets
    // the same registrations again when both run in one process.
    static void SetUpTestSuite()
    {
        gui::testing::InitGuiTesting();
        RegisterTextParts(UnitRegistry::Global());
        RegisterVarClasses(UnitRegistry::Global());
    }

    void SetUp() override
    {
        const CataloguePanel& panel = GetParam();
        // The same panel is loaded twice, from the editor's ini into the project and from the
        // runtime's ini into data. Both must describe one panel, or records written for the first
        // would be judged against the settings of the second.
        const std::string hmi = panel::PanelIniPath(kCatalogue, panel.folder);
        ASSERT_FALSE(panel::LoadPanelIni(hmi, project.panel).NeedsMessage());
        project.settings.panelFolder = panel.folder;
        // The format is derived from the panel settings just loaded, so it can't be built with the
        // fixture; the optional stays empty until this point.
        format.emplace(MakePanelFormat(project.panel, panel.folder, hmi));
        std::string why;
        ASSERT_TRUE(data.LoadPanelSettings(kCatalogue + "/" + panel.runtimeIni, {1024, 768}, why)) << why;
        RegisterRunUnitClasses(registry);
        RegisterEditorScripts(registry);
        ctx.data = &data;
    }
    // EditorTextsBuilt points the program directory at its temporary folder, which goes when the
    // fixture is destroyed. Resetting it here keeps later tests from looking there.
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    // The part's record written by the editor and read back whole by the runtime.
    template <class RunClass> RunClass& ReadBack(CUnitText& part)
    {
        DownloadContext download{*format, build};
        // A text with an effect puts its rendered picture into this pool and writes just the
        // index. The pool belongs to the fixture, so pictures from several ReadBack calls in one
        // test add up.
        download.images = &build.images;
        platform::ByteWriter out;
        WritePartDownload(part, out, download);
        const Bytes bytes = out.take();
        // The first byte of a record is its type code. It is kept so that a test can check which
        // kind of record the editor chose.
        code = bytes.at(0);
        platform::ByteReader in(bytes);
        // The fixture owns the loaded unit, so the returned reference stays valid through later
        // ReadBack calls: growing the vector moves the pointers, not the units.
        units.push_back(LoadTopLevelUnit(in, registry, data));
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        // The cast also gives null if nothing was loaded. An exception is used because a gtest
        // ASSERT can't leave a function that returns a reference; gtest reports the throw as a
        // failed test.
        auto* unit = dynamic_cast<RunClass*>(units.back().get());
        if (!unit)
            throw std::runtime_error("type byte " + std::to_string(bytes.at(0)) + " is read by another class");
        return *unit;
    }

    // The base and common attributes answer what the part holds.
    static void ExpectCommon(CRunUnit& unit, const CUnitText& part, bool colours)
    {
        CRunValue v;
        // The attribute numbers put the height before the width, unlike m_rect. For the part at
        // {4, 6, 70, 24}, attributes 0 to 5 must answer 4, 6, 24, 70, 1 and 2.
        const int expected[] = {part.m_rect.x, part.m_rect.y, part.m_rect.h, part.m_rect.w, part.m_nHAlign,
                                part.m_nVAlign};
        for (int attribute = 0; attribute < 6; ++attribute) {
            ASSERT_TRUE(unit.GetProperty(attribute, &v)) << attribute;
            EXPECT_EQ(v.GetLong(), expected[attribute]) << attribute;
        }
        // The caller passes false for the text picture, whose attributes 6 to 8 are not asked for.
        if (!colours)
            return;
        ASSERT_TRUE(unit.GetProperty(6, &v));
        // Colours come back in the value's pointer field, so the pointer is turned into an integer
        // before it is compared with the colour.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(v.GetPointer()), part.m_crFore);
        ASSERT_TRUE(unit.GetProperty(7, &v));
        EXPECT_EQ(v.GetBool() != 0, part.m_bTransparent != 0);
        ASSERT_TRUE(unit.GetProperty(8, &v));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(v.GetPointer()), part.m_crBack);
    }

    ProjectData project;
    std::optional<PanelFormat> format;
    // One build serves the whole test and each test gets a new fixture, so image indexes start
    // from 0 in every test.
    DownloadBuild build;
    CRunData data;
    RunUnitRegistry registry;
    RunContext ctx;
    // Declared after data and registry and therefore destroyed before them, so no loaded unit
    // outlives the data it was loaded against.
    std::vector<std::unique_ptr<CRunUnit>> units;
    uint8_t code = 0;
};

// Each test runs once per catalogue panel. gtest makes the panel's name part of the test name, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panels, EditorTexts, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EditorTexts, TheStaticTextAndItsMask)
{
    auto part = StaticText();
    auto& run = ReadBack<CRunText>(*part);
    EXPECT_EQ(code, CUnitText::kCodeGlyphMask);
    ExpectCommon(run, *part, true);
    EXPECT_GT(run.m_nTextWidth, 0);
    EXPECT_GT(run.m_nTextHeight, 0);
    // Mask rows are padded to whole bytes: a text 13 wide takes (13 + 7) / 8 = 2 bytes a row, so
    // 10 rows take 20 bytes.
    EXPECT_EQ(run.m_bits.size(), static_cast<size_t>((run.m_nTextWidth + 7) / 8 * run.m_nTextHeight));
}

TEST_P(EditorTexts, TheTextWithAnEffectNamesItsPooledPicture)
{
    auto part = EffectText();
    auto& run = ReadBack<CRunTextBitmap>(*part);
    EXPECT_EQ(code, CUnitText::kCodePicture);
    ExpectCommon(run, *part, false);
    // The pool was empty before this part, so its picture gets index 0 and is the only one
    // counted.
    EXPECT_EQ(run.m_wImage, 0);
    EXPECT_EQ(build.images.GetCount(), 1);
}

TEST_P(EditorTexts, TheDisplaysWithTheirValueLinkedAndWithEveryLink)
{
    for (bool everyLink : {false, true}) {
        SCOPED_TRACE(everyLink ? "every link bound" : "the value linked");
        auto characters = Display(CUnitText::kModeText, everyLink);
        // The length differs from the 8 that Display sets, so the check below proves that the
        // part's current value reaches the record.
        characters->m_nLength = 6;
        characters->m_bDefaultFont = 1;
        auto& chars = ReadBack<CRunTextChar>(*characters);
        EXPECT_EQ(code, CUnitText::kCodeCharacters);
        ExpectCommon(chars, *characters, true);
        EXPECT_EQ(chars.m_byMaxLength, 6);
        // 0xFFFF in the wide font field stands for no font. The default font must give a real
        // second index, different from the first, while a font of the part's own leaves the field
        // at 0xFFFF.
        EXPECT_NE(chars.m_wWideFont, 0xFFFF) << "the default font has a double-byte companion";
        EXPECT_NE(chars.m_wFont, chars.m_wWideFont);
        EXPECT_TRUE(chars.m_value.IsBound());

        auto own = Display(CUnitText::kModeText, everyLink);
        auto& ownFont = ReadBack<CRunTextChar>(*own);
        EXPECT_EQ(ownFont.m_wWideFont, 0xFFFF) << "a font of its own: no double-byte font";

        auto number = Display(CUnitText::kModeNumber, everyLink);
        number->m_nNumKind = CUnitText::kKindHex;
        number->m_nLength = 7;
        number->m_nDecimals = 3;
        number->m_bLeadingZeros = 1;
        auto& run = ReadBack<CRunTextNumber>(*number);
        EXPECT_EQ(code, CUnitText::kCodeNumber);
        ExpectCommon(run, *number, true);
        EXPECT_EQ(run.m_byFormat, CUnitText::kKindHex);
        CRunValue v;
        // Attributes 10 and 11 are the length and the decimals. They answer 7 and 3 even with
        // their links bound, because nothing has been executed yet and the record carries the
        // constants beside the links.
        ASSERT_TRUE(run.GetProperty(10, &v));
        EXPECT_EQ(v.GetLong(), 7);
        ASSERT_TRUE(run.GetProperty(11, &v));
        EXPECT_EQ(v.GetLong(), 3);
        EXPECT_EQ(run.m_zeros.value, 1);
        EXPECT_TRUE(run.m_value.IsBound());
        // Three links stand for the rest here: one of the number's own, a colour and a position.
        // Each must be bound exactly when every link was asked for.
        EXPECT_EQ(run.m_digits.op.IsBound(), everyLink);
        EXPECT_EQ(run.m_fore.op.IsBound(), everyLink);
        EXPECT_EQ(run.m_opX.IsBound(), everyLink);
    }
}

// ---- Built by the editor's builder --------------------------------------------------------

class EditorTextsBuilt : public EditorTexts {
protected:
    void SetUp() override
    {
        // The base must run first: the screen size used below comes from the panel settings it
        // loads.
        EditorTexts::SetUp();
        fs::create_directories(folder / "Device");
        fs::create_directories(folder / "Panel");
        for (const char* name : {"Device.ini", "Simulator.ini", "ModbusRTU.ini"})
            fs::copy_file(fs::path(kCatalogue) / "Device" / name, fs::path(folder / "Device") / name);
        // Two directories are in play: the process now looks in the temporary folder with its
        // copied device files, while the builder's environment names the catalogue itself.
        platform::SetProgramDirForTesting(folder.path());
        env.programDir = kCatalogue;
        const int width = project.panel.GetScreenWidth(), height = project.panel.GetScreenHeight();
        project.roots = ProjectRoots::CreateEmpty(PicDefaults{width, height, 0x00FFFFFF});
        auto pic = std::make_unique<CPic>(PicDefaults{width, height, 0x00FFFFFF});
        // This number ties three places together: the start screen set below and the screen
        // LoadAndDraw looks up must both be 1.
        pic->m_nId = 1;
        // Black is neither text colour, so pixels outside the drawn texts don't enter the red and
        // white counts.
        pic->m_crBack = kBlack;
        auto text = StaticText();
        // The three parts stand at y 10, 60 and 110, each 30 high, so none touches another. The
        // order in which they are added is the order the test finds them in m_parts.
        text->m_rect = {10, 10, 60, 30};
        pic->m_units.push_back(std::move(text));
        auto effect = EffectText();
        effect->m_rect = {10, 60, 60, 30};
        pic->m_units.push_back(std::move(effect));
        auto number = Display(CUnitText::kModeNumber, false);
        number->m_rect = {10, 110, 120, 30};
        // Left and top alignment make the number start exactly at (10, 110), so its glyph area
        // follows from the font's sizes alone.
        number->m_nHAlign = 0;
        number->m_nVAlign = 0;
        pic->m_units.push_back(std::move(number));
        project.roots.screen->m_children.push_back(CTreeNode::MakeLeaf("s1", std::move(pic)));
        project.settings.startScreen = 1;
    }

    void LoadAndDraw()
    {
        Bytes payload = AssembleDownloadImage(project, env, DownloadImageRequest{});
        const std::string hmi = panel::PanelIniPath(kCatalogue, project.settings.panelFolder);
        const SysParamBlock block =
            BuildSysParamBlock(project.settings, MakePanelFormat(project.panel, project.settings.panelFolder, hmi));
        // The loader takes one block of bytes: the download image, then the system parameters,
        // then the range list. The order of these appends is part of the format.
        payload.insert(payload.end(), block.begin(), block.end());
        platform::ByteWriter ranges;
        WritePfwRanges(ranges, project.pfwRanges);
        payload.insert(payload.end(), ranges.data().begin(), ranges.data().end());
        std::string why;
        ASSERT_TRUE(data.Load(payload, registry, why)) << why;
        screen = data.FindScreen(1);
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->m_parts.size(), 3u);
        const gui::Size lcd = data.GetLcdSize();
        picture = gui::Bitmap(lcd.cx, lcd.cy);
        picture.Fill(kBlack);
        gui::Canvas canvas(picture);
        // Just the parts are executed, not the screen, so the bitmap holds their pixels on the
        // black fill. No read has run either, which is why the number display shows zero.
        for (auto& part : screen->m_parts)
            ASSERT_EQ(part->Execute(&ctx, &canvas, nullptr), 1);
    }

    testing_support::TempFolder folder;
    ProjectFileEnv env;
    CRunScreen* screen = nullptr;
    gui::Bitmap picture;
};

INSTANTIATE_TEST_SUITE_P(Panels, EditorTextsBuilt, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EditorTextsBuilt, TheTextsDrawWhatTheEditorRendered)
{
    LoadAndDraw();

    // The static text, centred and at the bottom of (10, 10, 60, 30): its
    // mask record's set bits white, the others red.
    auto& text = dynamic_cast<CRunText&>(*screen->m_parts[0]);
    const int w = text.m_nTextWidth, h = text.m_nTextHeight;
    ASSERT_GT(w, 0);
    // Centring is the mean of the left edge and the right edge less the width: for w = 20, ((70 -
    // 20) + 10) >> 1 = 30. For the bottom, h = 16 gives 40 - 16 = 24.
    const int left = ((10 + 60 - w) + 10) >> 1, top = 10 + 30 - h;
    int set = 0, mismatches = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The leftmost pixel is the highest bit of its byte. For x = 9 this reads byte 1 of
            // the row and shifts by 7 - 1 = 6.
            const bool bit = (text.m_bits[static_cast<size_t>(y * ((w + 7) / 8) + x / 8)] >> (7 - x % 8)) & 1;
            set += bit;
            mismatches += PixelAt(picture, left + x, top + y) != (bit ? kWhite : kRed);
        }
    // Without this, a mask with no bits set would match a plain red box and pass.
    EXPECT_GT(set, 0);
    EXPECT_EQ(mismatches, 0);
    // The rectangle is given by its corners and covers the whole part. The count therefore also
    // proves that the red back fills only the text's own box, not all of the 60 x 30.
    EXPECT_EQ(CountPixels(picture, kRed, {10, 10, 70, 40}), w * h - set);

    // The text picture: the pooled picture's pixels.
    auto& effect = dynamic_cast<CRunTextBitmap&>(*screen->m_parts[1]);
    const gui::Size size = data.GetImageSize(effect.m_wImage);
    const gui::Bitmap* pooled = data.GetImageBitmap(effect.m_wImage);
    ASSERT_TRUE(pooled && !pooled->IsNull());
    const int pictureLeft = ((10 + 60 - size.cx) + 10) >> 1, pictureTop = 60 + 30 - size.cy;
    // The counter is used again, so it must be cleared of the mask comparison's result.
    mismatches = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            mismatches += PixelAt(picture, pictureLeft + x, pictureTop + y) != pooled->GetPixel(x, y);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(size.cx * size.cy, 0);

    // The number display: the value that no read gave is 0, "0.00", drawn
    // with the glyphs the editor rendered into the font it names.
    auto& number = dynamic_cast<CRunTextNumber&>(*screen->m_parts[2]);
    // Two decimals come from Display, so a zero value is formatted as four characters, which the
    // glyph loop then walks.
    EXPECT_EQ(number.m_strText, "0.00");
    const CRunFont* font = data.GetFont(number.m_wFont);
    ASSERT_TRUE(font);
    int glyphBits = 0, textWidth = 0;
    for (char c : number.m_strText) {
        const RunGlyphView g = font->GetGlyph(static_cast<uint8_t>(c));
        // The check takes a width of 16 as the sign of a character without its own glyph.
        EXPECT_NE(g.width, 16) << c << " has a glyph of its own";
        textWidth += g.width;
        // All bits of each byte are counted, so the total equals the drawn pixels only while the
        // padding bits of the glyph rows are clear.
        for (uint8_t byte : g.bitmap)
            for (int bit = 0; bit < 8; ++bit)
                glyphBits += (byte >> bit) & 1;
    }
    EXPECT_GT(glyphBits, 0);
    EXPECT_EQ(CountPixels(picture, kWhite, {10, 110, 10 + textWidth, 110 + font->m_wHeight}), glyphBits);
    // Glyph cells join without gaps and are red wherever no bit is set. A text 30 wide and 16 high
    // with 60 bits set must leave 480 - 60 = 420 red pixels.
    EXPECT_EQ(CountPixels(picture, kRed, {10, 110, 10 + textWidth, 110 + font->m_wHeight}),
              textWidth * font->m_wHeight - glyphBits);
}

} // namespace
