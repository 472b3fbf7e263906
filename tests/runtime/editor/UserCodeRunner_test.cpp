// The compile of user functions by a real compiler and by stand-ins the tests
// write: an object that the screen library links and runs, the errors in the
// user's own lines, no stale object, every failure of the compiler with its
// message, refused settings, and the work files.
#include "editor/statements/UserCodeRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <sys/stat.h>

#include "common/Register.h"
#include "editor/image/ScreenLibraryLink.h"
#include "platform/Files.h"
#include "platform/Library.h"
#include "platform/TempFolder.h"
#include "support/UserCodeFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadText;
using UserFunction = void(CRegister&, CRegister&, CRegister&);

// Gives each test a fresh program folder with the user-code folders in it. A test describes a
// compile with Job, runs it with the real compiler or a StandIn script, and then looks at the
// outcome and at the files left behind. `code` is the host folder; cross jobs use CeCode beside
// it.
class UserCodeRunnerTest : public testing::Test {
protected:
    void SetUp() override
    {
        program = (fs::path(folder.path()) / "Velt dir;x").string(); // a blank and a ';' in the path
        testing_support::MakeUserCodeFolders(program);
        code = program + "/Code";
    }

    // `job.code` is the statement's text, while the fixture's `code` is a folder. The folder
    // follows `cross`, so a cross job never leaves files in the host folder.
    UserCodeJob Job(int number, const std::string& body, bool cross = false) const
    {
        UserCodeJob job;
        job.userCodeDir = cross ? program + "/CeCode" : code;
        job.number = number;
        job.code = body;
        job.crossCompile = cross;
        return job;
    }

    std::string StandIn(const std::string& name, const std::string& body) const
    {
        return testing_support::StandInTool(folder.path(), name, body);
    }

    // The work files of f<n> that must be gone after every compile.
    void ExpectNoWorkFiles(int number) const
    {
        // Looks in the host folder only, so it says nothing about a cross job. CompileResult1.txt
        // and CompileError.txt are not in the list because they stay for the user to read.
        const UserCodeFiles files(code, number);
        for (const std::string& path : {files.source, files.response, files.output, files.result})
            EXPECT_FALSE(fs::exists(path)) << path;
    }

    testing_support::TempFolder folder;
    std::string program;
    std::string code;
};

TEST_F(UserCodeRunnerTest, FunctionCompilesLinksAndWritesItsWord)
{
    // The second line reads the word that the first has just written, so 1235 in PSW 6 shows that
    // both lines ran, in order. The lines are separated by CR LF.
    const UserCodeOutcome outcome = CompileUserCode(Job(1, "PSW(5) = 1234;\r\nPSW(6) = PSW(5) + 1;"), {});
    ASSERT_TRUE(outcome.compiled) << outcome.failure << "\n" << ReadText(code + "/CompileResult1.txt");
    EXPECT_TRUE(fs::is_regular_file(code + "/Release/f1.obj"));
    ExpectNoWorkFiles(1);
    EXPECT_EQ(ReadText(code + "/CompileError.txt"), "");
    // Eight characters are the six of "f1.cpp" and the CR LF after it, the heading that comes
    // before any compiler output.
    EXPECT_EQ(ReadText(code + "/CompileResult1.txt").substr(0, 8), "f1.cpp\r\n");

    // The compile makes f1.obj alone; the link also needs these two from the build.
    for (const char* object : {"Screenlib.obj", "StdAfx.obj"})
        fs::copy_file(fs::path(VELT_BIN_DIR) / "Code/Release" / object, fs::path(code) / "Release" / object);
    // The variant keeps its default. The library is then opened from Code/Release, where the Pc
    // variant puts it.
    ScreenLibraryLink link;
    link.programDir = program;
    link.numbers = {1};
    std::string error;
    ASSERT_TRUE(link.Run(error)) << error;
    auto library = platform::Library::Open("Screenlib", code + "/Release", &error);
    ASSERT_TRUE(library) << error;
    auto* f1 = library->Function<UserFunction>("_f1@12");
    ASSERT_NE(f1, nullptr);
    CRegister psb(1), psw(16), pfw(16);
    psb.Create(64);
    psw.Create(16);
    pfw.Create(16);
    f1(psb, psw, pfw);
    EXPECT_EQ(psw.GetWord(5), 1234);
    EXPECT_EQ(psw.GetWord(6), 1235);
    // The word before the first write, and the word of the same number in the other area, must
    // still be zero: the writes hit the right word of the right area.
    EXPECT_EQ(psw.GetWord(4), 0);
    EXPECT_EQ(pfw.GetWord(5), 0);
}

