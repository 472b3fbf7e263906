// The counter, edge and pulse statements: their download records and saved
// blocks worked out by hand, the version 1 pulse block, truncated blocks,
// their ports, what they evaluate to against the panel's rules, and folding
// of their signals, their u16 fields and links to the counter's outputs.
#include "editor/statements/UnitActCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "RecordCheck.h"
#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/UnitActEdge.h"
#include "editor/statements/UnitActOnePort.h"

namespace {

using Bytes = std::vector<uint8_t>;
using record_check::Join;
using record_check::ExpectRecord;

const Bytes kUnbound(8, 0xFF);
const Bytes kVarRef{0x01, 0x01, 0x00};

// Opcode, mode, no members, no attached units.
Bytes Head(uint8_t opcode)
{
    return {opcode, 0x00, 0x00, 0x00, 0x00};
}

// Opcode, mode 0xFF, no members, one attached variable.
Bytes HeadWithVar(uint8_t opcode)
{
    return {opcode, 0xFF, 0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};
}

CUnit* AttachVar(CUnit& unit)
{
    return unit.AppendAttached(std::make_unique<TestVar>());
}

std::unique_ptr<CUnit> SavedAndLoaded(const CUnit& unit, const Bytes& block)
{
    const Bytes bytes = UnitToBytes(unit);
    EXPECT_EQ(static_cast<int>(bytes.size()), unit.GetSaveSize(SaveScope(unit)));
    EXPECT_GE(bytes.size(), block.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(block.size()), bytes.end()), block);
    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> back = BytesToUnit(bytes, position, &error);
    EXPECT_NE(back, nullptr) << error;
    if (back) {
        EXPECT_EQ(UnitToBytes(*back), bytes);
    }
    return back;
}

// ---- Records ----------------------------------------------------------------------

TEST(UnitActCounter, RecordsByHandUnlinkedAndWithOneLink)
{
    CUnitActCounter c;
    c.m_nCount = 1;
    c.m_nValue = 70000; // its low 16 bits: 4464
    c.m_wCurrent = 5;
    c.m_nStatus = 1;
    ExpectRecord(c, Join({Head(0x36), {0x01, 0x00, 0x70, 0x11, 0x05, 0x00, 0x01}}));

    c.m_linkReset.var = AttachVar(c);
    ExpectRecord(c, Join({HeadWithVar(0x36), {0x01, 0x00}, {0x00}, kVarRef, {0x70, 0x11, 0x00}, {0x05, 0x00, 0x01}}));
}

TEST(UnitActCounter, OutputLinksAreSavedNeverWrittenAndReported)
{
    CUnitActCounter c;
    c.m_nCount = 1;
    c.m_nReset = 0;
    c.m_wCurrent = 0x1234;
    c.m_nStatus = 1;
    std::unique_ptr<CUnit> back =
        SavedAndLoaded(c, Join({{0x01, 0x00, 0x01, 0x00, 0x34, 0x12, 0x01}, kUnbound, kUnbound, kUnbound, kUnbound}));
    auto* loaded = dynamic_cast<CUnitActCounter*>(back.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_wCurrent, 0x1234);

    TestVar var;
    var.value = Value::Integer(ValueKind::Int, 3);
    c.m_linkCurrent.var = &var;
    c.m_linkStatus.var = &var;
    c.FoldConstantLinks();
    EXPECT_TRUE(c.m_linkCurrent.IsBound());
    EXPECT_TRUE(c.m_linkStatus.IsBound());
    std::vector<UncarriedLink> found;
    c.CheckDownloadLinks(found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].port, CUnitActCounter::kPortCurrent);
    EXPECT_EQ(found[1].port, CUnitActCounter::kPortStatus);
}

TEST(UnitActEdge, OpcodeFollowsTheEdgeTypeAndTheRecordIsTheOperandByte)
{
    CUnitActEdge e;
    e.m_nValue = 0x101;
    ExpectRecord(e, Join({Head(0x2C), {0x01}}));
    e.m_byEdgeType = 1;
    e.m_linkValue.var = AttachVar(e);
    ExpectRecord(e, Join({HeadWithVar(0x2D), {0x01}, kVarRef}));

    CUnitActEdge seven;
    seven.m_byEdgeType = 7;
    std::unique_ptr<CUnit> back = SavedAndLoaded(seven, {0x01, 0x00, 0x07});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitActEdge&>(*back).m_byEdgeType, 7);
    ExpectRecord(*back, Join({Head(0x2D), {0x00}}));
}

