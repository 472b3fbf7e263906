// The statements at run time: every record worked out by hand from its
// editor writer, in mode 0 and in mode 255, consumed to its last byte; then
// what they do to the registers, the context and the log, pulled through
// operands as a screen's list pulls them.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>
#include <typeindex>

#include "ProbeUnits.h"
#include "RunDataSupport.h"
#include "RunRecordBuilder.h"
#include "RunStatementFixture.h"
#include "common/records/RecordCodes.h"
#include "platform/Library.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "runtime/OperateLog.h"
#include "runtime/RunActCode.h"
#include "runtime/RunActEdge.h"
#include "runtime/RunActInput.h"
#include "runtime/RunActJump.h"
#include "runtime/RunActOpte.h"
#include "runtime/RunActSystem.h"
#include "runtime/RunActWnd.h"
#include "runtime/RunContext.h"
#include "runtime/RunLog.h"
#include "runtime/RunScreen.h"
#include "runtime/RunTouchUnit.h"
#include "runtime/RunVar.h"

namespace {

using records::OpcodeByte;
using records::StatementOpcode;

// Each test builds a record by hand, has Load turn it into a unit, runs that unit with Run or
// Pull, and then looks at the registers in data, the flags in ctx or the value pulled. Both ctx
// and data last for the whole test, so a loop over cases has to reset whatever flag or word the
// previous case may have changed before it checks it again.
class RunStatementTest : public RunStatementFixture {
protected:
    RunStatementTest() : RunStatementFixture(2048, 1024, 1024) {}
    // Runs a unit as a list runs it, and as an operand pulls it.
    int Run(CRunUnit& unit) { return unit.Execute(&ctx, nullptr, nullptr); }
    // Starts from a fresh value, so a unit that sets no result shows up as kValueEmpty. The return
    // code goes to answer, because the value takes the place of the return.
    CRunValue Pull(CRunUnit& unit)
    {
        CRunValue v;
        answer = unit.Execute(&ctx, nullptr, &v);
        return v;
    }

