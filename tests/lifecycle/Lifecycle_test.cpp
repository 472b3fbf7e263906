/*
 * Drives ProjectLifecycle through opening, closing, saving and saving under a new name, and checks
 * the files on disk, the questions shown and the calls the frame receives. Answers to message
 * boxes and file dialogs are queued in `prompts` before the call that will ask for them, and the
 * requests are read back afterwards. Most file tests start from a project written to disk and
 * opened again, then alter its tree directly and look at what the next close or save does. The
 * last part replaces the frame and the tree control with recording ones, to see which screen is
 * opened first and how tree nodes become items.
 */
#include "lifecycle/HandMadeFile.h"
#include "lifecycle/LifecycleFixture.h"

#include <csignal>
#include <sys/resource.h>

#include "editor/project/PicView.h"
#include "editor/shell/NewProject.h"
#include "editor/shell/ProjectTreeItems.h"

using namespace platform::gui;
using namespace platform::gui::testing;
namespace fs = std::filesystem;

namespace {

// Adds a private TMPDIR to the fixture, so that a temporary file forgotten anywhere in a test
// shows up as a failure when the test ends.
class LifecycleFileTest : public LifecycleTest {
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        // Every temporary file the lifecycle makes outside the project's folder lands here.
        fs::create_directories(dir / "tmp");
        // An unset variable is remembered as an empty string, which TearDown turns back into an
        // unset one. The environment belongs to the whole process, so it has to be put back for
        // the tests that follow.
        oldTmp = getenv("TMPDIR") ? getenv("TMPDIR") : "";
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
    }
    void TearDown() override
    {
        if (oldTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmp.c_str(), 1);
        // Checked while the temporary folder is still there; `dir` removes it only when the
        // fixture is destroyed.
        EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "a temporary file was left behind";
        LifecycleTest::TearDown();
    }

    // A saved project opened from `name` in the folder "work".
    std::string OpenSaved(const std::string& name = "line.vqj")
    {
        const std::string path = dir / ("work/" + name);
        WriteProject(path, SampleProject(kClassicPanel, 10));
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(lifecycle.OpenProjectFile(path));
        return path;
    }

    // Puts the screen straight into the tree without telling the lifecycle. The tests rely on the
    // close noticing the difference by itself.
    void AddScreen(const std::string& name, int id)
    {
        auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
        pic->m_nId = id;
        project.Roots().screen->m_children.push_back(CTreeNode::MakeLeaf(name, std::move(pic)));
    }

