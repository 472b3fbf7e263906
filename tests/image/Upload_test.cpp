// The upload from the worker's start to its end, with the simulated classic
// panel on a pseudo-terminal and the Upload dialog.
#include "editor/image/Upload.h"

#include <filesystem>

#include "WatchedDlgDown.h"
#include "editor/image/Down.h"
#include "editor/project/ProjectFile.h"
#include "outside/packlet/Zip.h"
#include "peers/ClassicPanelPeer.h"
#include "platform/Files.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"
#include "support/DownloadUnits.h"

#include <QWidget>

using namespace std::chrono_literals;
namespace gui = platform::gui;
namespace fs = std::filesystem;
using testing_support::ClassicFault;
using testing_support::ClassicPanelConfig;
using testing_support::ClassicPanelPeer;
using testing_support::PumpUntil;
using testing_support::ReplyFault;
using testing_support::StoredSource;
using testing_support::WatchedDlgUpload;

namespace {

using Vec = std::vector<uint8_t>;

// Each case runs a whole upload against a simulated panel and judges it by the dialog's texts, the
// command bytes the panel received and the files left behind. SetUp stores a zipped project as the
// panel's source; a case then alters the source, the faults, the limit or the typed code, calls
// StartPanel, and lastly RunUpload. The source must be altered before StartPanel, which copies it
// into the panel's configuration. The project, the limit and the typed code are read only when
// RunUpload builds the job.
class UploadTest : public testing_support::LinkFixture {
public: // the cases' set-ups reach the members

    void SetUp() override
    {
        ASSERT_EQ(gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        LinkFixture::SetUp();
        project.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0});
        project.panel = MakePanel(16, 8);
        project.settings.panelFolder = "\\Panel\\QC20\\QC20-57";
        project.settings.author = "uploaded";
        // Taken once here, so a case that later changes the open project's panel folder leaves the
        // stored source as it was. The bytes also serve as the reference for the file that comes
        // back.
        projectBytes = WriteProjectBytes(project, ProjectFileEnv{folder.path(), "en"});
        source.modeWord = 3; // source and code
        source.code = 4711;
        source.zip = Zip(projectBytes);
    }

    Vec Zip(const Vec& bytes)
    {
        // The packer works on files, so the bytes pass through two scratch files that are removed
        // again. They lie beside the UpLoad folder, not in it, and so don't disturb the check that
        // it is empty. An unreadable zip gives an empty vector.
        const std::string file = folder / "packed.vqj";
        EXPECT_TRUE(platform::WriteFileAtomic(file, bytes));
        EXPECT_TRUE(CZip::PackFile(file, folder / "packed.zip", "packed.vqj"));
        auto zip = platform::ReadWholeFile(folder / "packed.zip");
        fs::remove(file);
        fs::remove(folder / "packed.zip");
        return zip ? *zip : Vec{};
    }

    void StartPanel()
    {
        config.source = source;
        panel = std::make_unique<ClassicPanelPeer>(com, config);
    }

    // Runs the upload in its dialog; `during` runs while the dialog is up.
    // The dialog's texts; `closedByWorker` tells whether the worker closed it.
    std::vector<std::string> RunUpload(std::function<void(WatchedDlgUpload&)> during = {})
    {
        // A function that returns a value cannot use ASSERT, so a missing template is recorded as
        // a failure and an empty one stands in for it below.
        auto found = platform::res::GetResourceModule()->Dialog(CDlgUpload::kDialogId);
        EXPECT_TRUE(found.has_value());
        DownloadJob job;
        job.project = withProject ? &project : nullptr;
        job.defaultComPort = "COM3";
        job.uploadLimit = limit;
        // Counts the questions as well as answering them, so a case can prove that no code was
        // asked for. An empty `typed` plays the user who cancels.
        job.askUploadCode = [this] {
            ++asked;
            return typed;
        };
        // Held by the fixture rather than locally, because the cases read the uploaded project's
        // path after the dialog is gone. Each run replaces the previous one.
        down = std::make_unique<CDown>(std::move(job));
        WatchedDlgUpload dlg(found ? *found : platform::res::DialogTemplate{}, state,
                             [this](TransferState& s) { UploadThread(*down, s); });
        gui::testing::ModalScript script;
        // Has to be set up before DoModal, which blocks until the dialog closes; the steps inside
        // run while it is up.
        script.ThenDialog([&](gui::Dialog&) {
            if (during)
                during(dlg);
            const std::string ok = platform::res::ResString(57718);
            // There are two ways to end: the worker closes the dialog after a success, or the
            // button turns to the OK text after any other end. Waiting for the text alone would
            // time out on success.
            EXPECT_TRUE(PumpUntil([&] { return dlg.closedByWorker || dlg.GetItemText(1121) == ok; }, 10000ms));
            // After a success the dialog has already been closed, so the click is only for an end
            // that left it open.
            if (!dlg.closedByWorker)
                gui::testing::Click(dlg, CDlgUpload::kCancelButton);
        });
        result = dlg.DoModal();
        closedByWorker = dlg.closedByWorker;
        return dlg.Texts();
    }

