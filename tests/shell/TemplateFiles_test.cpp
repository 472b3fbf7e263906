// The template file dialogs with their child templates, driven through the
// prompt responder, and the project bar's two Template commands.
#include <filesystem>

#include "ProjectBarFixture.h"
#include "editor/project/ScreenTemplateFile.h"
#include "editor/shell/DlgTempScreen.h"
#include "editor/screen/DlgTemptype.h"
#include "editor/shell/ShellGlobals.h"
#include "project/ProjectTestSupport.h"

namespace {

using platform::gui::Dialog;
namespace flags = platform::gui::file_flags;

// Checks saving screens and part templates to files, with each file prompt answered by a reply
// queued in `prompts` beforehand. A reply's callback works on the child dialog while it is up, and
// what it leaves in the controls is what the dialog object or the bar command reads afterwards, so
// AnswerFile or CancelFile has to precede DoModal or Execute. The bar tests select a tree item,
// execute a command and then compare the written file byte for byte with bytes built by the
// fixture's helpers. The prompt and message logs grow during a test, which is why the latest entry
// is read with back().
class TemplateFilesTest : public ProjectBarTest {
protected:
    // The bytes of a screen template file: magic, id, version, screen.
    static std::vector<uint8_t> TemplateBytes(const CPic& pic, uint16_t id)
    {
        platform::ByteWriter out;
        // The id is the number typed in the version edit, or 0 for system templates, while the 38
        // is the same in each file. Both take 16 bits, which sets the limit of 65535 for the typed
        // number.
        out.bytes(kScreenTemplateMagic, kScreenTemplateMagicSize);
        out.u16(id);
        out.u16(38);
        pic.Save(out);
        return out.take();
    }
    static std::vector<uint8_t> ScreenBytes(const CPic& pic)
    {
        // The screen alone, without the header, lets two CPic objects be compared through what
        // they would save.
        platform::ByteWriter out;
        pic.Save(out);
        return out.take();
    }
};

} // namespace

TEST_F(TemplateFilesTest, ThePartTemplateDialogPreselectsTheTypeAndReadsBothValuesBack)
{
    ASSERT_NE(Start(), nullptr);
    // The list has 150 entries, so the indexes run from 0 to 149. Types -1 and 150 fall outside
    // and select the last entry, 149; 7 selects itself.
    const struct {
        int type;
        int selected;
    } cases[] = {{-1, 149}, {150, 149}, {7, 7}};
    for (const auto& c : cases) {
        CDlgTemptype dialog(false, "kmt", "temp1", flags::OverwritePrompt, "(Template File)|*.kmt|");
        EXPECT_EQ(dialog.m_nType, -1);
        EXPECT_EQ(dialog.m_nVersion, -1);
        dialog.m_nType = c.type;
        dialog.m_nVersion = 3;
        int selected = -1;
        std::string version;
        std::vector<std::string> texts;
        prompts.AnswerFile(dir / "part.kmt", 1, [&](Dialog& d) {
            EXPECT_EQ(d.Template().id, 258);
            selected = d.GetCombo(CDlgTemptype::kTypeCombo)->GetCurSel();
            version = d.GetItemText(CDlgTemptype::kVersionEdit);
            platform::gui::ComboBox* types = d.GetCombo(CDlgTemptype::kTypeCombo);
            for (int i = 0; i < types->GetCount(); ++i)
                texts.push_back(types->GetLBText(i));
            // Entry 30 has the same text as entry 29, so reading 30 back shows that the type is
            // the selected index and not a lookup by text.
            types->SetCurSel(30);
            d.SetItemText(CDlgTemptype::kVersionEdit, "12");
        });
        EXPECT_EQ(dialog.DoModal(), platform::gui::result::Ok) << c.type;
        EXPECT_EQ(selected, c.selected) << c.type;
        EXPECT_EQ(version, "3");
        EXPECT_EQ(dialog.m_nType, 30);
        EXPECT_EQ(dialog.m_nVersion, 12);
        EXPECT_EQ(dialog.GetPathName(), dir / "part.kmt");
        // A shorter list must end the test here, since the checks below index up to 149.
        ASSERT_EQ(texts.size(), 150u);
        EXPECT_EQ(texts[0], "QC20X text");
        EXPECT_EQ(texts[29], "Up Recipe");
        EXPECT_EQ(texts[30], texts[29]);
        EXPECT_EQ(texts[58], "Indirect Seek");
        EXPECT_EQ(texts[59], texts[58]);
        // Blank and repeated entries keep their places; dropping one would shift the type number
        // of each entry after it.
        EXPECT_EQ(texts[79], "");
        EXPECT_EQ(texts[115], "");
        EXPECT_EQ(texts[105], "BitButtonEx2");
        EXPECT_EQ(texts[149], "XY Poly Map");
    }
    const platform::gui::FileRequest& request = prompts.Files().back();
    EXPECT_EQ(request.kind, platform::gui::FileRequest::Kind::Save);
    EXPECT_EQ(request.defaultExtension, "kmt");
    EXPECT_EQ(request.initialName, "temp1");
    EXPECT_EQ(request.flags, flags::OverwritePrompt);

    // Cancel answers 2; what the dialog held when it ended is read back.
    CDlgTemptype dialog(false, "kmt", "temp1", 0, "");
    // The text "none" is no number and reads back as 0. The selection 80 is taken over although
    // the dialog was cancelled, but the path stays empty.
    prompts.CancelFile([](Dialog& d) {
        d.GetCombo(CDlgTemptype::kTypeCombo)->SetCurSel(80);
        d.SetItemText(CDlgTemptype::kVersionEdit, "none");
    });
    EXPECT_EQ(dialog.DoModal(), platform::gui::result::Cancel);
    EXPECT_EQ(dialog.m_nType, 80);
    EXPECT_EQ(dialog.m_nVersion, 0);
    EXPECT_EQ(dialog.GetPathName(), "");
}

