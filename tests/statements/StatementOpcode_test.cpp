// The opcode table: the opcode rules of the four classes that choose by a
// field, the fixed opcodes and the type names.
#include "editor/statements/StatementOpcode.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Lets the four selection rules share one loop: `select` is the rule under test, and `rule` is the
// label printed when it gives a wrong opcode.
struct FieldCase {
    const char* rule;
    StatementOpcode (*select)(int);
    int field;
    uint8_t opcode;
};

// Values outside the list decide how the rules fall back. Logic and window return to the opcode of
// field 0, so 3 and -1 give 0x29 and 0x2E. Edge treats whatever is not 0 as 0x2D, and input value
// gives 0x25 for 1 alone and 0x26 otherwise.
const FieldCase kFieldCases[] = {
    {"logic", LogicOpcode, 0, 0x29},
    {"logic", LogicOpcode, 1, 0x2A},
    {"logic", LogicOpcode, 2, 0x17},
    {"logic", LogicOpcode, 3, 0x29},
    {"logic", LogicOpcode, -1, 0x29},
    {"logic", LogicOpcode, 255, 0x29},
    {"window", WindowOpcode, 0, 0x2E},
    {"window", WindowOpcode, 1, 0x2F},
    {"window", WindowOpcode, 2, 0x30},
    {"window", WindowOpcode, 3, 0x2E},
    {"window", WindowOpcode, -1, 0x2E},
    {"edge", EdgeOpcode, 0, 0x2C},
    {"edge", EdgeOpcode, 1, 0x2D},
    {"edge", EdgeOpcode, 2, 0x2D},
    {"edge", EdgeOpcode, 255, 0x2D},
    {"edge", EdgeOpcode, -1, 0x2D},
    {"input value", InputDataOpcode, 1, 0x25},
    {"input value", InputDataOpcode, 0, 0x26},
    {"input value", InputDataOpcode, 2, 0x26},
    {"input value", InputDataOpcode, -1, 0x26},
};

TEST(StatementOpcode, FieldRulesGiveTheOpcodeOfEveryFieldValue)
{
    for (const FieldCase& c : kFieldCases)
        EXPECT_EQ(OpcodeByte(c.select(c.field)), c.opcode) << c.rule << " field " << c.field;
}

// Type ids are written as plain numbers, so a renumbered StatementType constant cannot move the
// expectation along with it.
struct FixedCase {
    int typeId;
    uint8_t opcode;
};

// Every class with a fixed opcode, as the opcode table lists it.
const FixedCase kFixedCases[] = {
    {32840, 0x17}, {32859, 0x18}, {32881, 0x19}, {32856, 0x1A}, {32882, 0x20}, {32897, 0x21},
    {32883, 0x24}, {32922, 0x27}, {32926, 0x28}, {32931, 0x2B}, {32957, 0x31}, {32938, 0x32},
    {32943, 0x35}, {32944, 0x36}, {32946, 0x37}, {32951, 0x38}, {32958, 0x39}, {32974, 0x3C},
    {32975, 0x3D}, {32976, 0x3E}, {32989, 0x3F}, {32990, 0x40}, {32991, 0x41}, {32992, 0x42},
    {32993, 0x43}, {32995, 0x44}, {32996, 0x45}, {33012, 0x46}, {33020, 0x47}, {33019, 0x48},
    {32780, 0x4A}, {32781, 0x4B}, {32785, 0x4C}, {32833, 0x4F}, {32836, 0x50}, {33014, 0x52},
    {33024, 0x54}, {33025, 0x56}, {32872, 0x59}, {32885, 0x5A},
};

TEST(StatementOpcode, FixedOpcodesFollowTheTable)
{
    for (const FixedCase& c : kFixedCases) {
        std::optional<StatementOpcode> op = FixedOpcodeOf(c.typeId);
        // The optional must hold an opcode before the next line dereferences it; an id missing
        // from the table ends the test here and is named in the message.
        ASSERT_TRUE(op.has_value()) << c.typeId;
        EXPECT_EQ(OpcodeByte(*op), c.opcode) << c.typeId;
    }
}

TEST(StatementOpcode, ClassesThatChooseByFieldHaveNoFixedOpcode)
{
    // An empty result tells the caller to go through the field rules, such as LogicOpcode,
    // instead.
    for (int type : {StatementType::OpteLogic, StatementType::Wnd, StatementType::Edge, StatementType::InputData})
        EXPECT_FALSE(FixedOpcodeOf(type).has_value()) << type;
    EXPECT_FALSE(FixedOpcodeOf(32801).has_value()); // a line part is no statement
    // The class lookup answers an unknown id with null, so callers have to test the pointer.
    EXPECT_EQ(FindStatementClass(32801), nullptr);
}

TEST(StatementOpcode, TableHoldsEachClassOnce)
{
    // insert().second is false for an element already present, so a repeated id or name is
    // reported at the entry that repeats it.
    std::set<int> types;
    std::set<std::string> names;
    for (const StatementClassInfo& entry : StatementClassTable()) {
        EXPECT_TRUE(types.insert(entry.typeId).second) << entry.className;
        EXPECT_TRUE(names.insert(entry.className).second) << entry.className;
    }
    // 44 is the 40 rows of kFixedCases plus the four classes that choose by a field. A new
    // statement class changes this count and needs its own row.
    EXPECT_EQ(types.size(), 44u);
}

// Opcode 0x17 therefore does not identify a class by itself: it is reached from type 32840 as well
// as from a logic statement with operator 2.
TEST(StatementOpcode, ConverseAndLogicNotShareOpcode0x17)
{
    EXPECT_EQ(*FixedOpcodeOf(StatementType::Not), LogicOpcode(2));
}

struct NameCase {
    int typeId;
    const char* name;
};

TEST(StatementOpcode, TypeNamesComeFromTheStringsOrStandAsFixedTexts)
{
    // The blanks around names such as " Data " belong to the text and are compared too.
    const NameCase cases[] = {
        {StatementType::Jump, "Screen Jump"},     {StatementType::Not, "Converse"},
        {StatementType::Input, "User Input"},      {StatementType::InputData, "Input Value"},
        {StatementType::DataValue, " Data "},      {StatementType::Edge, " Edge "},
        {StatementType::Wnd, " Win "},             {StatementType::Counter, "COUNT"},
        {StatementType::QueueLocate, "Location"},  {StatementType::Log, "LOG"},
        {StatementType::IOImport, "Import unit"},  {StatementType::DatalocationInput, "Location Command Input"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(StatementTypeName(c.typeId), c.name) << c.typeId;
    // Chosen by a field: no fixed name.
    EXPECT_EQ(StatementTypeName(StatementType::OpteGeneral), "");
    // An empty text, not a null or an error, marks a class whose name depends on its operator.
    EXPECT_EQ(StatementTypeName(StatementType::OpteLogic), "");
    // These name lists are indexed by operator code, here 2 for Not and 5 for !=, so their order
    // has to match the codes stored in the statements.
    EXPECT_STREQ(kLogicOperatorNames[2], " Not ");
    EXPECT_STREQ(kCompareOperatorNames[5], " != ");
}

} // namespace
