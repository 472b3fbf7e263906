// What the end-to-end runs of the project of EditorProjectParts.h share: a
// run of a simtera copy in its program folder, the run data read back as
// the runtime reads it, and the checks of what the run leaves (the words in
// PFW.dat, Operate.log, the parts on the LCD picture).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <QColor>
#include <QImage>

#include "EditorProjectParts.h"
#include "SimteraFolder.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "runtime/RunData.h"
#include "runtime/RunDataFile.h"
#include "runtime/RunFont.h"
#include "runtime/RunScreen.h"
#include "runtime/RunText.h"
#include "runtime/RunUnitFactory.h"

namespace editor_project {

using namespace std::chrono_literals;

// Red as the LCD picture of a 16-bit panel widens it.
inline bool IsRed(const QColor& c) { return c.red() >= 240 && c.green() <= 16 && c.blue() <= 16; }

// What a run of simtera left.
struct SimteraRun {
    QImage lcd;             // the LCD picture written at shutdown
    std::string stderrText; // the prompts it answered, among others
};

inline constexpr const char* kRunningLine = "The application is running...";
inline constexpr const char* kExitedLine = "The application is exited!";

// The times Operate.log of `folder` holds `line`.
inline int LoggedTimes(const std::filesystem::path& folder, const std::string& line)
{
    const std::string log = simtera_test::ReadText((folder / "Operate.log").string());
    int n = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++n;
    return n;
}

// Once Operate.log of `folder` says that simtera runs for the `runs`-th
// time and a few cycles have been shown, ends `process` with SIGTERM:
// status 0 within the bound; what it left in `run`.
inline void EndRun(platform::Process& process, const std::filesystem::path& folder, int runs, SimteraRun& run)
{
    const std::string errors = (folder / "stderr.txt").string();
    EXPECT_TRUE(simtera_test::Eventually([&] { return LoggedTimes(folder, kRunningLine) >= runs; }, 10s));
    std::this_thread::sleep_for(500ms); // display cycles
    ASSERT_TRUE(process.IsRunning()) << simtera_test::ReadText(errors);
    process.Terminate();
    ASSERT_TRUE(process.Wait(10s)) << "ended within the bound";
    ASSERT_TRUE(process.exit());
    EXPECT_TRUE(process.exit()->exited);
    EXPECT_EQ(process.exit()->code, 0) << simtera_test::ReadText(errors);
    run.stderrText = simtera_test::ReadText(errors);
    run.lcd = QImage(QString::fromStdString((folder / "lcd.png").string()));
}

// Sets the runtime's test aids for the programs started from now on:
// prompts answered on standard error, the LCD picture written at shutdown
// into `folder`; the destructor takes them away.
class RunTestAids {
public:
    explicit RunTestAids(const std::filesystem::path& folder)
    {
        setenv("SIMTERA_ANSWER_PROMPTS", "1", 1);
        setenv("SIMTERA_LCD_PICTURE", (folder / "lcd.png").c_str(), 1);
    }
    ~RunTestAids()
    {
        unsetenv("SIMTERA_ANSWER_PROMPTS");
        unsetenv("SIMTERA_LCD_PICTURE");
    }
    RunTestAids(const RunTestAids&) = delete;
    RunTestAids& operator=(const RunTestAids&) = delete;
};

// Runs the simtera copy in `folder` offscreen with the test aids until it
// runs and has shown a few cycles, then ends it (EndRun).
inline void RunSimtera(const std::filesystem::path& folder, SimteraRun& run)
{
    platform::ProcessOptions options;
    options.workingFolder = folder.string();
    options.stderrFile = (folder / "stderr.txt").string();
    std::string error;
    std::unique_ptr<platform::Process> process;
    {
        const RunTestAids aids(folder);
        process = platform::Process::Start({(folder / "simtera").string()}, options, &error);
    }
    ASSERT_TRUE(process) << error;
    EndRun(*process, folder, 1, run);
}

// RunData.kmd of `folder` as the runtime reads it, with the panel ini
// `runtimeIni`, in a program folder of its own (`scratch`, where its own
// PFW.dat goes).
inline void LoadRunData(const std::filesystem::path& folder, const std::string& runtimeIni,
                        const std::string& scratch, CRunData& data)
{
    RunDataFile file;
    std::string why;
    const std::string bytes = simtera_test::ReadText((folder / "RunData.kmd").string());
    ASSERT_TRUE(
        ParseRunDataFile(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), file, why))
        << why;
    RunUnitRegistry registry;
    RegisterRunUnitClasses(registry);
    platform::SetProgramDirForTesting(scratch);
    ASSERT_TRUE(data.LoadPanelSettings(runtimeIni, {1024, 768}, why)) << why;
    const bool loaded = data.Load(file.payload, registry, why);
    platform::SetProgramDirForTesting("");
    ASSERT_TRUE(loaded) << why;
}

