// The part framework: unit heads, operands and statement values read from
// records worked out by hand from the record layout, the factory's refusals,
// the pre-order unit list and its fix-ups, and what operands and statements
// answer once loaded.
#include "runtime/RunUnit.h"

#include <gtest/gtest.h>

#include <string>

#include "ProbeUnits.h"
#include "RunDataSupport.h"
#include "RunRecordBuilder.h"
#include "common/records/RecordCodes.h"
#include "common/records/RecordError.h"

namespace {

// Type bytes the tests give their probes.
constexpr uint8_t kProbe = 0x13;   // a plain unit
constexpr uint8_t kAct1 = 0x17;    // a statement of a one-byte value
constexpr uint8_t kAct2 = 0x18;    // of a two-byte value
constexpr uint8_t kAct4 = 0x28;    // of a four-byte value
// The fixture registers no class under this byte; the test of coordinates and colours gives it a
// unit with a chosen list of fields.
constexpr uint8_t kScripted = 0x3B;

// Loads records by two routes. Create keeps its reader and RunLoad in the fixture, so a test can
// inspect the unit list and the fix-ups while they are still pending. LoadTop uses the top-level
// loader, which also resolves the fix-ups, and keeps only the number of bytes read.
class RunUnitTest : public ::testing::Test {
protected:
    RunUnitTest()
    {
        UsePanelOfForm(data, records::RecordForm::Of(16, 16));
        RegisterRunUnitClasses(registry);
        // The probes report each deletion to a counter in the fixture, which outlives the units a
        // test body holds as locals.
        registry.Register(kProbe, [this] { return std::unique_ptr<CRunUnit>(new ProbeUnit(&deletions)); });
        registry.Register(kAct1, [] { return std::unique_ptr<CRunUnit>(new ProbeAct(1)); });
        registry.Register(kAct2, [] { return std::unique_ptr<CRunUnit>(new ProbeAct(2)); });
        registry.Register(kAct4, [] { return std::unique_ptr<CRunUnit>(new ProbeAct(4)); });
    }

    // Reads one unit with CreateRunUnit, keeping the lists for the test.
    std::unique_ptr<CRunUnit> Create(const Bytes& bytes)
    {
        reader = std::make_unique<platform::ByteReader>(bytes);
        // Nothing resolves the fix-ups on this route. An operand that names a unit is bound only
        // once a test hands these lists to ResolveRunFixups.
        load = std::make_unique<RunLoad>(*reader, registry, data);
        return CreateRunUnit(*load);
    }

    std::unique_ptr<CRunUnit> LoadTop(const Bytes& bytes)
    {
        platform::ByteReader in(bytes);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, registry, data);
        // Reached only when the load succeeds; after a throw the count of the previous load
        // stands.
        consumed = in.position();
        return unit;
    }

    RunUnitRegistry registry;
    CRunData data;
    std::unique_ptr<platform::ByteReader> reader;
    std::unique_ptr<RunLoad> load;
    size_t consumed = 0;
    // Probes deleted since the fixture was built or a test last set this to 0. Units of other
    // classes are not counted.
    int deletions = 0;
};

// Throws instead of using a fatal assertion, because those need a function returning void and this
// one must return a reference. A null unit throws too, as the cast then yields null. The result
// points into the unit, so the owning pointer has to outlive it.
template <class T> T& As(const std::unique_ptr<CRunUnit>& unit)
{
    T* t = dynamic_cast<T*>(unit.get());
    if (!t)
        throw std::logic_error("unexpected unit class");
    return *t;
}

// ---- Heads and values, by hand ---------------------------------------------------

struct HandRecord {
    const char* name;
    Bytes bytes;
    uint32_t value;     // the statement's value
    // 0 is unbound, 1 the whole of a unit, 2 one attribute of a unit. The kind also decides how
    // many bytes of the operand follow.
    uint8_t kind;       // its operand's kind
    // Counts units in the order they are read. In these one-unit records index 0 is the statement
    // itself; for kind 0 the field is filler and is not compared.
    uint16_t index;     // and the index the fix-up holds
    uint8_t attribute;
};

