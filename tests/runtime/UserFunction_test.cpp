// A user function compiled on its own against common/Register.h reaches the
// runtime's areas through the virtual operations, at the words its macros name.
#include "common/Register.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/Library.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

using testing_support::TempFolder;

namespace {

using UserFunction = void(CRegister&, CRegister&, CRegister&);

// A file that cannot be opened gives an empty string and no error, so callers check the content.
// Binary mode keeps line ends as stored.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(UserFunction, ReadsAndWritesTheAreasAtTheWordsTheMacrosName)
{
    std::string error;
    auto library = platform::Library::Open("UserCode", std::string(VELT_TEST_BUILD_DIR) + "/user", &error);
    ASSERT_TRUE(library) << error;
    // The name is the 32-bit stdcall form: three reference arguments of 4 bytes each make the 12.
    auto* f1 = library->Function<UserFunction>("_f1@12");
    ASSERT_NE(f1, nullptr);

    TempFolder folder;
    // The first area is addressed by bits and the other two by words, so SetWord(32) means bit 32
    // here and word 32 there. The folder is declared first and so outlives pfw, whose file lies in
    // it.
    CRegister psb(1), psw(16), pfw(16);
    psb.Create(512);
    psw.Create(256);
    ASSERT_EQ(pfw.Create(64, (folder / "PFW.dat").c_str()), TRUE);
    psb.SetBit(3, 1);
    psb.SetWord(32, 0x2233);     // word 2: bits 32 to 47, holding bit 35
    psb.SetDWord(64, 0x44556677); // dword 2: bits 64 to 95, holding bit 70
    // SetBit counts single bits in a word area too: 10 * 16 + 3 = 163 is bit 3 of word 10.
    psw.SetBit(10 * 16 + 3, 1);
    psw.SetDWord(7, 0x00080007);  // words 7 and 8
    psw.SetDWord(12, 0x000D000C); // words 12 and 13
    pfw.SetWord(20, 0x2020);
    pfw.SetDWord(21, 0x00160015); // words 21 and 22
    // This must follow the dword write, which would overwrite the bit. Word 22 goes from 0x0016 to
    // 0x8016, so the dword at word 21 reads 0x80160015.
    pfw.SetBit(22 * 16 + 15, 1);  // sets the high bit of word 22 too

    f1(psb, psw, pfw);

    EXPECT_EQ(psw.GetWord(100), 1) << "PSB(3)";
    EXPECT_EQ(psw.GetWord(101), 0x2233) << "wPSB(35): the word holding bit 35";
    EXPECT_EQ(psw.GetDWord(102), 0x44556677u) << "dPSB(70): the dword holding bit 70";
    EXPECT_EQ(psw.GetWord(104), 1) << "bPSW(10,3)";
    EXPECT_EQ(psw.GetDWord(105), 0x00080007u) << "dPSW(7) read and dPSW(105) written: odd words";
    EXPECT_EQ(psw.GetDWord(108), 0x000D000Cu) << "dPSW(12) and dPSW(108): even words";
    EXPECT_EQ(psw.GetWord(110), 0x2020) << "PFW(20)";
    EXPECT_EQ(psw.GetDWord(111), 0x80160015u) << "dPFW(21): words 21 and 22";
    EXPECT_EQ(psw.GetWord(113), 1) << "bPFW(22,15)";
    EXPECT_EQ(psw.GetWord(107), 0) << "nothing between";

    EXPECT_EQ(psb.GetBit(200), 1);
    EXPECT_EQ(psb.GetBit(201), 1) << "one bit from another";
    EXPECT_EQ(psb.GetWord(208), 0xA5A5) << "wPSB(208): bits 208 to 223";
    EXPECT_EQ(psb.GetDWord(256), 0x12345678u) << "dPSB(256): bits 256 to 287";
    EXPECT_EQ(psb.GetByte(199), 0) << "bits 192 to 199 untouched";
    EXPECT_EQ(psw.GetWord(30), 0x0010) << "bPSW(30,4)";
    EXPECT_EQ(pfw.GetWord(40), 0x4040);
    // The low word comes first: the two words together are the dword 0x41424344.
    EXPECT_EQ(pfw.GetWord(41), 0x4344) << "dPFW(41): words 41 and 42";
    EXPECT_EQ(pfw.GetWord(42), 0x4142);
    EXPECT_EQ(pfw.GetWord(43), 0);
    EXPECT_EQ(pfw.GetWord(44), 0x4748) << "dPFW(44): words 44 and 45";
    EXPECT_EQ(pfw.GetWord(45), 0x4546);
    EXPECT_EQ(pfw.GetWord(50), 1) << "bPFW(50,0)";
}

TEST(UserFunction, TheUserCodeFoldersCarryTheRegisterHeader)
{
    const std::string header = ReadFile(std::string(VELT_SOURCE_DIR) + "/common/Register.h");
    // Dividing by 2.0 keeps the half of an odd word: word 7 gives index 3.5, where integer
    // division would give 3, the same as word 6. These searches also fail on an empty header, so
    // the comparison below cannot pass on two unreadable files.
    ASSERT_NE(header.find("#define dPSW(a)\t\tpsw[a/2.0]\n"), std::string::npos);
    ASSERT_NE(header.find("#define bPFW(a,b)\tpfw((a<<4)+b)\n"), std::string::npos);
    for (const char* folder : {"Code", "CeCode"})
        EXPECT_EQ(ReadFile(std::string(VELT_BIN_DIR) + "/" + folder + "/Register.h"), header) << folder;
}
