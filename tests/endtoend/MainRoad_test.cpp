// The road a user goes: a new project on the classic panel, a rectangle
// drawn with the Rectangle tool and a number display placed with the Digital
// Display tool by mouse events sent to the screen view, File/Save, File/
// Download to the simulated classic panel, then RunOffLine, whose simtera
// shows both parts. The file read back holds the parts where the mouse put
// them, the panel's expanded image is the one the builder makes from that
// file, and the LCD picture shows the parts at the pixels of their records.
#include <gtest/gtest.h>

#include <array>

#include "EndToEndFixture.h"
#include "editor/image/DownloadImage.h"
#include "editor/parts/UnitText.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/PicView.h"
#include "editor/shapes/UnitPaintRect.h"
#include "editor/shell/PageProject1.h"
#include "editor/shell/PageProject2.h"
#include "editor/shell/PageProject3.h"
#include "editor/shell/ShellGlobals.h"
#include "editor/variables/UnitVarRead.h"
#include "runtime/RunPaintRect.h"
#include "platform/gui/testing/Drive.h"
#include "shell/FileDownload.h"

namespace {

using namespace editor_project;
namespace fs = std::filesystem;
namespace gui = platform::gui;
using gui::MouseAction;
using gui::Point;

constexpr int kCmdFileNew = 57600;
constexpr int kCmdFileSave = 57603;
constexpr int kCmdRectangle = 32802;
constexpr int kCmdDigitalDisplay = 32892;

// Where the mouse goes, in the screen's pixels (on the grid): the
// rectangle's drag and the display's click.
constexpr Point kDragFrom{40, 50}, kDragTo{100, 90};
constexpr Point kDisplayAt{160, 120};

class MainRoad : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        // The panel templates' projects and the part templates of the language folder.
        for (const char* folder : {"en/Panel", "en/Template"})
            fs::copy(fs::path(VELT_BIN_DIR) / folder, dir / folder, fs::copy_options::recursive);
        ASSERT_TRUE(com.MapPort(dir.path(), "COM3"));
        ASSERT_TRUE(platform::WriteIniString(dir / "SoftWare.ini", "SerialDevices", "COM1", dir / "missing"));
    }

    // File/New through the wizard: the classic panel, the simulated device
    // on the PLC port, no download device.
    void NewClassicProject()
    {
        gui::testing::ModalScript script;
        script.ThenSheet([](gui::PropertySheet& sheet) {
            gui::Dialog& panel = *sheet.GetActivePage();
            gui::TreeView* tree = panel.GetTree(CPageProject1::kIdTree);
            gui::testing::SelectTreeItem(panel, CPageProject1::kIdTree, tree->GetChild(tree->GetChild({}, 0), 0));
            sheet.PressNext();
            gui::testing::Select(*sheet.GetActivePage(), CPageProject2::kIdDeviceList, 1);
            sheet.PressNext();
            gui::testing::Select(*sheet.GetActivePage(), CPageProject2::kIdDeviceList, 0);
            sheet.PressNext();
            gui::testing::SetText(*sheet.GetActivePage(), CPageProject3::kIdName, "Road");
            sheet.PressFinish();
        });
        ASSERT_TRUE(frame->SendCommand(kCmdFileNew));
        EXPECT_TRUE(script.Errors().empty());
        ASSERT_TRUE(frame->Project().IsOpen());
        ASSERT_TRUE(frame->Timers().Fire(kTimerOpenFirstScreen));
        ASSERT_NE(frame->GetActiveView(), nullptr);
    }

    // A mouse event at the screen's pixel `p` of the active view.
    void Mouse(MouseAction action, Point p, gui::MouseButton button = gui::MouseButton::Left)
    {
        CPicView& view = *frame->GetActiveView();
        const Point scroll = view.GetScrollPosition();
        const Point device{static_cast<int>(p.x * view.m_dZoom) - scroll.x,
                           static_cast<int>(p.y * view.m_dZoom) - scroll.y};
        gui::testing::SendMouseTo(view, action, device, button);
    }

    // The parts of screen 1 of `project`.
    static UnitList& FirstScreenParts(ProjectData& project)
    {
        return project.roots.screen->m_children.front()->m_pPic->m_units;
    }

    testing_support::PseudoTerminal com;
};

