// Code from a project file is compiled only once the user has confirmed it:
// one question for all unknown statements, No builds nothing and compiles
// nothing, Yes compiles and is remembered in the digest file, and the store
// reads back what it wrote.
#include "editor/image/CodeConfirmation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TreeTestSupport.h"
#include "editor/image/DownloadTree.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/UserCodeCompiler.h"
#include "editor/statements/ConfirmedCode.h"
#include "editor/statements/UnitActCode.h"
#include "platform/TempFolder.h"
#include "platform/gui/ModalWindow.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

namespace fs = std::filesystem;
using platform::gui::testing::ScriptedPrompts;
namespace result = platform::gui::result;

class CountingCompiler : public UserCodeCompiler {
public:
    bool Compile(const UserCodeJob&) override
    {
        ++compiles;
        return true;
    }
    int compiles = 0;
};

std::unique_ptr<CUnit> MakeCode(const std::string& name, const std::string& code)
{
    auto unit = std::make_unique<CUnitActCode>();
    unit->m_strName = name;
    unit->m_strCode = code;
    return unit;
}

class CodeConfirmationTest : public testing::Test {
protected:
    void SetUp() override { RegisterTreeParts(); }

    // A project with two Code statements (one of them twice), written to
    // bytes and read back as from a file.
    ProjectData ProjectFromFile() const
    {
        ProjectData project = MakeTreeProject();
        AddScreen(*project.roots.screen, 1, Parts(MakeCode("Fill", "PSW(1) = 1;\r\nPSW(2) = 2;")));
        AddScreen(*project.roots.screen, 2,
                  Parts(MakeCode("Drain", "PSW(3) = 0;"), MakeCode("Fill", "PSW(1) = 1;\r\nPSW(2) = 2;")));
        ProjectData read = ReadProjectBytes(WriteProjectBytes(project, env), env);
        read.panel = project.panel; // the panel template's settings are not part of the file
        return read;
    }

    void Build(ProjectData& project, ConfirmedCode& confirmed)
    {
        DownloadBuild build;
        build.compiler = &compiler;
        build.confirmedCode = &confirmed;
        AssembleDownloadImage(build, project, env, DownloadImageRequest{});
    }

    testing_support::TempFolder folder;
    ProjectFileEnv env;
    CountingCompiler compiler;
};

TEST_F(CodeConfirmationTest, UnknownCodeIsAskedOnceAndNoCompilesNothing)
{
    ProjectData project = ProjectFromFile();
    const std::string path = folder / "velt/ConfirmedCode.txt";
    {
        ConfirmedCode confirmed(path);
        const auto unknown = CollectUnconfirmedCode(project, confirmed);
        ASSERT_EQ(unknown.size(), 2u); // the second "Fill" is the same code
        EXPECT_EQ(unknown[0].screenId, 1);
        EXPECT_EQ(unknown[1].name, "Drain");
        ScriptedPrompts prompts;
        prompts.Answer(result::No);
        EXPECT_THROW(Build(project, confirmed), DownloadError);
        ASSERT_EQ(prompts.Messages().size(), 1u);
        const std::string& question = prompts.Messages()[0].text;
        for (const char* shown : {"Screen 1, Code statement \"Fill\"", "    PSW(2) = 2;", "Screen 2, Code statement \"Drain\""})
            EXPECT_NE(question.find(shown), std::string::npos) << shown << "\n" << question;
        EXPECT_EQ(compiler.compiles, 0);
        EXPECT_FALSE(fs::exists(path));
    }
    {
        ConfirmedCode confirmed(path);
        ScriptedPrompts prompts;
        prompts.Answer(result::Yes);
        Build(project, confirmed);
        EXPECT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(compiler.compiles, 3);
    }
    // Read again from its file: nothing more is asked.
    ConfirmedCode again(path);
    EXPECT_TRUE(again.Contains("Drain", "PSW(3) = 0;"));
    ScriptedPrompts prompts;
    Build(project, again);
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(compiler.compiles, 6);
}

// A changed body or name is other code: asked about anew.
TEST_F(CodeConfirmationTest, DigestCoversNameAndCode)
{
    ConfirmedCode confirmed(folder / "ConfirmedCode.txt");
    ASSERT_TRUE(confirmed.Add("Fill", "PSW(1) = 1;"));
    EXPECT_TRUE(confirmed.Contains("Fill", "PSW(1) = 1;"));
    EXPECT_FALSE(confirmed.Contains("Fill", "PSW(1) = 2;"));
    EXPECT_FALSE(confirmed.Contains("Fil", "lPSW(1) = 1;"));
    // SHA-256 of "a", a NUL and "b".
    EXPECT_EQ(ConfirmedCode::Digest("a", "b"), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138");
}

// Without a store of confirmed code a build that would compile is refused.
TEST_F(CodeConfirmationTest, BuildWithoutAStoreIsRefused)
{
    ProjectData project = ProjectFromFile();
    DownloadBuild build;
    build.compiler = &compiler;
    ScriptedPrompts prompts;
    EXPECT_THROW(AssembleDownloadImage(build, project, env, DownloadImageRequest{}), DownloadError);
    EXPECT_EQ(compiler.compiles, 0);
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
