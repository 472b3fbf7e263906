// The editor's colour, coordinate and picture writers against the runtime's
// readers, at both catalogue panels (the editor's form from its hmi.ini, the
// runtime's from its panel ini) and at the depths and widths the catalogue
// has none of; and every runtime panel ini of the catalogue against its
// model's hmi.ini.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "editor/model/PanelPicture.h"
#include "editor/model/RecordWriters.h"
#include "editor/panel/LoadPanelIni.h"
#include "platform/Bytes.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "runtime/MonoBitmap.h"
#include "runtime/RunData.h"

namespace {

using platform::gui::Rgb;

// The first path goes to PanelIniPath and MakePanelFormat as it stands, leading backslash
// included; the second is joined to kCatalogue with a slash, so it must not start with one.
struct CataloguePanel {
    const char* folder;     // as a project stores it
    const char* runtimeIni; // below the program folder
};

const CataloguePanel kPanels[] = {
    {"\\Panel\\QC20\\QC20-57", "Panel/QC20-57.ini"},
    {"\\Panel\\QD10\\QD10-70", "Panel/QD10-70.ini"},
};

const std::string kCatalogue = VELT_SOURCE_DIR "/catalogue";

// The colour the editor means by the code it writes for `c`: the palette
// entry of PanelColorCode, the levels of the indices PanelColor16 packs, or
// the colour itself.
ColorRef EditorColorOf(const PanelFormat& format, ColorRef c)
{
    const panel::PanelSettings& s = *format.settings;
    if (format.colorBits <= 8) {
        const uint8_t code = PanelColorCode(format, c);
        // The first palette entry that carries the code wins, so two entries with one code both
        // stand for the colour of the earlier one. A code that no entry carries counts as black.
        for (size_t i = 0; i < s.GetPanelColorCodes().size(); ++i)
            if (s.GetPanelColorCodes()[i] == code)
                return s.GetPanelPalette()[i];
        return platform::gui::kBlack;
    }
    if (format.colorBits == 16) {
        const uint16_t word = PanelColor16(format, c);
        const int r = s.GetRedLength(), g = s.GetGreenLength(), b = s.GetBlueLength();
        // The three fields lie next to each other with green in the middle, so only red and blue
        // trade places. With lengths 5, 6 and 5 the shifts of red, green and blue are 11, 5 and 0,
        // and with red in the low bits 0, 5 and 11.
        const int rShift = format.redInLowBits ? 0 : b + g;
        const int gShift = format.redInLowBits ? r : b;
        const int bShift = format.redInLowBits ? r + g : 0;
        // Each mask keeps an index below 1 << length, so the level tables need that many entries:
        // 32 for a length of 5, 64 for 6.
        return Rgb(s.GetRedLevels().levels[(word >> rShift) & ((1 << r) - 1)],
                   s.GetGreenLevels().levels[(word >> gShift) & ((1 << g) - 1)],
                   s.GetBlueLevels().levels[(word >> bShift) & ((1 << b) - 1)]);
    }
    // More than 8 bits but not 16 means the colour is written without loss; only the bits above
    // the three components are dropped.
    return c & 0xFFFFFF;
}

// Colours over the whole cube in steps of 15, then the palette.
std::vector<ColorRef> SampleColors(const panel::PanelSettings& s)
{
    std::vector<ColorRef> colors;
    // 255 is 17 * 15, so both ends of each component are reached: 18 values each, 5832 colours in
    // all.
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15)
                colors.push_back(Rgb(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)));
    // The grid misses components such as 128 and 192, which are no multiples of 15, so the
    // palette's own colours are added. Without a palette this adds nothing.
    colors.insert(colors.end(), s.GetPanelPalette().begin(), s.GetPanelPalette().end());
    return colors;
}

