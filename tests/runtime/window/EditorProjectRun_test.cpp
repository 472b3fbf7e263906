// A project made with the editor's own part and statement classes, built
// into RunData.kmd by the editor's builder and run by a copy of simtera
// offscreen: screen 1's list writes PFW300 with a constant, then PFW301
// with the sum of a read of PFW300 and a constant, then jumps to screen 2,
// which holds a native rectangle and a number display of PFW301. The run
// writes its words in its first cycle and then shows screen 2 for good; the
// LCD picture written at shutdown shows the rectangle and the sum's digits
// where their records put them, and PFW.dat keeps the block and the words.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <QImage>

#include "RunMainWndFixture.h"
#include "SimteraFolder.h"
#include "editor/parts/UnitText.h"
#include "editor/shapes/ShapeParts.h"
#include "editor/shapes/UnitPaintRect.h"
#include "editor/statements/StatementClasses.h"
#include "editor/statements/UnitActJump.h"
#include "editor/statements/UnitActOpte.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/VarClasses.h"
#include "editor/variables/UnitVarWrite.h"
#include "platform/Process.h"
#include "runtime/RunDataFile.h"
#include "runtime/RunFont.h"
#include "runtime/RunText.h"

namespace {

using namespace main_wnd_test;
using namespace simtera_test;
using namespace std::chrono_literals;
using platform::gui::Rgb;

constexpr uint8_t kObjPFW = 2;
constexpr int kFirstWord = 300, kSumWord = 301;
constexpr int kConstant = 37, kAddend = 5; // PFW300 = 37, PFW301 = 37 + 5
struct Box {
    int x, y, w, h;
};
constexpr Box kRectangle{20, 30, 60, 40};
constexpr Box kDisplay{200, 100, 120, 40};

template <class Part> std::unique_ptr<Part> PfwPart(uint32_t word)
{
    auto part = std::make_unique<Part>(nullptr);
    part->m_addr.IsOut = 0; // panel memory
    part->m_addr.UnitType = kUnitRegister;
    part->m_addr.ObjectType = kObjPFW;
    part->m_addr.DataType = kDataWord;
    part->m_addr.SegValue = {word};
    part->SyncFieldLinks();
    return part;
}

// Screen 1's list: the constant write, the write of the sum, the jump.
std::vector<std::unique_ptr<CUnit>> FirstScreen()
{
    std::vector<std::unique_ptr<CUnit>> list;
    auto constant = PfwPart<CUnitVarWrite>(kFirstWord);
    constant->m_strValue = std::to_string(kConstant);
    list.push_back(std::move(constant));

    auto sum = std::make_unique<CUnitActOpteGeneral>();
    sum->m_byOperator = 0; // +
    sum->m_linkValue.var = sum->AppendAttached(PfwPart<CUnitVarRead>(kFirstWord));
    sum->m_nRight = kAddend;
    auto write = PfwPart<CUnitVarWrite>(kSumWord);
    write->m_linkInput.var = write->AppendAttached(std::move(sum));
    list.push_back(std::move(write));

    auto jump = std::make_unique<CUnitActJump>();
    jump->m_nValue = 2;
    list.push_back(std::move(jump));
    return list;
}

// Screen 2: a rectangle with a black line and a white inside, and a number
// display of PFW301, white digits on red, at the top left of its box.
std::vector<std::unique_ptr<CUnit>> SecondScreen()
{
    std::vector<std::unique_ptr<CUnit>> parts;
    auto rect = std::make_unique<CUnitPaintRect>();
    rect->m_rect = {kRectangle.x, kRectangle.y, kRectangle.w, kRectangle.h};
    rect->m_nLineWidth = 1;
    rect->m_nLineStyle = 0;
    rect->m_crLine = Rgb(0, 0, 0);
    rect->m_bFill = 1;
    rect->m_fill.word[0] = Rgb(255, 255, 255);
    parts.push_back(std::move(rect));

    auto number = std::make_unique<CUnitText>();
    number->m_nMode = CUnitText::kModeNumber;
    number->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 20);
    number->m_rect = {kDisplay.x, kDisplay.y, kDisplay.w, kDisplay.h};
    number->m_nHAlign = 0;
    number->m_nVAlign = 0;
    number->m_crFore = Rgb(255, 255, 255);
    number->m_crBack = kBackground;
    number->m_nLength = 4;
    number->m_nDecimals = 0;
    number->m_nNumKind = CUnitText::kKindUnsigned;
    number->m_linkValue.var = number->AppendAttached(PfwPart<CUnitVarRead>(kSumWord));
    parts.push_back(std::move(number));
    return parts;
}

