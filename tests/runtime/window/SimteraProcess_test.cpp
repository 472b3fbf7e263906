// Simtera as a process: a copy of the program with the shared libraries of
// ours it loads, in a scratch program folder with run data that the
// editor built, started offscreen with its two test aids; it shows the
// screen's background, and SIGTERM ends it with status 0 within the bound,
// with PFW.dat holding the system block.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <QImage>

#include "RunMainWndFixture.h"
#include "SimteraFolder.h"
#include "platform/Process.h"

namespace {

using namespace main_wnd_test;
using namespace simtera_test;
using namespace std::chrono_literals;

TEST(SimteraProcess, ShowsTheScreenAndEndsOnSigtermWithPfwKept)
{
    MainWndFolder fixture(false);
    fixture.WriteRunData();
    const fs::path folder = fixture.folder.path();
    for (const char* name : kProgramFiles)
        fs::copy_file(fs::path(VELT_BIN_DIR) / name, folder / name);
    const std::string picture = (folder / "lcd.png").string();
    setenv("SIMTERA_ANSWER_PROMPTS", "1", 1);
    setenv("SIMTERA_LCD_PICTURE", picture.c_str(), 1);
    platform::ProcessOptions options;
    options.workingFolder = folder.string();
    options.stderrFile = (folder / "stderr.txt").string();
    std::string error;
    auto process = platform::Process::Start({(folder / "simtera").string()}, options, &error);
    unsetenv("SIMTERA_ANSWER_PROMPTS");
    unsetenv("SIMTERA_LCD_PICTURE");
    ASSERT_TRUE(process) << error;
    const std::string log = (folder / "Operate.log").string();
    EXPECT_TRUE(Eventually([&] { return ReadText(log).find("The application is running...") != std::string::npos; }, 10s));
    std::this_thread::sleep_for(500ms); // display cycles
    ASSERT_TRUE(process->IsRunning()) << ReadText(options.stderrFile);
    const auto stopped = std::chrono::steady_clock::now();
    process->Terminate();
    ASSERT_TRUE(process->Wait(10s)) << "ended within the bound";
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 5s);
    ASSERT_TRUE(process->exit());
    EXPECT_TRUE(process->exit()->exited);
    EXPECT_EQ(process->exit()->code, 0) << ReadText(options.stderrFile);
    EXPECT_NE(ReadText(log).find("The application is exited!"), std::string::npos);

    QImage lcd(QString::fromStdString(picture));
    ASSERT_FALSE(lcd.isNull()) << ReadText(options.stderrFile);
    EXPECT_EQ(lcd.width(), fixture.project.panel.GetScreenWidth());
    EXPECT_EQ(lcd.height(), fixture.project.panel.GetScreenHeight());
    const QColor centre = lcd.pixelColor(lcd.width() / 2, lcd.height() / 2);
    EXPECT_GE(centre.red(), 240) << "the screen's red background";
    EXPECT_LE(centre.green(), 16);
    EXPECT_LE(centre.blue(), 16);

    const std::string pfw = ReadText((folder / "PFW.dat").string());
    ASSERT_GE(pfw.size(), fixture.block.size());
    EXPECT_TRUE(std::equal(fixture.block.begin(), fixture.block.end(), reinterpret_cast<const uint8_t*>(pfw.data())));
}

} // namespace