    // A missing folder counts as empty. The names are sorted because directory_iterator gives them
    // in no particular order.
    std::vector<std::string> FilesIn(const std::string& folder) const
    {
        std::vector<std::string> names;
        if (fs::exists(folder))
            for (const auto& e : fs::directory_iterator(folder))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string oldTmp;
};

TEST_F(LifecycleFileTest, OpenSetsPathTitleAndTheFrame)
{
    const std::string path = dir / "work/line.vqj";
    WriteProject(path, SampleProject(kClassicPanel, 0));
    // The dialog's answer has to be queued first, since OpenProject asks for the path before it
    // returns.
    prompts.AnswerFile(path);
    ASSERT_TRUE(lifecycle.OpenProject());
    ASSERT_EQ(prompts.Files().size(), 1u);
    EXPECT_EQ(prompts.Files()[0].kind, FileRequest::Kind::Open);
    EXPECT_EQ(prompts.Files()[0].filter, "Project File(*.vqj)|*.vqj|All File(*.*)|*.*||");
    EXPECT_EQ(lifecycle.ProjectPath(), path);
    // The title is the file's stem, " - " and the frame's ApplicationTitle.
    EXPECT_EQ(frame.title, "line - Vistrane");
    // The whole sequence of one open. "tools on" fits PanelLacksModelTools, which is false for
    // QC20-57.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"opened", "timer 1 100", "tools on", "devices 2"}));
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(LifecycleFileTest, RefusedFileLeavesTheOpenProjectAndItsPath)
{
    const std::string path = OpenSaved();
    const std::string bad = dir / "work/bad.vqj";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the file is opened.
    std::ofstream(bad) << "not a project file";
    EXPECT_FALSE(lifecycle.OpenProjectFile(bad));
    // The path of the project opened before must survive together with its trees; otherwise the
    // next save would go to the refused file.
    EXPECT_EQ(lifecycle.ProjectPath(), path);
    EXPECT_TRUE(project.IsOpen());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "UnFormat File !");
}

TEST_F(LifecycleFileTest, ClosingAnUnchangedProjectAsksNothing)
{
    OpenSaved();
    ASSERT_TRUE(lifecycle.CloseProject());
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_FALSE(project.IsOpen());
    EXPECT_EQ(lifecycle.ProjectPath(), "");
    EXPECT_EQ(frame.title, "Vistrane");
    // Looks at the last entry alone, because the open has already recorded its own calls.
    EXPECT_EQ(frame.calls.back(), "closing");
}

// A changed project: each answer of the question.
TEST_F(LifecycleFileTest, ClosingAChangedProjectFollowsTheAnswer)
{
    struct Case {
        int answer;
        bool closes;
        bool saved;
    };
    // The three cases share one project and one frame. Each gets a file of its own, named after
    // its answer, so that a save in one case cannot hide a failure in another.
    for (const Case c : {Case{result::Yes, true, true}, Case{result::No, true, false}, Case{result::Cancel, false, false}}) {
        SCOPED_TRACE(c.answer);
        const std::string path = OpenSaved("answer" + std::to_string(c.answer) + ".vqj");
        const auto before = Bytes(path);
        AddScreen("Added", 2);
        // Messages pile up over the cases, so the check counts from here: exactly one more
        // question for each close.
        const size_t shown = prompts.Messages().size();
        prompts.Answer(c.answer);
        EXPECT_EQ(lifecycle.CloseProject(), c.closes);
        EXPECT_EQ(lifecycle.WasCloseCancelled(), !c.closes);
        ASSERT_EQ(prompts.Messages().size(), shown + 1);
        const MessageRequest& asked = prompts.Messages().back();
        EXPECT_EQ(asked.text, "Project has been changed, Save?");
        EXPECT_EQ(asked.caption, "File Save");
        EXPECT_EQ(asked.style, prompt_style::YesNoCancel | prompt_style::IconQuestion);
        EXPECT_EQ(project.IsOpen(), !c.closes);
        // For No and Cancel the file must still hold its old bytes; for Yes it must differ.
        EXPECT_EQ(Bytes(path) != before, c.saved);
        if (c.saved) {
            const ProjectData back = ReadProjectBytes(Bytes(path), project.Env());
            // "Main" from the sample and "Added" from this test.
            EXPECT_EQ(back.roots.screen->m_children.size(), 2u);
        }
        // After Cancel the project is still open and still changed, so a second close asks again
        // and gets No this time.
        if (!c.closes) {
            EXPECT_EQ(lifecycle.ProjectPath(), path);
            prompts.Answer(result::No);
            EXPECT_TRUE(lifecycle.CloseProject());
        }
    }
    // The names also show the values behind the answers: Cancel is 2, Yes is 6 and No is 7.
    EXPECT_EQ(FilesIn(dir / "work"),
              (std::vector<std::string>{"answer2.vqj", "answer6.vqj", "answer7.vqj"})); // no temporary file left
}

// An untitled project is compared with its panel template's project.
TEST_F(LifecycleFileTest, NewProjectEqualToItsTemplateAsksNothingAndOneScreenMoreAsks)
{
    NewProjectChoices choices;
    choices.panelFolder = kClassicPanel;
    choices.plcDeviceIni = dir.path() + "\\Device\\Simulator\\Simulator.ini";
    choices.name = "Fresh";
    // Built from the same choices as the project opened below, so the two differ in nothing a user
    // could have changed.
    ProjectData templ = BuildNewProject(choices, project.Env());
    templ.settings.templateVersion = 10; // a stored 0 would read as 10
    WriteProject(TemplatePath(kClassicPanel), templ);

    // Opened from data and not from a file, so the project has no path and counts as untitled.
    project.Open(BuildNewProject(choices, project.Env()));
    ASSERT_TRUE(lifecycle.CloseProject());
    EXPECT_TRUE(prompts.Messages().empty());

    project.Open(BuildNewProject(choices, project.Env()));
    AddScreen("One more", 1);
    // Given without an extension; the save is expected to add .vqj.
    const std::string chosen = dir / "work2/fresh";
    fs::create_directories(dir / "work2");
    // The answers are used in the order of the questions: first the message box, then the file
    // dialog it leads to.
    prompts.Answer(result::Yes).AnswerFile(chosen);
    ASSERT_TRUE(lifecycle.CloseProject());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "Project hasn't saved yet, Save?");
    ASSERT_EQ(prompts.Files().size(), 1u);
    const FileRequest& asked = prompts.Files()[0];
    EXPECT_EQ(asked.kind, FileRequest::Kind::Save);
    EXPECT_EQ(asked.title, "Save");
    EXPECT_EQ(asked.initialName, "Fresh");
    EXPECT_EQ(asked.flags, file_flags::HideReadOnly | file_flags::OverwritePrompt);
    EXPECT_TRUE(fs::exists(chosen + ".vqj"));
}