    std::vector<uint8_t> Commands() const { return panel->State().commands; }
    bool UploadFolderEmpty() const
    {
        const std::string upload = folder / "UpLoad";
        // The existence test comes first because is_empty throws for a path that does not exist.
        return !fs::exists(upload) || fs::is_empty(upload);
    }

    TransferState state{testing_support::PatientTimings()};
    ProjectData project;
    Vec projectBytes;
    StoredSource source;
    ClassicPanelConfig config;
    bool withProject = true;
    uint32_t limit = kDefaultUploadLimit;
    // Equals the code SetUp stores in the source, so the question is answered correctly unless a
    // case changes it.
    std::optional<uint32_t> typed = 4711;
    int asked = 0;
    std::unique_ptr<CDown> down;
    int result = -1;
    bool closedByWorker = false;
    gui::testing::ScriptedPrompts prompts;
    // Declared last and so destroyed first, before the configuration and the base fixture it was
    // built from.
    std::unique_ptr<ClassicPanelPeer> panel;
};

} // namespace

TEST_F(UploadTest, TheStoredProjectComesBackAndTheDialogClosesByItself)
{
    StartPanel();
    const std::vector<std::string> texts = RunUpload();
    EXPECT_EQ(texts, (std::vector<std::string>{"Linking panel...", "Linking COM3...", "Linked panel", "Up Loading...",
                                               "Upload Success!"}));
    EXPECT_TRUE(closedByWorker);
    EXPECT_EQ(result, gui::result::Ok);
    EXPECT_EQ(asked, 1);
    ASSERT_FALSE(down->m_strUploadedProject.empty());
    EXPECT_EQ(fs::path(down->m_strUploadedProject).filename(), "Velt.vqj");
    EXPECT_EQ(platform::ReadWholeFile(down->m_strUploadedProject), projectBytes);
    EXPECT_FALSE(fs::exists(folder / "UpLoad/Velt.zip"));
    // The probe's query, the worker's, the code, the pages, the end.
    Vec expected{0x36, 0x36, 0x38};
    // One page command for each 256 bytes begun: a zip of 600 bytes gives (600 + 255) / 256 = 3
    // pages, one of exactly 256 bytes gives 1.
    expected.insert(expected.end(), (source.zip.size() + 255) / 256, 0x39);
    expected.push_back(0x37);
    EXPECT_EQ(Commands(), expected);
    EXPECT_TRUE(prompts.Messages().empty());
}

// With no project open the panel is sought as a classic panel; a source
// without a code asks for none.
TEST_F(UploadTest, WithoutAProjectOpenAndWithoutACode)
{
    withProject = false;
    source.modeWord = 1;
    StartPanel();
    EXPECT_EQ(RunUpload().back(), "Upload Success!");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(panel->State().Count(0x38), 0u);
}