    // Return code of the latest Pull: 1 lets the list go on, 0 stops it. The next Pull overwrites
    // it, so check it first.
    int answer = 0;
};

using records::DownloadCode::ReadPanel;
using records::DownloadCode::WritePanel;
constexpr uint8_t Op(StatementOpcode op) { return OpcodeByte(op); }

// The panel address block of a read or write: data type code, area, A, B, count.
RunRecord& Address(RunRecord& r, uint8_t code, uint8_t area, uint32_t a, uint32_t b, uint16_t count, bool linked)
{
    // In the linked form an operand follows A and another follows B, while the data type code, the
    // area and the count stay plain constants. The order of these calls is the byte order of the
    // record.
    r.U8(code).U8(area).U32(a);
    if (linked)
        r.Unbound();
    r.U32(b);
    if (linked)
        r.Unbound();
    // Hands back the caller's own record, so a write can append its data size, operand and bytes
    // to the same chain.
    return r.U16(count);
}

// Without b the record carries kNoField as its second address. A bit read of a word area passes
// the bit number there: a = 20 and b = 3 mean bit 20 x 16 + 3 = 323 of the area.
Bytes VarRead(uint8_t code, uint8_t area, uint32_t a, uint32_t b = records::kNoField, uint16_t count = 1)
{
    RunRecord r(ReadPanel);
    return Address(r, code, area, a, b, count, false);
}

// A write of panel memory whose data is `data`, or the unit it pulls (its first child).
Bytes VarWrite(uint8_t code, uint8_t area, uint32_t a, const Bytes& data, const std::vector<Bytes>& pulled = {},
               uint32_t b = records::kNoField, uint16_t count = 1)
{
    // Having children is what makes the write linked; without them it is a mode 0 record that
    // stores `data` itself.
    const bool linked = !pulled.empty();
    RunRecord r(WritePanel, linked, pulled);
    // The size is a 16-bit field ahead of the bytes, and in a linked record the data operand sits
    // between the two. A linked write still carries its constant bytes, so callers give it a
    // filler as wide as the access.
    Address(r, code, area, a, b, count, linked).U16(static_cast<uint16_t>(data.size()));
    if (linked)
        r.UnitRef(1);
    return r.Raw(data);
}

// Both values travel as raw 32 bits next to their own kind byte, so the two sides may differ in
// kind. A float (kind 2) has to go through Bits first; kind 0 is a signed number.
Bytes General(uint8_t op, uint8_t kindA, uint32_t a, uint8_t kindB, uint32_t b)
{
    return RunRecord(Op(StatementOpcode::General)).U8(op).U8(kindA).U32(a).U8(kindB).U32(b);
}

// Keeps the bit pattern instead of converting the number: 2.0f becomes 0x40000000, where a cast
// would give 2.
uint32_t Bits(float f)
{
    return std::bit_cast<uint32_t>(f);
}

// ---- Records, by hand ------------------------------------------------------------------

TEST_F(RunStatementTest, EveryRecordIsConsumedToItsLastByteInBothModes)
{
    struct Case {
        const char* name;
        Bytes bytes;
        // A type_index can be stored in the table and compared, which a bare type_info does not
        // allow by value.
        std::type_index type;
    };
    const auto linked = [](StatementOpcode op) { return RunRecord(OpcodeByte(op), true); };
    const auto plain = [](StatementOpcode op) { return RunRecord(OpcodeByte(op)); };
    // Address takes its record by reference, so these two need names; a temporary could not be
    // passed.
    RunRecord readLinked(ReadPanel, true), writeLinked(WritePanel, true);
    // Three cases are spelled out as bytes to pin the header: type, mode, then three zero bytes
    // for no children and no sub-units. The LOG case goes on with the 16-bit size 1 and a lone
    // terminator. The buzzer goes on with kind 1, switch 1 and the tag 0 of an unbound operand.
    // The password has just its class, with no operand even in mode 255.
    const Case cases[] = {
        {"general", plain(StatementOpcode::General).U8(3).U8(0).U32(7).U8(2).U32(Bits(2.0f)), typeid(CRunActOpteGeneral)},
        {"general linked", linked(StatementOpcode::General).U8(0).U8(0).U32(7).UnitRef(0).U8(0).U32(1).PortRef(0, 0),
         typeid(CRunActOpteGeneral)},
        {"and", plain(StatementOpcode::LogicAnd).U8(1).U8(0), typeid(CRunActOpteLogicAnd)},
        {"and linked", linked(StatementOpcode::LogicAnd).U8(1).Unbound().U8(0).UnitRef(0), typeid(CRunActOpteLogicAnd)},
        {"compare", plain(StatementOpcode::Compare).U8(1).U8(2).U32(1).U32(2), typeid(CRunActOpteCompare)},
        {"compare linked", linked(StatementOpcode::Compare).U8(1).U8(2).U32(1).Unbound().U32(2).PortRef(0, 1),
         typeid(CRunActOpteCompare)},
        {"rising edge", plain(StatementOpcode::EdgeAscend).U8(1), typeid(CRunActEdgeRise)},
        {"falling edge linked", linked(StatementOpcode::EdgeDescend).U8(0).UnitRef(0), typeid(CRunActEdgeFall)},
        {"a new LOG statement", {0x4B, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}, typeid(CRunLog)},
        {"log linked", linked(StatementOpcode::Log).U16(4).Raw({'a', 'b', 'c', 0}).UnitRef(0), typeid(CRunLog)},
        {"read", VarRead(3, 1, 10), typeid(CRunVarRead)},
        {"read linked", Address(readLinked, 1, 1, 10, 3, 1, true), typeid(CRunVarRead)},
        {"write", VarWrite(3, 1, 10, {0x34, 0x12}), typeid(CRunVarWrite)},
        {"write linked", Address(writeLinked, 5, 2, 10, records::kNoField, 2, true).U16(4).Unbound().Raw({1, 2, 3, 4}),
         typeid(CRunVarWrite)},
        {"open", plain(StatementOpcode::WndOpen).U16(10).U16(20).U16(60006).U8(1), typeid(CRunActWndOpen)},
        {"open linked", linked(StatementOpcode::WndOpen).U16(10).Unbound().U16(20).Unbound().U16(60006).UnitRef(0)
                            .U8(2).Unbound(), typeid(CRunActWndOpen)},
        {"close", plain(StatementOpcode::WndClose).U16(60006), typeid(CRunActWndClose)},
        {"close linked", linked(StatementOpcode::WndClose).U16(60006).UnitRef(0), typeid(CRunActWndClose)},
        {"hold", plain(StatementOpcode::WndHold).U8(1), typeid(CRunActWndIsOpen)},
        {"hold linked", linked(StatementOpcode::WndHold).U8(1).UnitRef(0), typeid(CRunActWndIsOpen)},
        {"call", plain(StatementOpcode::Call).U16(5).U16(6).U16(60007).U8(1), typeid(CRunActCall)},
        {"call linked", linked(StatementOpcode::Call).U16(5).Unbound().U16(6).Unbound().U16(60007).Unbound().U8(0)
                            .UnitRef(0), typeid(CRunActCall)},
        {"code", plain(StatementOpcode::Code).U32(3), typeid(CRunActCode)},
        {"a buzzer Continue, Close, unlinked", {0x44, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00}, typeid(CRunActBeep)},
        {"buzzer mode 0", plain(StatementOpcode::Beep).U8(0).U8(1), typeid(CRunActBeep)},
        {"set clock", plain(StatementOpcode::Rtc).U8(5).U8(0x30), typeid(CRunActRtc)},
        {"set clock linked", linked(StatementOpcode::Rtc).U8(5).U8(0x30).UnitRef(0), typeid(CRunActRtc)},
        {"entered password", plain(StatementOpcode::OpenPassword).U32(1234), typeid(CRunActOpenpassword)},
        {"entered password linked", linked(StatementOpcode::OpenPassword).U32(0).PortRef(0, 0),
         typeid(CRunActOpenpassword)},
        {"a password of level 0", {0x20, 0xFF, 0x00, 0x00, 0x00, 0x00}, typeid(CRunActPassword)},
        {"password mode 0", plain(StatementOpcode::Password).U8(3), typeid(CRunActPassword)},
        {"jump", plain(StatementOpcode::Jump).U16(2), typeid(CRunActJump)},
        {"jump linked", linked(StatementOpcode::Jump).U16(2).UnitRef(0), typeid(CRunActJump)},
        {"character input", plain(StatementOpcode::CharacterInput).U16(1).U16(2).U16(20).U16(80).U8(44),
         typeid(CRunActCharacterInput)},
        {"character input linked", linked(StatementOpcode::CharacterInput).U16(1).Unbound().U16(2).Unbound().U16(20)
                                       .Unbound().U16(80).Unbound().U8(44).UnitRef(0), typeid(CRunActCharacterInput)},
        {"text input", plain(StatementOpcode::InputDataText).U8(0).U8(8).U8(1), typeid(CRunActInputdataChar)},
        {"text input linked", linked(StatementOpcode::InputDataText).U8(0).PortRef(0, 2).U8(8).Unbound().U8(1),
         typeid(CRunActInputdataChar)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRunUnit> unit;
        // A record that throws ends the test here, since the checks below dereference the unit.
        ASSERT_NO_THROW(unit = Load(c.bytes)) << c.name;
        // Catches a reader that leaves out a field or an operand tag at the end of a record, which
        // would otherwise load without complaint and shift whatever follows it in a list.
        EXPECT_EQ(consumed, c.bytes.size()) << c.name;
        // Dereferencing gives the dynamic type, and the match is exact: a base class or a sibling,
        // such as the other edge, does not pass.
        EXPECT_EQ(std::type_index(typeid(*unit)), c.type) << c.name;
    }
}

TEST_F(RunStatementTest, TheFieldsReadAsTheEditorWritesThem)
{
    auto open = Load(RunRecord(Op(StatementOpcode::WndOpen)).U16(10).U16(20).U16(60006).U8(2));
    // A cast to a reference throws when the unit is of another type, so the test fails instead of
    // reading foreign members.
    auto& wnd = dynamic_cast<CRunActWndOpen&>(*open);
    EXPECT_EQ(wnd.m_x.m_dwValue, 10u);
    EXPECT_EQ(wnd.m_y.m_dwValue, 20u);
    // The window number is the unit's own m_dwValue, whereas the position and the mode are
    // operands with a value of their own.
    EXPECT_EQ(wnd.m_dwValue, 60006u);
    EXPECT_EQ(wnd.m_mode.m_dwValue, 2u);
    auto beep = Load({0x44, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00});
    EXPECT_EQ(dynamic_cast<CRunActBeep&>(*beep).m_byKind, kBeepContinue);
    EXPECT_EQ(dynamic_cast<CRunActBeep&>(*beep).m_dwValue, 0u) << "the switch after the kind";
    // Three data bytes with a count of 2 show that the length of the constant comes from the size
    // field: all three are kept, whatever the count says.
    auto write = Load(VarWrite(5, 2, 10, {1, 2, 3}, {}, 7, 2));
    auto& w = dynamic_cast<CRunVarWrite&>(*write);
    EXPECT_EQ(w.m_byAccess, 5);
    EXPECT_EQ(w.m_byArea, 2);
    EXPECT_EQ(w.m_a.m_dwValue, 10u);
    EXPECT_EQ(w.m_b.m_dwValue, 7u);
    EXPECT_EQ(w.m_wCount, 2);
    EXPECT_EQ(w.m_data.m_constant, (std::vector<uint8_t>{1, 2, 3}));
    // The size 6 includes the terminator, which does not become part of the text.
    auto log = Load(RunRecord(Op(StatementOpcode::Log)).U16(6).Raw({'h', 'e', 'l', 'l', 'o', 0}));
    EXPECT_EQ(dynamic_cast<CRunLog&>(*log).m_strText, "hello");
}

// ---- Arithmetic, compare, logic, edges -------------------------------------------------

TEST_F(RunStatementTest, AWriteWhoseDataPullsTheFourOperationsStoresTheirResult)
{
    struct Case {
        const char* name;
        Bytes general;
        uint8_t access; // 3 word, 4 dword
        uint32_t expected;
    };
    // The operators are 0 add, 1 subtract, 2 multiply and 3 divide. 7 - 9 is -2, whose low 16 bits
    // are 0xFFFE. The quotients 3.5, -3.5 and 2.5 become 4, -4 and 3, so halves go away from zero
    // and not to the even neighbour. One float side makes the result a float, and its bits are
    // what the dword receives.
    const Case cases[] = {
        {"7 + 5", General(0, 0, 7, 0, 5), 3, 12},
        {"7 - 9 as a word", General(1, 0, 7, 0, 9), 3, 0xFFFE},
        {"-6 x 7", General(2, 0, static_cast<uint32_t>(-6), 0, 7), 4, static_cast<uint32_t>(-42)},
        {"7 / 2 rounds half away", General(3, 0, 7, 0, 2), 3, 4},
        {"-7 / 2 rounds half away", General(3, 0, static_cast<uint32_t>(-7), 0, 2), 4, static_cast<uint32_t>(-4)},
        {"10 / 4 rounds 2.5 up", General(3, 3, 10, 3, 4), 3, 3},
        {"a float: 1.5 + 1", General(0, 2, Bits(1.5f), 0, 1), 4, Bits(2.5f)},
        {"an operator past 3 gives A", General(9, 0, 41, 0, 5), 3, 41},
    };
    for (const Case& c : cases) {
        // The constant data is all zeros and no case expects 0, so a write that ignored the unit
        // it pulls would fail.
        auto write = Load(VarWrite(c.access, 1, 100, Bytes(c.access == 3 ? 2 : 4, 0), {c.general}));
        // Fills the target with a pattern no case expects, so a write that never happens cannot
        // pass on the result of the case before.
        data.Psw().SetDWord(100, 0xDEADBEEF);
        EXPECT_EQ(Run(*write), 1) << c.name;
        // Reads back at the width written, because a word write leaves the upper half of the
        // pattern in place.
        const uint32_t got = c.access == 3 ? data.Psw().GetWord(100) : data.Psw().GetDWord(100);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(RunStatementTest, ADivisorBelowAMillionthStopsTheListWithTheResultFlag)
{
    // Three divisors closer to zero than a millionth: zero itself and one on either side of it.
    for (const float divisor : {0.0f, 9.9e-7f, -5e-7f}) {
        auto write = Load(VarWrite(3, 1, 100, {0, 0}, {General(3, 0, 7, 2, Bits(divisor))}));
        data.Psw().SetWord(100, 0x5555);
        // The previous round left the flag at 1, so without this reset the check below would prove
        // nothing.
        ctx.resultFlag = 0;
        EXPECT_EQ(Run(*write), 0) << divisor;
        EXPECT_EQ(ctx.resultFlag.load(), 1) << divisor;
        EXPECT_EQ(data.Psw().GetWord(100), 0x5555) << "nothing written";
    }
    // Twice the limit is accepted. The quotient, about 3.5 million, does not fit a word, so this
    // part looks at the return code and the flag and not at the stored value.
    auto write = Load(VarWrite(3, 1, 100, {0, 0}, {General(3, 0, 7, 2, Bits(1e-6f * 2))}));
    ctx.resultFlag = 0;
    EXPECT_EQ(Run(*write), 1);
    EXPECT_EQ(ctx.resultFlag.load(), 0);
}

TEST_F(RunStatementTest, CompareAndAndGiveBools)
{
    struct Case {
        const char* name;
        uint8_t op;
        uint8_t kind;
        uint32_t a, b;
        int expected; // -1: the result untouched
    };
    // The operators are 0 greater, 1 equal, 2 less, 3 greater or equal, 4 less or equal and 5
    // unequal. The kind decides how the same bits compare: 0xFFFFFFFF is -1 under kind 0 and so
    // below 2, but the largest number under kind 3. Floats have a tolerance, so 1e-6 and 0 give 1
    // for equal and 0 for unequal.
    const Case cases[] = {
        {"3 > 2", 0, 0, 3, 2, 1},
        {"-1 > 2 signed", 0, 0, static_cast<uint32_t>(-1), 2, 0},
        {"0xFFFFFFFF > 2 unsigned", 0, 3, 0xFFFFFFFF, 2, 1},
        {"equal floats", 1, 2, Bits(0.5f), Bits(0.5f), 1},
        {"a float millionth apart is equal", 1, 2, Bits(1e-6f), 0, 1},
        {"and so not unequal", 5, 2, Bits(1e-6f), 0, 0},
        {"1 and 2 unequal", 5, 0, 1, 2, 1},
        {"2 < 3", 2, 0, 2, 3, 1},
        {"3 >= 3", 3, 0, 3, 3, 1},
        {"4 <= 3", 4, 0, 4, 3, 0},
        {"operator 6 leaves the result", 6, 0, 1, 1, -1},
    };
    for (const Case& c : cases) {
        auto compare = Load(RunRecord(Op(StatementOpcode::Compare)).U8(c.op).U8(c.kind).U32(c.a).U32(c.b));
        CRunValue v;
        // Seeds a long that a comparison would replace by a bool. This is how operator 6 can be
        // seen to leave the result alone, and why Pull, which starts from an empty value, is not
        // used here.
        v.SetLong(77);
        EXPECT_EQ(compare->Execute(&ctx, nullptr, &v), 1) << c.name;
        if (c.expected < 0) {
            EXPECT_EQ(v.GetLong(), 77) << c.name;
        } else {
            EXPECT_EQ(v.GetKind(), kValueBool) << c.name;
            EXPECT_EQ(v.GetBool(), c.expected) << c.name;
        }
    }
    // Any value other than zero counts as true: 2 and 3 give 1, where a bitwise and would leave 2.
    for (const auto& [a, b, expected] : {std::tuple{1, 1, 1}, {1, 0, 0}, {0, 0, 0}, {2, 3, 1}}) {
        auto both = Load(RunRecord(Op(StatementOpcode::LogicAnd)).U8(static_cast<uint8_t>(a)).U8(static_cast<uint8_t>(b)));
        EXPECT_EQ(Pull(*both).GetBool(), expected) << a << " and " << b;
    }
}

TEST_F(RunStatementTest, EdgesFollowTheirInputOverCycles)
{
    // Each edge reads PSB5 through a read it pulls (its child).
    auto rise = Load(RunRecord(Op(StatementOpcode::EdgeAscend), true, {VarRead(1, 0, 5)}).U8(0).UnitRef(1));
    // Both edges are loaded once, outside the loop, because an edge remembers its last input in
    // the unit. Loading them anew in each cycle would lose that memory.
    auto fall = Load(RunRecord(Op(StatementOpcode::EdgeDescend), true, {VarRead(1, 0, 5)}).U8(0).UnitRef(1));
    const int input[] = {0, 1, 1, 0, 0, 1, 0};
    // The input goes from 0 to 1 at cycles 1 and 5, and from 1 to 0 at cycles 3 and 6. A steady
    // input reports nothing, and a first input of 0 is not taken for a fall.
    const int rising[] = {0, 1, 0, 0, 0, 1, 0};
    const int falling[] = {0, 0, 0, 1, 0, 0, 1};
    for (size_t cycle = 0; cycle < std::size(input); ++cycle) {
        // The bit has to be set before either edge is pulled, so that both see the same input in
        // this cycle.
        data.Psb().SetBit(5, input[cycle]);
        const CRunValue r = Pull(*rise);
        const CRunValue f = Pull(*fall);
        EXPECT_EQ(r.GetKind(), kValueBool);
        EXPECT_EQ(r.GetBool(), rising[cycle]) << "cycle " << cycle;
        // The two edges differ in the kind of their result: the rising one gives a bool, the
        // falling one a long.
        EXPECT_EQ(f.GetKind(), kValueLong);
        EXPECT_EQ(f.GetLong(), falling[cycle]) << "cycle " << cycle;
    }
    EXPECT_EQ(Run(*rise), 1) << "without a result it does nothing";
}

// ---- Panel memory ----------------------------------------------------------------------

TEST_F(RunStatementTest, ReadsOfEachAccessKindOnEachArea)
{
    CRegister& psb = data.Psb();
    CRegister& psw = data.Psw();
    CRegister& pfw = data.Pfw();
    psb.SetBit(40, 1);
    psb.SetWord(48, 0xA55A);   // bits 48 to 63
    psb.SetDWord(64, 0x12345678);
    psw.SetWord(20, 0x0008);   // bit 3 of word 20
    // A dword takes two words with the low one first, so word 22 holds 0xF00D and word 23 holds
    // 0xCAFE. The word, dword and block reads of address 22 below all rest on this.
    psw.SetDWord(22, 0xCAFEF00D);
    pfw.SetWord(30, 0x8000);
    pfw.SetDWord(31, 0x01020304);
    struct Case {
        const char* name;
        Bytes record;
        int kind;
        uint32_t value;
    };
    // PSB addresses count bits, even for a word or a dword, while PSW and PFW addresses count
    // words. A byte read of PSW and a block read of PSB yield no value, yet they return 1 and the
    // list goes on.
    const Case cases[] = {
        {"PSB bit", VarRead(1, 0, 40), kValueBool, 1},
        {"PSB word at a bit", VarRead(3, 0, 48), kValueWord, 0xA55A},
        {"PSB dword at a bit", VarRead(4, 0, 64), kValueDWord, 0x12345678},
        {"PSB block", VarRead(5, 0, 48, records::kNoField, 2), kValueEmpty, 0},
        {"PSW bit A x 16 + B", VarRead(1, 1, 20, 3), kValueBool, 1},
        {"PSW another bit", VarRead(1, 1, 20, 2), kValueBool, 0},
        {"PSW byte", VarRead(2, 1, 20), kValueEmpty, 0},
        {"PSW word", VarRead(3, 1, 22), kValueWord, 0xF00D},
        {"PSW dword", VarRead(4, 1, 22), kValueDWord, 0xCAFEF00D},
        {"PFW bit 15 of word 30", VarRead(1, 2, 30, 15), kValueBool, 1},
        {"PFW word", VarRead(3, 2, 30), kValueWord, 0x8000},
        {"PFW dword", VarRead(4, 2, 31), kValueDWord, 0x01020304},
    };
    for (const Case& c : cases) {
        auto read = Load(c.record);
        const CRunValue v = Pull(*read);
        EXPECT_EQ(answer, 1) << c.name;
        EXPECT_EQ(v.GetKind(), c.kind) << c.name;
        // An empty value has no number to compare; for those cases the kind and the return code
        // are the whole check.
        if (c.kind != kValueEmpty) {
            EXPECT_EQ(v.GetDWord(), c.value) << c.name;
        }
    }
    auto block = Load(VarRead(5, 1, 22, records::kNoField, 2));
    const CRunValue v = Pull(*block);
    // Kind and size must hold before the bytes are compared, or memcmp could read past the buffer.
    ASSERT_EQ(v.GetKind(), kValueBuffer);
    ASSERT_EQ(v.GetSize(), 4);
    EXPECT_EQ(std::memcmp(v.GetData(), "\x0D\xF0\xFE\xCA", 4), 0);
    // Half the size less one is the last word, so a block of four words runs three words past the
    // end. The read still gives a full buffer of 8 bytes.
    auto outside = Load(VarRead(5, 1, static_cast<uint32_t>(psw.GetSize() / 2 - 1), records::kNoField, 4));
    const CRunValue zeros = Pull(*outside);
    ASSERT_EQ(zeros.GetSize(), 8);
    EXPECT_EQ(std::memcmp(zeros.GetData(), "\0\0\0\0\0\0\0\0", 8), 0) << "a block past the area reads zeros";
    auto other = Load(VarRead(3, 3, 1));
    ctx.resultFlag = 0;
    EXPECT_EQ(Pull(*other).GetKind(), kValueEmpty);
    EXPECT_EQ(answer, 0) << "another area stops the list";
    EXPECT_EQ(ctx.resultFlag.load(), 1);
}

TEST_F(RunStatementTest, WritesOfEachAccessKindAndABlock)
{
    CRegister& psb = data.Psb();
    CRegister& psw = data.Psw();
    // The unit lives until the end of the full expression, so it can be loaded and run in one
    // statement.
    Run(*Load(VarWrite(1, 0, 70, {1})));
    EXPECT_EQ(psb.GetBit(70), 1);
    Run(*Load(VarWrite(1, 0, 70, {0})));
    EXPECT_EQ(psb.GetBit(70), 0);
    // Bit 40 x 16 + 9 = 649 of the area, which reads back as bit 9 of word 40, the value 512.
    Run(*Load(VarWrite(1, 1, 40, {1}, {}, 9)));
    EXPECT_EQ(psw.GetWord(40), 1 << 9) << "bit A x 16 + B";
    // The data bytes are stored low byte first: 0x34, 0x12 is the word 0x1234.
    Run(*Load(VarWrite(3, 0, 80, {0x34, 0x12})));
    EXPECT_EQ(psb.GetWord(80), 0x1234) << "the word that starts at bit 80";
    Run(*Load(VarWrite(4, 2, 10, {0x78, 0x56, 0x34, 0x12})));
    EXPECT_EQ(data.Pfw().GetDWord(10), 0x12345678u);
    // Five bytes are written under a count of 3 words, so the data need not fill the count.
    Run(*Load(VarWrite(5, 1, 50, {1, 2, 3, 4, 5}, {}, records::kNoField, 3)));
    uint8_t block[5] = {};
    // ReadBlock takes a byte offset, unlike the word address in the record.
    ASSERT_TRUE(psw.ReadBlock(100, block, 5)) << "word 50 is byte 100";
    EXPECT_EQ(std::memcmp(block, "\1\2\3\4\5", 5), 0);
    // A float operand writes its bits into a dword.
    auto pulled = Load(VarWrite(4, 1, 60, {0, 0, 0, 0}, {General(0, 2, Bits(0.25f), 2, Bits(0.5f))}));
    Run(*pulled);
    // 0.25 + 0.5 = 0.75 arrives as its bit pattern; a conversion to an integer would have lost the
    // fraction.
    EXPECT_EQ(psw.GetDWord(60), Bits(0.75f));
    ctx.resultFlag = 0;
    EXPECT_EQ(Run(*Load(VarWrite(3, 7, 1, {1, 0}))), 0) << "another area";
    EXPECT_EQ(ctx.resultFlag.load(), 1);
}

// ---- Passwords, clock, buzzer, log, code ------------------------------------------------

TEST_F(RunStatementTest, PasswordsUnlockTheirLevelsAndClassesAskForThem)
{
    CRegister& pfw = data.Pfw();
    // The passwords of levels 1 to 9 are dwords from PFW word 60 on, two words apart. Level k + 1
    // gets 1000 + k, so 1003 opens level 4 and 1008 level 9.
    for (int k = 0; k < 9; ++k)
        pfw.SetDWord(60 + 2 * k, static_cast<DWORD>(1000 + k));
    pfw.SetDWord(60 + 2 * 6, 1003); // level 7 shares level 4's password
    // Turns the bits PSB60 to PSB68 into the list of unlocked levels, bit 60 being level 1.
    const auto unlocked = [&] {
        std::vector<int> levels;
        for (int k = 0; k < 9; ++k)
            if (data.Psb().GetBit(60 + k))
                levels.push_back(k + 1);
        return levels;
    };
    const auto enter = [&](uint32_t password) {
        return Pull(*Load(RunRecord(Op(StatementOpcode::OpenPassword)).U32(password))).GetBool();
    };
    EXPECT_TRUE(enter(1003));
    // One password opens every level that holds it, here k = 3 and k = 6, so the search does not
    // end at the first match.
    EXPECT_EQ(unlocked(), (std::vector<int>{4, 7}));
    EXPECT_FALSE(enter(5));
    // A wrong password also takes away what an earlier one unlocked.
    EXPECT_TRUE(unlocked().empty());
    EXPECT_TRUE(enter(1001));
    // Levels do not add up: entering 1001 leaves level 2 alone, with nothing remaining from
    // before.
    EXPECT_EQ(unlocked(), std::vector<int>{2});
    pfw.SetDWord(60, 0);
    EXPECT_FALSE(enter(0)) << "0 unlocks nothing, not even a level whose password is 0";
    EXPECT_TRUE(unlocked().empty()) << "and clears PSB60 to 68";

    const auto allowed = [&](uint8_t cls) { return Pull(*Load(RunRecord(Op(StatementOpcode::Password), true).U8(cls))).GetBool(); };
    EXPECT_TRUE(allowed(0)) << "class 0 needs nothing";
    // Nothing is unlocked at this point, since the password 0 above cleared all the bits; the
    // refusals depend on that order.
    for (uint8_t cls = 1; cls <= 10; ++cls)
        EXPECT_FALSE(allowed(cls)) << int(cls);
    enter(1004); // level 5
    // The highest unlocked level counts for the classes below it too: with level 5 alone, classes
    // 1 to 5 pass and 6 to 10 do not.
    for (uint8_t cls = 1; cls <= 10; ++cls)
        EXPECT_EQ(allowed(cls), cls <= 5) << "level 5 satisfies class " << int(cls);
    enter(1008); // level 9
    EXPECT_TRUE(allowed(9));
    EXPECT_FALSE(allowed(10)) << "no class above 9";
}

TEST_F(RunStatementTest, TheSetClockWritesItsWordAndAFieldPast6StopsTheList)
{
    // Field n goes to PSW word 30 + n, so the seven fields fill words 30 to 36. The value is
    // stored as it stands: 0x59 stays 0x59.
    for (uint8_t field = 0; field <= 6; ++field) {
        auto rtc = Load(RunRecord(Op(StatementOpcode::Rtc)).U8(field).U8(0x59));
        data.Psw().SetWord(30 + field, 0);
        EXPECT_EQ(Run(*rtc), 1);
        EXPECT_EQ(data.Psw().GetWord(30 + field), 0x59) << int(field);
    }
    ctx.resultFlag = 0;
    EXPECT_EQ(Run(*Load(RunRecord(Op(StatementOpcode::Rtc)).U8(7).U8(1))), 0);
    EXPECT_EQ(ctx.resultFlag.load(), 1);
    // Word 37 is where field 7 would land by the same rule; it must stay untouched.
    EXPECT_EQ(data.Psw().GetWord(37), 0);
}

TEST_F(RunStatementTest, TheBuzzerSoundsWhenItsSwitchIsClose)
{
    struct Case {
        const char* name;
        uint8_t kind, onOff;
        bool beeps;
        int duration;
    };
    // Kind and switch must both fit: a known kind with the switch at 1 sounds, and a switch at 0
    // or the kind 2 leaves the event unset and the duration at its default. The list goes on in
    // every case.
    const Case cases[] = {
        {"one beep, Close", kBeepOne, 1, true, kDefaultBeepMs},
        {"one beep, Open", kBeepOne, 0, false, kDefaultBeepMs},
        {"continue, Close", kBeepContinue, 1, true, kBeepContinuous},
        {"continue, Open", kBeepContinue, 0, false, kDefaultBeepMs},
        {"kind 2", 2, 1, false, kDefaultBeepMs},
    };
    for (const Case& c : cases) {
        // The event stays set after a beep and the duration after a Continue, so both go back to
        // their resting state before each case.
        ctx.beepEvent.Reset();
        ctx.beepMs = kDefaultBeepMs;
        EXPECT_EQ(Run(*Load(RunRecord(Op(StatementOpcode::Beep), true).U8(c.kind).U8(c.onOff).Unbound())), 1);
        EXPECT_EQ(ctx.beepEvent.IsSet(), c.beeps) << c.name;
        EXPECT_EQ(ctx.beepMs.load(), c.duration) << c.name;
    }
}

TEST_F(RunStatementTest, TheLogWritesOneEscapedLine)
{
    testing_support::TempFolder folder;
    // Must come before the statement runs, so that the log is written in the temporary folder.
    platform::SetProgramDirForTesting(folder.path());
    // The size 13 covers all the bytes given, but the text ends at the first zero, so the 'z'
    // behind it must not reach the log.
    auto log = Load(RunRecord(Op(StatementOpcode::Log)).U16(13).Raw({'d', 'o', 'o', 'r', '\r', '\n', 'x', '\\', 'y',
                                                                      '\x01', 0, 'z', 0}));
    EXPECT_EQ(Run(*log), 1);
    CRunValue v;
    // When a result is asked for, the statement returns 1 and writes nothing. The match below
    // covers the whole file, so a second line would fail it.
    EXPECT_EQ(log->Execute(&ctx, nullptr, &v), 1);
    platform::SetProgramDirForTesting("");
    // Binary mode keeps the CR LF at the end of the line as it was written.
    std::ifstream in(folder / kOperateLogName, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // A line is a time stamp to the millisecond, a tab, the escaped text and CR LF. The line break
    // inside the text comes out as the four characters \r\n, the backslash is doubled, and the
    // byte 1 becomes \x01, so a text cannot break the log into extra lines.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3}\tdoor\\r\\nx\\\\y\\x01\r\n)")))
        << text << ": one line, asked for by a result only";
    EXPECT_EQ(EscapeLogText("a\tb\x7F"), "a\\tb\\x7F");
}

TEST_F(RunStatementTest, CodeCallsItsFunctionAndAMissingOneLetsTheListGoOn)
{
    std::string error;
    ctx.screenLibrary = platform::Library::Open("CodeCall", std::string(VELT_TEST_BUILD_DIR) + "/user", &error);
    ASSERT_TRUE(ctx.screenLibrary) << error;
    auto three = Load(RunRecord(Op(StatementOpcode::Code)).U32(3));
    EXPECT_EQ(Run(*three), 1);
    EXPECT_EQ(Run(*three), 1);
    // The library's function leaves a mark in word 300 and counts its calls in word 301, which is
    // how two runs are told from one.
    EXPECT_EQ(data.Psw().GetWord(300), 0x3333);
    EXPECT_EQ(data.Psw().GetWord(301), 2) << "once per execution";
    EXPECT_EQ(Run(*Load(RunRecord(Op(StatementOpcode::Code)).U32(4))), 1) << "no _f4";
    // The unit loaded earlier is run again after the library is gone. It returns 1 and the counter
    // stays at 2, so it must go by the context's current library at each run.
    ctx.screenLibrary.reset();
    EXPECT_EQ(Run(*three), 1) << "no library";
    EXPECT_EQ(data.Psw().GetWord(301), 2);
}

// ---- Jump and keypad input --------------------------------------------------------------

// A touch unit that records its immediate release.
class HeldKey : public CRunTouchUnit {
public:
    void OnRelease(RunContext* ctx) override { ctx->pressedUnit = nullptr; }
    // Clears the pressed unit as OnRelease does but also counts, so the test can tell which of the
    // two the jump called.
    void ReleaseNow(RunContext* ctx) override
    {
        ++releasedNow;
        ctx->pressedUnit = nullptr;
    }
    platform::gui::Point HitTest(RunContext*, int, int) override { return {-1, -1}; }
    int releasedNow = 0;
};

TEST_F(RunStatementTest, AJumpToAnotherScreenReleasesTheKeyAsksForItAndStopsTheList)
{
    CRunScreen one(1, 320, 240);
    ctx.currentScreen = &one;
    HeldKey key;
    ctx.pressedUnit = &key;
    // Target 0 and the number of the current screen, 1, are no jump: nothing is requested, the key
    // stays pressed and the list goes on.
    for (uint16_t target : {0, 1}) {
        EXPECT_EQ(Run(*Load(RunRecord(Op(StatementOpcode::Jump)).U16(target))), 1) << target;
        EXPECT_EQ(ctx.requestedScreen.load(), 0) << target;
        EXPECT_EQ(key.releasedNow, 0) << target;
    }
    CRunValue v;
    // A value to be wiped: the jump must leave the result empty, not merely unset.
    v.SetLong(5);
    // The 0 here is no failure. It ends the list because the screen is about to change.
    EXPECT_EQ(Load(RunRecord(Op(StatementOpcode::Jump)).U16(2))->Execute(&ctx, nullptr, &v), 0);
    EXPECT_EQ(ctx.requestedScreen.load(), 2);
    EXPECT_EQ(key.releasedNow, 1);
    EXPECT_EQ(ctx.pressedUnit.load(), nullptr);
    EXPECT_EQ(v.GetKind(), kValueEmpty);
}

TEST_F(RunStatementTest, AKeypadInputTakesKeysUntilEnterOrEsc)
{
    // Stored low byte first, so 0x31 ('1') comes before 0x32 ('2') when the word is read as text.
    data.Psw().SetWord(90, 0x3231); // "12", the text the input starts with
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool accepted;
        std::string text;
    };
    // Key 13 is Enter, 27 Esc, 45 the sign and 127 clear. The first key replaces the "12" instead
    // of adding to it. After '7', three sign keys give "-7", "7" and "-7". Esc keeps the text
    // typed so far, "1", but the input does not count as accepted.
    const Case cases[] = {
        {"typed codes replace the old text", {'4', '5', 13}, true, "45"},
        {"the sign goes on and off", {'7', 45, 45, 45, 13}, true, "-7"},
        {"a sign first drops the old text", {45, '3', 13}, true, "-3"},
        {"clear", {'9', 127, '8', 13}, true, "8"},
        {"a wide code is two bytes, high first", {0xB0A1, 13}, true, "\xB0\xA1"},
        {"Esc", {'1', 27}, false, "1"},
    };
    for (const Case& c : cases) {
        auto input = Load(RunRecord(Op(StatementOpcode::InputDataText), true, {VarRead(3, 1, 90)})
                              .U8(0).UnitRef(1).U8(8).Unbound().U8(0));
        auto& keypad = dynamic_cast<CRunActInputdataChar&>(*input);
        CRunValue result;
        int ran = -1;
        // Execute does not return until the input ends, so it needs a thread of its own while this
        // one plays the keys.
        std::thread worker([&] { ran = keypad.Execute(&ctx, nullptr, &result); });
        // The input registers itself in the context once it is ready; a key sent earlier could be
        // lost.
        while (ctx.keypadInput.load() != &keypad)
            std::this_thread::yield();
        EXPECT_EQ(keypad.Text(), "12") << c.name;
        for (int key : c.keys)
            keypad.OnKey(&ctx, key);
        // The join must come before the checks: ran and result are plain variables written by the
        // worker.
        worker.join();
        EXPECT_EQ(ran, 1) << c.name;
        EXPECT_EQ(keypad.IsAccepted(), c.accepted) << c.name;
        EXPECT_EQ(keypad.Text(), c.text) << c.name;
        // The slot has to be free again, or the input of the next case would be refused.
        EXPECT_EQ(ctx.keypadInput.load(), nullptr) << c.name;
        // The result does not tell Enter from Esc; IsAccepted does.
        EXPECT_TRUE(result.GetBool()) << c.name << ": the text input reports TRUE";
        EXPECT_FALSE(keypad.IsEditing()) << c.name;
        CRunValue shown;
        // Property 3 is the text as shown, set to the right in the 8 places of the record: "45"
        // comes with six spaces before it.
        ASSERT_TRUE(keypad.GetProperty(3, &shown));
        ASSERT_EQ(shown.GetSize(), 8);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(shown.GetData()), 8),
                  std::string(8 - c.text.size(), ' ') + c.text) << c.name;
    }
}

TEST_F(RunStatementTest, ASecondKeypadInputWhileOneIsActiveStopsItsList)
{
    auto first = Load(RunRecord(Op(StatementOpcode::InputDataText)).U8(0).U8(4).U8(0));
    auto second = Load(RunRecord(Op(StatementOpcode::InputDataText)).U8(0).U8(4).U8(0));
    auto& keypad = dynamic_cast<CRunActInputdata&>(*first);
    std::thread worker([&] { Run(keypad); });
    // The second input may run only once the first holds the slot; otherwise it would become the
    // active one and block this thread.
    while (ctx.keypadInput.load() != &keypad)
        std::this_thread::yield();
    // The refusal comes at once. The second input does not wait for the first to finish.
    EXPECT_EQ(Run(*second), 0);
    // Ends the input from outside, without a key, so that the worker can be joined.
    keypad.Cancel(&ctx);
    worker.join();
    EXPECT_FALSE(keypad.IsAccepted());
    // With stop set the second input returns 1 without waiting for a key, so it can run on this
    // thread.
    ctx.stop = 1;
    EXPECT_EQ(Run(*second), 1) << "after the stop an input ends at once";
    EXPECT_FALSE(dynamic_cast<CRunActInputdata&>(*second).IsAccepted());
}

} // namespace