TEST_F(RunUnitTest, StatementRecordsReadEveryByteByHand)
{
    // Numbers are stored low byte first, so 34 12 reads as 0x1234. In the last case the value 07
    // is followed by 02 00 00 03: kind 2, index 0 in two bytes, attribute 3.
    const HandRecord cases[] = {
        // type, mode, u16 children, u8 sub-units, value
        {"one-byte value", {kAct1, 0x00, 0x00, 0x00, 0x00, 0x2A}, 0x2A, 0, 0, 0},
        {"two-byte value", {kAct2, 0x00, 0x00, 0x00, 0x00, 0x34, 0x12}, 0x1234, 0, 0, 0},
        {"four-byte value", {kAct4, 0x00, 0x00, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12}, 0x12345678, 0, 0, 0},
        // linked: the value is followed by its operand of 1, 3 or 4 bytes
        {"unbound operand", {kAct4, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}, 1, 0, 0, 0},
        {"whole-unit operand", {kAct2, 0xFF, 0x00, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00, 0x00}, 5, 1, 0, 0},
        {"attribute operand", {kAct1, 0xFF, 0x00, 0x00, 0x00, 0x07, 0x02, 0x00, 0x00, 0x03}, 7, 2, 0, 3},
    };
    for (const HandRecord& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRunUnit> unit = Create(c.bytes);
        // Ending exactly on the last byte catches a field read at the wrong width even where its
        // value comes out right, as with the many zero bytes here.
        EXPECT_EQ(reader->position(), c.bytes.size());
        auto& act = As<ProbeAct>(unit);
        EXPECT_EQ(act.m_dwValue, c.value);
        EXPECT_EQ(act.m_value.m_byKind, c.kind);
        EXPECT_EQ(act.m_value.m_byAttribute, c.attribute);
        // An unbound operand leaves no fix-up behind. The check is fatal because the lines below
        // read the first entry of the list.
        ASSERT_EQ(load->fixups.size(), c.kind == 0 ? 0u : 1u);
        if (c.kind != 0) {
            EXPECT_EQ(load->fixups[0].index, c.index);
            // The fix-up holds the address of the operand's pointer field, so the statement must
            // stay alive and in place until the list is resolved.
            EXPECT_EQ(load->fixups[0].slot, &act.m_value.m_pUnit);
        }
    }
}

TEST_F(RunUnitTest, AnEmptyHeadIsFourBytesBehindTheTypeByte)
{
    // The trailing 0xAA belongs to no field. A reader that took it would stand at 6 instead of 5.
    const Bytes nop{0x0E, 0x00, 0x00, 0x00, 0x00, 0xAA};
    std::unique_ptr<CRunUnit> unit = Create(nop);
    EXPECT_NE(dynamic_cast<CRunNop*>(unit.get()), nullptr);
    EXPECT_EQ(reader->position(), 5u);
    EXPECT_FALSE(unit->IsLinked());
    EXPECT_TRUE(unit->m_children.empty());
    EXPECT_TRUE(unit->m_subUnits.empty());
    EXPECT_EQ(unit->Execute(nullptr, nullptr, nullptr), 1);
    CRunValue v;
    EXPECT_FALSE(unit->GetProperty(0, &v));
    // The value starts with a 9 in it, so finding it empty afterwards shows that Execute cleared
    // it and did not just leave it alone.
    v.SetLong(9);
    EXPECT_EQ(unit->Execute(nullptr, nullptr, &v), 1);
    EXPECT_EQ(v.GetKind(), kValueEmpty) << "the result is emptied";
}

TEST_F(RunUnitTest, OperandsConsumeOneThreeAndFourBytes)
{
    // The 0xEE bytes are filler behind the operand: its kind alone takes 1 byte, a two-byte index
    // makes 3, and an attribute makes 4.
    const std::pair<Bytes, size_t> cases[] = {
        {{0x00, 0xEE, 0xEE, 0xEE}, 1},
        {{0x01, 0x02, 0x00, 0xEE}, 3},
        {{0x02, 0x02, 0x00, 0x09, 0xEE}, 4},
    };
    for (const auto& [bytes, size] : cases) {
        platform::ByteReader in(bytes);
        RunLoad l(in, registry, data);
        CRunOperand operand;
        operand.Load(l);
        EXPECT_EQ(in.position(), size);
    }
}