TEST_F(LifecycleFileTest, CancelledSaveDialogCancelsTheClose)
{
    NewProjectChoices choices;
    choices.panelFolder = kClassicPanel;
    project.Open(BuildNewProject(choices, project.Env())); // no template: it counts as changed
    // Yes asks for a save, but the cancelled dialog leaves it without a path. The close must then
    // stop, or the work would be lost.
    prompts.Answer(result::Yes).CancelFile();
    EXPECT_FALSE(lifecycle.CloseProject());
    EXPECT_TRUE(project.IsOpen());
    EXPECT_TRUE(lifecycle.WasCloseCancelled());
}

// The first save turns the file into the current format and puts the old bytes under Backup, named
// after the stem and the old format: old.vqj of format 30 becomes old_30.vqj.
TEST_F(LifecycleFileTest, SavingAVersion30FileKeepsOneBackupOfIt)
{
    const std::string path = dir / "work/old.vqj";
    fs::create_directories(dir / "work");
    const auto original =
        handmade::Version30File(kClassicPanel, "\\Device\\Simulator\\Simulator.ini", 10);
    ASSERT_TRUE(platform::WriteFileAtomic(path, original));
    ASSERT_TRUE(lifecycle.OpenProjectFile(path));
    EXPECT_EQ(project.Settings().passwords[8], 1009u);

    ASSERT_TRUE(lifecycle.SaveProject());
    EXPECT_EQ(FilesIn(dir / "Backup"), std::vector<std::string>{"old_30.vqj"});
    // Compared byte for byte, so the backup is the old file itself and not the project written
    // again.
    EXPECT_EQ(Bytes(dir / "Backup/old_30.vqj"), original);
    EXPECT_EQ(CheckProjectHeader(Bytes(path)), kProjectFormatVersion);
    EXPECT_EQ(frame.title, "old - Vistrane");

    AddScreen("More", 2);
    // The file is in the current format by now. A second save must neither add a backup nor
    // replace the first one with newer contents.
    ASSERT_TRUE(lifecycle.SaveProject());
    EXPECT_EQ(FilesIn(dir / "Backup"), std::vector<std::string>{"old_30.vqj"});
    EXPECT_EQ(Bytes(dir / "Backup/old_30.vqj"), original);
    EXPECT_EQ(FilesIn(dir / "work"), std::vector<std::string>{"old.vqj"});
    EXPECT_TRUE(prompts.Messages().empty());
}

// Files may not grow past a few bytes while `fn` runs (the write then fails
// with EFBIG instead of ending the process).
template <class Fn>
void WithFileSizeLimit(rlim_t bytes, Fn&& fn)
{
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Has to come before the limit: by default the signal ends the process at the first write past
    // it.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // Lowers the soft limit and leaves the hard one, so an ordinary user may raise it again
    // afterwards.
    limited.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    fn();
    // Undone in reverse order, so the signal stays ignored for as long as the small limit holds.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
}

TEST_F(LifecycleFileTest, SaveThatCannotWriteKeepsTheOldFileAndSaysSo)
{
    const std::string path = OpenSaved();
    const auto before = Bytes(path);
    AddScreen("Lost?", 2);
    // Both start as true, so the checks below fail unless the calls really returned false.
    bool saved = true;
    bool closed = true;
    // The results are collected here and checked outside, because the limit holds for the whole
    // process and could also cut off test output that goes to a file.
    WithFileSizeLimit(64, [&] {
        saved = lifecycle.SaveProject();
        // Queued after the first save, which shows a message of its own, so that this answer meets
        // the close question.
        prompts.Answer(result::Yes);
        closed = lifecycle.CloseProject();
    });
    EXPECT_FALSE(saved);
    EXPECT_FALSE(closed); // the failed save aborts the close
    EXPECT_TRUE(project.IsOpen());
    // A failed write leaves the earlier file whole, neither cut short at 64 bytes nor emptied.
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(FilesIn(dir / "work"), std::vector<std::string>{"line.vqj"});
    ASSERT_EQ(prompts.Messages().size(), 3u);
    // Message 0 comes from the save, 1 is the question of the close, and 2 comes from the save
    // that followed the Yes.
    for (size_t i : {0u, 2u}) {
        EXPECT_NE(prompts.Messages()[i].text.find("could not be saved to " + path), std::string::npos);
        EXPECT_EQ(prompts.Messages()[i].caption, "File Save");
        EXPECT_EQ(prompts.Messages()[i].style, prompt_style::Ok | prompt_style::IconStop);
    }
    // Once the file can be written, the work is still there to save.
    ASSERT_TRUE(lifecycle.SaveProject());
    EXPECT_EQ(ReadProjectBytes(Bytes(path), project.Env()).roots.screen->m_children.size(), 2u);
}

