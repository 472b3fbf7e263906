// The screen document's part files: the Template command through the
// template save dialog and the Save command through the gallery dialog,
// both driven as a user would, and the files they write read back.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "screen/ScreenProject.h"
#include "editor/model/ModelPluginServices.h"
#include "editor/model/UnitServices.h"
#include "editor/screen/DlgTemptype.h"
#include "outside/figurine/CDlgFigurine.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "support/FileSizeLimit.h"

namespace {

using platform::gui::Dialog;

std::vector<uint8_t> FileBytes(const std::string& path)
{
    return platform::ReadWholeFile(path).value_or(std::vector<uint8_t>{});
}

class PartFilesTest : public ScreenProjectTest {
protected:
    void SetUp() override
    {
        ScreenProjectTest::SetUp();
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
            m_xdg = xdg;
        ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
        doc = &Open(Screen(0));
        part = Add(Screen(0), MakePart(5, (3 << 16) + 31));
        Select(*doc, {part});
    }
    void TearDown() override
    {
        if (m_xdg)
            ::setenv("XDG_CONFIG_HOME", m_xdg->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    std::string Path(const std::string& name) const { return (std::filesystem::path(folder.path()) / name).string(); }

    // The template dialog answered with `path`, type `type` and version `version`.
    void AnswerTemplate(const std::string& path, int type, const std::string& version)
    {
        prompts.AnswerFile(path, 1, [this, type, version](Dialog& d) {
            shownType = d.GetCombo(CDlgTemptype::kTypeCombo)->GetCurSel();
            shownVersion = d.GetItemText(CDlgTemptype::kVersionEdit);
            d.GetCombo(CDlgTemptype::kTypeCombo)->SetCurSel(type);
            d.SetItemText(CDlgTemptype::kVersionEdit, version);
        });
    }

    const testing_support::TempFolder folder;
    std::optional<std::string> m_xdg;
    platform::gui::testing::ScriptedPrompts prompts;
    CPicDoc* doc = nullptr;
    CUnit* part = nullptr;
    int shownType = -1;
    std::string shownVersion;
};

} // namespace

// The file is the magic and the part's record, nothing else; the dialog
// opened with the part's type and version, and the part keeps the kind
// chosen.
TEST_F(PartFilesTest, TheTemplateFileHoldsTheMagicAndThePartsRecordWithTheChosenKind)
{
    const std::string path = Path("part.kmt");
    AnswerTemplate(path, 80, "2");
    doc->Execute(CPicDoc::kCmdUnitTemplate);
    EXPECT_EQ(shownType, 31);
    EXPECT_EQ(shownVersion, "3");
    EXPECT_EQ(part->m_nKind, 2 * 65536 + 80);

    const std::vector<uint8_t> bytes = FileBytes(path);
    ASSERT_GE(bytes.size(), 10u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 10), "ZIZOZATEMP");
    const std::vector<uint8_t> record = UnitToBytes(*part);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 10, bytes.end()), record);
    std::unique_ptr<CUnit> back = ReadTemplateFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(UnitToBytes(*back), record);
    EXPECT_EQ(back->m_nKind, 2 * 65536 + 80);

    const platform::gui::FileRequest& request = prompts.Files().back();
    EXPECT_EQ(request.kind, platform::gui::FileRequest::Kind::Save);
    EXPECT_EQ(request.defaultExtension, "kmt");
    EXPECT_EQ(request.initialName, "temp1");
    EXPECT_EQ(request.flags, platform::gui::file_flags::OverwritePrompt);
    EXPECT_EQ(request.filter, "(Template File)|*.kmt|");
    EXPECT_EQ(request.title, "Template Save");
    EXPECT_TRUE(prompts.Messages().empty());
}

// Cancel writes nothing and keeps the kind; a version whose kind does not
// fit 32 bits is refused the same way, with a message.
TEST_F(PartFilesTest, CancelAndAVersionTooLargeWriteNothing)
{
    const std::string path = Path("part.kmt");
    prompts.CancelFile([](Dialog& d) { d.GetCombo(CDlgTemptype::kTypeCombo)->SetCurSel(9); });
    doc->OnUnitTemplate();
    AnswerTemplate(path, 9, "40000");
    doc->OnUnitTemplate();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(part->m_nKind, (3 << 16) + 31);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("40000"), std::string::npos);
}

// A file that cannot be written: the message names the path and the
// reason, an old file stays as it was, and the part keeps its kind.
TEST_F(PartFilesTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays)
{
    const std::string missing = Path("no-such-folder/part.kmt");
    AnswerTemplate(missing, 9, "1");
    doc->OnUnitTemplate();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find(missing), std::string::npos);
    EXPECT_EQ(part->m_nKind, (3 << 16) + 31);

    const std::string old = Path("old.kmt");
    ASSERT_TRUE(platform::WriteFileAtomic(old, std::string_view("old bytes")));
    AnswerTemplate(old, 9, "1");
    {
        testing_support::FileSizeLimit limit(12);
        doc->OnUnitTemplate();
    }
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_NE(prompts.Messages()[1].text.find(old), std::string::npos);
    const std::vector<uint8_t> kept = FileBytes(old);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "old bytes");
    EXPECT_EQ(part->m_nKind, (3 << 16) + 31);
}

// The Save command: the gallery dialog named an item, the file is a part
// template file in the gallery folder, the kind unchanged.
TEST_F(PartFilesTest, AGalleryItemSavedThroughTheDialogLoadsBack)
{
    platform::gui::testing::ModalScript script;
    int function = -1;
    script.ThenDialog([&](Dialog& d) {
        function = static_cast<CDlgFigurine&>(d).GetFunction();
        d.SetItemText(CDlgFigurine::kIdName, "valve");
        d.PressOK();
    });
    doc->Execute(CPicDoc::kCmdUnitSave);
    EXPECT_EQ(function, CDlgFigurine::kFunctionSave);
    EXPECT_TRUE(script.Errors().empty());
    const std::string item = (std::filesystem::path(folder.path()) / "velt" / "gallery" / "valve.kmt").string();
    EXPECT_EQ(CDlgFigurine::GalleryFolder(), (std::filesystem::path(folder.path()) / "velt" / "gallery").string());
    std::unique_ptr<CUnit> back = ReadTemplateFile(item);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(UnitToBytes(*back), UnitToBytes(*part));
    EXPECT_EQ(part->m_nKind, (3 << 16) + 31);
    EXPECT_TRUE(prompts.Messages().empty());
}

// A name with a separator, "..", or none is refused and the dialog stays
// open; a cancelled dialog writes nothing.
TEST_F(PartFilesTest, TheGalleryRefusesNamesWithFoldersAndCancelWritesNothing)
{
    for (const char* name : {"../valve", "a/b", "..", ""}) {
        SCOPED_TRACE(name);
        platform::gui::testing::ModalScript script;
        bool stayedOpen = false;
        script.ThenDialog([&](Dialog& d) {
            d.SetItemText(CDlgFigurine::kIdName, name);
            d.PressOK();
            stayedOpen = d.IsRunningModal();
            d.EndDialog(platform::gui::result::Cancel);
        });
        const size_t messages = prompts.Messages().size();
        doc->OnUnitSave();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(prompts.Messages().size(), messages + 1);
    }
    platform::gui::testing::ModalScript script;
    script.ThenCancel();
    doc->OnUnitSave();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()) / "velt" / "gallery"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()) / "valve.kmt"));
}