// Every end but success leaves the dialog open on its text with "OK", opens
// nothing and leaves no file behind.
TEST_F(UploadTest, EachEndShowsItsTextAndOpensNothing)
{
    const struct {
        const char* name;
        std::function<void(UploadTest&)> set;
        const char* text; // the start of the final text
        // Only zero or not zero counts: 99 stands for at least one page, since the number depends
        // on the size of the zip.
        size_t pagesRead;
        int asks;
    } cases[] = {
        {"code cancelled", [](UploadTest& t) { t.typed = std::nullopt; }, "Upload Cancel", 0, 1},
        {"wrong code", [](UploadTest& t) { t.typed = 4712; }, "Password Error!", 0, 1},
        {"no source stored", [](UploadTest& t) { t.source.status = 0; }, "Lack Project!", 0, 0},
        {"image without source", [](UploadTest& t) { t.source.modeWord = 2; }, "Lack Project!", 0, 0},
        {"stated length above the cap",
         [](UploadTest& t) {
             // One byte over the limit, so the refusal is tested right at its edge, before a code
             // is asked for or a page read.
             t.limit = 1000;
             t.source.statedLength = 1001;
         },
         "The panel's project source has 1001 bytes, more than the 1000 bytes", 0, 0},
        {"damaged zip", [](UploadTest& t) { t.source.zip[t.source.zip.size() / 2] ^= 0x55; },
         "The uploaded project source cannot be unpacked", 99, 1},
        {"not a project", [](UploadTest& t) { t.source.zip = t.Zip(Vec(64, 7)); },
         "The uploaded project source holds no project file", 99, 1},
        {"an error byte at a page",
         [](UploadTest& t) { t.config.faults = {ClassicFault{0x39, 0, ReplyFault::Error, 6, -1}}; },
         "without project source data !", 0, 1},
        {"a QD-series project", [](UploadTest& t) { t.project.settings.panelFolder = "\\Panel\\QD10\\QD10-70"; },
         "A QD-series panel keeps no project source", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back everything a case may change, since all of them share one fixture. The zip is
        // packed anew because the damaged case flips a byte in place. A new case that touches
        // another member needs its reset here.
        typed = 4711;
        limit = kDefaultUploadLimit;
        source.status = 1;
        source.modeWord = 3;
        source.statedLength.reset();
        source.zip = Zip(projectBytes);
        config.faults.clear();
        project.settings.panelFolder = "\\Panel\\QC20\\QC20-57";
        asked = 0;
        c.set(*this);
        StartPanel();
        const std::vector<std::string> texts = RunUpload();
        ASSERT_FALSE(texts.empty());
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and lets the text go on with details.
        EXPECT_EQ(texts.back().rfind(c.text, 0), 0u) << texts.back();
        EXPECT_FALSE(closedByWorker);
        EXPECT_EQ(result, gui::result::Cancel);
        EXPECT_TRUE(down->m_strUploadedProject.empty());
        EXPECT_TRUE(UploadFolderEmpty());
        EXPECT_EQ(asked, c.asks);
        const size_t pages = panel->State().Count(0x39);
        if (c.pagesRead == 0)
            EXPECT_EQ(pages, 0u);
        else
            EXPECT_GT(pages, 0u);
        // Picks the case by the first letter of its text, so another case whose text starts with
        // 'A' would wrongly land in this branch.
        if (c.text[0] == 'A') // the QD refusal: the port was never opened
            EXPECT_TRUE(panel->Link().Requests().empty());
        else
            EXPECT_EQ(Commands().back(), 0x37);
        // Without this, the next StartPanel would construct the new panel while the old one still
        // existed, as assignment destroys the old object last.
        panel.reset();
    }
}

TEST_F(UploadTest, CancelAnsweredYesDuringThePagesEndsWithUploadCancel)
{
    source.modeWord = 1;
    // A panel that stays silent at the page command holds the upload in that stage, so the cancel
    // arrives while it still runs.
    config.faults = {ClassicFault{0x39, 0, ReplyFault::Silent, 0, -1}};
    StartPanel();
    // Queued before the dialog runs, because the click on Cancel raises the question at once.
    prompts.Answer(gui::result::Yes);
    const std::vector<std::string> texts = RunUpload([&](WatchedDlgUpload& dlg) {
        // Waits until the latest request carries the page command in its second byte; clicking
        // sooner would cancel an earlier stage. A failed wait leaves only this lambda, and
        // RunUpload then goes on to its own wait.
        ASSERT_TRUE(PumpUntil([&] {
            const auto requests = panel->Link().Requests();
            return !requests.empty() && requests.back()[1] == 0x39;
        }));
        gui::testing::Click(dlg, CDlgUpload::kCancelButton);
    });
    EXPECT_EQ(texts.back(), "Upload Cancel");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(down->m_strUploadedProject.empty());
}

// Once the upload has ended, the close box closes the dialog without the
// question that it asks while the upload runs.
TEST_F(UploadTest, AfterTheEndTheCloseBoxClosesWithoutAQuestion)
{
    // With no source stored the upload ends early without asking for a code, so the job below
    // needs no code callback.
    source.status = 0;
    StartPanel();
    auto found = platform::res::GetResourceModule()->Dialog(CDlgUpload::kDialogId);
    ASSERT_TRUE(found.has_value());
    DownloadJob job;
    job.defaultComPort = "COM3";
    CDown up(std::move(job));
    // Built here instead of through RunUpload, which would close the dialog with its button rather
    // than the close box. The worker refers to `up`, which is declared first and so outlives the
    // dialog.
    WatchedDlgUpload dlg(*found, state, [&up](TransferState& s) { UploadThread(up, s); });
    gui::testing::ModalScript script;
    script.ThenDialog([&](gui::Dialog&) {
        EXPECT_TRUE(PumpUntil([&] { return dlg.GetItemText(CDlgUpload::kStatusText) == "Lack Project!"; }));
        EXPECT_FALSE(dlg.GetControl(CDlgUpload::kProgress)->IsVisible());
        dlg.Widget()->close();
    });
    EXPECT_EQ(dlg.DoModal(), gui::result::Cancel);
    EXPECT_TRUE(prompts.Messages().empty());
}