// The PFW word `n` of PFW.dat's bytes.
inline int PfwWord(const std::string& pfw, int n)
{
    return static_cast<int>(static_cast<uint8_t>(pfw[2 * n]) | static_cast<uint8_t>(pfw[2 * n + 1]) << 8);
}

// PFW.dat of `folder`: the system block `block`, then the two words, and
// PFW302 with `codeWord` (its initial value in the project's PFW range, or
// what the Code statement's function wrote).
template <class Block>
void ExpectWordsWritten(const std::filesystem::path& folder, const Block& block, int codeWord = 9)
{
    const std::string pfw = simtera_test::ReadText((folder / "PFW.dat").string());
    ASSERT_GE(pfw.size(), size_t{2 * (kCodeWord + 1)});
    EXPECT_TRUE(std::equal(block.begin(), block.end(), reinterpret_cast<const uint8_t*>(pfw.data())));
    // The words of the system block, worked out from the project's settings
    // (start screen 1, the default register sizes, both ports at 9600 baud,
    // 8 data bits, 1 stop bit, even parity, station 0, sending, 3 retries).
    const struct {
        int word;
        int value;
        const char* what;
    } system[] = {
        {1, 1, "start screen"},
        {15, 1024, "PSB bits, low word"},  {16, 0, "PSB bits, high word"},
        {17, 2048, "PSW words, low word"}, {18, 0, "PSW words, high word"},
        {19, 1, "cache"},
        {20, 96, "download port: baud / 100"}, {21, 0, "data bits 8"}, {22, 1, "stop bits 1"},
        {23, 2, "parity even"}, {24, 0, "station"}, {25, 0, "wait"}, {26, 1, "send"}, {27, 3, "retries"},
        {30, 96, "PLC port: baud / 100"}, {31, 0, "data bits 8"}, {32, 1, "stop bits 1"},
        {33, 2, "parity even"}, {34, 0, "station"}, {35, 0, "wait"}, {36, 1, "send"}, {37, 3, "retries"},
    };
    for (const auto& w : system)
        EXPECT_EQ(PfwWord(pfw, w.word), w.value) << "PFW" << w.word << ": " << w.what;
    EXPECT_EQ(PfwWord(pfw, kFirstWord), kConstant);
    EXPECT_EQ(PfwWord(pfw, kSumWord), kConstant + kAddend);
    EXPECT_EQ(PfwWord(pfw, kCodeWord), codeWord);
}

// Operate.log of `folder`: for each of `runs` runs its running line and
// then its exited line, and nothing else.
inline void ExpectRunLogged(const std::filesystem::path& folder, int runs = 1)
{
    const std::string log = simtera_test::ReadText((folder / "Operate.log").string());
    std::vector<std::string> lines;
    for (size_t at = 0; at < log.size();) {
        const size_t end = std::min(log.find('\n', at), log.size());
        if (end > at && log.substr(at, end - at) != "\r")
            lines.push_back(log.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), static_cast<size_t>(2 * runs)) << log;
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(i % 2 == 0 ? kRunningLine : kExitedLine), std::string::npos) << log;
}

// Whether the LCD picture's pixel shows `colour` (within the rounding of a panel's colours).
inline bool Shows(const QColor& shown, platform::gui::ColorRef colour)
{
    return std::abs(shown.red() - platform::gui::RedOf(colour)) <= 8 &&
           std::abs(shown.green() - platform::gui::GreenOf(colour)) <= 8 &&
           std::abs(shown.blue() - platform::gui::BlueOf(colour)) <= 8;
}

// The pixels of `lcd` in [left, right) x [top, bottom) that do not show `colour`.
inline int Other(const QImage& lcd, int left, int top, int right, int bottom, platform::gui::ColorRef colour)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += !Shows(lcd.pixelColor(x, y), colour);
    return n;
}

// The rectangle `box` on the LCD picture: a one-pixel line of `line` round
// an inside of `inside`, and `outside` just outside it.
inline void ExpectRectangleShown(const QImage& lcd, Box box, platform::gui::ColorRef line,
                                 platform::gui::ColorRef inside, platform::gui::ColorRef outside)
{
    const int l = box.x, t = box.y, r = l + box.w, b = t + box.h;
    EXPECT_EQ(Other(lcd, l + 1, t + 1, r - 1, b - 1, inside), 0) << "inside";
    EXPECT_EQ(Other(lcd, l, t, r, t + 1, line) + Other(lcd, l, b - 1, r, b, line), 0) << "top and bottom line";
    EXPECT_EQ(Other(lcd, l, t, l + 1, b, line) + Other(lcd, r - 1, t, r, b, line), 0) << "left and right line";
    EXPECT_EQ(Other(lcd, l - 1, t - 1, r + 1, t, outside) + Other(lcd, l - 1, b, r + 1, b + 1, outside) +
                  Other(lcd, l - 1, t, l, b, outside) + Other(lcd, r, t, r + 1, b, outside),
              0)
        << "just outside";
}