TEST_F(RunUnitTest, TheBuilderWritesTheHandVectors)
{
    // In order: type, linked mode, child count 1, the five-byte child, sub-unit count 1, the
    // five-byte sub-unit, value 34 12, then the operand 02 01 00 04 for unit 1, attribute 4. The
    // later tests rely on the builder, so it is checked here against bytes that do not come from
    // it.
    const Bytes byHand{kAct2, 0xFF, 0x01, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x01, 0x0E, 0x00,
                       0x00, 0x00, 0x00, 0x34, 0x12, 0x02, 0x01, 0x00, 0x04};
    const Bytes built = RunRecord(kAct2, true, {RunRecord(0x0E)}, {RunRecord(0x0E)}).U16(0x1234).PortRef(1, 4);
    EXPECT_EQ(built, byHand);
}

// ---- Coordinates and colours in the panel's form ---------------------------------

struct FormCase {
    const char* name;
    records::RecordForm form;
    Bytes fields;   // coordinate, colour, by hand
    int64_t coord;
    int64_t color;
};

TEST_F(RunUnitTest, CoordinatesAndColoursReadInThePanelsForm)
{
    // These records are in constant mode, where an operand takes no bytes. The colour therefore
    // follows the coordinate directly, and only two values are expected from three fields.
    RegisterScripted(registry, kScripted, {ProbeField::Coord, ProbeField::Operand, ProbeField::Color});
    // One-byte coordinates are unsigned, so C8 is 200, while two-byte ones are signed, so 38 FF is
    // 0xFF38 or -200. True colour keeps its first byte lowest: 11 22 33 becomes 0x332211.
    const FormCase cases[] = {
        {"one-byte coordinates, palette", records::RecordForm::Of(8, 8), {0xC8, 0x05}, 200, 5},
        {"two-byte coordinates, levels", records::RecordForm::Of(16, 16), {0x38, 0xFF, 0x1F, 0xF8}, -200, 0xF81F},
        {"four-byte coordinates, true colour", records::RecordForm::Of(32, 24),
         {0x00, 0x00, 0x01, 0x00, 0x11, 0x22, 0x33}, 0x10000, 0x332211},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        UsePanelOfForm(data, c.form);
        Bytes byHand{kScripted, 0x00, 0x00, 0x00, 0x00};
        byHand.insert(byHand.end(), c.fields.begin(), c.fields.end());
        const Bytes built = RunRecord(kScripted, false, {}, {}, c.form)
                                .Coord(static_cast<int>(c.coord))
                                .Color(static_cast<records::PanelColor>(c.color));
        EXPECT_EQ(built, byHand);
        std::unique_ptr<CRunUnit> unit = LoadTop(byHand);
        EXPECT_EQ(consumed, byHand.size());
        EXPECT_EQ(As<ScriptedUnit>(unit).m_values, (std::vector<int64_t>{c.coord, c.color}));
    }
}

// ---- The unit list and its fix-ups -----------------------------------------------

// A probe (0) with two children: a probe (1) with a statement (2) as its
// sub-unit, and a statement (3) bound to attribute 5 of unit 2; then a
// sub-unit of its own, a statement (4) bound to the whole of unit 1.
Bytes Tree()
{
    return {
        kProbe, 0x00, 0x02, 0x00,                                 // top: constant, 2 children
        kProbe, 0x00, 0x00, 0x00, 0x01,                           //   unit 1: no children, 1 sub-unit
        kAct1, 0x00, 0x00, 0x00, 0x00, 0x09,                      //     unit 2: value 9
        kAct1, 0xFF, 0x00, 0x00, 0x00, 0x03, 0x02, 0x02, 0x00, 0x05, //   unit 3: value 3, unit 2 attribute 5
        0x01,                                                     // top: 1 sub-unit
        kAct2, 0xFF, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x01, 0x00, //   unit 4: value 4, the whole of unit 1
    };
}

