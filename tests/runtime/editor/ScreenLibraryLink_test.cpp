// The screen library linked from the prebuilt objects and user functions
// that the tests compile themselves: the objects in each variant's order,
// a host library whose functions the runtime's loader finds and runs on
// register areas, an ARM library for the panel, and every way a link fails.
#include "editor/image/ScreenLibraryLink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "common/Register.h"
#include "editor/image/Down.h"
#include "editor/image/RunDataBuild.h"
#include "editor/project/ProjectFile.h"
#include "editor/statements/UserCode.h"
#include "platform/Files.h"
#include "platform/Library.h"
#include "platform/Process.h"
#include "platform/TempFolder.h"
#include "support/UserCodeFolder.h"

namespace {

namespace fs = std::filesystem;
using UserFunction = void(CRegister&, CRegister&, CRegister&);

using testing_support::ElfMachine;
using testing_support::kElfMachineArm;
using testing_support::kElfMachineX86_64;
using testing_support::ReadText;
// Both the skip check and the compile in the panel test use this path, so what is looked for is
// also what runs.
constexpr const char* kCross = testing_support::kCrossCompiler;

// A program folder of its own: Code and CeCode with the two headers and the
// prebuilt objects of the build, and user functions compiled by the test.
class ScreenLibraryLinkTest : public testing::Test {
protected:
    void SetUp() override
    {
        program = (fs::path(folder.path()) / "Velt dir;x").string(); // a blank and a ';' in the path
        testing_support::MakeUserCodeFolders(program);
        // The QDPanel variant writes its library here. A linker creates its output file but not
        // the folders above it.
        fs::create_directories(fs::path(program) / "Panel/QD10/EXE");
        // Kept outside the program folder, so a library found here was put here and is not the
        // link's own output.
        runtime = (fs::path(folder.path()) / "runtime").string();
        fs::create_directories(runtime);
    }

    // The prebuilt objects of the program folder's `code` (those of the build).
    void CopyPrebuilt(const char* code) const
    {
        // The overload without an error code throws, so a prebuilt object missing from the build
        // ends the test at once instead of showing up later as a puzzling link error.
        for (const char* object : {"Screenlib.obj", "StdAfx.obj"})
            fs::copy_file(fs::path(VELT_BIN_DIR) / code / "Release" / object,
                          fs::path(program) / code / "Release" / object, fs::copy_options::overwrite_existing);
    }

    // f<n>.obj in `code`/Release: the generated source of a body that
    // writes n + 100 into PSW word n.
    void CompileFunction(const std::string& compiler, const char* code, int n) const
    {
        // A failed ASSERT in this helper returns from the helper only: the test is marked as
        // failed but goes on with the next number and the link. For n = 3 the body is "PSW(3) =
        // 103;", so each function leaves a value that tells which one ran.
        const fs::path dir = fs::path(program) / code;
        const std::string source = (dir / (UserCodeStem(n) + ".cpp")).string();
        ASSERT_TRUE(platform::WriteFileAtomic(
            source, UserCodeSource(n, "PSW(" + std::to_string(n) + ") = " + std::to_string(n + 100) + ";")));
        const std::string object = (dir / "Release" / (UserCodeStem(n) + ".obj")).string();
        // The object ends up in a shared library, hence -fPIC. Compiler and paths are separate
        // list elements, so the blank and the ';' in the folder need no quoting here.
        const platform::RunResult run = platform::RunProcess({compiler, "-c", "-fPIC", "-O2", "-o", object, source},
                                                             std::chrono::seconds(60));
        ASSERT_TRUE(run.Succeeded()) << compiler << " " << source;
    }

    // The default numbers have gaps on purpose: a link that counted positions instead of using the
    // numbers would look for f1, f2 and f3 and fail. The tools stay at their defaults unless the
    // test sets them.
    ScreenLibraryLink Link(LinkVariant variant, std::vector<uint32_t> numbers = {3, 7, 9}) const
    {
        ScreenLibraryLink link;
        link.variant = variant;
        link.programDir = program;
        link.numbers = std::move(numbers);
        return link;
    }

    // A compiler that is a script of the test.
    std::string StandIn(const std::string& name, const std::string& body) const
    {
        return testing_support::StandInTool(folder.path(), name, body);
    }

