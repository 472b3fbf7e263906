// The classic download from the worker's start to its final text, with the
// simulated classic panel on a pseudo-terminal and the Download dialog.
#include "editor/image/Down.h"

#include <filesystem>
#include <fstream>

#include "TreeTestSupport.h"
#include "WatchedDlgDown.h"
#include "editor/image/ClassicDownload.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/SysParamBlock.h"
#include "editor/parts/UnitText.h"
#include "peers/ClassicPanelPeer.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"
#include "support/DownloadUnits.h"
#include "support/SaveWordsPart.h"
#include "support/CountingPfwRange.h"

using namespace std::chrono_literals;
namespace gui = platform::gui;
using testing_support::ClassicFault;
using testing_support::ClassicPanelConfig;
using testing_support::ClassicPanelPeer;
using testing_support::ClassicPanelState;
using testing_support::PumpUntil;
using testing_support::ReplyFault;
using testing_support::WatchedDlgDown;

namespace {

using Vec = std::vector<uint8_t>;

// Lets a test compare a status text by its resource id, so the check holds in whichever language
// is loaded.
std::string Str(int id)
{
    return platform::res::ResString(id);
}


// A project on a classic panel of 16-bit coordinates and colours: a screen
// with a text part and a test part, two PFW ranges.
class DownloadClassicTest : public testing_support::LinkFixture {
protected:
    // The base SetUp has to be called by hand, as it is overridden here; the link `com` and the
    // temporary `folder` used by the tests come from it.
    void SetUp() override
    {
        ASSERT_EQ(gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        LinkFixture::SetUp();
        RegisterTreeParts();
        // The registry is shared by the whole process while SetUp runs for each test, so the
        // static initializer registers the part type only once.
        static const bool registered = [] {
            UnitRegistry::Global().Register<SaveWordsPart>(kTypeSaveWordsPart);
            return true;
        }();
        (void)registered;
        project.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0x00302010});
        project.panel = MakePanel(16, 16);
        project.panel.SetScreenSize(320, 240);
        project.settings.panelFolder = "\\Panel\\QC20\\QC20-57";
        auto text = std::make_unique<CUnitText>();
        text->m_strText = "Hello";
        text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 16);
        text->m_rect = {10, 10, 100, 30};
        // The screen's part list takes ownership two lines down; the raw pointer stays usable
        // while the project holds the part, and lets a test change its PSW words between
        // downloads.
        saver = new SaveWordsPart(0, 0);
        AddScreen(*project.roots.screen, 1, Parts(std::move(text), std::unique_ptr<CUnit>(saver)));
        // Register 300 holds 1 and 310 holds 11; register 400 holds 100 and 420 holds 120. The gap
        // from 311 to 399 belongs to neither range.
        project.pfwRanges = {CountingRange(300, 310, 1), CountingRange(400, 420, 100)};
        config.colorBits = 16;
    }

    // Call it after `config` is filled in. To start a second panel in one test, reset `panel`
    // first: the assignment builds the new peer before it destroys the old one, and both would be
    // on the same link.
    void StartPanel() { panel = std::make_unique<ClassicPanelPeer>(com, config); }

    // Runs the download in its dialog; `during` runs while the dialog is up.
    // The texts it showed.
    std::vector<std::string> RunDownload(std::function<void(WatchedDlgDown&)> during = {})
    {
        // The job only points at the fixture's project, and the worker's lambda only refers to
        // `down`; both stay alive because RunDownloadDialog returns before this function does.
        DownloadJob job;
        job.project = &project;
        job.defaultComPort = "COM3";
        job.userMode = userMode;
        CDown down(std::move(job));
        return testing_support::RunDownloadDialog(
            state, [&down](TransferState& s) { DownloadThread(down, s); }, during);
    }

    // The image the builder makes for the panel of `config`.
    Vec BuilderImage(const std::string& deviceIni = {})
    {
        // Base and capacity are the ones the simulated panel is configured with. The base is added
        // to the offsets stored in the image, so with another base the bytes would differ from
        // what the panel received.
        DownloadImageRequest request;
        request.base = config.imageBase;
        request.capacity = config.freeBytes;
        request.loadDeviceLibraries = true;
        request.downloadDeviceIni = deviceIni;
        ProjectFileEnv env;
        env.programDir = folder.path();
        return AssembleDownloadImage(project, env, request);
    }

    std::vector<uint8_t> Commands() const { return panel->State().commands; }

    TransferState state{testing_support::PatientTimings()};
    ProjectData project;
    SaveWordsPart* saver = nullptr;
    ClassicPanelConfig config;
    int userMode = 0;
    gui::testing::ScriptedPrompts prompts;
    // As the last member it is destroyed first, before the config and the project.
    std::unique_ptr<ClassicPanelPeer> panel;
};

} // namespace