// A 24-bit pixel buffer (blue, green, red) of a colour function.
struct Picture {
    Picture(int w, int h, ColorRef (*colour)(int, int)) : width(w), height(h)
    {
        // Rows are padded to a multiple of four bytes: 37 pixels take 111 bytes and a stride of
        // 112, 13 pixels take 39 and a stride of 40.
        stride = (w * 3 + 3) & ~3;
        bits.assign(static_cast<size_t>(stride) * static_cast<size_t>(h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = bits.data() + y * stride + x * 3;
                const ColorRef c = colour(x, y);
                p[0] = platform::gui::BlueOf(c);
                p[1] = platform::gui::GreenOf(c);
                p[2] = platform::gui::RedOf(c);
            }
        // The view points into bits, so bits must not be resized from here on, and a copy of a
        // Picture would still view the buffer of the one it was copied from.
        view = panel::PixelBufferView{bits.data(), w, h, stride, 24};
    }
    ColorRef At(int x, int y) const
    {
        const uint8_t* p = bits.data() + y * stride + x * 3;
        return Rgb(p[2], p[1], p[0]);
    }
    int width, height, stride = 0;
    std::vector<uint8_t> bits;
    panel::PixelBufferView view;
};

ColorRef Gradient(int x, int y)
{
    // The casts would wrap for large pictures, but at 37 by 9 the largest components are 252, 88
    // and 220, so neighbouring pixels differ steadily in both directions.
    return Rgb(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11), static_cast<uint8_t>((x + y) * 5));
}

// Writer and reader of one panel: the editor's form and the runtime's run data.
class WriterAndReader {
public:
    // Each check has a byte stream of its own. A failed ASSERT leaves only the check it stands in,
    // and the following ones still run.
    void Check(const PanelFormat& format, const CRunData& data) const
    {
        CheckCoordinates(format, data);
        CheckColors(format, data);
        CheckPicture(format, data);
        CheckMask(format);
    }

private:
    static void CheckCoordinates(const PanelFormat& format, const CRunData& data)
    {
        // The limits follow the width of a written coordinate: one byte holds no negative value,
        // two bytes are tried over 32768 values from -28672 to 4095, and a wider form over a
        // sample around zero.
        const int low = format.coordBytes == 1 ? 0 : format.coordBytes == 2 ? -28672 : -100000;
        const int high = format.coordBytes == 1 ? 255 : format.coordBytes == 2 ? 4095 : 100000;
        platform::ByteWriter out;
        // All values go into one stream without marks between them, so a value written in more or
        // fewer bytes than the reader takes shifts all that follow it.
        for (int v = low; v <= high; ++v)
            WriteCoord(out, v, format);
        platform::ByteReader in(out.data());
        int wrong = 0;
        // The counter moves only on a mismatch, so the first four are reported and the rest stay
        // quiet; one broken rule would otherwise print thousands of lines.
        for (int v = low; v <= high; ++v)
            if (data.ReadCoord(in) != v && ++wrong < 5)
                ADD_FAILURE() << "coordinate " << v;
        EXPECT_TRUE(in.atEnd());
    }

    static void CheckColors(const PanelFormat& format, const CRunData& data)
    {
        const std::vector<ColorRef> colors = SampleColors(*format.settings);
        platform::ByteWriter out;
        for (ColorRef c : colors)
            WriteColor(out, c, format);
        platform::ByteReader in(out.data());
        int wrong = 0;
        for (ColorRef c : colors) {
            const ColorRef read = data.ReadColor(in);
            // The colour read is compared with what the written code means, not with c itself,
            // because palette and 16-bit panels can't hold every sampled colour.
            if (read != EditorColorOf(format, c) && ++wrong < 5)
                ADD_FAILURE() << std::hex << "colour " << c << " reads " << read << ", the editor meant "
                              << EditorColorOf(format, c);
        }
        EXPECT_TRUE(in.atEnd());
    }

