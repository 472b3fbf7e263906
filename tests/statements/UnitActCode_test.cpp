// The Code statement: its saved record and download record worked out by
// hand, bad records, its missing ports, and the numbering of its functions
// in a build, with a compiler that the test answers.
#include "editor/statements/UnitActCode.h"

#include <gtest/gtest.h>

#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/model/UserCodeCompiler.h"
#include "editor/statements/UserCode.h"
#include "platform/Paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the last `n` bytes, which is where a statement's own block ends up. `n` must not exceed
// the size of `bytes`, or the range would start before the buffer.
Bytes Tail(const Bytes& bytes, size_t n)
{
    return Bytes(bytes.end() - static_cast<std::ptrdiff_t>(n), bytes.end());
}

// Leaves `m_nValue` at its default, since the function number is given by the download and not by
// whoever creates the statement.
std::unique_ptr<CUnitActCode> MakeCode(std::string name, std::string code)
{
    auto unit = std::make_unique<CUnitActCode>();
    unit->m_strName = std::move(name);
    unit->m_strCode = std::move(code);
    return unit;
}

// Answers every compile as `fails` says (a body holding "fail" fails) and keeps the jobs.
class FakeCompiler : public UserCodeCompiler {
public:
    bool Compile(const UserCodeJob& job) override
    {
        // The job is kept before the verdict, so failed compiles are counted as well and a test
        // can see which number they were offered. It is a copy, which stays readable after the
        // caller's job is gone.
        jobs.push_back(job);
        return job.code.find("fail") == std::string::npos;
    }
    std::vector<UserCodeJob> jobs;
};

TEST(UnitActCodeSave, RecordsFollowTheUnitRecordDirectly)
{
    // Both counts include the closing NUL, and the name has a one-byte count where the code has
    // two bytes, low byte first. "Pump" counts 4 + 1 = 5. The code has 9 + 2 + 9 = 20 characters
    // with its line break, plus the NUL 21, or 0x15. An empty text therefore still counts 1.
    const struct {
        const char* name;
        std::string unitName, code;
        Bytes block;
    } cases[] = {
        // block version 0, name count 1 and its NUL, code count 1 and its NUL
        {"empty", "", "", {0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00}},
        {"a name and a two-line code",
         "Pump",
         "PSW(1)=2;\r\nPSW(2)=3;",
         {0x00, 0x00,                                           // block version
          0x05, 'P', 'u', 'm', 'p', 0x00,                       // name count 5, name, NUL
          0x15, 0x00,                                           // code count 21
          'P', 'S', 'W', '(', '1', ')', '=', '2', ';', '\r', '\n', 'P', 'S', 'W', '(', '2', ')', '=', '3', ';',
          0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto unit = MakeCode(c.unitName, c.code);
        unit->m_nValue = 5; // never saved
        const Bytes bytes = UnitToBytes(*unit);
        EXPECT_EQ(Tail(bytes, c.block.size()), c.block);
        EXPECT_EQ(static_cast<int>(bytes.size()), unit->GetSaveSize(SaveScope(*unit)));
        // What precedes the block is the CUnit record alone, no block of CUnitAct.
        EXPECT_EQ(static_cast<int>(bytes.size() - c.block.size()), unit->CUnit::GetSaveSize(SaveScope(*unit)));

        size_t position = 0;
        std::string error;
        std::unique_ptr<CUnit> loaded = BytesToUnit(bytes, position, &error);
        ASSERT_NE(loaded, nullptr) << error;
        EXPECT_EQ(position, bytes.size());
        auto* copy = dynamic_cast<CUnitActCode*>(loaded.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->m_strName, c.unitName);
        EXPECT_EQ(copy->m_strCode, c.code);
        EXPECT_EQ(copy->m_nValue, 0);
        // Saving the loaded copy again must give identical bytes, which also covers the fields
        // that are not compared one by one above.
        EXPECT_EQ(UnitToBytes(*copy), bytes);

        // Cuts the record at each length from 0 to one byte short, so the end falls once inside
        // every field. Each cut must give null, an unmoved position and a message. `at` and `why`
        // are new in each pass, so an earlier failure can't satisfy the checks.
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            size_t at = 0;
            std::string why;
            EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(bytes.data(), cut), at, &why), nullptr) << cut;
            EXPECT_EQ(at, 0u);
            EXPECT_FALSE(why.empty()) << cut;
        }
    }
}