TEST_F(DownloadClassicTest, PanelReceivesTheImageTheSystemParametersAndThePfwValues)
{
    userMode = 1;
    StartPanel();
    const std::vector<std::string> texts = RunDownload();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Download finish !");
    const ClassicPanelState seen = panel->State();
    ASSERT_TRUE(seen.endOfData);
    EXPECT_EQ(seen.imageError, "");
    EXPECT_EQ(seen.image, BuilderImage());
    // What the image leaves free is told to the panel in 16-bit words, hence the division by 2.
    EXPECT_EQ(seen.freeWords, (config.freeBytes - seen.imageLength) / 2);
    const SysParamBlock block =
        BuildSysParamBlock(project.settings, MakePanelFormat(project.panel, project.settings.panelFolder, ""));
    EXPECT_EQ(seen.systemBlock, Vec(block.begin(), block.end()));
    // The ranges span 300 to 420, which is 121 words. They go out under one header as a block of
    // 128 words, 300 to 427, and registers outside both ranges, such as 311, arrive as 0.
    EXPECT_EQ(seen.pfwHeaders, (std::vector<std::pair<uint32_t, uint32_t>>{{300, 128}}));
    EXPECT_EQ(seen.pfwRegisters.at(300), 1);
    EXPECT_EQ(seen.pfwRegisters.at(310), 11);
    EXPECT_EQ(seen.pfwRegisters.at(311), 0);
    EXPECT_EQ(seen.pfwRegisters.at(400), 100);
    EXPECT_EQ(seen.pfwRegisters.at(420), 120);
    EXPECT_EQ(seen.pfwRegisters.size(), 128u);

    // The fixed order, each command once.
    const size_t pages = seen.imagePages.size();
    // The number of 0x33 commands depends on the image length, so it is taken from the pages seen.
    // After them come the two system pages (0x34), then 0x31 and a single 0x33 for the PFW block,
    // and last the finish frame 0x02.
    Vec expected{0x01, 0x11, 0x22, 0x12, 0x31};
    expected.insert(expected.end(), pages, 0x33);
    expected.insert(expected.end(), {0x34, 0x34, 0x31, 0x33, 0x32, 0x02});
    EXPECT_EQ(seen.commands, expected);
    // User mode: each page's address and the image length in the status.
    char last[64];
    // Pages are 256 bytes and the address is printed in hex: with 3 pages the last one starts at 2
    // * 256 = 512, shown as 200.
    std::snprintf(last, sizeof last, "Downloading... (%x/%x)", static_cast<unsigned>((pages - 1) * 256),
                  seen.imageLength);
    EXPECT_NE(std::find(texts.begin(), texts.end(), last), texts.end());
}

TEST_F(DownloadClassicTest, WithoutPfwRangesOnlyTheTwoSystemPagesFollowTheImage)
{
    project.pfwRanges.clear();
    StartPanel();
    EXPECT_EQ(RunDownload().back(), "Download finish !");
    const Vec commands = Commands();
    // Keeps the iterator arithmetic below inside the vector.
    ASSERT_GE(commands.size(), 5u);
    EXPECT_EQ(Vec(commands.end() - 4, commands.end()), (Vec{0x34, 0x34, 0x32, 0x02}));
    EXPECT_TRUE(panel->State().pfwHeaders.empty());
}