TEST_F(LifecycleFileTest, SaveAsWritesTheNewPathAndKeepsTheOldFile)
{
    const std::string path = OpenSaved();
    const auto before = Bytes(path);
    AddScreen("Copy", 2);
    // Without an extension, so the path and the title below show that .vqj was added before the
    // project took the name.
    const std::string copy = dir / "work/copy";
    prompts.AnswerFile(copy);
    ASSERT_TRUE(lifecycle.SaveProjectAs());
    EXPECT_EQ(prompts.Files()[0].defaultExtension, "vqj");
    EXPECT_EQ(lifecycle.ProjectPath(), copy + ".vqj");
    EXPECT_EQ(frame.title, "copy - Vistrane");
    // The added screen goes to the copy alone; the file opened first keeps its bytes.
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(ReadProjectBytes(Bytes(copy + ".vqj"), project.Env()).roots.screen->m_children.size(), 2u);

    // A folder that is a file: reported, the path stays.
    prompts.AnswerFile(path + "/inside.vqj");
    // `path` is a regular file, so nothing can be created below it and the write fails whatever
    // rights the user has.
    EXPECT_FALSE(lifecycle.SaveProjectAs());
    EXPECT_EQ(lifecycle.ProjectPath(), copy + ".vqj");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("could not be saved"), std::string::npos);
}

TEST_F(LifecycleFileTest, SavingAnUntitledProjectAsksForThePath)
{
    NewProjectChoices choices;
    choices.panelFolder = kClassicPanel;
    choices.name = "Untitled one";
    project.Open(BuildNewProject(choices, project.Env()));
    prompts.CancelFile();
    // A cancelled dialog makes the save fail quietly and leaves the project untitled, so the next
    // save asks again.
    EXPECT_FALSE(lifecycle.SaveProject());
    EXPECT_EQ(lifecycle.ProjectPath(), "");
    const std::string chosen = dir / "work3/named.VQJ";
    fs::create_directories(dir / "work3");
    prompts.AnswerFile(chosen);
    ASSERT_TRUE(lifecycle.SaveProject());
    EXPECT_EQ(lifecycle.ProjectPath(), chosen); // the extension is there already, in any case
    EXPECT_TRUE(fs::exists(chosen));
}

TEST(ProjectNames, ExtensionStemAndModelTools)
{
    EXPECT_EQ(WithProjectExtension("/a/b"), "/a/b.vqj");
    EXPECT_EQ(WithProjectExtension("/a/b.Vqj"), "/a/b.Vqj");
    // Only the full extension counts: ".vq" is taken as part of the name and .vqj is added after
    // it.
    EXPECT_EQ(WithProjectExtension("/a/b.vq"), "/a/b.vq.vqj");
    EXPECT_EQ(ProjectFileStem("/x/line.vqj"), "line");
    struct Case {
        const char* folder;
        bool lacks;
    };
    // The table fixes how the names are matched. Lower case does not matter for qb2, which lacks
    // the tools like QB-1, but it does for the last entry: \Panel\WIN lacks them and \Panel\win
    // does not.
    for (const Case c : {Case{"\\Panel\\QC20\\QC20-57", false}, {"\\Panel\\QB\\QB-1", true}, {"\\Panel\\s\\qb2", true},
                         {"\\Panel\\Win1024X768", true}, {"\\Panel\\WIN", true}, {"\\Panel\\QD10\\QD10-70", true},
                         {"\\Panel\\win", false}})
        EXPECT_EQ(PanelLacksModelTools(c.folder), c.lacks) << c.folder;
}

// ---- Screens and tree items --------------------------------------------------------

class RecordingOpener : public PicViewOpener {
public:
    // Notes the screen's id and the tree item it came with. The null link means that no view was
    // made.
    PicViewLink* OpenPicView(CPic& pic, void* treeItem) override
    {
        opened.push_back({pic.m_nId, treeItem});
        return nullptr;
    }
    std::vector<std::pair<int, void*>> opened;
};

