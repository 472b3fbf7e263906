// The user-code folder, the generated source worked out by hand, the error
// list in the user's line numbers, and a generated source compiled against
// the headers of the user-code folder.
#include "editor/statements/UserCode.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Lines 1 to 12 of every generated source, as the statement's text gives them.
const std::string kHead = "#include \"Stdafx.h\"\r\n"
                          "#include \"Register.h\"\r\n"
                          "#define PSB(a)\t\tpsb(a)\r\n"
                          "#define wPSB(a)\t\tpsb[a>>4]\r\n"
                          "#define dPSB(a)\t\tpsb[double(a>>5)]\r\n"
                          "#define bPSW(a,b)\tpsw((a<<4)+b)\r\n"
                          "#define PSW(a)\t\tpsw[a]\r\n"
                          "#define dPSW(a)\t\tpsw[a/2.0]\r\n"
                          "#define bPFW(a,b)\tpfw((a<<4)+b)\r\n"
                          "#define PFW(a)\t\tpfw[a]\r\n"
                          "#define dPFW(a)\t\tpfw[a/2.0]\r\n"
                          "\r\n";

TEST(UserCode, FolderFollowsTheQD10TestOnThePanelFolder)
{
    const std::string program = platform::GetProgramDir();
    EXPECT_EQ(GetUserCodeDir("\\Panel\\QD10\\QD10-70"), program + "/CeCode");
    EXPECT_EQ(GetUserCodeDir("\\Panel\\qd10\\qd10-70"), program + "/CeCode");
    EXPECT_EQ(GetUserCodeDir("\\Panel\\QC20\\QC20-57"), program + "/Code");
    EXPECT_EQ(GetUserCodeDir(""), program + "/Code");
}

TEST(UserCode, MaxFunctionNumberStartsFromZero)
{
    EXPECT_EQ(GetMaxFunctionNumber({}), 0u);
    const std::vector<uint32_t> numbers{3, 11, 7};
    EXPECT_EQ(GetMaxFunctionNumber(numbers), 11u);
}

TEST(UserCode, SourceWrapsTheBodyWithOneCrLfAtEveryLineEnd)
{
    const std::string function3 = "extern \"C\" __declspec(dllexport) void  WINAPI "
                                  "f3(CRegister&psb,CRegister&psw,CRegister&pfw)\r\n{\r\n";
    const struct {
        const char* name;
        std::string code;
        std::string body; // lines 15 on
    } cases[] = {
        {"CR LF", "PSW(1)=2;\r\nPSW(2)=3;", "PSW(1)=2;\r\nPSW(2)=3;\r\n}\r\n\r\n"},
        {"lone LF", "PSW(1)=2;\nPSW(2)=3;", "PSW(1)=2;\r\nPSW(2)=3;\r\n}\r\n\r\n"},
        {"lone CR", "PSW(1)=2;\rPSW(2)=3;", "PSW(1)=2;\r\nPSW(2)=3;\r\n}\r\n\r\n"},
        {"a final line break", "PSW(1)=2;\r\n", "PSW(1)=2;\r\n\r\n}\r\n\r\n"},
        {"blank lines kept", "a;\n\r\n\rb;", "a;\r\n\r\n\r\nb;\r\n}\r\n\r\n"},
        {"empty", "", "\r\n}\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UserCodeSource(3, c.code), kHead + function3 + c.body);
    }
    EXPECT_NE(UserCodeSource(12, "").find(" WINAPI f12(CRegister&psb,"), std::string::npos);
}

TEST(UserCode, ErrorListGivesTheUsersLineNumbers)
{
    // An install folder with '%', '(' and ':' in its path.
    const std::string path = "/opt/Velt (2)%d:%s/Code/f1.cpp";
    const struct {
        std::string line;
        std::string listed;
    } cases[] = {
        {path + "(12) : error C2001: in the macros", ""},
        {path + "(13) : error C2143: in the head line", "Line-1: error C2143: in the head line\r\n"},
        {path + "(14) : warning C4002: at the brace", "Line0: warning C4002: at the brace\r\n"},
        {path + "(15) : error C2065: 'x' : undeclared identifier", "Line1: error C2065: 'x' : undeclared identifier\r\n"},
        {path + "(27)", "Line13" + path + "(27)\r\n"}, // no colon: the whole line
        {"f1.cpp(15) : error C2065: another spelling of the file", ""},
        {"/opt/Velt (2)%d:%s/Code/f2.cpp(20) : error C2065: another file", ""},
        {path + "(x) : error: no number", ""},
        {path + "() : error: no digits", ""},
        {path + " (15) : error: a blank first", ""},
        {"Generating Code...", ""},
        {"", ""},
    };
    for (const char* end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        std::string result = std::string("f1.cpp") + end; // the compiler's echo of the file, dropped
        std::string expected;
        for (const auto& c : cases) {
            result += c.line + end;
            expected += c.listed;
        }
        EXPECT_EQ(UserCodeErrorList(result, path), expected);
    }
    // The first line is dropped even when it is an error; the last one needs no line end.
    EXPECT_EQ(UserCodeErrorList(path + "(16) : error: first\n" + path + "(17) : error: last", path),
              "Line3: error: last\r\n");
    EXPECT_EQ(UserCodeErrorList("", path), "");
}

// The generated source of a body that uses every macro compiles with the
// host compiler against the user-code folder's two headers, without a
// warning: its macros repeat those of Register.h exactly.
TEST(UserCode, GeneratedSourceCompilesWithTheHostCompiler)
{
    testing_support::TempFolder folder;
    for (const char* header : {"Stdafx.h", "Register.h"})
        fs::copy_file(fs::path(VELT_BIN_DIR) / "Code" / header, fs::path(folder.path()) / header);
    const std::string code = "PSW(100) = PSB(3);\r\nPSW(101) = wPSB(35);\r\ndPSW(102) = dPSB(70);\r\n"
                             "PSW(104) = bPSW(10,3);\r\ndPSW(105) = dPSW(7);\r\nPSW(110) = PFW(20);\r\n"
                             "dPFW(111) = dPFW(21);\r\nPSB(200) = bPFW(22,15);\nPSB(201) = 1;";
    const std::string source = folder / "f1.cpp";
    ASSERT_TRUE(platform::WriteFileAtomic(source, UserCodeSource(1, code)));
    const std::string object = folder / "f1.obj";
    const platform::RunResult run = platform::RunProcess(
        {"/usr/bin/g++", "-c", "-fPIC", "-Wall", "-Wextra", "-Werror", "-o", object, source},
        std::chrono::seconds(60), {folder.path(), folder / "out.txt", folder / "out.txt", {}});
    const auto output = platform::ReadWholeFile(folder / "out.txt");
    EXPECT_TRUE(run.Succeeded()) << (output ? std::string(output->begin(), output->end()) : run.error);
    EXPECT_TRUE(fs::exists(object));
}

} // namespace