    static void CheckPicture(const PanelFormat& format, const CRunData& data)
    {
        // 37 pixels fill no whole number of bytes at 1 bit (4 bytes and 5 bits) or at 4 bits (18
        // and a half), so the end of each row is tried as well.
        const Picture picture(37, 9, Gradient);
        const std::vector<uint8_t> pixels = BitmapToPanelData(picture.view, picture.width, picture.height, format);
        const platform::gui::Bitmap bitmap = data.CreateDIB(pixels, picture.width, picture.height);
        ASSERT_FALSE(bitmap.IsNull());
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (bitmap.GetPixel(x, y) != EditorColorOf(format, picture.At(x, y)) && ++wrong < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y;
    }

    static void CheckMask(const PanelFormat& format)
    {
        // The key colour can't turn up by chance: the gradient's red is a multiple of 7 and stays
        // below 256 here, so it is never 9.
        const Picture picture(13, 5, [](int x, int y) { return (x + y) % 3 == 0 ? Rgb(9, 9, 9) : Gradient(x, y); });
        platform::ByteWriter out;
        MaskToPanelData(picture.view, Rgb(9, 9, 9), picture.width, picture.height, out, format);
        platform::ByteReader in(out.data());
        // The mask starts with its length as a 32-bit number, which has to be read before the
        // bytes it counts.
        const std::vector<uint8_t> bits = in.bytes(in.u32());
        const platform::gui::Bitmap mask =
            CreateMonoBitmap(bits, picture.width, picture.height, platform::gui::kBlack, platform::gui::kWhite);
        ASSERT_FALSE(mask.IsNull());
        // Both sides are truth values, so a key pixel that isn't white fails just as another pixel
        // that is white does.
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                EXPECT_EQ(mask.GetPixel(x, y) == platform::gui::kWhite, (x + y) % 3 == 0) << x << ", " << y;
    }
};

// ---- The catalogue's panels ---------------------------------------------------------

class CatalogueCodes : public ::testing::TestWithParam<CataloguePanel> {
protected:
    void SetUp() override
    {
        const std::string hmi = panel::PanelIniPath(kCatalogue, GetParam().folder);
        ASSERT_FALSE(panel::LoadPanelIni(hmi, settings).NeedsMessage());
        // The format reaches the settings through a pointer, so they are loaded first and live in
        // the fixture beside it. It is optional because it can't be built before that load.
        format.emplace(MakePanelFormat(settings, GetParam().folder, hmi));
        std::string why;
        ASSERT_TRUE(data.LoadPanelSettings(kCatalogue + "/" + GetParam().runtimeIni, {1024, 768}, why)) << why;
    }

