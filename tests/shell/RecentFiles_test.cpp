// The recent project files: their order, the File menu items that stand for
// them, opening one, and the registry values that keep them between runs.
#include <algorithm>
#include <filesystem>
#include <optional>

#include "ShellFixture.h"
#include "editor/shell/RecentFileList.h"
#include "platform/Registry.h"

namespace {

using Entries = std::vector<std::string>;

// Hands back a copy of the entry, so a result taken before the menu changes still shows the
// earlier state. An empty optional means that no entry carries the id, which is how the tests
// check that a slot is absent.
std::optional<platform::gui::FrameWindow::MenuState> FileMenuItem(CMainFrame& frame, int id)
{
    for (const auto& item : frame.PopupState(0))
        if (item.id == id)
            return item;
    return std::nullopt;
}

std::string StoredFile(int n)
{
    return platform::ReadRegistryString(kRecentFileKey, "File" + std::to_string(n)).value_or("<none>");
}

// The names in added are in call order, oldest first, while expected runs the other way, newest
// first.
struct AddCase {
    const char* name;
    Entries added;
    Entries expected;
};

} // namespace

TEST(RecentFileList, KeepsTheNewestFirstWithoutDuplicatesUpToTheLimit)
{
    // Taken at run time because a relative name is resolved against whatever directory the test is
    // run from.
    const std::string cwd = std::filesystem::current_path().string();
    const AddCase cases[] = {
        {"newest first", {"/p/a.vqj", "/p/b.vqj"}, {"/p/b.vqj", "/p/a.vqj"}},
        {"named again moves to the top", {"/p/a.vqj", "/p/b.vqj", "/p/a.vqj"}, {"/p/a.vqj", "/p/b.vqj"}},
        {"one file under two names", {"/p/a.vqj", "/p/x/../a.vqj", "/p/./a.vqj"}, {"/p/a.vqj"}},
        {"the oldest falls off",
         {"/1.vqj", "/2.vqj", "/3.vqj", "/4.vqj", "/5.vqj"},
         {"/5.vqj", "/4.vqj", "/3.vqj", "/2.vqj"}},
        {"a duplicate at the limit drops nothing",
         {"/1.vqj", "/2.vqj", "/3.vqj", "/4.vqj", "/2.vqj"},
         {"/2.vqj", "/4.vqj", "/3.vqj", "/1.vqj"}},
        {"empty and multi-line names are not kept", {"", "/p/a.vqj", "/p/b\n.vqj"}, {"/p/a.vqj"}},
        {"a relative name becomes absolute", {"rel.vqj"}, {cwd + "/rel.vqj"}},
    };
    for (const AddCase& c : cases) {
        // Each case starts from a new list with room for four. In the fifth-name case the list is
        // full at /4, /3, /2, /1; adding /5 pushes /1 out, whereas naming /2 again only moves it.
        RecentFileList list("Software\\Test", 4);
        for (const std::string& path : c.added)
            list.Add(path);
        EXPECT_EQ(list.Entries(), c.expected) << c.name;
    }

    RecentFileList list("Software\\Test", 4);
    list.Add("/p/a.vqj");
    list.Add("/p/b.vqj");
    // The result tells whether an entry was taken out. The second name is compared in its
    // normalised form, /p/a.vqj, just as Add does, so any spelling of a listed path finds its
    // entry.
    EXPECT_FALSE(list.Remove("/p/c.vqj"));
    EXPECT_TRUE(list.Remove("/p/x/../a.vqj"));
    EXPECT_EQ(list.Entries(), Entries{"/p/b.vqj"});
}

TEST_F(ShellTest, TheRecentFileListIsStoredInFileValuesAndReadBackWithoutGaps)
{
    const std::string key = "Software\\Test\\Recent File List";
    // The stored values hold both things Load has to drop: an empty one in the middle and a name
    // that comes twice. The first place of the repeated name counts, so a stays ahead of b.
    ASSERT_TRUE(platform::WriteRegistryString(key, "File1", "/p/a.vqj"));
    ASSERT_TRUE(platform::WriteRegistryString(key, "File2", ""));
    ASSERT_TRUE(platform::WriteRegistryString(key, "File3", "/p/b.vqj"));
    ASSERT_TRUE(platform::WriteRegistryString(key, "File4", "/p/a.vqj"));
    RecentFileList list(key, 4);
    list.Load();
    EXPECT_EQ(list.Entries(), (Entries{"/p/a.vqj", "/p/b.vqj"}));

    // A shorter list empties the values it no longer uses.
    list.Remove("/p/a.vqj");
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(platform::ReadRegistryString(key, "File1"), "/p/b.vqj");
    // The read gives an optional, and an absent value would not equal "". Save therefore has to
    // write the unused slots as empty, or File4 would bring /p/a.vqj back on the next Load.
    for (const char* unused : {"File2", "File3", "File4"})
        EXPECT_EQ(platform::ReadRegistryString(key, unused), "") << unused;
    RecentFileList again(key, 4);
    again.Load();
    EXPECT_EQ(again.Entries(), list.Entries());
}

TEST_F(ShellTest, WithNoRecentFileTheFileMenuShowsLastFileGreyed)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr) << app->StartupError();
    const auto item = FileMenuItem(*frame, kCmdRecentFileFirst);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text, "Last File");
    EXPECT_FALSE(item->enabled);
    // The greyed entry keeps the first recent-file id, so the command can still be sent; it has to
    // come back as not handled and open nothing.
    EXPECT_FALSE(frame->SendCommand(kCmdRecentFileFirst));
    EXPECT_FALSE(frame->Project().IsOpen());
}