// How a text display shows its text: its box, its alignments (0 left or
// top, 1 centred, 2 right or bottom) and colours, and the screen's
// background around its text.
struct TextLook {
    Box box;
    int hAlign = 0, vAlign = 0;
    platform::gui::ColorRef fore = 0, back = 0, screen = 0;
};

// Where a text of `length` pixels starts in a box side of `side` from `start`.
inline int AlignedAt(int align, int start, int side, int length)
{
    return align == 1 ? start + ((side - length) >> 1) : align == 2 ? start + side - length : start;
}

// `text` on the LCD picture as the picture that the glyphs of `font` make:
// glyph after glyph, rows of (width + 7) / 8 bytes, the leftmost pixel in
// the highest bit, set bits in the text colour and the rest of the font's
// height in the background colour, placed in the box by the alignments;
// the rest of the box shows the screen.
inline void ExpectTextShown(const QImage& lcd, const CRunFont& font, const TextLook& look, const std::string& text)
{
    std::vector<RunGlyphView> glyphs;
    int width = 0;
    for (char c : text) {
        glyphs.push_back(font.GetGlyph(static_cast<uint8_t>(c)));
        ASSERT_GT(glyphs.back().width, 0) << c;
        ASSERT_GE(glyphs.back().bitmap.size(), static_cast<size_t>((glyphs.back().width + 7) / 8 * glyphs.back().height));
        width += glyphs.back().width;
    }
    const int height = font.m_wHeight;
    const Box& box = look.box;
    const int left = AlignedAt(look.hAlign, box.x, box.w, width);
    const int top = AlignedAt(look.vAlign, box.y, box.h, height);
    QImage expected(lcd.size(), QImage::Format_RGB32);
    expected.fill(Qt::transparent);
    int x = left, glyphBits = 0;
    for (const RunGlyphView& g : glyphs) {
        const int rowBytes = (g.width + 7) / 8;
        for (int gy = 0; gy < height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                const bool bit = gy < g.height &&
                                 (g.bitmap[static_cast<size_t>(gy * rowBytes + gx / 8)] >> (7 - gx % 8)) & 1;
                glyphBits += bit;
                expected.setPixel(x + gx, top + gy, platform::gui::ToQRgb(bit ? look.fore : look.back));
            }
        x += g.width;
    }
    EXPECT_GT(glyphBits, 0);
    int mismatches = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int px = box.x; px < box.x + box.w; ++px) {
            const bool inText = px >= left && px < left + width && y >= top && y < top + height;
            const platform::gui::ColorRef want =
                inText ? platform::gui::FromQRgb(expected.pixel(px, y)) : look.screen;
            mismatches += !Shows(lcd.pixelColor(px, y), want);
        }
    EXPECT_EQ(mismatches, 0) << "the box's pixels against the picture of the glyphs";
}

// The font of the number display that is part `index` of screen `screen` of `data`.
inline const CRunFont* DisplayFont(CRunData& data, int screen, size_t index)
{
    CRunScreen* found = data.FindScreen(screen);
    if (!found || found->m_parts.size() <= index)
        return nullptr;
    auto* number = dynamic_cast<CRunTextNumber*>(found->m_parts[index].get());
    return number ? data.GetFont(number->m_wFont) : nullptr;
}

// The LCD picture of a `width` x `height` panel showing screen 2 of `data`:
// its red background, the rectangle, and the sum's digits.
inline void ExpectSecondScreenShown(const SimteraRun& run, CRunData& data, int width, int height)
{
    const QImage& lcd = run.lcd;
    ASSERT_FALSE(lcd.isNull()) << run.stderrText;
    ASSERT_EQ(lcd.width(), width);
    ASSERT_EQ(lcd.height(), height);
    EXPECT_TRUE(IsRed(lcd.pixelColor(width - 5, height - 5))) << "the background away from the parts";
    const platform::gui::ColorRef red = Rgb(255, 0, 0), white = Rgb(255, 255, 255);
    ExpectRectangleShown(lcd, kRectangle, Rgb(0, 0, 0), white, red);
    ASSERT_EQ(data.FindScreen(2) ? data.FindScreen(2)->m_parts.size() : 0u, 2u);
    const CRunFont* font = DisplayFont(data, 2, 1);
    ASSERT_TRUE(font);
    ExpectTextShown(lcd, *font, TextLook{kDisplay, 0, 0, white, red, red}, std::to_string(kConstant + kAddend));
}

} // namespace editor_project