// Memory too small (code 5) or a PSW area too small (code 11): the panel
// sees the finish frame and no image header.
TEST_F(DownloadClassicTest, TooLittleMemoryOrPswEndBeforeTheImageHeader)
{
    // Measured before the loop changes the free bytes. The second case is built on it: the image
    // plus 2 * 1024 bytes for the PFW words, less one byte.
    const uint32_t length = static_cast<uint32_t>(BuilderImage().size());
    const struct {
        const char* name;
        uint32_t freeBytes;
        uint32_t limit;
        uint32_t pswWords;
        const char* text;
        bool built;
    } cases[] = {
        {"free bytes below the image", 5000, 0, 0, "Inadequate panel memory, can't Download !", true},
        {"no room for the PFW words", length + 2 * 1024 - 1, 0, 0, "Inadequate panel memory, can't Download !", true},
        {"a limit at the used bytes", 1 << 20, 300, 0, "Inadequate panel memory, can't Download !", false},
        {"PSW words past the hidden area", 1 << 20, 0, 1025, "PSW Lack!", true},
    };
    // The third case has 300 used bytes against a limit of 300, so equality is already too much,
    // and the download ends before the build starts. A limit of 0 does not end it there: the other
    // cases have 300 used bytes too and still reach the build.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config.freeBytes = c.freeBytes;
        config.usedBytes = 300;
        classic::PanelIdentity identity;
        identity.memoryLimit = c.limit;
        config.identity = identity.Record();
        saver->m_pswWords = c.pswWords;
        StartPanel();
        const std::vector<std::string> texts = RunDownload();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), c.text);
        // The "Preparing Data..." text tells whether the build was reached: exactly once when it
        // was, not at all when the limit ended the download earlier.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), Str(57713)), c.built ? 1 : 0); // "Preparing Data..."
        EXPECT_FALSE(panel->State().imageHeader);
        EXPECT_EQ(Commands().back(), 0x02);
        // Frees the link before the next case starts its own panel.
        panel.reset();
    }
}

TEST_F(DownloadClassicTest, ARangePastThePfwWordsEndsWithItsTextBeforeTheImageHeader)
{
    // With 410 words the range 300-310 fits, while 400-420 runs past the end, so the text has to
    // name the second range.
    project.settings.registerSizes.pfwWords = 410;
    StartPanel();
    const std::vector<std::string> texts = RunDownload();
    EXPECT_NE(texts.back().find("400-420"), std::string::npos) << texts.back();
    EXPECT_FALSE(panel->State().imageHeader);
    EXPECT_EQ(Commands().back(), 0x02);
}

TEST_F(DownloadClassicTest, APartThatCannotBeWrittenEndsWithTheBuildsTextAfterAFinishFrame)
{
    project.settings.ruleSetting = 1;
    // 300 commas separate 301 fields, above the 255 the message speaks of. The build fails on them
    // after the panel has been identified, so the commands stop at 0x12 and only the finish frame
    // follows.
    project.settings.ruleText = std::string(300, ',');
    StartPanel();
    const std::vector<std::string> texts = RunDownload();
    EXPECT_EQ(texts.back(), "The rule text holds more than 255 numbers.");
    EXPECT_FALSE(panel->State().imageHeader);
    EXPECT_EQ(Commands(), (Vec{0x01, 0x11, 0x22, 0x12, 0x02}));
}

TEST_F(DownloadClassicTest, AnErrorByteAtAPageEndsWithItsTextAfterAFinishFrame)
{
    config.faults = {ClassicFault{0x33, 0, ReplyFault::Error, 4, -1}};
    StartPanel();
    EXPECT_EQ(RunDownload().back(), "can not write data into Flash-ROM !");
    const Vec commands = Commands();
    // The page answered with an error byte is missing from the peer's command list, so 0x31 is
    // followed directly by the finish frame.
    EXPECT_EQ(commands, (Vec{0x01, 0x11, 0x22, 0x12, 0x31, 0x02}));
}

