// Every byte that the editor writes first in a record has a class at run
// time, so that no record the editor writes fails a run data's load: the
// part codes of the record tables in common/ (read from the header that
// holds them, so that a code added there is checked here without a word
// more) and the opcodes of the editor's statement classes, with the
// opcodes that four of them choose by a field. Bytes 7 and 8 and every
// byte above the last code stay without a class and fail the load with
// the byte named.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/records/RecordCodes.h"
#include "common/records/RecordError.h"
#include "editor/statements/StatementOpcode.h"
#include "platform/Bytes.h"
#include "runtime/RunData.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"

namespace {

const char* const kRecordCodes = VELT_SOURCE_DIR "/common/records/RecordCodes.h";
constexpr int kLastCode = 0x5B; // the XY poly map

std::string ReadSource(const char* path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The values of the entries that `entry` matches (its second group the
// value, decimal or 0x hexadecimal) between `opening` and the first
// `closing` after it.
std::set<int> ValuesBetween(const std::string& text, const std::string& opening, const std::string& closing,
                            const std::regex& entry)
{
    const size_t begin = text.find(opening);
    if (begin == std::string::npos)
        return {};
    const size_t end = text.find(closing, begin);
    const std::string block = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    std::set<int> values;
    for (std::sregex_iterator it(block.begin(), block.end(), entry), last; it != last; ++it)
        values.insert(std::stoi((*it)[2].str(), nullptr, 0));
    return values;
}

// The part codes of DownloadCode and the StatementOpcode values.
struct RecordTables {
    std::set<int> parts;
    std::set<int> statements;
};

RecordTables ReadRecordTables()
{
    const std::string text = ReadSource(kRecordCodes);
    RecordTables tables;
    tables.parts = ValuesBetween(text, "namespace DownloadCode {", "} // namespace DownloadCode",
                                 std::regex(R"(inline constexpr uint8_t\s+(\w+)\s*=\s*(0x[0-9A-Fa-f]+|\d+)\s*;)"));
    tables.statements = ValuesBetween(text, "enum class StatementOpcode", "};",
                                      std::regex(R"((\w+)\s*=\s*(0x[0-9A-Fa-f]+|\d+)\s*,)"));
    return tables;
}

// What the editor's statement classes write: each class's opcode, and the
// opcodes of the classes that choose one by a field.
std::set<int> EditorOpcodes()
{
    std::set<int> opcodes;
    for (const StatementClassInfo& info : StatementClassTable())
        opcodes.insert(OpcodeByte(info.opcode));
    for (int field = 0; field < 4; ++field)
        for (StatementOpcode op : {LogicOpcode(field), WindowOpcode(field), EdgeOpcode(field), InputDataOpcode(field)})
            opcodes.insert(OpcodeByte(op));
    return opcodes;
}

std::string Names(const std::set<int>& bytes)
{
    std::ostringstream out;
    for (int b : bytes)
        out << " " << b << " (0x" << std::hex << b << std::dec << ")";
    return out.str();
}

class FactoryCompleteness : public testing::Test {
protected:
    FactoryCompleteness() { RegisterRunUnitClasses(registry); }

    std::set<int> WrittenBytes() const
    {
        std::set<int> bytes = tables.parts;
        bytes.insert(tables.statements.begin(), tables.statements.end());
        const std::set<int> editor = EditorOpcodes();
        bytes.insert(editor.begin(), editor.end());
        return bytes;
    }

    RecordTables tables = ReadRecordTables();
    RunUnitRegistry registry;
    CRunData data;
};

TEST_F(FactoryCompleteness, TheTablesAreReadWhole)
{
    // A few codes from each end of each table, as the compiler knows them.
    namespace code = records::DownloadCode;
    for (int part : {code::Line, code::Group, code::TouchKey, code::WritePanel, code::Table, code::Print})
        EXPECT_TRUE(tables.parts.count(part)) << part;
    for (int op : EditorOpcodes())
        EXPECT_TRUE(tables.statements.count(op)) << "opcode " << op << " of an editor class is in the table";
    EXPECT_EQ(tables.statements.size(), EditorOpcodes().size()) << "every opcode of the table has a writer";
}

TEST_F(FactoryCompleteness, EveryByteTheEditorWritesHasARunTimeClass)
{
    std::set<int> missing;
    for (int b : WrittenBytes())
        if (!registry.Knows(static_cast<uint8_t>(b)))
            missing.insert(b);
    EXPECT_TRUE(missing.empty()) << "bytes without a run-time class:" << Names(missing);
}

TEST_F(FactoryCompleteness, Bytes7And8AndAboveTheLastCodeFailTheLoadWithTheByteNamed)
{
    const std::set<int> written = WrittenBytes();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(*written.rbegin(), kLastCode);
    std::set<int> refused{7, 8};
    for (int b = kLastCode + 1; b < 256; ++b)
        refused.insert(b);
    for (int b : refused) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(written.count(b)) << "the editor writes no such record";
        EXPECT_FALSE(registry.Knows(static_cast<uint8_t>(b)));
        const std::vector<uint8_t> record{static_cast<uint8_t>(b), 0, 0, 0, 0};
        platform::ByteReader in(record);
        try {
            LoadTopLevelUnit(in, registry, data);
            ADD_FAILURE() << "loaded";
        } catch (const records::RecordFormatError& e) {
            EXPECT_NE(std::string(e.what()).find("type byte " + std::to_string(b)), std::string::npos) << e.what();
        }
    }
}

} // namespace