class OpeningFrame : public RecordingFrame {
public:
    PicViewOpener* ViewOpener() override { return &opener; }
    // The node's own address serves as its tree item, so a test can compare items with nodes
    // directly. The cast is needed because the item is a plain void pointer.
    void* FindTreeItem(const CTreeNode& leaf) override { return const_cast<CTreeNode*>(&leaf); }
    void SelectTreeItem(void* item) override { selected = item; }
    RecordingOpener opener;
    void* selected = nullptr;
};

TEST_F(LifecycleTest, FirstScreenIsOpenedAndSelected)
{
    OpeningFrame opening;
    // A second project and lifecycle are needed because the fixture's own are tied to a frame
    // without a view opener. This project is given no lifecycle, so the test calls OpenFirstScreen
    // itself.
    CProject other(prompt);
    other.SetEnv(project.Env());
    ProjectLifecycle life(other, opening, prompt);
    ProjectData d = SampleProject(kClassicPanel, 0);
    auto folder = CTreeNode::MakeFolder(std::string("Group"));
    auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
    pic->m_nId = 5;
    folder->m_children.push_back(CTreeNode::MakeLeaf(std::string("Five"), std::move(pic)));
    // Puts the folder in front, so "Main" moves from index 0 to index 1.
    d.roots.screen->m_children.insert(d.roots.screen->m_children.begin(), std::move(folder));
    other.Open(std::move(d));
    life.OpenFirstScreen();
    ASSERT_EQ(opening.opener.opened.size(), 1u);
    // Screen 5 comes earlier in the tree, inside the folder, yet screen 1 is the one opened.
    EXPECT_EQ(opening.opener.opened[0].first, 1);
    CTreeNode* main = other.Roots().screen->m_children[1].get();
    EXPECT_EQ(opening.opener.opened[0].second, main);
    EXPECT_EQ(opening.selected, main);
}

// Stands in for the tree control. Each inserted item is kept with its parent and predecessor, and
// the address of its entry is the handle given back.
class RecordingTree : public ProjectTreeItems {
public:
    Item InsertItem(const std::string& utf8, int image, Item parent, Item after) override
    {
        items.push_back({utf8, image, parent, after});
        return &items.back();
    }
    void SetItemNode(Item, CTreeNode*) override { ++bound; }
    void SetScreenItem(CPic&, Item) override { ++screens; }
    struct Entry {
        std::string text;
        int image;
        Item parent;
        Item after;
    };
    // A deque, because push_back leaves the addresses of earlier entries valid. In a vector the
    // handles already given out would dangle as soon as it grew.
    std::deque<Entry> items;
    int bound = 0;
    int screens = 0;
};

TEST(ProjectTreeItemsTest, FoldersAndLeavesWithTheirChildren)
{
    auto folder = CTreeNode::MakeFolder(std::string("Group"));
    for (int id : {3, 7}) {
        auto pic = std::make_unique<CPic>(PicDefaults{10, 10, 0});
        pic->m_nId = id;
        folder->m_children.push_back(CTreeNode::MakeLeaf("S" + std::to_string(id), std::move(pic)));
    }
    RecordingTree tree;
    // Only its address is used, as a parent handle that differs from those of the inserted items.
    int root = 0;
    ProjectTreeItems::Item item = InsertTreeNode(tree, &root, *folder);
    ASSERT_EQ(tree.items.size(), 3u);
    EXPECT_EQ(item, &tree.items[0]);
    EXPECT_EQ(tree.items[0].text, "Group");
    EXPECT_EQ(tree.items[0].image, kFolderImage);
    EXPECT_EQ(tree.items[0].parent, &root);
    // A leaf shows its screen id before its name, while the folder above shows the name alone.
    EXPECT_EQ(tree.items[1].text, "3: S3");
    EXPECT_EQ(tree.items[1].image, kLeafImage);
    EXPECT_EQ(tree.items[1].parent, &tree.items[0]);
    EXPECT_EQ(tree.items[2].text, "7: S7");
    // The second leaf is placed after the first, which keeps the order of m_children.
    EXPECT_EQ(tree.items[2].after, &tree.items[1]);
    // One for each node: the folder and its two leaves.
    EXPECT_EQ(tree.bound, 3);
    EXPECT_EQ(tree.screens, 0); // no screen is open
}

} // namespace