// The LCD picture's colours, as a 16-bit panel widens them.
bool IsWhite(const QColor& c) { return c.red() >= 240 && c.green() >= 240 && c.blue() >= 240; }
bool IsBlack(const QColor& c) { return c.red() <= 16 && c.green() <= 16 && c.blue() <= 16; }
bool IsRed(const QColor& c) { return c.red() >= 240 && c.green() <= 16 && c.blue() <= 16; }

int Count(const QImage& lcd, int left, int top, int right, int bottom, bool (*is)(const QColor&))
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += is(lcd.pixelColor(x, y));
    return n;
}

class EditorProjectRun : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterShapeParts(UnitRegistry::Global());
        RegisterTextParts(UnitRegistry::Global());
        RegisterVarClasses(UnitRegistry::Global());
        RegisterStatementClasses(UnitRegistry::Global());
        fixture.project.roots.screen->m_children.clear();
        MainWndFolder::AddPic(*fixture.project.roots.screen, 1, Width(), Height(), FirstScreen());
        MainWndFolder::AddPic(*fixture.project.roots.screen, 2, Width(), Height(), SecondScreen());
        fixture.WriteRunData();
        for (const char* name : kProgramFiles)
            fs::copy_file(fs::path(VELT_BIN_DIR) / name, Folder() / name);
    }

    int Width() const { return fixture.project.panel.GetScreenWidth(); }
    int Height() const { return fixture.project.panel.GetScreenHeight(); }
    fs::path Folder() const { return fixture.folder.path(); }

    // Runs simtera until it is running and has shown a few cycles, then ends
    // it with SIGTERM: status 0 within the bound.
    void Run()
    {
        const std::string picture = (Folder() / "lcd.png").string();
        setenv("SIMTERA_ANSWER_PROMPTS", "1", 1);
        setenv("SIMTERA_LCD_PICTURE", picture.c_str(), 1);
        platform::ProcessOptions options;
        options.workingFolder = Folder().string();
        options.stderrFile = (Folder() / "stderr.txt").string();
        std::string error;
        auto process = platform::Process::Start({(Folder() / "simtera").string()}, options, &error);
        unsetenv("SIMTERA_ANSWER_PROMPTS");
        unsetenv("SIMTERA_LCD_PICTURE");
        ASSERT_TRUE(process) << error;
        const std::string log = (Folder() / "Operate.log").string();
        EXPECT_TRUE(Eventually([&] { return ReadText(log).find("The application is running...") != std::string::npos; }, 10s));
        std::this_thread::sleep_for(500ms); // display cycles
        ASSERT_TRUE(process->IsRunning()) << ReadText(options.stderrFile);
        process->Terminate();
        ASSERT_TRUE(process->Wait(10s)) << "ended within the bound";
        ASSERT_TRUE(process->exit());
        EXPECT_TRUE(process->exit()->exited);
        EXPECT_EQ(process->exit()->code, 0) << ReadText(options.stderrFile);
        stderrText = ReadText(options.stderrFile);
        lcd = QImage(QString::fromStdString(picture));
    }

    // The run data as the runtime reads it, in a program folder of its own.
    void LoadRunData(CRunData& data)
    {
        RunDataFile file;
        std::string why;
        {
            const std::string bytes = ReadText((Folder() / "RunData.kmd").string());
            ASSERT_TRUE(ParseRunDataFile(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), file,
                                         why))
                << why;
        }
        platform::SetProgramDirForTesting(readFolder.path());
        ASSERT_TRUE(data.LoadPanelSettings(kCatalogue + "/" + kRuntimeIni, {1024, 768}, why)) << why;
        const bool loaded = data.Load(file.payload, fixture.registry, why);
        platform::SetProgramDirForTesting("");
        ASSERT_TRUE(loaded) << why;
    }

    MainWndFolder fixture{false};
    testing_support::TempFolder readFolder; // the PFW.dat of the test's own reading
    QImage lcd;
    std::string stderrText;
};