TEST_F(TemplateFilesTest, TheScreenTemplateDialogReadsTheVersionBack)
{
    ASSERT_NE(Start(), nullptr);
    // Text that does not start with a number gives 0, as does an empty edit. 65535 is the largest
    // value the file's 16-bit id can hold.
    const struct {
        const char* typed;
        int version;
    } cases[] = {{"7", 7}, {"", 0}, {"x1", 0}, {"65535", 65535}};
    for (const auto& c : cases) {
        CDlgTempScreen dialog(false, "stp", "SysFile", 0, "");
        std::string shown;
        prompts.AnswerFile(dir / "a.stp", 1, [&](Dialog& d) {
            EXPECT_EQ(d.Template().id, 283);
            shown = d.GetItemText(CDlgTempScreen::kVersionEdit);
            d.SetItemText(CDlgTempScreen::kVersionEdit, c.typed);
        });
        EXPECT_EQ(dialog.DoModal(), platform::gui::result::Ok);
        EXPECT_EQ(shown, "0");
        EXPECT_EQ(dialog.GetVersion(), c.version) << c.typed;
    }
}

TEST_F(TemplateFilesTest, AScreenTemplateLoadsBackThroughTheDefaultScreenLoader)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    RegisterTestParts();
    CMyBar& bar = frame->ProjectBar();
    // `main` is the project's own screen and not a copy, so the parts and colour set below are
    // what the command saves and what TemplateBytes expects.
    CPic& main = *frame->Project().Roots().screen->m_children[0]->m_pPic;
    main.m_units.push_back(MakePart(7));
    main.m_units.push_back(MakePart(8));
    main.m_crBack = 0x00102030;
    std::filesystem::create_directories(dir / "Mine");
    const std::string path = dir / "Mine/Main.stp";

    // The template command works on the selected item, here the first screen of the folder.
    bar.SelectItem(bar.ScreenFolderItem()->child(0));
    prompts.AnswerFile(path, 1, [](Dialog& d) { d.SetItemText(CDlgTempScreen::kVersionEdit, "5"); });
    bar.Execute(CMyBar::kCmdTemplate);
    const platform::gui::FileRequest& request = prompts.Files().back();
    EXPECT_EQ(request.title, "Template Save");
    EXPECT_EQ(request.filter, "(Template)|*.stp|");
    EXPECT_EQ(request.defaultExtension, "stp");
    EXPECT_EQ(request.initialName, "SysFile");
    EXPECT_TRUE(request.flags & flags::OverwritePrompt);
    EXPECT_EQ(Bytes(path), TemplateBytes(main, 5));

    // The panel's default-screen loader reads it back equal to the screen.
    ASSERT_TRUE(platform::WriteIniString(panel::PanelIniPath(dir.path(), kClassicPanel), "EtcTempPath", "mine",
                                         "\\Mine\\Main"));
    // The ini value \Mine\Main has no extension and starts at the panel software's directory, so
    // the key "mine" leads to the Mine/Main.stp saved above.
    CPic probe;
    ASSERT_TRUE(bar.LoadTemplateScreen(probe, "mine"));
    EXPECT_EQ(ScreenBytes(probe), ScreenBytes(main));

    // A version the file cannot hold is refused; the file stays.
    prompts.AnswerFile(path, 1, [](Dialog& d) { d.SetItemText(CDlgTempScreen::kVersionEdit, "65536"); });
    bar.Execute(CMyBar::kCmdTemplate);
    EXPECT_NE(prompts.Messages().back().text.find("65536"), std::string::npos);
    EXPECT_EQ(Bytes(path), TemplateBytes(main, 5));
    // Cancel writes nothing.
    std::filesystem::remove(path);
    // The earlier file was removed first; otherwise its presence would hide whether Cancel wrote
    // anything.
    prompts.CancelFile();
    bar.Execute(CMyBar::kCmdTemplate);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TemplateFilesTest, SystemTemplatesGoOneFilePerScreenAndWindow)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    RegisterTestParts();
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    AddLeaf(*roots.sysScreen, 60001, "S1");
    AddLeaf(*roots.sysScreen, 60003, "S3");
    AddLeaf(*roots.sysWindow, 60002, "W2");
    roots.sysScreen->m_children[0]->m_pPic->m_units.push_back(MakePart(4));
    const std::filesystem::path folder = dir / "Sys";
    // A directory already has the name that screen 60003 needs, so that one write fails while
    // 60001 and 60002 still have to be written.
    std::filesystem::create_directories(folder / "Screen60003.stp"); // cannot become a file
    // The options outlive this test, so the mode is put back after the command. Only EXPECT checks
    // run in between, and a failed one does not skip the restore.
    const int userMode = Options().userMode;

    // Standard mode offers no such command.
    Options().userMode = 0;
    bar.SelectItem(bar.RootItem());
    bar.Execute(CMyBar::kCmdSystemTemplate);
    EXPECT_TRUE(prompts.Files().empty());

    Options().userMode = 1;
    // Only the folder of the answered path is used: the files are named Screen or Window plus the
    // id, and SysTemp.stp itself is not created.
    prompts.AnswerFile(folder / "SysTemp.stp");
    bar.Execute(CMyBar::kCmdSystemTemplate);
    Options().userMode = userMode;
    ASSERT_EQ(prompts.Files().size(), 1u);
    EXPECT_EQ(prompts.Files()[0].initialName, "SysTemp");
    EXPECT_EQ(prompts.Files()[0].title, "Template Save");
    EXPECT_EQ(Bytes(folder / "Screen60001.stp"), TemplateBytes(*roots.sysScreen->m_children[0]->m_pPic, 0));
    EXPECT_EQ(Bytes(folder / "Window60002.stp"), TemplateBytes(*roots.sysWindow->m_children[0]->m_pPic, 0));
    EXPECT_FALSE(std::filesystem::exists(folder / "SysTemp.stp"));
    // One message for three templates: the two that were written are not reported, and the failed
    // one is named by its path.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find((folder / "Screen60003.stp").string()), std::string::npos);
}