    panel::PanelSettings settings;
    std::optional<PanelFormat> format;
    CRunData data;
};

// The model's name: QC20_57, QD10_70.
std::string ModelName(const ::testing::TestParamInfo<CataloguePanel>& info)
{
    std::string name = std::filesystem::path(info.param.runtimeIni).stem().string();
    // GoogleTest takes only letters, digits and underscores in the name of a parameter.
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Panels, CatalogueCodes, ::testing::ValuesIn(kPanels), ModelName);

TEST_P(CatalogueCodes, EditorAndRuntimeAgreeOnTheRecordForm)
{
    EXPECT_EQ(data.Form(), format->Form());
}

TEST_P(CatalogueCodes, WhatTheEditorWritesReadsBackAsWritten)
{
    WriterAndReader().Check(*format, data);
}

// ---- Depths and widths the catalogue has none of ------------------------------------

struct OtherPanel {
    const char* name;
    int coordBits, colorBits;
    std::vector<ColorRef> palette;
    std::vector<uint8_t> codes;
};

TEST(OtherPanelCodes, WhatTheEditorWritesReadsBackAsWritten)
{
    const OtherPanel cases[] = {
        {"1 bit, 8-bit coordinates", 8, 1, {Rgb(0, 0, 0), Rgb(255, 255, 255)}, {0, 1}},
        {"4 bits, codes in reverse", 32, 4,
         {Rgb(0, 0, 0), Rgb(128, 0, 0), Rgb(0, 128, 0), Rgb(128, 128, 0), Rgb(0, 0, 128), Rgb(128, 0, 128),
          Rgb(0, 128, 128), Rgb(192, 192, 192), Rgb(128, 128, 128), Rgb(255, 0, 0), Rgb(0, 255, 0),
          Rgb(255, 255, 0), Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)},
         {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"24 bits, 32-bit coordinates", 32, 24, {}, {}},
    };
    for (const OtherPanel& c : cases) {
        SCOPED_TRACE(c.name);
        panel::PanelSettings settings;
        settings.SetCoordBits(c.coordBits);
        settings.SetColorBits(c.colorBits);
        // The 24-bit case has no palette, and its runtime palette stays empty too.
        if (!c.palette.empty()) {
            ASSERT_TRUE(settings.SetPalette(c.palette, c.codes));
        }
        RunPanelIni ini;
        ini.coordBits = c.coordBits;
        ini.colorBits = c.colorBits;
        ini.palette.resize(c.palette.size());
        // The runtime's palette is indexed by code, the editor's by entry. In the reversed case
        // entry 9, pure red, has code 6 and goes to index 6. The codes must therefore be a
        // permutation of 0 to size - 1, or an index would fall outside.
        for (size_t i = 0; i < c.palette.size(); ++i)
            ini.palette[c.codes[i]] = c.palette[i];
        ini.paletteNumber = static_cast<int>(ini.palette.size());
        CRunData data;
        std::string why;
        ASSERT_TRUE(data.SetPanel(ini, {1024, 768}, why)) << why;
        WriterAndReader().Check(PanelFormat(settings), data);
    }
}

// ---- The catalogue's runtime panel inis ---------------------------------------------

class RuntimePanelInis : public ::testing::TestWithParam<const char*> {
protected:
    // The program folder is shared by the whole process, so it is reset for the tests that run
    // afterwards.
    void TearDown() override { platform::SetProgramDirForTesting(""); }
};

INSTANTIATE_TEST_SUITE_P(Catalogue, RuntimePanelInis, ::testing::Values(VELT_SOURCE_DIR "/catalogue", VELT_BIN_DIR));

// The level of index i in the runtime's decoding of a word with only that component.
uint8_t RuntimeLevel(const CRunData& data, int channel, int i)
{
    const ColorModel16& m = data.GetColorModel16();
    const int shift[] = {m.redShift, m.greenShift, m.blueShift};
    // The other two components stay zero: index 3 at a shift of 11 gives the word 0x1800.
    const ColorRef c = data.DecodeColor(static_cast<uint32_t>(i) << shift[channel]);
    return channel == 0 ? platform::gui::RedOf(c) : channel == 1 ? platform::gui::GreenOf(c) : platform::gui::BlueOf(c);
}

TEST_P(RuntimePanelInis, EachModelsIniAgreesWithItsHmiIni)
{
    const std::string root = GetParam();
    // FindPanelIni and LoadPanelOf get only a model code, so the folder they search has to be set
    // before them.
    platform::SetProgramDirForTesting(root);
    int models = 0;
    for (const auto& series : std::filesystem::directory_iterator(root + "/Panel")) {
        if (!series.is_directory())
            continue;
        for (const auto& model : std::filesystem::directory_iterator(series.path())) {
            const std::string hmi = (model.path() / "hmi.ini").string();
            if (!std::filesystem::exists(hmi))
                continue;
            ++models;
            const std::string name = model.path().filename().string();
            SCOPED_TRACE(name);
            // A missing key gives -1, which the casts below turn into code 65535.
            const int code = platform::ReadIniInt(hmi, "Panel", "PanelModelCode", -1);
            const std::string runtimeIni = FindPanelIni(static_cast<uint16_t>(code));
            ASSERT_EQ(runtimeIni, root + "/Panel/" + name + ".ini") << "the model code finds the model's ini";

            panel::PanelSettings settings;
            ASSERT_FALSE(panel::LoadPanelIni(hmi, settings).NeedsMessage());
            CRunData data;
            std::string why;
            ASSERT_TRUE(data.LoadPanelOf(static_cast<uint16_t>(code), {1920, 1080}, why)) << why;
            EXPECT_EQ(data.GetLcdSize(), (platform::gui::Size{settings.GetScreenWidth(), settings.GetScreenHeight()}));
            EXPECT_GE(data.GetWindowRect().Width(), settings.GetScreenWidth()) << "the window holds the LCD";
            EXPECT_GE(data.GetWindowRect().Height(), settings.GetScreenHeight());
            EXPECT_EQ(data.GetCoordBits(), settings.GetCoordBits());
            EXPECT_EQ(data.GetColorBits(), settings.GetColorBits());
            EXPECT_EQ(data.Form().redInLowBits, IsQD10Panel(name));

            const std::vector<ColorRef>& palette = settings.GetPanelPalette();
            // Equal sizes are required before the loop, which indexes the runtime's palette by the
            // editor's codes.
            ASSERT_EQ(data.GetPalette().size(), palette.size());
            for (size_t i = 0; i < palette.size(); ++i)
                EXPECT_EQ(data.GetPalette()[settings.GetPanelColorCodes()[i]], palette[i]) << "colour " << i;
            // Only 16-bit panels are compared by level tables; the others are done here and the
            // loop goes on to the next model.
            if (settings.GetColorBits() != 16)
                continue;
            const panel::LevelTable* tables[] = {&settings.GetRedLevels(), &settings.GetGreenLevels(),
                                                 &settings.GetBlueLevels()};
            for (int channel = 0; channel < 3; ++channel)
                for (size_t i = 0; i < tables[channel]->levels.size(); ++i)
                    EXPECT_EQ(RuntimeLevel(data, channel, static_cast<int>(i)), tables[channel]->levels[i])
                        << "channel " << channel << ", level " << i;
        }
    }
    // Without this count a root with no model folders would pass with nothing compared. A model
    // added to the catalogue changes the number.
    EXPECT_EQ(models, 2);
}

} // namespace