TEST_F(MainRoad, DrawnPartsAreSavedDownloadedAndShownByTheRuntime)
{
    frame = Start();
    ASSERT_NE(frame, nullptr);
    NewClassicProject();
    if (HasFatalFailure())
        return;
    const size_t before = FirstScreenParts(frame->Project().Data()).size();

    // The rectangle: one drag with the Rectangle tool.
    ASSERT_TRUE(frame->SendCommand(kCmdRectangle));
    Mouse(MouseAction::Down, kDragFrom);
    Mouse(MouseAction::Move, {70, 70});
    Mouse(MouseAction::Move, kDragTo);
    Mouse(MouseAction::Up, kDragTo);
    // The number display: one click with the Digital Display tool, its sheet closed with OK.
    {
        gui::testing::ModalScript sheet;
        sheet.ThenSheet([](gui::PropertySheet& s) { s.PressOK(); });
        ASSERT_TRUE(frame->SendCommand(kCmdDigitalDisplay));
        Mouse(MouseAction::Move, kDisplayAt, gui::MouseButton::None);
        Mouse(MouseAction::Down, kDisplayAt);
        Mouse(MouseAction::Up, kDisplayAt);
        EXPECT_TRUE(sheet.Errors().empty());
        EXPECT_EQ(sheet.Captions().size(), 1u) << "the display's sheet";
    }

    // File/Save of the untitled project asks for its name.
    const std::string path = dir / "road.vqj";
    prompts.AnswerFile(path);
    ASSERT_TRUE(frame->SendCommand(kCmdFileSave));
    const auto saved = platform::ReadWholeFile(path);
    ASSERT_TRUE(saved);
    ProjectData reread = ReadProjectBytes(*saved, ProjectFileEnv{dir.path(), "en"});
    auto& parts = FirstScreenParts(reread);
    ASSERT_EQ(parts.size(), before + 2);
    auto* rect = dynamic_cast<CUnitPaintRect*>(std::next(parts.begin(), static_cast<long>(before))->get());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->m_rect, (UnitRect{kDragFrom.x, kDragFrom.y, kDragTo.x - kDragFrom.x, kDragTo.y - kDragFrom.y}));
    auto* display = dynamic_cast<CUnitText*>(std::next(parts.begin(), static_cast<long>(before) + 1)->get());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->m_nMode, CUnitText::kModeNumber);
    EXPECT_EQ(display->m_rect, (UnitRect{kDisplayAt.x, kDisplayAt.y, 72, 16})) << "placed with the template's size";
    auto* read = dynamic_cast<CUnitVarRead*>(display->m_linkValue.var);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_addr.ObjectType, kObjPFW);
    const int word = static_cast<int>(read->m_addr.SegValue.at(0));

    // File/Download to a classic panel that the project's template fits.
    auto panel = ClassicPanelOf(com, SamplePanelIdentity());
    EXPECT_EQ(FileDownload(*frame), "Download finish !");
    const testing_support::ClassicPanelState seen = panel->State();
    ASSERT_TRUE(seen.endOfData);
    EXPECT_EQ(seen.imageError, "");
    DownloadImageRequest request;
    request.base = 0x100000;
    request.capacity = 1 << 20;
    request.loadDeviceLibraries = true;
    EXPECT_EQ(seen.image, AssembleDownloadImage(reread, ProjectFileEnv{dir.path(), "en"}, request));
    EXPECT_TRUE(prompts.Messages().empty());

    // RunOffLine starts simtera in the runtime folder; the test ends it.
    SimteraRun run;
    RunOffLine(run);
    if (HasFatalFailure())
        return;
    ExpectRunLogged(Runtime());

    // The LCD picture against the records of the run data RunOffLine wrote.
    const QImage& lcd = run.lcd;
    ASSERT_FALSE(lcd.isNull()) << run.stderrText;
    ASSERT_EQ(lcd.size(), QSize(320, 240));
    CRunData data;
    LoadRunData(Runtime(), kCatalogue + "/" + main_wnd_test::kClassicCataloguePanel.runtimeIni,
                readFolder.path(), data);
    if (HasFatalFailure())
        return;
    CRunScreen* screen = data.FindScreen(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->m_parts.size(), before + 2);
    const platform::gui::ColorRef background = Rgb(255, 255, 255); // of the template's screen
    auto* shownRect = dynamic_cast<CRunPaintRect*>(screen->m_parts[before].get());
    ASSERT_NE(shownRect, nullptr);
    const Box drawn{kDragFrom.x, kDragFrom.y, kDragTo.x - kDragFrom.x, kDragTo.y - kDragFrom.y};
    EXPECT_EQ((std::array{shownRect->m_nX, shownRect->m_nY, shownRect->m_nWidth, shownRect->m_nHeight}),
              (std::array{drawn.x, drawn.y, drawn.w, drawn.h}));
    EXPECT_EQ(shownRect->m_penWidth.value, 1);
    EXPECT_EQ(shownRect->m_lineColor.value, Rgb(0, 0, 0)) << "the inverse of the white screen";
    ExpectRectangleShown(lcd, drawn, shownRect->m_lineColor.value,
                         shownRect->m_fill.value ? shownRect->m_fillColor.value : background, background);

    auto* number = dynamic_cast<CRunTextNumber*>(screen->m_parts[before + 1].get());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ((std::array{number->m_nX, number->m_nY, number->m_nWidth, number->m_nHeight}),
              (std::array{kDisplayAt.x, kDisplayAt.y, 72, 16}));
    const CRunFont* font = data.GetFont(number->m_wFont);
    ASSERT_NE(font, nullptr);
    // PFW0, the first word of the system block, is 0; the template's
    // display shows it with two decimals.
    EXPECT_EQ(word, 0);
    EXPECT_FALSE(number->m_transparent.value);
    const TextLook look{{number->m_nX, number->m_nY, number->m_nWidth, number->m_nHeight},
                        number->m_hAlign.value, number->m_vAlign.value, number->m_fore.value,
                        number->m_back.value, background};
    ExpectTextShown(lcd, *font, look, "0.00");
}

} // namespace