    testing_support::TempFolder folder;
    std::string program;
    std::string runtime;
};

// Checks only names and arguments that are worked out from the settings. No object exists in the
// program folder here, and nothing is started.
TEST_F(ScreenLibraryLinkTest, EachVariantNamesItsObjectsInOrder)
{
    const std::string code = program + "/Code/Release/";
    const std::string ce = program + "/CeCode/Release/";
    // The variants differ in two ways: where the objects come from and which of the two prebuilt
    // ones is first. PcOfQD mixes the folders, with prebuilt objects from Code and functions from
    // CeCode, while the other two stay in one folder.
    const struct {
        LinkVariant variant;
        std::vector<std::string> objects;
        std::string output;
    } cases[] = {
        {LinkVariant::Pc,
         {code + "Screenlib.obj", code + "StdAfx.obj", code + "f3.obj", code + "f7.obj", code + "f9.obj"},
         program + "/Code/Release/Screenlib.so"},
        {LinkVariant::PcOfQD,
         {code + "StdAfx.obj", code + "Screenlib.obj", ce + "f3.obj", ce + "f7.obj", ce + "f9.obj"},
         program + "/CeCode/ARMV4IDbg/Screenlib.so"},
        {LinkVariant::QDPanel,
         {ce + "StdAfx.obj", ce + "Screenlib.obj", ce + "f3.obj", ce + "f7.obj", ce + "f9.obj"},
         program + "/Panel/QD10/EXE/Screenlib.so"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const ScreenLibraryLink link = Link(c.variant);
        EXPECT_EQ(link.Objects(), c.objects);
        EXPECT_EQ(link.Output(), c.output);
        std::vector<std::string> expected{"-shared", "-o", c.output};
        expected.insert(expected.end(), c.objects.begin(), c.objects.end());
        // Each function gets a second name that the linker sets equal to the first: _f3$12 has the
        // address of f3. These options follow the objects, one per function and in the same order.
        for (const char* alias : {"-Wl,--defsym=_f3$12=f3", "-Wl,--defsym=_f7$12=f7", "-Wl,--defsym=_f9$12=f9"})
            expected.push_back(alias);
        EXPECT_EQ(link.Arguments(), expected);
    }
    const std::vector<std::string> quoted{"a b", "c\\d", "e\"f", "g;h"};
    // Every argument stands in double quotes on a line of its own. Inside the quotes a backslash
    // and a quote get a backslash in front, so c\d becomes "c\\d"; a blank or a ';' needs nothing
    // more than the quotes.
    EXPECT_EQ(ResponseFileText(quoted), "\"a b\"\n\"c\\\\d\"\n\"e\\\"f\"\n\"g;h\"\n");
}

TEST_F(ScreenLibraryLinkTest, HostLibraryExportsTheFunctionsTheRuntimeCalls)
{
    // The prebuilt objects and f3, f7 and f9 must all be in Code/Release before the link runs, as
    // the Pc variant names each of them.
    CopyPrebuilt("Code");
    for (int n : {3, 7, 9})
        CompileFunction("/usr/bin/g++", "Code", n);
    const ScreenLibraryLink link = Link(LinkVariant::Pc);
    std::string error;
    ASSERT_TRUE(link.Run(error)) << error << "\n" << ReadText(program + "/Code/Link_Result.txt");
    EXPECT_EQ(ElfMachine(link.Output()), kElfMachineX86_64);
    // The closing quote and the line end are part of the search, so this finds a complete quoted
    // entry and not just the start of a longer path.
    EXPECT_NE(ReadText(program + "/Code/Link_Temp.txt").find("\"" + program + "/Code/Release/f7.obj\"\n"),
              std::string::npos);

    auto library = platform::Library::Open("Screenlib", program + "/Code/Release", &error);
    ASSERT_TRUE(library) << error;
    // The functions write PSW words 3, 7 and 9, so the PSW area has to reach at least word 9. All
    // three areas are created before the first call because each function takes all of them.
    CRegister psb(1), psw(16), pfw(16);
    psb.Create(64);
    psw.Create(16);
    pfw.Create(16);
    for (int n : {3, 7, 9}) {
        // The name is asked for in stdcall's decorated form. The pointer leads into the loaded
        // library, so `library` has to stay open until the last call.
        auto* f = library->Function<UserFunction>("_f" + std::to_string(n) + "@12");
        ASSERT_NE(f, nullptr) << n;
        f(psb, psw, pfw);
        EXPECT_EQ(psw.GetWord(n), n + 100);
    }
    // No function has the number 4, so a value here would mean that a write landed in the wrong
    // word.
    EXPECT_EQ(psw.GetWord(4), 0);
}

TEST_F(ScreenLibraryLinkTest, PanelLibraryIsAnArmLibrary)
{
    if (!fs::exists(kCross) || !fs::exists(fs::path(VELT_BIN_DIR) / "CeCode/Release/StdAfx.obj"))
        GTEST_SKIP() << "no cross compiler";
    // These must be CeCode's objects: the ARM linker cannot combine the x86-64 ones from Code with
    // functions compiled for ARM.
    CopyPrebuilt("CeCode");
    for (int n : {3, 7, 9})
        CompileFunction(kCross, "CeCode", n);
    const ScreenLibraryLink link = Link(LinkVariant::QDPanel);
    std::string error;
    ASSERT_TRUE(link.Run(error)) << error << "\n" << ReadText(program + "/CeCode/Link_Result.txt");
    // The machine field of the ELF header is all that is checked, since an x86-64 host cannot load
    // an ARM library to call it.
    EXPECT_EQ(ElfMachine(program + "/Panel/QD10/EXE/Screenlib.so"), kElfMachineArm);
}

// A QD-series project on the PC runtime: its functions compiled for the host
// link into CeCode/ARMV4IDbg and the library goes to the runtime folder.
TEST_F(ScreenLibraryLinkTest, QDSeriesProjectOnThePcGetsAHostLibrary)
{
    CopyPrebuilt("Code");
    for (int n : {3, 7, 9})
        CompileFunction("/usr/bin/g++", "CeCode", n);
    std::string error;
    // The `true` selects the QD-series layout, in which Screenlib.obj and StdAfx.obj come from
    // Code but f<n>.obj from CeCode. Both groups were compiled for the host above; one ARM object
    // among them would make the link fail.
    ASSERT_TRUE(LinkPcScreenLibrary(program, true, {3, 7, 9}, runtime, UserCodeTools{}, error)) << error;
    EXPECT_EQ(ElfMachine(runtime + "/Screenlib.so"), kElfMachineX86_64);
    // The linked file stays in the program folder, and the runtime gets an identical copy.
    EXPECT_TRUE(platform::FilesEqual(runtime + "/Screenlib.so", program + "/CeCode/ARMV4IDbg/Screenlib.so"));
}

TEST_F(ScreenLibraryLinkTest, AFailedLinkRemovesTheRuntimesOldLibraryAndSaysWhy)
{
    CopyPrebuilt("Code"); // f3, f7 and f9 were never compiled
    // Stands for the library of an earlier build. If it survived the failed link, the runtime
    // would go on calling functions that no longer match the project.
    ASSERT_TRUE(platform::WriteFileAtomic(runtime + "/Screenlib.so", std::string_view("old library")));
    std::string error;
    EXPECT_FALSE(LinkPcScreenLibrary(program, false, {3, 7, 9}, runtime, UserCodeTools{}, error));
    EXPECT_FALSE(fs::exists(runtime + "/Screenlib.so"));
    // The message leads to the result file, and that file names the first object the linker could
    // not find.
    EXPECT_NE(error.find(program + "/Code/Link_Result.txt"), std::string::npos) << error;
    EXPECT_NE(ReadText(program + "/Code/Link_Result.txt").find("f3.obj"), std::string::npos);
}

TEST_F(ScreenLibraryLinkTest, StandInCompilersThatFailAreReported)
{
    // The first three compilers are started and fail in their own way; the last two are refused,
    // with a message naming the setting. The `exec` makes the sleep take the place of the shell,
    // so stopping the process stops the sleep itself.
    const struct {
        const char* name;
        std::string compiler;
        std::string says;
    } cases[] = {
        {"never ends", StandIn("hangs", "exec sleep 60"), "did not end within 1 seconds"},
        {"exits 1", StandIn("fails", "echo broken; exit 1"), "exit status 1"},
        {"exits 0, makes nothing", StandIn("idle", "exit 0"), "made no"},
        {"a relative setting", "g++", "HostCompiler"},
        {"missing", folder / "none", "HostCompiler"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenLibraryLink link = Link(LinkVariant::Pc);
        link.tools.hostCompiler = c.compiler;
        link.tools.timeLimit = std::chrono::seconds(1);
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        EXPECT_FALSE(link.Run(error));
        // Far below the 60 seconds of the sleep, so only the time limit can have ended it, yet
        // with enough slack over 1 second for a busy machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// Without a Code statement a run-data build leaves the user-code folder and
// the runtime's library alone.
TEST_F(ScreenLibraryLinkTest, NoUserFunctionNoLink)
{
    ASSERT_TRUE(platform::WriteFileAtomic(runtime + "/Screenlib.so", std::string_view("old library")));
    ProjectData project;
    // An empty project with just the panel settings, so it holds no Code statement that would call
    // for a link.
    project.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0});
    project.panel.SetCoordBits(16);
    project.panel.SetColorBits(24);
    project.panel.SetScreenSize(320, 240);
    ProjectFileEnv env;
    env.programDir = program;
    RunDataRequest request;
    request.runtimeFolder = runtime;
    const RunDataOutcome outcome = WriteRunDataAndLink(project, env, request);
    // The build has to succeed; otherwise the missing link files below could simply come from a
    // build that stopped early.
    EXPECT_TRUE(outcome.written) << outcome.message;
    EXPECT_TRUE(outcome.linkFailure.empty());
    EXPECT_EQ(ReadText(runtime + "/Screenlib.so"), "old library");
    EXPECT_FALSE(fs::exists(program + "/Code/Link_Temp.txt"));
    EXPECT_FALSE(LinkScreenLibrary({}));
}

} // namespace