TEST(UnitActPulse, RecordsByHandUnlinkedAndWithOneLink)
{
    CUnitActPulse p;
    p.m_nPermit = 1;
    p.m_nValue = 65537; // its low 16 bits: 1
    ExpectRecord(p, Join({Head(0x37), {0x01, 0x00, 0x01, 0x00, 0x01}}));

    p.m_linkSource.var = AttachVar(p);
    ExpectRecord(p, Join({HeadWithVar(0x37), {0x01, 0x00}, {0x00}, kVarRef, {0x01, 0x00, 0x00}, {0x01}}));
}

TEST(UnitActPulse, SavesVersion2AndReadsVersion1WithRunImmediatelyOn)
{
    CUnitActPulse p;
    p.m_nPermit = 1;
    p.m_nSource = 0;
    p.m_bRunNow = 0;
    const Bytes v2tail = Join({{0x02, 0x00, 0x01, 0x00}, kUnbound, kUnbound, {0x00}});
    std::unique_ptr<CUnit> back = SavedAndLoaded(p, v2tail);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitActPulse&>(*back).m_bRunNow, 0);

    Bytes v1 = UnitToBytes(p);
    v1.resize(v1.size() - v2tail.size());
    v1 = Join({v1, {0x01, 0x00, 0x01, 0x00}, kUnbound, kUnbound});
    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> old = BytesToUnit(v1, position, &error);
    auto* loaded = dynamic_cast<CUnitActPulse*>(old.get());
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(position, v1.size());
    EXPECT_EQ(loaded->m_nPermit, 1);
    EXPECT_EQ(loaded->m_bRunNow, 1);
}

TEST(UnitActCounter, TruncatedBlocksFailTheLoad)
{
    CUnitActCounter c;
    CUnitActEdge e;
    CUnitActPulse p;
    for (CUnit* unit : std::initializer_list<CUnit*>{&c, &e, &p}) {
        const Bytes bytes = UnitToBytes(*unit);
        for (size_t cut : {1u, 3u}) {
            SCOPED_TRACE(unit->GetName() + " cut by " + std::to_string(cut));
            const Bytes shorter(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut));
            size_t position = 0;
            std::string error;
            EXPECT_EQ(BytesToUnit(shorter, position, &error), nullptr);
            EXPECT_FALSE(error.empty());
        }
    }
}

// ---- Names and ports --------------------------------------------------------------