TEST_F(ShellTest, AnOpenedProjectHeadsTheFileMenuAndTheRegistryAndOpensInTheNextRun)
{
    const std::string path = WriteSample();
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    ASSERT_TRUE(frame->Project().IsOpen());
    // The menu is 129 with a project open and 127 without one. The recent entries have to appear
    // in both, so each half of this test looks at a different menu.
    ASSERT_EQ(frame->MenuId(), 129);
    const auto item = FileMenuItem(*frame, kCmdRecentFileFirst);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text, "1 " + path);
    EXPECT_TRUE(item->enabled);
    EXPECT_FALSE(FileMenuItem(*frame, kCmdRecentFileFirst + 1));
    // The values are already there while the editor is still running, so opening a project stores
    // the list without waiting for the exit.
    EXPECT_EQ(StoredFile(1), path);
    EXPECT_EQ(StoredFile(2), "");

    // A fresh editor shows it in the empty-project menu and opens it from there.
    app.reset();
    // Started without a file and after the first editor is destroyed, so the registry is the only
    // place the entry can come from.
    frame = Start();
    ASSERT_NE(frame, nullptr) << app->StartupError();
    ASSERT_EQ(frame->MenuId(), 127);
    const auto fresh = FileMenuItem(*frame, kCmdRecentFileFirst);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->text, "1 " + path);
    ASSERT_TRUE(frame->SendCommand(kCmdRecentFileFirst));
    EXPECT_TRUE(frame->Project().IsOpen());
    EXPECT_EQ(frame->ProjectPath(), path);
    EXPECT_EQ(frame->MenuId(), 129);
    // Opening the file that is already listed moves it to the top instead of adding it a second
    // time.
    EXPECT_EQ(app->RecentFiles(), Entries{path});
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(ShellTest, SavingUnderANewNamePutsThatFileOnTop)
{
    const std::string path = WriteSample();
    const std::string other = WriteSample("other.vqj");
    CMainFrame* frame = Start({other});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    ASSERT_TRUE(frame->ReadProjectFile(path));
    EXPECT_EQ(app->RecentFiles(), (Entries{path, other}));

    const std::string copy = dir / "copy.vqj";
    // The answer has to be waiting before SaveProjectAs asks for a file name.
    prompts.AnswerFile(copy);
    ASSERT_TRUE(frame->Lifecycle().SaveProjectAs());
    EXPECT_EQ(app->RecentFiles(), (Entries{copy, path, other}));
    // A plain save under the same name leaves the order alone.
    ASSERT_TRUE(frame->ReadProjectFile(other));
    // The read just before moved other from third place to first, giving other, copy, path; the
    // save has to leave exactly that order.
    ASSERT_TRUE(frame->Lifecycle().SaveProject());
    EXPECT_EQ(app->RecentFiles(), (Entries{other, copy, path}));
    std::vector<std::string> texts;
    // Only ids from the first up to, but not including, first plus kRecentFileCount belong to the
    // list. An entry at index i has id 57616 + i and the label number i + 1.
    for (const auto& item : frame->PopupState(0))
        if (item.id >= kCmdRecentFileFirst && item.id < kCmdRecentFileFirst + kRecentFileCount)
            texts.push_back(std::to_string(item.id) + " " + item.text);
    EXPECT_EQ(texts, (Entries{"57616 1 " + other, "57617 2 " + copy, "57618 3 " + path}));
    EXPECT_EQ(StoredFile(1), other);
    EXPECT_EQ(StoredFile(3), path);
}

TEST_F(ShellTest, ARecentFileThatIsGoneIsReportedAndTakenOutOfTheList)
{
    const std::string sample = WriteSample();
    const std::string missing = dir / "missing.vqj";
    // Written before Start because the list is read during start-up. The missing file is still
    // listed then; it is only found to be gone when it is opened.
    ASSERT_TRUE(platform::WriteRegistryString(kRecentFileKey, "File1", missing));
    ASSERT_TRUE(platform::WriteRegistryString(kRecentFileKey, "File2", sample));
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr) << app->StartupError();
    ASSERT_EQ(app->RecentFiles(), (Entries{missing, sample}));

    // True means that the command was handled, not that a project was opened, so the failure shows
    // in the project state and the message.
    EXPECT_TRUE(frame->SendCommand(kCmdRecentFileFirst));
    EXPECT_FALSE(frame->Project().IsOpen());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find(missing), std::string::npos) << prompts.Messages()[0].text;
    EXPECT_EQ(app->RecentFiles(), Entries{sample});
    EXPECT_EQ(StoredFile(1), sample);
    EXPECT_EQ(StoredFile(2), "");
    const auto item = FileMenuItem(*frame, kCmdRecentFileFirst);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text, "1 " + sample);
    EXPECT_FALSE(FileMenuItem(*frame, kCmdRecentFileFirst + 1));
}

TEST_F(ShellTest, ARecentFileTheReaderRefusesLeavesTheList)
{
    // This file exists, so opening gets as far as the reader, unlike the case of a missing file.
    const std::string broken = dir / "broken.vqj";
    { std::ofstream(broken) << "not a project"; }
    ASSERT_TRUE(platform::WriteRegistryString(kRecentFileKey, "File1", broken));
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr) << app->StartupError();
    // Called directly with a zero-based index, because its result tells whether the project
    // opened, which SendCommand does not.
    EXPECT_FALSE(frame->OpenRecentFile(0));
    EXPECT_FALSE(frame->Project().IsOpen());
    // The reader said why; the list says nothing more.
    EXPECT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(app->RecentFiles().empty());
    EXPECT_EQ(StoredFile(1), "");
    const auto item = FileMenuItem(*frame, kCmdRecentFileFirst);
    ASSERT_TRUE(item);
    // Taking out the last entry has to bring the greyed placeholder back at the same id.
    EXPECT_EQ(item->text, "Last File");
    EXPECT_FALSE(item->enabled);
}