// A unit takes its number before its children, and the children come before the sub-units. That
// order is what the stored indices mean: changing it would bind operands to other units without
// any read failing.
TEST_F(RunUnitTest, UnitsAreListedInPreOrderAndFixUpsResolveToThem)
{
    const Bytes tree = Tree();
    std::unique_ptr<CRunUnit> top = Create(tree);
    EXPECT_EQ(reader->position(), tree.size());
    CRunUnit* unit1 = top->m_children[0].get();
    CRunUnit* unit2 = unit1->m_subUnits[0].get();
    auto* unit3 = dynamic_cast<CRunAct*>(top->m_children[1].get());
    auto* unit4 = dynamic_cast<CRunAct*>(top->m_subUnits[0].get());
    // Both casts give null for a unit of another class, and the pointers are dereferenced below.
    ASSERT_TRUE(unit3 && unit4);
    EXPECT_EQ(load->units, (std::vector<CRunUnit*>{top.get(), unit1, unit2, unit3, unit4}));
    ASSERT_EQ(load->fixups.size(), 2u);
    // Fix-ups stand in reading order: first unit 3's operand, which names unit 2, then unit 4's,
    // which names unit 1.
    EXPECT_EQ(load->fixups[0].index, 2);
    EXPECT_EQ(load->fixups[1].index, 1);

    ResolveRunFixups(load->units, load->fixups);
    EXPECT_EQ(unit3->m_value.m_pUnit, unit2);
    EXPECT_EQ(unit3->m_value.m_byAttribute, 5);
    EXPECT_EQ(unit4->m_value.m_pUnit, unit1);
}

TEST_F(RunUnitTest, AnOperandIndexPastTheUnitListFailsTheResolution)
{
    for (uint16_t index : {0, 1, 2}) {
        // The part has two units, the probe as 0 and the statement as 1. Index 1 is thus the
        // statement itself and still resolves; 2 is the first index past the end.
        const Bytes record = RunRecord(kProbe, false, {RunRecord(kAct4, true).U32(0).UnitRef(index)});
        SCOPED_TRACE(index);
        if (index < 2) {
            EXPECT_NO_THROW(LoadTop(record));
        } else {
            try {
                LoadTop(record);
                ADD_FAILURE() << "resolved an index past the list";
            } catch (const records::RecordFormatError& e) {
                EXPECT_NE(std::string(e.what()).find("unit 2 of a part of 2 units"), std::string::npos) << e.what();
            }
        }
    }
}

// ---- Refusals ----------------------------------------------------------------------