// A panel whose system version is not the template's needs firmware; with
// its file missing the download ends, after a finish frame, with the text
// that names the file, before any firmware byte; an error byte at a
// firmware page ends it with its text.
TEST_F(DownloadClassicTest, FirmwareThatCannotBeMadeOrSentEndsTheDownload)
{
    // Only the ini is written here, not the firmware file, so the first run stops once the version
    // has been compared.
    folder.Write("Panel/QC20/QC20-57/hmi.ini", "[Panel]\nHWCodeLength=3072\n[SW_Ver]\nSystemVer=3\n");
    StartPanel();
    std::string last = RunDownload().back();
    EXPECT_NE(last.find("QC20-57.Sys"), std::string::npos) << last;
    EXPECT_EQ(Commands(), (Vec{0x01, 0x11, 0x02}));
    panel.reset();

    folder.Write("Panel/QC20/QC20-57/QC20-57.Sys", std::string(1000, 'p'));
    project.settings.plcDeviceIni = folder.path() + "\\Device\\Simulator\\Simulator.ini";
    folder.Write("Device/Simulator/Simulator.Sys", std::string(100, 'd'));
    // The fault sits at address 0x200. The pages at 0x000 and 0x100 are accepted, which gives the
    // two 0x23 commands below; the third is refused and not listed.
    config.faults = {ClassicFault{0x23, 0x200, ReplyFault::Error, 2, -1}};
    StartPanel();
    EXPECT_EQ(RunDownload().back(), "write Flash-ROM length error !");
    EXPECT_EQ(Commands(), (Vec{0x01, 0x11, 0x21, 0x23, 0x23, 0x02}));
}

TEST_F(DownloadClassicTest, CancelConfirmedDuringThePagesEndsWithoutAFinishFrame)
{
    // The first page is never answered, so the worker is still at the pages.
    config.faults = {ClassicFault{0x33, 0, ReplyFault::Silent, 0, -1}};
    StartPanel();
    // The answer is queued before the dialog runs, because the click on Cancel asks for
    // confirmation at once.
    prompts.Answer(gui::result::Yes);
    const std::vector<std::string> texts = RunDownload([&](WatchedDlgDown& dlg) {
        // At the first page, and the dialog has taken "Downloading...",
        // which enables the button again.
        ASSERT_TRUE(PumpUntil([&] {
            // Byte 1 of a request is its command. The empty check must come first, as the pump may
            // look before the worker has sent anything.
            const auto requests = panel->Link().Requests();
            return !requests.empty() && requests.back()[1] == 0x33
                   && dlg.GetControl(CDlgDown::kCancelButton)->IsEnabled();
        }));
        gui::testing::Click(dlg, CDlgDown::kCancelButton);
    });
    EXPECT_EQ(texts.back(), "Download canceled");
    EXPECT_EQ(prompts.Messages().size(), 1u);
    // Gives a late frame time to arrive; without the wait the last request could still be the page
    // although a finish frame was on its way.
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(panel->Link().Requests().back()[1], 0x33); // nothing after the page
}

// A multi-host download builds with Multi_Host.ini (whose rules library
// gives the block 7, 8) and leaves the project's path alone.
TEST_F(DownloadClassicTest, MultiHostDownloadBuildsWithTheHostsDeviceAndKeepsTheProjectsPath)
{
    namespace fs = std::filesystem;
    // The ini names Tabulon.dll, while the library is copied as Tabulon.so into the folder that
    // BuilderImage uses as program folder.
    folder.Write("Device/Multi_Host/Multi_Host.ini", "[descript]\nTabulonDll=Tabulon.dll\n[Tabulon]\nRules=7,8\n");
    fs::copy_file(std::string(VELT_BIN_DIR) + "/Tabulon.so", folder / "Tabulon.so");
    const std::string own = folder.path() + "\\Device\\Simulator\\Simulator.ini";
    project.settings.downloadDeviceIni = own;
    project.settings.networkMode = kNetworkHost;
    StartPanel();
    std::string during;
    EXPECT_EQ(RunDownload([&](WatchedDlgDown&) {
                  // Once the header has arrived the image is built but the dialog is still up, so
                  // the path is read in mid-download. A change that was undone at the end would be
                  // caught here.
                  ASSERT_TRUE(PumpUntil([&] { return panel->State().imageHeader; }));
                  during = project.settings.downloadDeviceIni;
              }).back(),
              "Download finish !");
    EXPECT_EQ(during, own);
    EXPECT_EQ(project.settings.downloadDeviceIni, own);
    const Vec hostImage = BuilderImage(NetworkDeviceIni(kNetworkHost, folder.path()));
    EXPECT_EQ(panel->State().image, hostImage);
    // Shows that the comparison above means something: with the host's device left out the same
    // project gives other bytes.
    EXPECT_NE(BuilderImage(), hostImage);
}