TEST_F(EditorProjectRun, TheListWritesItsWordsAndTheSecondScreenShowsTheSum)
{
    CRunData data;
    LoadRunData(data);
    if (HasFatalFailure())
        return;
    Run();
    if (HasFatalFailure())
        return;

    const std::string log = ReadText((Folder() / "Operate.log").string());
    EXPECT_NE(log.find("The application is running..."), std::string::npos) << log;
    EXPECT_NE(log.find("The application is exited!"), std::string::npos) << log;

    // PFW.dat: the system block as the builder made it, then the two words.
    const std::string pfw = ReadText((Folder() / "PFW.dat").string());
    ASSERT_GE(pfw.size(), size_t{2 * (kSumWord + 1)});
    EXPECT_TRUE(std::equal(fixture.block.begin(), fixture.block.end(), reinterpret_cast<const uint8_t*>(pfw.data())));
    const auto word = [&](int n) {
        return static_cast<int>(static_cast<uint8_t>(pfw[2 * n]) | static_cast<uint8_t>(pfw[2 * n + 1]) << 8);
    };
    EXPECT_EQ(word(kFirstWord), kConstant);
    EXPECT_EQ(word(kSumWord), kConstant + kAddend);

    ASSERT_FALSE(lcd.isNull()) << stderrText;
    ASSERT_EQ(lcd.width(), Width());
    ASSERT_EQ(lcd.height(), Height());
    // Screen 2's red background away from its parts.
    EXPECT_TRUE(IsRed(lcd.pixelColor(Width() - 5, Height() - 5)));

    // The rectangle: a one-pixel black line round a white inside, and the
    // background just outside it.
    const int w = kRectangle.w, h = kRectangle.h;
    const int l = kRectangle.x, t = kRectangle.y, r = l + w, b = t + h;
    EXPECT_EQ(Count(lcd, l, t, r, b, IsBlack), 2 * w + 2 * (h - 2));
    EXPECT_EQ(Count(lcd, l + 1, t + 1, r - 1, b - 1, IsWhite), (w - 2) * (h - 2));
    EXPECT_EQ(Count(lcd, l - 1, t - 1, r + 1, b + 1, IsRed), 2 * (w + 2) + 2 * h);

    // The number display: "42" in the glyphs of the font its record names,
    // at the top left of its box, the rest of its box red.
    CRunScreen* second = data.FindScreen(2);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->m_parts.size(), 2u);
    auto* number = dynamic_cast<CRunTextNumber*>(second->m_parts[1].get());
    ASSERT_TRUE(number);
    const CRunFont* font = data.GetFont(number->m_wFont);
    ASSERT_TRUE(font);
    const std::string digits = std::to_string(kConstant + kAddend);
    // The picture the glyphs make: rows of (width + 7) / 8 bytes, the
    // leftmost pixel in the highest bit, glyph after glyph from the box's left.
    const int dl = kDisplay.x, dt = kDisplay.y;
    int x = dl, glyphBits = 0, mismatches = 0;
    for (char c : digits) {
        const RunGlyphView g = font->GetGlyph(static_cast<uint8_t>(c));
        ASSERT_GT(g.width, 0) << c;
        const int rowBytes = (g.width + 7) / 8;
        ASSERT_GE(g.bitmap.size(), static_cast<size_t>(rowBytes * g.height)) << c;
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                const bool bit = (g.bitmap[static_cast<size_t>(gy * rowBytes + gx / 8)] >> (7 - gx % 8)) & 1;
                glyphBits += bit;
                const QColor shown = lcd.pixelColor(x + gx, dt + gy);
                mismatches += bit ? !IsWhite(shown) : !IsRed(shown);
            }
        x += g.width;
    }
    EXPECT_GT(glyphBits, 0);
    EXPECT_EQ(mismatches, 0) << "the digits' pixels against their glyphs";
    EXPECT_EQ(Count(lcd, dl, dt, dl + kDisplay.w, dt + kDisplay.h, IsWhite), glyphBits)
        << "nothing else white in the box";
}

} // namespace