TEST(UnitActCodeSave, CountsThatLeaveTheirTextAreRefused)
{
    const Bytes good = UnitToBytes(*MakeCode("ab", "x"));
    // Offsets within the ten bytes: version at 0, name count at 2, "ab" at 3 and 4, its NUL at 5,
    // code count at 6 and 7, "x" at 8, its NUL at 9. The table below damages one of these at a
    // time.
    const size_t block = good.size() - 10; // version, 3 + "ab", NUL, 2 + "x", NUL
    // A count of 0 is as bad as one past the end, since even an empty text has its NUL to count.
    // In the rows without a NUL the count is right but the last byte it covers is not 0.
    const struct {
        const char* name;
        size_t at;
        uint8_t value;
    } cases[] = {
        {"name count past the end", block + 2, 0xF0},
        {"name count 0", block + 2, 0x00},
        {"name without its NUL", block + 5, 'c'},
        {"code count past the end", block + 6, 0x40},
        {"code count 0", block + 6, 0x00},
        {"code without its NUL", block + 9, 'y'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bad = good;
        bad[c.at] = c.value;
        size_t position = 0;
        std::string error;
        EXPECT_EQ(BytesToUnit(bad, position, &error), nullptr);
        EXPECT_EQ(position, 0u);
        EXPECT_FALSE(error.empty());
    }
    // A NUL before the end of the count ends the text; the count still moves on.
    Bytes early = good;
    // The name count stays 3, so the loader still steps over all three bytes and finds the code
    // count in its place. Moving on by the shortened text instead would misread everything behind
    // it.
    early[block + 4] = 0; // "a", NUL, NUL
    size_t position = 0;
    auto loaded = BytesToUnit(early, position);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(static_cast<CUnitActCode&>(*loaded).m_strName, "a");
    EXPECT_EQ(static_cast<CUnitActCode&>(*loaded).m_strCode, "x");
    EXPECT_EQ(position, early.size());
}

TEST(UnitActCodeSave, TextsTooLongForTheirCountAreNotSaved)
{
    // The longest texts that fit, with the NUL included in the count: 254 + 1 = 255 fills the
    // one-byte count and 65534 + 1 = 65535 the two-byte one. One character more throws, where a
    // wrapped count would save a record that can't be read back.
    EXPECT_NO_THROW(UnitToBytes(*MakeCode(std::string(254, 'n'), std::string(65534, 'c'))));
    EXPECT_THROW(UnitToBytes(*MakeCode(std::string(255, 'n'), "")), UnitSaveError);
    EXPECT_THROW(UnitToBytes(*MakeCode("", std::string(65535, 'c'))), UnitSaveError);
}

TEST(UnitActCode, HasNoPorts)
{
    CUnitActCode code;
    EXPECT_EQ(code.GetType(), 33024);
    EXPECT_EQ(code.GetName(), "Code");
    EXPECT_EQ(code.GetPortCount(), 0);
    std::vector<PortInfo> info;
    code.GetPortInfo(info);
    EXPECT_TRUE(info.empty());
    // 0xFF is the answer for an address that belongs to no port. The statement has `m_nValue` and
    // a link for it, yet offers neither as a port.
    EXPECT_EQ(code.PortIndexOf(&code.m_nValue), 0xFF);
    for (int port : {-1, 0, 1, 4}) {
        int dummy = 0;
        LinkRecord dummyLink;
        // Both pointers start out non-null, so the null checks below prove that a refused
        // `GetPort` clears them and doesn't just leave them alone.
        int* value = &dummy;
        LinkRecord* link = &dummyLink;
        EXPECT_FALSE(code.GetPort(port, &value, &link)) << port;
        EXPECT_EQ(value, nullptr);
        EXPECT_EQ(link, nullptr);
        const Value v = code.GetPortValue(port);
        EXPECT_EQ(v.kind, 14) << port;
    }
    TestVar var;
    var.value = Value::Integer(ValueKind::Int, 9);
    // Folding leaves this link alone although the variable holds a plain constant. Were the 9
    // copied into `m_nValue`, it would pass for a function number.
    code.m_linkValue.var = &var;
    code.FoldConstantLinks();
    EXPECT_EQ(code.m_linkValue.var, &var);
    EXPECT_EQ(code.m_nValue, 0);
}

// Records of two Code statements written one after the other in one build.
TEST(UnitActCodeDownload, FunctionsAreNumberedInTheOrderTheyAreWritten)
{
    // A number is used up only by a compile that succeeds. If A fails it is written as 0, and B is
    // offered 1 again; if both succeed they get 1 and 2. Failed statements are listed by name in
    // the order they were written.
    const struct {
        const char* name;
        std::string first, second;
        uint8_t firstNumber, secondNumber;
        int secondCompiled; // the number the second compile was given
        std::vector<uint32_t> numbers;
        std::vector<std::string> failed;
    } cases[] = {
        {"both compile", "PSW(1)=1;", "PSW(2)=2;", 1, 2, 2, {1, 2}, {}},
        {"the first fails", "fail", "PSW(2)=2;", 0, 1, 1, {1}, {"A"}},
        {"both fail", "fail", "fail too", 0, 0, 1, {}, {"A", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own build, because the numbers given out so far are kept there and
        // would shift the next row's numbering.
        TestDownload d;
        FakeCompiler compiler;
        d.build.compiler = &compiler;
        d.ctx.screenId = 7;
        auto a = MakeCode("A", c.first);
        auto b = MakeCode("B", c.second);
        // opcode, mode 0, no members, no attached units, u32 function number
        EXPECT_EQ(a->GetDownloadSize(d.ctx), 9);
        // Writing the record is what compiles the function and assigns its number, so A has to be
        // written before B for the expected numbers to hold.
        EXPECT_EQ(d.Write(*a), (Bytes{0x54, 0x00, 0x00, 0x00, 0x00, c.firstNumber, 0x00, 0x00, 0x00}));
        EXPECT_EQ(d.Write(*b), (Bytes{0x54, 0x00, 0x00, 0x00, 0x00, c.secondNumber, 0x00, 0x00, 0x00}));
        EXPECT_EQ(a->m_nValue, c.firstNumber);
        EXPECT_EQ(b->m_nValue, c.secondNumber);
        EXPECT_EQ(d.build.functionNumbers, c.numbers);
        std::vector<std::string> failed;
        for (const FailedCodeStatement& f : d.build.failedCode) {
            failed.push_back(f.name);
            EXPECT_EQ(f.screenId, 7);
        }
        EXPECT_EQ(failed, c.failed);
        // Two jobs even when the first one failed: a failure doesn't keep later statements from
        // being compiled.
        ASSERT_EQ(compiler.jobs.size(), 2u);
        EXPECT_EQ(compiler.jobs[0].number, 1);
        EXPECT_EQ(compiler.jobs[0].code, c.first);
        EXPECT_EQ(compiler.jobs[1].number, c.secondCompiled);
    }
}

TEST(UnitActCodeDownload, TheNextNumberFollowsTheLargestOfTheBuild)
{
    TestDownload d;
    FakeCompiler compiler;
    d.build.compiler = &compiler;
    // The list is unsorted and its largest entry is not its last. The next number is 9 + 1 = 10,
    // neither the length plus one (4) nor the last entry plus one (3), and it is appended at the
    // end.
    d.build.functionNumbers = {4, 9, 2};
    auto code = MakeCode("", "");
    EXPECT_EQ(d.Write(*code), (Bytes{0x54, 0x00, 0x00, 0x00, 0x00, 10, 0x00, 0x00, 0x00}));
    EXPECT_EQ(d.build.functionNumbers, (std::vector<uint32_t>{4, 9, 2, 10}));
}

TEST(UnitActCodeDownload, TheCompileTakesTheFolderAndProcessorOfTheBuild)
{
    // The folder depends on `qd10` alone, while cross compiling needs both flags. Hence three of
    // the four rows build for the host, one of them from the CeCode folder.
    const struct {
        bool qd10, onPanel;
        const char* folder;
        bool cross;
    } cases[] = {
        {false, false, "Code", false},
        {false, true, "Code", false},
        {true, true, "CeCode", true},
        {true, false, "CeCode", false}, // the PC runtime runs a QD-series project's functions on the host
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + (c.onPanel ? " on the panel" : " on the PC"));
        panel::PanelSettings settings;
        settings.SetCoordBits(16);
        DownloadBuild build;
        build.userCodeOnPanel = c.onPanel;
        FakeCompiler compiler;
        build.compiler = &compiler;
        DownloadContext ctx{PanelFormat(settings, c.qd10), build};
        auto code = MakeCode("", "PSW(0)=1;");
        platform::ByteWriter out;
        // The bytes written to `out` are not examined. The record is written only because that is
        // what hands the job to the compiler.
        WritePartDownload(*code, out, ctx);
        ASSERT_EQ(compiler.jobs.size(), 1u);
        EXPECT_EQ(compiler.jobs[0].userCodeDir, platform::JoinPath(platform::GetProgramDir(), c.folder));
        EXPECT_EQ(compiler.jobs[0].crossCompile, c.cross);
    }
}

TEST(UnitActCodeDownload, WithoutACompilerEveryFunctionFails)
{
    TestDownload d;
    auto code = MakeCode("Alone", "PSW(0)=1;");
    // With no compiler set, the statement still writes a full nine-byte record, with function
    // number 0. The failure shows in `failedCode` and not in the shape of the data, and no number
    // is used up.
    EXPECT_EQ(d.Write(*code), (Bytes{0x54, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(d.build.functionNumbers.empty());
    ASSERT_EQ(d.build.failedCode.size(), 1u);
    EXPECT_EQ(d.build.failedCode[0].name, "Alone");
}

} // namespace