// An error on the user's first line is listed as Line1; the object an
// earlier build left is gone and does not pass for this compile.
TEST_F(UserCodeRunnerTest, ErrorIsListedInTheUsersLineAndNoStaleObjectIsKept)
{
    // Without this file the check for a missing object would prove little, as a failed compile
    // normally makes none.
    ASSERT_TRUE(platform::WriteFileAtomic(code + "/Release/f2.obj", std::string_view("old object")));
    // The runner keeps the outcome of its latest compile, which Last and LastFailure read
    // afterwards; CompileUserCode hands the outcome back directly.
    UserCodeRunner runner({});
    EXPECT_FALSE(runner.Compile(Job(2, "undeclared_name = 1;\r\nPSW(1) = 2;")));
    EXPECT_FALSE(fs::exists(code + "/Release/f2.obj"));
    ExpectNoWorkFiles(2);
    const std::string errors = ReadText(code + "/CompileError.txt");
    // A search backwards from position 0 can match only at the very start, so the list must begin
    // with this entry.
    EXPECT_EQ(errors.rfind("Line1: error: ", 0), 0u) << errors;
    EXPECT_NE(errors.find("undeclared_name"), std::string::npos);
    EXPECT_EQ(errors, runner.Last().errorList);
    // Last().failure says how the compiler ended, and LastFailure() also carries the listed
    // errors.
    EXPECT_NE(runner.Last().failure.find("exit status"), std::string::npos) << runner.Last().failure;
    EXPECT_NE(runner.LastFailure().find("Line1: error: "), std::string::npos);
    const std::string result = ReadText(code + "/CompileResult1.txt");
    EXPECT_NE(result.find(code + "/f2.cpp(15) : error: "), std::string::npos) << result;
}

TEST_F(UserCodeRunnerTest, CheckCompileKeepsNoObject)
{
    // Number 0 asks for a check only: the compile succeeds and reports so, but its object is not
    // kept.
    const UserCodeOutcome outcome = CompileUserCode(Job(0, "PSW(1) = 1;"), {});
    EXPECT_TRUE(outcome.compiled) << outcome.failure;
    EXPECT_FALSE(fs::exists(code + "/Release/f0.obj"));
    ExpectNoWorkFiles(0);
}

// The compiler gets nothing but its response file; the statement's code and
// the folder's blanks reach it only through the files.
TEST_F(UserCodeRunnerTest, CompilerRunsInTheFolderOnItsResponseFileOnly)
{
    const std::string seen = folder / "seen.txt";
    UserCodeTools tools;
    // The script records its folder, each argument in brackets on a line of its own, the response
    // file and LC_ALL. It opens CL_Temp_f3.txt by a relative name, which works only if it was
    // started in the code folder. The empty f3.obj at the end is needed because an exit status of
    // 0 without an object counts as a failure.
    tools.hostCompiler = StandIn("records", "pwd > '" + seen + "'; printf '[%s]\\n' \"$@\" >> '" + seen
                                                + "'; cat CL_Temp_f3.txt >> '" + seen + "'; echo $LC_ALL >> '"
                                                + seen + "'; : > Release/f3.obj");
    // A shell would run the $(...) and take the quotes away. The text is a comment in C++, so it
    // belongs in the source file and must not show up in what the script records.
    ASSERT_TRUE(CompileUserCode(Job(3, "PSW(1) = 1; // $(rm -rf x) \"q\""), tools).compiled);
    const std::string quoted = "\"" + code + "/f3.cpp\"\n";
    // The single bracketed entry proves that there was exactly one argument. The object's path is
    // relative to the working folder, while the source and the include folder are given in full.
    // The last "C" is LC_ALL, which keeps the compiler's messages untranslated, so that "error:"
    // can be recognised in them.
    EXPECT_EQ(ReadText(seen), code + "\n[@CL_Temp_f3.txt]\n\"-c\"\n\"-fPIC\"\n\"-O2\"\n\"-Wall\"\n"
                                     "\"-fdiagnostics-plain-output\"\n\"-I" + code + "\"\n\"-o\"\n"
                                     "\"Release/f3.obj\"\n" + quoted + "C\n");
}