TEST(UnitActCounter, NamesAndPorts)
{
    struct Case {
        std::unique_ptr<CUnitAct> unit;
        const char* name;
        std::vector<PortInfo> ports;
    };
    Case cases[] = {
        {std::make_unique<CUnitActCounter>(), "COUNT", {{24, 9}, {25, 9}, {26, 10}, {27, 10}, {28, 9}}},
        {std::make_unique<CUnitActEdge>(), " Edge ", {{9, 10}}},
        {std::make_unique<CUnitActPulse>(), "Pulse", {{68, 9}, {69, 9}, {70, 10}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.unit->GetName(), c.name);
        std::vector<PortInfo> info;
        c.unit->GetPortInfo(info);
        EXPECT_EQ(info, c.ports);
    }
    CUnitActCounter counter;
    EXPECT_EQ(counter.PortIndexOf(&counter.m_wCurrent), 3);
    EXPECT_EQ(counter.PortIndexOf(&counter.m_nValue), 2);
    counter.SetPortValue(CUnitActCounter::kPortCurrent, 0x12345);
    EXPECT_EQ(counter.m_wCurrent, 0x2345);
    counter.m_nCount = 1;
    EXPECT_EQ(counter.GetPortValue(0).kind, ValueKind::Input);
    EXPECT_EQ(counter.GetPortValue(2).kind, ValueKind::Int);
    EXPECT_EQ(counter.GetPortValue(3).kind, ValueKind::NoValue);
    EXPECT_EQ(counter.GetPortValue(4).kind, ValueKind::NoValue);
    EXPECT_EQ(counter.GetPortValue(5).kind, ValueKind::Invalid);
    CUnitActPulse pulse;
    EXPECT_EQ(pulse.GetPortValue(1).kind, ValueKind::Input);
    EXPECT_EQ(pulse.GetPortValue(2).kind, ValueKind::Int);
    EXPECT_EQ(pulse.GetPortValue(3).kind, ValueKind::Invalid);
}

// ---- Evaluation -------------------------------------------------------------------

// How an input of a statement is given.
struct Signal {
    enum Form { Unlinked, ConstantLink, PanelVar, CounterOutput };
    Form form = Unlinked;
    int value = 0; // the stored value, or the constant the link gives
};

constexpr Signal K0{Signal::Unlinked, 0};
constexpr Signal K1{Signal::Unlinked, 1};
constexpr Signal Link0{Signal::ConstantLink, 0};
constexpr Signal Link2{Signal::ConstantLink, 2};
constexpr Signal Panel{Signal::PanelVar, 0};
constexpr Signal Output{Signal::CounterOutput, 0};

// The variables and the counter the inputs link to.
struct Inputs {
    std::vector<std::unique_ptr<TestVar>> vars;
    CUnitActCounter source;

    void Give(int& field, LinkRecord& link, Signal s)
    {
        field = s.value;
        switch (s.form) {
        case Signal::Unlinked: return;
        case Signal::ConstantLink:
        case Signal::PanelVar: {
            auto var = std::make_unique<TestVar>();
            var->value = s.form == Signal::PanelVar ? Value::None(ValueKind::NoValue)
                                                    : Value::Integer(ValueKind::Int, s.value);
            field = 1 - (s.value != 0); // the stored constant says the opposite
            link.var = var.get();
            vars.push_back(std::move(var));
            return;
        }
        case Signal::CounterOutput: LinkToPort(link, source, CUnitActCounter::kPortStatus); return;
        }
    }
};

// The statement's value, and a consumer's link to it through folding: the
// link is kept exactly when the statement gives no constant.
void ExpectEvaluation(CUnit& statement, std::optional<int> expected, int kind)
{
    const Value v = statement.GetVarValue();
    if (expected) {
        ASSERT_EQ(v.kind, kind);
        ASSERT_NE(v.AsInteger(), nullptr);
        EXPECT_EQ(*v.AsInteger(), *expected);
    } else {
        EXPECT_EQ(v.kind, ValueKind::NoValue);
        EXPECT_FALSE(v.HasValue());
    }
    CUnitActNot consumer;
    consumer.m_linkValue.var = &statement;
    consumer.FoldConstantLinks();
    EXPECT_EQ(consumer.m_linkValue.IsBound(), !expected.has_value());
}

TEST(UnitActCounterEvaluation, ZeroOnlyWhenTheStatusCanNeverBeSet)
{
    struct Case {
        const char* name;
        Signal count, reset;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"count constant 0", K0, K0, 0},
        {"count constant 1 counts once", K1, K0, std::nullopt},
        {"count linked to a constant 0", Link0, Panel, 0},
        {"count linked to a constant 2", Link2, K0, std::nullopt},
        {"count a panel variable", Panel, K0, std::nullopt},
        {"count a counter's output", Output, K0, std::nullopt},
        {"reset constant 1", Panel, K1, 0},
        {"reset linked to a constant 2", Panel, Link2, 0},
        {"reset linked to a constant 0", K1, Link0, std::nullopt},
        {"reset a panel variable", K1, Panel, std::nullopt},
        {"reset a counter's output", Panel, Output, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inputs in;
        CUnitActCounter counter;
        counter.m_nValue = 2;
        in.Give(counter.m_nCount, counter.m_linkCount, c.count);
        in.Give(counter.m_nReset, counter.m_linkReset, c.reset);
        ExpectEvaluation(counter, c.expected, ValueKind::Input);
    }
}

TEST(UnitActEdgeEvaluation, ZeroOnlyWhenTheEdgeNeverComes)
{
    struct Case {
        const char* name;
        uint8_t type;
        Signal operand;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"ascending, constant 0", 0, K0, 0},
        {"ascending, constant 1 rises once", 0, K1, std::nullopt},
        {"ascending, 256: the byte written is 0", 0, {Signal::Unlinked, 256}, 0},
        {"ascending, linked to a constant 0", 0, Link0, 0},
        {"ascending, linked to a constant 2", 0, Link2, std::nullopt},
        {"ascending, a panel variable", 0, Panel, std::nullopt},
        {"ascending, a counter's output", 0, Output, std::nullopt},
        {"descending, constant 0", 1, K0, 0},
        {"descending, constant 1", 1, K1, 0},
        {"descending, linked to a constant 2", 1, Link2, 0},
        {"descending, a panel variable", 1, Panel, std::nullopt},
        {"descending, a counter's output", 9, Output, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inputs in;
        CUnitActEdge edge;
        edge.m_byEdgeType = c.type;
        in.Give(edge.m_nValue, edge.m_linkValue, c.operand);
        ExpectEvaluation(edge, c.expected, ValueKind::Int);
    }
}

TEST(UnitActPulseEvaluation, ZeroOnlyWhenNoExecutionGivesAPulse)
{
    struct Case {
        const char* name;
        Signal permit, source, period;
        bool runNow;
        std::optional<int> expected;
    };
    const Signal P0{Signal::Unlinked, 0}, P2{Signal::Unlinked, 2};
    const Case cases[] = {
        {"permit constant 0", K0, Panel, P2, true, 0},
        {"permit linked to a constant 0", Link0, Panel, P2, true, 0},
        {"permit constant 1, run immediately", K1, K0, P0, true, std::nullopt},
        {"permit a panel variable, run immediately", Panel, K0, P2, true, std::nullopt},
        {"permit a counter's output, run immediately", Output, K0, P0, true, std::nullopt},
        {"source constant 0", K1, K0, P2, false, 0},
        {"source linked to a constant 0", Panel, Link0, P2, false, 0},
        {"source constant 1", K1, K1, P2, false, std::nullopt},
        {"source linked to a constant 2", K1, Link2, P2, false, std::nullopt},
        {"source a panel variable", K1, Panel, P2, false, std::nullopt},
        {"source a counter's output", Panel, Output, P2, false, std::nullopt},
        {"period 0", K1, Panel, P0, false, 0},
        {"period 65536: the u16 written is 0", K1, Panel, {Signal::Unlinked, 65536}, false, 0},
        {"period linked to a constant 0", Panel, Panel, Link0, false, 0},
        {"period linked to a constant 2", Panel, Panel, Link2, false, std::nullopt},
        {"period a panel variable", K1, Panel, Panel, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inputs in;
        CUnitActPulse pulse;
        pulse.m_bRunNow = c.runNow ? 1 : 0;
        in.Give(pulse.m_nPermit, pulse.m_linkPermit, c.permit);
        in.Give(pulse.m_nSource, pulse.m_linkSource, c.source);
        in.Give(pulse.m_nValue, pulse.m_linkValue, c.period);
        ExpectEvaluation(pulse, c.expected, ValueKind::Input);
    }
}

// ---- Folding ----------------------------------------------------------------------

TEST(UnitActCounterFolding, LinksToTheOutputsStay)
{
    CUnitActCounter counter;
    for (int port : {CUnitActCounter::kPortCurrent, CUnitActCounter::kPortStatus}) {
        CUnitActNot consumer;
        LinkToPort(consumer.m_linkValue, counter, port);
        consumer.FoldConstantLinks();
        EXPECT_TRUE(consumer.m_linkValue.IsBound()) << port;
    }
}

TEST(UnitActCounterFolding, SignalsFoldToOneOrZeroAndWordsOnlyWhenTheyFit)
{
    struct Case {
        const char* name;
        int64_t constant;
        bool folds;
        int stored;
    };
    const Case words[] = {
        {"70000 keeps its link", 70000, false, 9},
        {"300 folds", 300, true, 300},
        {"65535 folds", 65535, true, 65535},
        {"-1 keeps its link", -1, false, 9},
    };
    for (const Case& c : words) {
        SCOPED_TRACE(c.name);
        TestVar var;
        var.value = Value::Integer(ValueKind::Int, c.constant);
        CUnitActCounter counter;
        CUnitActPulse pulse;
        for (CUnitAct* unit : std::initializer_list<CUnitAct*>{&counter, &pulse}) {
            unit->m_nValue = 9;
            unit->m_linkValue.var = &var;
            unit->FoldConstantLinks();
            EXPECT_EQ(unit->m_linkValue.IsBound(), !c.folds) << unit->GetName();
            EXPECT_EQ(unit->m_nValue, c.stored) << unit->GetName();
        }
    }

    TestVar big, zero, panel;
    big.value = Value::Integer(ValueKind::Int, 256);
    zero.value = Value::Integer(ValueKind::Int, 0);
    panel.value = Value::None(ValueKind::NoValue);
    CUnitActCounter counter;
    counter.m_linkCount.var = &big;
    counter.m_nReset = 1;
    counter.m_linkReset.var = &zero;
    counter.FoldConstantLinks();
    EXPECT_EQ(counter.m_nCount, 1);
    EXPECT_EQ(counter.m_nReset, 0);
    EXPECT_FALSE(counter.m_linkCount.IsBound() || counter.m_linkReset.IsBound());

    CUnitActPulse pulse;
    pulse.m_linkPermit.var = &big;
    pulse.m_linkSource.var = &panel;
    pulse.FoldConstantLinks();
    EXPECT_EQ(pulse.m_nPermit, 1);
    EXPECT_FALSE(pulse.m_linkPermit.IsBound());
    EXPECT_TRUE(pulse.m_linkSource.IsBound());

    CUnitActEdge edge;
    edge.m_linkValue.var = &big;
    edge.FoldConstantLinks();
    EXPECT_EQ(edge.m_nValue, 1);
    EXPECT_FALSE(edge.m_linkValue.IsBound());
}

} // namespace