TEST_F(RunUnitTest, AByteWithoutAClassFailsNamingTheByteAndItsOffset)
{
    for (uint8_t type : {7, 8}) {
        SCOPED_TRACE(type);
        const Bytes record = RunRecord(kProbe, false, {RunRecord(0x0E), RunRecord(type)});
        try {
            LoadTop(record);
            ADD_FAILURE() << "loaded a type byte without a class";
        } catch (const records::RecordFormatError& e) {
            // The probe's type, mode and child count fill offsets 0 to 3 and the first child 4 to
            // 8, which puts the second child's type byte at 9.
            const std::string expected = "type byte " + std::to_string(type) + " at offset 9";
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
    // In each round the top probe already exists when its second child fails. The first child is
    // not a probe and adds nothing to the count.
    EXPECT_GT(deletions, 0) << "the units read before the failure are deleted";
}

TEST_F(RunUnitTest, BadModesAndOperandTagsAreRefused)
{
    // Apart from the one bad byte both records are complete, so the refusal cannot come from
    // running out of input.
    const Bytes cases[] = {
        {kAct4, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},             // mode 1
        {kAct4, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03},       // operand tag 3
    };
    for (const Bytes& record : cases)
        EXPECT_THROW(LoadTop(record), records::RecordFormatError);
}

// A chain of `depth` units, each the only child of the one before.
Bytes Chain(int depth, uint8_t type)
{
    Bytes bytes;
    // A unit's children sit between its child count and its sub-unit count. All the four-byte
    // heads therefore come first, and only the innermost has a child count of 0.
    for (int i = 0; i < depth; ++i)
        bytes.insert(bytes.end(), {type, 0x00, static_cast<uint8_t>(i + 1 < depth ? 1 : 0), 0x00});
    // The innermost unit's count comes first and the top's last. A depth of 2 gives two heads and
    // two zeros, 10 bytes in all.
    bytes.insert(bytes.end(), static_cast<size_t>(depth), 0x00); // each unit's sub-unit count
    return bytes;
}

TEST_F(RunUnitTest, NestingIsBoundedAndADeepTreeIsDeletedOnce)
{
    {
        // The enclosing block ends the life of the tree, so every deletion has happened before the
        // count is compared.
        std::unique_ptr<CRunUnit> deep = LoadTop(Chain(kMaxRunUnitDepth, kProbe));
        EXPECT_EQ(consumed, Chain(kMaxRunUnitDepth, kProbe).size());
    }
    EXPECT_EQ(deletions, kMaxRunUnitDepth);

    deletions = 0;
    try {
        LoadTop(Chain(kMaxRunUnitDepth + 1, kProbe));
        ADD_FAILURE() << "loaded a chain past the bound";
    } catch (const records::RecordFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("nested deeper than 512"), std::string::npos) << e.what();
    }
    // The chain has one unit more than this: the depth check strikes before the unit past the
    // bound is made.
    EXPECT_EQ(deletions, kMaxRunUnitDepth) << "every unit made before the failure is deleted";
}

TEST_F(RunUnitTest, EveryTruncationFailsCleanly)
{
    const Bytes tree = Tree();
    // Cuts the 36-byte tree at every length from 0 to 35, so the input ends once inside or before
    // each field, nested heads and operands included.
    for (size_t size = 0; size < tree.size(); ++size) {
        const Bytes cut(tree.begin(), tree.begin() + static_cast<ptrdiff_t>(size));
        EXPECT_THROW(LoadTop(cut), platform::TruncatedInput) << "cut at " << size;
    }
    EXPECT_NO_THROW(LoadTop(tree));
}

TEST_F(RunUnitTest, CountsLargerThanTheBytesLeftAreRefusedBeforeReading)
{
    // After the count, 6 bytes are left in the first record and 5 in the second. They begin with a
    // complete unit, so the first child or sub-unit alone could be read.
    const Bytes cases[] = {
        {kProbe, 0x00, 0xFF, 0xFF, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x00},     // 65535 children
        {kProbe, 0x00, 0x00, 0x00, 0xFF, 0x0E, 0x00, 0x00, 0x00, 0x00},     // 255 sub-units
    };
    for (const Bytes& record : cases)
        EXPECT_THROW(LoadTop(record), platform::TruncatedInput);
}

// ---- Operands and statements at run time -----------------------------------------

TEST_F(RunUnitTest, OperandsRunTheirUnitOrAskAndSetItsAttribute)
{
    // All three statements are children of the probe. The first two refer to unit 0, their own
    // parent: one to the whole of it, one to its attribute 4.
    const Bytes record = RunRecord(kProbe, false,
                                   {RunRecord(kAct4, true).U32(1).UnitRef(0), RunRecord(kAct4, true).U32(2).PortRef(0, 4),
                                    RunRecord(kAct4, true).U32(3).Unbound()});
    std::unique_ptr<CRunUnit> top = LoadTop(record);
    auto& probe = As<ProbeUnit>(top);
    const CRunOperand& whole = As<CRunAct>(top->m_children[0]).m_value;
    const CRunOperand& attribute = As<CRunAct>(top->m_children[1]).m_value;
    const CRunOperand& constant = As<CRunAct>(top->m_children[2]).m_value;

    CRunValue v;
    EXPECT_TRUE(whole.Evaluate(nullptr, &v));
    EXPECT_EQ(probe.m_executed, 1);
    EXPECT_EQ(v.GetLong(), 77);
    EXPECT_TRUE(attribute.Evaluate(nullptr, &v));
    EXPECT_EQ(v.GetLong(), 41);
    EXPECT_FALSE(constant.Evaluate(nullptr, &v));
    // Without a place for the answer, evaluation reports failure even for a bound operand.
    EXPECT_FALSE(whole.Evaluate(nullptr, nullptr));

    EXPECT_TRUE(attribute.Assign(-6));
    EXPECT_FALSE(whole.Assign(8));
    EXPECT_FALSE(constant.Assign(9));
    // Each entry is the value, then the attribute. Only the operand bound to an attribute got
    // through; one bound to a whole unit has nothing to set.
    EXPECT_EQ(probe.m_set, (std::vector<std::pair<int, int>>{{-6, 4}}));
    EXPECT_EQ(probe.m_executed, 1) << "assigning never runs the unit";
}

// A unit that answers whatever its operand gives, as the computing
// statements do.
class ForwardUnit : public CRunUnit {
public:
    bool GetProperty(int, CRunValue*) override { return false; }
    int Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result) override
    {
        ++m_executed;
        // When the operand leads back to this unit, Evaluate and Execute call each other, and only
        // the guard in Evaluate ends the recursion.
        return m_operand.Evaluate(ctx, result) ? 1 : 0;
    }

    CRunOperand m_operand;
    int m_executed = 0;
};