TEST_F(UserCodeRunnerTest, EveryCompilerFailureIsReportedAndLeavesNoObject)
{
    // Two of the scripts write an object before they fail, so its absence afterwards shows that it
    // was removed and not merely never made. `kill -SEGV $$` has the shell signal itself, and
    // SIGSEGV is 11 on Linux.
    const struct {
        const char* name;
        std::string compiler;
        std::string says;
    } cases[] = {
        {"hangs", StandIn("hangs", "exec sleep 60"), "did not end within 1 seconds and was stopped"},
        {"exits 3 after writing an object", StandIn("fails", "echo x > Release/f4.obj; exit 3"), "exit status 3"},
        {"kills itself", StandIn("dies", "echo x > Release/f4.obj; kill -SEGV $$"), "signal 11"},
        {"exits 0, makes nothing", StandIn("idle", "exit 0"), "made no " + code + "/Release/f4.obj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserCodeTools tools;
        tools.hostCompiler = c.compiler;
        tools.timeLimit = std::chrono::seconds(1);
        const auto start = std::chrono::steady_clock::now();
        const UserCodeOutcome outcome = CompileUserCode(Job(4, "PSW(1) = 1;"), tools);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_FALSE(outcome.compiled);
        // Every message names the compiler that was run, so a wrong setting can be told from a
        // fault in the user's code.
        EXPECT_NE(outcome.failure.find("The compiler " + c.compiler), std::string::npos) << outcome.failure;
        EXPECT_NE(outcome.failure.find(c.says), std::string::npos) << outcome.failure;
        EXPECT_FALSE(fs::exists(code + "/Release/f4.obj"));
        ExpectNoWorkFiles(4);
    }
}

TEST_F(UserCodeRunnerTest, UnusableSettingFailsNamingItAndStartsNothing)
{
    // This file exists but may not be executed, so a check for existence alone would accept it.
    const std::string notExecutable = folder.Write("plain", "not a program");
    const struct {
        const char* name;
        std::string compiler;
        bool cross;
        const char* setting;
    } cases[] = {
        {"relative host", "g++", false, "HostCompiler"},
        {"missing host", folder / "none", false, "HostCompiler"},
        {"not executable", notExecutable, false, "HostCompiler"},
        {"relative cross", "arm-linux-gnueabihf-g++", true, "CrossCompiler"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserCodeTools tools;
        (c.cross ? tools.crossCompiler : tools.hostCompiler) = c.compiler;
        const UserCodeOutcome outcome = CompileUserCode(Job(5, "PSW(1) = 1;", c.cross), tools);
        EXPECT_FALSE(outcome.compiled);
        EXPECT_NE(outcome.failure.find(c.setting), std::string::npos) << outcome.failure;
        const UserCodeFiles files(c.cross ? program + "/CeCode" : code, 5);
        // Even the result and error files, which a compile that was started leaves behind, must be
        // missing: the setting is refused before anything is written.
        for (const std::string& path : {files.source, files.response, files.result1, files.errors})
            EXPECT_FALSE(fs::exists(path)) << path;
    }
}

// A leftover or planted link in place of a work file is replaced, not
// followed; the files that stay are the user's alone.
TEST_F(UserCodeRunnerTest, WorkFilesAreCreatedAnewAndPrivate)
{
    const std::string outside = folder.Write("outside.txt", "keep");
    // If the source were written through this link, outside.txt would hold the generated code
    // instead of "keep". The second link tests the same for a file that stays after the compile.
    fs::create_symlink(outside, code + "/f6.cpp");
    fs::create_symlink(outside, code + "/CompileResult1.txt");
    UserCodeTools tools;
    tools.hostCompiler = StandIn("touches", ": > Release/f6.obj");
    ASSERT_TRUE(CompileUserCode(Job(6, "PSW(1) = 1;"), tools).compiled);
    EXPECT_EQ(ReadText(outside), "keep");
    EXPECT_FALSE(fs::is_symlink(code + "/CompileResult1.txt"));
    for (const char* name : {"/CompileResult1.txt", "/CompileError.txt"}) {
        // The mask drops the file type and leaves the permission bits; 0600 lets the owner read
        // and write and gives nobody else access.
        struct stat st {};
        ASSERT_EQ(::stat((code + name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
}

TEST_F(UserCodeRunnerTest, CrossCompilerMakesAnArmObject)
{
    if (!fs::exists(testing_support::kCrossCompiler))
        GTEST_SKIP() << "the ARM cross compiler " << testing_support::kCrossCompiler << " is not installed";
    // The final `true` selects both the cross compiler and the CeCode folder, so the object and
    // the result file are looked for there.
    const UserCodeOutcome outcome = CompileUserCode(Job(7, "PSW(1) = PSW(2) * 3;", true), {});
    ASSERT_TRUE(outcome.compiled) << outcome.failure << "\n" << ReadText(program + "/CeCode/CompileResult1.txt");
    EXPECT_EQ(testing_support::ElfMachine(program + "/CeCode/Release/f7.obj"), testing_support::kElfMachineArm);
}

// Works on text alone, so neither the fixture nor a file at these paths is needed.
TEST(CompileResultText, DiagnosticsOfTheSourceTakeTheListsForm)
{
    const std::string source = "/p q/Code/f1.cpp";
    // One line for each case: ":15:5:" becomes "(15) :" and loses its column, and ":16:" without a
    // column becomes "(16) :". The line without a number, the one from another file and the one
    // with "x" for a number keep their text. All of them get CR LF in place of LF.
    const std::string output = "/p q/Code/f1.cpp: In function 'void f1()':\n"
                               "/p q/Code/f1.cpp:15:5: error: 'x' was not declared\n"
                               "/p q/Code/f1.cpp:16: warning: no column\n"
                               "/p q/Code/Register.h:3:1: note: elsewhere\n"
                               "/p q/Code/f1.cpp:x:1: odd\n";
    EXPECT_EQ(CompileResultText(output, source), "f1.cpp\r\n"
                                                 "/p q/Code/f1.cpp: In function 'void f1()':\r\n"
                                                 "/p q/Code/f1.cpp(15) : error: 'x' was not declared\r\n"
                                                 "/p q/Code/f1.cpp(16) : warning: no column\r\n"
                                                 "/p q/Code/Register.h:3:1: note: elsewhere\r\n"
                                                 "/p q/Code/f1.cpp:x:1: odd\r\n");
    // The heading is written even when the compiler says nothing, so a clean compile gives this
    // one line and not an empty text.
    EXPECT_EQ(CompileResultText("", source), "f1.cpp\r\n");
}

} // namespace