TEST_F(RunUnitTest, OperandsThatLeadBackToTheirUnitEndWithoutAValue)
{
    // Operands are bound by hand to units on the stack, which works because an operand only points
    // at its unit and does not own it.
    ForwardUnit self;
    self.m_operand.m_byKind = records::kOperandVariable;
    self.m_operand.m_pUnit = &self;
    CRunValue v;
    self.m_operand.Evaluate(nullptr, &v);
    // More than one execution shows that the loop was really entered; the limit of 64 shows that
    // it was cut off.
    EXPECT_GT(self.m_executed, 1);
    EXPECT_LE(self.m_executed, 64);
    EXPECT_EQ(v.GetKind(), kValueEmpty);

    // Two units bound to each other, then a chain of ten that ends in a
    // value: the guard leaves nothing behind that stops the chain.
    ForwardUnit a, b;
    a.m_operand.m_byKind = b.m_operand.m_byKind = records::kOperandVariable;
    a.m_operand.m_pUnit = &b;
    b.m_operand.m_pUnit = &a;
    a.m_operand.Evaluate(nullptr, &v);
    EXPECT_EQ(v.GetKind(), kValueEmpty);
    EXPECT_LE(a.m_executed + b.m_executed, 64);

    ProbeUnit end;
    // Sized once and never grown, since the operands keep addresses of its elements.
    std::vector<ForwardUnit> chain(10);
    for (size_t i = 0; i < chain.size(); ++i) {
        chain[i].m_operand.m_byKind = records::kOperandVariable;
        // The cast gives both branches a common type; pointers to the two unit classes have none
        // of their own.
        chain[i].m_operand.m_pUnit = i + 1 < chain.size() ? static_cast<CRunUnit*>(&chain[i + 1]) : &end;
    }
    CRunValue answer;
    EXPECT_TRUE(chain[0].m_operand.Evaluate(nullptr, &answer));
    EXPECT_EQ(answer.GetLong(), 77);
}

TEST_F(RunUnitTest, AStatementAnswersItsValueAsAttributeZero)
{
    struct Case {
        Bytes bytes;
        int attribute;
        bool answers;
        int32_t value;
    };
    // Attributes below 0 answer like 0, while 1 is refused. The answer is a signed long: four
    // bytes of FF give -1, but shorter values are widened with zeros, so one FF gives 255 and two
    // give 65535.
    const Case cases[] = {
        {{kAct4, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, 0, true, -1},
        {{kAct4, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, -3, true, -1},
        {{kAct4, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, 1, false, 0},
        {{kAct1, 0x00, 0x00, 0x00, 0x00, 0xFF}, 0, true, 255},
        {{kAct2, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF}, 0, true, 65535},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRunUnit> unit = LoadTop(c.bytes);
        CRunValue v;
        EXPECT_EQ(unit->GetProperty(c.attribute, &v), c.answers);
        EXPECT_EQ(v.GetKind(), c.answers ? kValueLong : kValueEmpty);
        EXPECT_EQ(v.GetLong(), c.value);
        EXPECT_FALSE(unit->GetProperty(0, nullptr));
    }
}

} // namespace
