// The data queue statements: their download records worked out by hand,
// the saved blocks of every version, the outputs whose links are not
// saved, the port values, folding of the narrow fields and the links the
// records cannot carry.
#include "editor/statements/UnitActQueue.h"

#include <gtest/gtest.h>

#include <functional>

#include "RecordCheck.h"
#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/UnitActOnePort.h"

namespace {

using Bytes = std::vector<uint8_t>;
using record_check::Join;
using record_check::ExpectRecord;

const Bytes kUnbound(8, 0xFF);       // a saved empty link
const Bytes kNoRef{0x00};            // the reference of an empty link
const Bytes kVarRef{0x01, 0x01, 0x00};

// Low byte first: 100 becomes 64 00 00 00. The casts drop the higher bits of each shifted value.
Bytes U32(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// Same byte order as U32, so 0x0203 becomes 03 02.
Bytes U16(uint16_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
}

// Opcode, mode, no members, no attached units.
Bytes Head(uint8_t opcode, uint8_t mode)
{
    // The mode is passed in because an unlinked search record has 0, while the other queue records
    // have 0xFF with nothing linked.
    return {opcode, mode, 0x00, 0x00, 0x00};
}

// Opcode, mode 0xFF, no members, one attached variable.
Bytes HeadWithVar(uint8_t opcode)
{
    return {opcode, 0xFF, 0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};
}

// A statement with the queue values 5 entries of 3 words from register
// 100, head 1, tail 2.
template <class T>
struct Queue : T {
    // The values differ from one another, so two fields written in the wrong order would show. The
    // fields belong to a base that depends on T, which is why they need this-> to be found.
    Queue()
    {
        this->m_nValue = 5;
        this->m_nDataLength = 3;
        this->m_nBase = 100;
        this->m_nHead = 1;
        this->m_nTail = 2;
    }
};

// The saved bytes of `unit` with its last `ownBlock` bytes replaced by `block`.
Bytes WithOwnBlock(const CUnit& unit, size_t ownBlock, const Bytes& block)
{
    // Works because a class's own block comes last in its saved bytes. ownBlock must be the exact
    // size of the block being removed: too small leaves old bytes in front of the new ones, and
    // more than the whole size would wrap the subtraction.
    Bytes bytes = UnitToBytes(unit);
    bytes.resize(bytes.size() - ownBlock);
    return Join({bytes, block});
}

// Loads one unit and hands back the error text on request. Null is a valid outcome, as some tests
// expect the load to fail.
std::unique_ptr<CUnit> Read(const Bytes& bytes, std::string* error = nullptr)
{
    size_t position = 0;
    std::string message;
    std::unique_ptr<CUnit> unit = BytesToUnit(bytes, position, &message);
    if (error)
        *error = message;
    // A successful load must use up the bytes exactly; a reader that stops early would otherwise
    // pass unnoticed. After a failure the position is not checked.
    EXPECT_TRUE(!unit || position == bytes.size());
    return unit;
}

// ---- Download records ---------------------------------------------------------------

TEST(UnitActQueue, RecordWritesEveryReferenceWithNothingLinked)
{
    Queue<CUnitActQueueRecord> r;
    // Head and tail are each followed by an empty reference although nothing is linked. The data
    // length 3 takes a single byte in this record.
    ExpectRecord(r, Join({Head(0x3D, 0xFF), U32(5), {0x03}, U32(100), U32(1), kNoRef, U32(2), kNoRef}));
}

TEST(UnitActQueue, LocationWritesTheQueueAndCountsButNotControl)
{
    Queue<CUnitActQueueLocate> l;
    l.m_nCounts = 9;
    // Control and the current item get nonzero values so that either would be seen if it were
    // written.
    l.m_nControl = 77;
    l.m_nCurrentItem = 4;
    ExpectRecord(l, Join({Head(0x46, 0xFF), U32(5), {0x03}, U32(100), U32(1), kNoRef, U32(2), kNoRef, U32(9)}));
}

TEST(UnitActQueue, SearchIsConstantUnlessHeadTailOrActionIsLinked)
{
    // Unlinked, the record has mode 0 and no references. One link on the action switches the mode
    // to 0xFF and adds references for head, tail and action, the first two empty. The action is
    // written as its low byte, so 0x101 gives 01.
    Queue<CUnitActQueueSearch> s;
    s.m_nDataLength = 0x01020304; // four bytes in this record
    s.m_nSearchStart = 6;
    s.m_nSearchNext = 7;
    s.m_byDirection = 1;
    s.m_nAction = 0x101;
    // Search start, next and direction are the same in both forms, so they are built once.
    const Bytes tail = Join({U32(6), U32(7), {0x01}});
    ExpectRecord(s, Join({Head(0x52, 0x00), U32(5), U32(0x01020304), U32(100), U32(1), U32(2), tail, {0x01}}));

    s.m_linkAction.var = s.AppendAttached(std::make_unique<TestVar>());
    ExpectRecord(s, Join({HeadWithVar(0x52), U32(5), U32(0x01020304), U32(100), U32(1), kNoRef, U32(2), kNoRef,
                          tail, {0x01}, kVarRef}));
}

TEST(UnitActQueue, PickWritesTheTypeCodeAndTheStringLengthOnlyForStrings)
{
    struct Case {
        uint8_t type;
        Bytes code;
    };
    // The code is the type plus one: 0 gives 1, 3 gives 4 and 4 gives 5. The length is set to 12
    // for every row, so the first two prove that it is left out for types other than strings.
    const Case cases[] = {
        {0, {0x01}},               // Bool keeps its own code
        {3, {0x04}},               // DWord
        {4, Join({{0x05}, U16(12)})}, // String, with its length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Queue<CUnitActQueuePick> p;
        p.m_byBitType = c.type;
        p.m_wLength = 12;
        p.m_wPickingCount = 0x0203;
        p.m_wPickedCount = 0x0405;
        p.m_byPick = 1;
        // The {0x01} near the end is the ready value, which this test does not set: it is the
        // default of a new Pick statement.
        ExpectRecord(p, Join({Head(0x3C, 0xFF), U32(5), U16(0x0203), U16(0x0405), c.code, {0x01}, kNoRef, {0x03},
                              U32(100), U32(1), kNoRef, U32(2), kNoRef, {0x01}, kNoRef}));
    }
}

TEST(UnitActQueue, PickWritesTheReadyThatFoldingLeft)
{
    TestVar zero;
    zero.value = Value::Integer(ValueKind::Int, 0);
    TestVar seven;
    seven.value = Value::Integer(ValueKind::Int, 7);
    // The two constants show that folding reduces the ready signal to 0 or 1: 7 is written as 1,
    // not as 7.
    for (TestVar* var : {&zero, &seven}) {
        Queue<CUnitActQueuePick> p;
        p.m_linkReady.var = var;
        // Folding has to come before the write, since it moves the constant into m_byReady and
        // empties the link. The record then carries that byte with an empty reference behind it.
        p.FoldConstantLinks();
        EXPECT_FALSE(p.m_linkReady.IsBound());
        const uint8_t ready = var == &zero ? 0 : 1;
        EXPECT_EQ(p.m_byReady, ready);
        ExpectRecord(p, Join({Head(0x3C, 0xFF), U32(5), U16(0), U16(0), {0x01}, {0x00}, kNoRef, {0x03}, U32(100),
                              U32(1), kNoRef, U32(2), kNoRef, {ready}, kNoRef}));
    }
}

// ---- Saved blocks -------------------------------------------------------------------

TEST(UnitActQueue, SavedBlocksByHand)
{
    Queue<CUnitActQueueSearch> s;
    s.m_nSearchStart = 6;
    s.m_nSearchNext = 7;
    s.m_nAction = 8;
    s.m_byDirection = 1;
    // The saved order is base, length, head, tail and then four links, unlike the download record.
    // The length takes four bytes here. The queue's first value, 5, is not in this block.
    const Bytes queue = Join({{0x00, 0x00}, U32(100), U32(3), U32(1), U32(2), kUnbound, kUnbound, kUnbound, kUnbound});
    // The action is saved as four bytes although the download record narrows it to one.
    const Bytes search = Join({{0x00, 0x00}, U32(6), U32(7), U32(8), {0x01}, kUnbound, kUnbound, kUnbound});
    const Bytes bytes = UnitToBytes(s);
    ASSERT_EQ(static_cast<int>(bytes.size()), s.GetSaveSize(SaveScope(s)));
    // The shared queue block stands directly before the search block, so both are compared as one
    // tail of 50 + 39 = 89 bytes.
    const Bytes end(bytes.end() - static_cast<std::ptrdiff_t>(queue.size() + search.size()), bytes.end());
    EXPECT_EQ(end, Join({queue, search}));

    std::unique_ptr<CUnit> back = Read(bytes);
    // The loaded unit is a plain CUnitActQueueSearch; the Queue wrapper exists just in the test
    // and leaves no trace in the bytes.
    auto* loaded = dynamic_cast<CUnitActQueueSearch*>(back.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_nBase, 100);
    EXPECT_EQ(loaded->m_nDataLength, 3);
    EXPECT_EQ(loaded->m_nAction, 8);
    EXPECT_EQ(loaded->m_byDirection, 1);
    EXPECT_EQ(UnitToBytes(*loaded), bytes);
}

TEST(UnitActQueue, PickBlocksOfEveryVersionReadWithTheirDefaults)
{
    Queue<CUnitActQueuePick> p;
    // The terms follow the newest layout: version, type, picking count, pick, picked count,
    // length, two links, ready and its link, 35 bytes in all.
    constexpr size_t kBlockV3 = 2 + 1 + 2 + 1 + 2 + 2 + 8 + 8 + 1 + 8;
    const Bytes common = Join({{0x03}, U16(0x0102), {0x01}, U16(0x0304)}); // DWord, picking, pick, picked
    struct Case {
        uint16_t version;
        Bytes rest;
        uint16_t length;
        int ready;
    };
    // Version 2 adds the length and version 3 the ready value with its link. What an older block
    // lacks takes its default: length 0xFFFF and ready 1. The newer rows store ready as 0, so a
    // default slipping in would be noticed.
    const Case cases[] = {
        {0, Join({kUnbound, kUnbound}), 0xFFFF, 1},
        {1, Join({kUnbound, kUnbound}), 0xFFFF, 1},
        {2, Join({U16(40), kUnbound, kUnbound}), 40, 1},
        {3, Join({U16(40), kUnbound, kUnbound, {0x00}, kUnbound}), 40, 0},
        {4, Join({U16(40), kUnbound, kUnbound, {0x00}, kUnbound}), 40, 0}, // newer: the newest layout
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::string error;
        std::unique_ptr<CUnit> back = Read(WithOwnBlock(p, kBlockV3, Join({U16(c.version), common, c.rest})), &error);
        auto* loaded = dynamic_cast<CUnitActQueuePick*>(back.get());
        ASSERT_NE(loaded, nullptr) << error;
        EXPECT_EQ(loaded->m_byBitType, 3);
        EXPECT_EQ(loaded->m_wPickingCount, 0x0102);
        EXPECT_EQ(loaded->m_byPick, 1);
        EXPECT_EQ(loaded->m_wPickedCount, 0x0304);
        EXPECT_EQ(loaded->m_wLength, c.length);
        EXPECT_EQ(loaded->m_byReady, c.ready);
        EXPECT_FALSE(loaded->m_linkReady.IsBound());
        // The base comes from the queue block in front, which shows that the exchanged block did
        // not shift it.
        EXPECT_EQ(loaded->m_nBase, 100);
    }
    // A newer block is never read past its bytes.
    std::string error;
    // Version 4 selects the newest layout, but this block ends where version 2 would, nine bytes
    // short. The load must fail rather than fall back to defaults.
    EXPECT_EQ(Read(WithOwnBlock(p, kBlockV3, Join({U16(4), common, U16(40), kUnbound, kUnbound})), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(UnitActQueue, LocationBlocksOfBothVersionsRead)
{
    Queue<CUnitActQueueLocate> l;
    // Version, six values, six links, then the extent and its link: 2 + 24 + 48 + 4 + 8 = 86
    // bytes.
    constexpr size_t kBlockV1 = 2 + 6 * 4 + 6 * 8 + 4 + 8;
    // Six different numbers, so that any two fields read in the wrong order are told apart by the
    // checks below.
    const Bytes six = Join({U32(11), U32(12), U32(13), U32(14), U32(15), U32(16)});
    const Bytes links = Join({kUnbound, kUnbound, kUnbound, kUnbound, kUnbound, kUnbound});
    struct Case {
        uint16_t version;
        Bytes rest;
        int extent;
    };
    // Version 0 ends after the six links and leaves the extent at 0. Version 2 is read with the
    // layout of version 1.
    const Case cases[] = {{0, {}, 0}, {1, Join({U32(17), kUnbound}), 17}, {2, Join({U32(17), kUnbound}), 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::string error;
        std::unique_ptr<CUnit> back = Read(WithOwnBlock(l, kBlockV1, Join({U16(c.version), six, links, c.rest})), &error);
        auto* loaded = dynamic_cast<CUnitActQueueLocate*>(back.get());
        ASSERT_NE(loaded, nullptr) << error;
        EXPECT_EQ(loaded->m_nControl, 11);
        EXPECT_EQ(loaded->m_nCurrentItem, 12);
        EXPECT_EQ(loaded->m_nCurrentLine, 13);
        EXPECT_EQ(loaded->m_nCounts, 14);
        EXPECT_EQ(loaded->m_nPickHead, 15);
        EXPECT_EQ(loaded->m_nPickTail, 16);
        EXPECT_EQ(loaded->m_nPickTailExtent, c.extent);
    }
    std::string error;
    // The extent is present but its eight-byte link is not, which must fail the load.
    EXPECT_EQ(Read(WithOwnBlock(l, kBlockV1, Join({U16(1), six, links, U32(17)})), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(UnitActQueue, OutputLinksThatAreNotSavedAreGoneWhileOtherUnitsStillReadThem)
{
    struct Case {
        std::function<std::unique_ptr<CUnitActQueue>()> make;
        int port;
    };
    const Case cases[] = {
        {[] { return std::make_unique<CUnitActQueueRecord>(); }, CUnitActQueueRecord::kPortEmpty},
        {[] { return std::make_unique<CUnitActQueueRecord>(); }, CUnitActQueueRecord::kPortFull},
        {[] { return std::make_unique<CUnitActQueueLocate>(); }, CUnitActQueueLocate::kPortAlignHead},
        {[] { return std::make_unique<CUnitActQueueLocate>(); }, CUnitActQueueLocate::kPortAlignTail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        // The outer statement owns the queue and links to one of its ports, so one save holds both
        // the output's own link and a reference to that output.
        CUnitActNot reader;
        auto* queue = static_cast<CUnitActQueue*>(reader.AppendMember(c.make()));
        CUnit* var = queue->AppendAttached(std::make_unique<TestVar>());
        LinkRecord* own = nullptr;
        ASSERT_TRUE(queue->GetPort(c.port, nullptr, &own));
        // The output's own link is bound before saving; otherwise finding it unbound after loading
        // would prove nothing.
        own->var = var;
        // This is the link that has to survive: it points from the reader to the port, not from
        // the port to the variable.
        LinkToPort(reader.m_linkValue, *queue, c.port);

        std::unique_ptr<CUnit> back = Read(UnitToBytes(reader));
        ASSERT_NE(back, nullptr);
        auto& loadedReader = static_cast<CUnitActNot&>(*back);
        CUnit* loadedQueue = CUnit::UnitAt(loadedReader.m_memberList, 0);
        ASSERT_TRUE(loadedQueue->GetPort(c.port, nullptr, &own));
        EXPECT_FALSE(own->IsBound());
        // The link must lead to the queue loaded with the reader, at the same port index, even
        // though that port has no link of its own left.
        EXPECT_EQ(loadedReader.m_linkValue.unit, loadedQueue);
        EXPECT_EQ(loadedReader.m_linkValue.index, c.port);
        // The output has no value the editor can know, so reading it gives NoValue and not an
        // invalid port.
        EXPECT_EQ(loadedReader.EvalLink(loadedReader.m_linkValue).kind, ValueKind::NoValue);
    }
}

// ---- Ports --------------------------------------------------------------------------

TEST(UnitActQueue, PortsAndTheirValues)
{
    const std::vector<PortInfo> queue = {{72, 10}, {73, 10}, {74, 10}, {75, 10}, {76, 10}};
    // The five shared ports come first for each class, so a class's own ports start at index 5.
    auto with = [&](std::vector<PortInfo> own) {
        std::vector<PortInfo> all = queue;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    constexpr int kNo = ValueKind::NoValue;
    struct Case {
        std::unique_ptr<CUnitActQueue> unit;
        const char* name;
        std::vector<PortInfo> ports;
        std::vector<int> ownKinds; // ports 5 up
    };
    Case cases[] = {
        {std::make_unique<CUnitActQueueRecord>(), "Record", with({{58051, 9}, {58050, 9}}), {kNo, kNo}},
        {std::make_unique<CUnitActQueuePick>(), "Pick", with({{86, 10}, {87, 10}, {88, 10}, {89, 9}}),
         {ValueKind::Word, kNo, kNo, ValueKind::Byte}},
        {std::make_unique<CUnitActQueueLocate>(), "Location",
         with({{77, 10}, {78, 10}, {79, 10}, {80, 10}, {81, 10}, {82, 10}, {83, 9}, {84, 9}, {379, 10}}),
         {kNo, kNo, kNo, ValueKind::Int, kNo, kNo, kNo, kNo, kNo}},
        {std::make_unique<CUnitActQueueSearch>(), "Search", with({{92, 10}, {93, 10}, {94, 10}}), {kNo, kNo, kNo}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitActQueue& q = *c.unit;
        EXPECT_EQ(q.GetName(), c.name);
        std::vector<PortInfo> info;
        q.GetPortInfo(info);
        EXPECT_EQ(info, c.ports);
        EXPECT_EQ(q.GetPortCount(), static_cast<int>(c.ports.size()));
        // Three different numbers let the loop below see whether a port returns its neighbour's
        // value.
        q.m_nValue = 5;
        q.m_nDataLength = 6;
        q.m_nBase = 7;
        const int base[] = {5, 6, 7};
        for (int port = 0; port < 3; ++port) {
            const Value v = q.GetPortValue(port);
            EXPECT_EQ(v.kind, ValueKind::Int) << port;
            ASSERT_NE(v.AsInteger(), nullptr);
            EXPECT_EQ(*v.AsInteger(), base[port]);
        }
        // Head and tail hold stored numbers too, but their ports give NoValue.
        EXPECT_EQ(q.GetPortValue(3).kind, kNo);
        EXPECT_EQ(q.GetPortValue(4).kind, kNo);
        for (size_t i = 0; i < c.ownKinds.size(); ++i)
            EXPECT_EQ(q.GetPortValue(5 + static_cast<int>(i)).kind, c.ownKinds[i]) << 5 + i;
        // The count is one past the last index, and asking for it must give Invalid, which differs
        // from a real port without a value.
        EXPECT_EQ(q.GetPortValue(q.GetPortCount()).kind, ValueKind::Invalid);
        EXPECT_EQ(q.PortIndexOf(&q.m_nDataLength), 1);
        EXPECT_EQ(q.PortIndexOf(&q.m_nTail), 4);
        // A local variable lies outside the statement, so its address matches no port.
        int other = 0;
        EXPECT_EQ(q.PortIndexOf(&other), CUnit::kNoPort);
    }

    // A linked base port gives its link's value, even Head gives none.
    CUnitActQueueSearch s;
    TestVar var;
    var.value = Value::Integer(ValueKind::Int, 42);
    s.m_linkBase.var = &var;
    s.m_linkHead.var = &var;
    EXPECT_EQ(*s.GetPortValue(CUnitActQueue::kPortBase).AsInteger(), 42);
    EXPECT_EQ(s.GetPortValue(CUnitActQueue::kPortHead).kind, kNo);

    CUnitActQueuePick p;
    p.m_wPickingCount = 0x1234;
    EXPECT_EQ(*p.GetPortValue(CUnitActQueuePick::kPortPickingCount).AsInteger(), 0x1234);
    EXPECT_EQ(*p.GetPortValue(CUnitActQueuePick::kPortReady).AsInteger(), 1);
    EXPECT_EQ(p.PortIndexOf(&p.m_byReady), CUnitActQueuePick::kPortReady);
    // Setting a port keeps as many low bits as the field holds: 0x12345 becomes 0x2345 and 0x102
    // becomes 2. The ready value is not reduced to 0 or 1 here, as it is when a link is folded.
    p.SetPortValue(CUnitActQueuePick::kPortPickingCount, 0x12345);
    p.SetPortValue(CUnitActQueuePick::kPortReady, 0x102);
    EXPECT_EQ(p.m_wPickingCount, 0x2345);
    EXPECT_EQ(p.m_byReady, 2);
    EXPECT_EQ(p.GetVarValue().kind, kNo);
}

// ---- Folding and uncarried links ----------------------------------------------------

TEST(UnitActQueue, NarrowFieldsFoldOnlyAConstantThatFits)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CUnitActQueue>()> make;
        int port;
        int constant;
        bool folds;
    };
    auto record = [] { return std::make_unique<CUnitActQueueRecord>(); };
    auto pick = [] { return std::make_unique<CUnitActQueuePick>(); };
    auto search = [] { return std::make_unique<CUnitActQueueSearch>(); };
    auto locate = [] { return std::make_unique<CUnitActQueueLocate>(); };
    // The limit comes from the width in the class's own record. A data length of 256 does not fit
    // the single byte of Record but fits the four bytes of Search; the picking count stops at
    // 65535. Head, base and the location's counts are full ints, so 70000 and -5 go through.
    const Case cases[] = {
        {"record length 255", record, CUnitActQueue::kPortDataLength, 255, true},
        {"record length 256", record, CUnitActQueue::kPortDataLength, 256, false},
        {"record length -1", record, CUnitActQueue::kPortDataLength, -1, false},
        {"search length 256", search, CUnitActQueue::kPortDataLength, 256, true},
        {"record base -5", record, CUnitActQueue::kPortBase, -5, true},
        {"record head 70000", record, CUnitActQueue::kPortHead, 70000, true},
        {"pick picking count 65535", pick, CUnitActQueuePick::kPortPickingCount, 65535, true},
        {"pick picking count 65536", pick, CUnitActQueuePick::kPortPickingCount, 65536, false},
        {"locate counts 70000", locate, CUnitActQueueLocate::kPortCounts, 70000, true},
        {"locate pick tail extent 3", locate, CUnitActQueueLocate::kPortPickTailExtent, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUnitActQueue> q = c.make();
        TestVar var;
        var.value = Value::Integer(ValueKind::Int, c.constant);
        int* value = nullptr;
        LinkRecord* link = nullptr;
        // The port gives access to both the number and its link, so one loop can serve different
        // fields of different classes. The number is then set to 9, a value no row uses as its
        // constant.
        ASSERT_TRUE(q->GetPort(c.port, &value, &link));
        *value = 9;
        link->var = &var;
        q->FoldConstantLinks();
        EXPECT_EQ(link->IsBound(), !c.folds);
        // A refused constant must leave the earlier number in place, not a cut-off version of the
        // new one.
        EXPECT_EQ(*value, c.folds ? c.constant : 9);
    }

    // Picked Count keeps the low 16 bits; the others stay put.
    CUnitActQueuePick p;
    TestVar big;
    // Unlike the picking count, this field accepts a constant that is too large: 0x12345 loses its
    // upper bits and 0x2345 is stored.
    big.value = Value::Integer(ValueKind::Int, 0x12345);
    p.m_linkPickedCount.var = &big;
    p.FoldConstantLinks();
    EXPECT_EQ(p.m_wPickedCount, 0x2345);
    EXPECT_EQ(p.m_wPickingCount, 0);
}

TEST(UnitActQueue, LinksOnConstantOnlyFieldsAreReported)
{
    TestVar panel; // a value only the panel knows
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CUnitActQueue>()> make;
        std::vector<int> reported; // the ports whose links the record cannot carry
    };
    // The listed ports are those with no room for a reference in the record: count, length and
    // base for every class, the picking count for Pick and Counts for Location. Ports such as head
    // and tail have one, so their links are not reported.
    const Case cases[] = {
        {"record", [] { return std::make_unique<CUnitActQueueRecord>(); }, {0, 1, 2}},
        {"pick", [] { return std::make_unique<CUnitActQueuePick>(); }, {0, 1, 2, 5}},
        {"location", [] { return std::make_unique<CUnitActQueueLocate>(); }, {0, 1, 2, 8}},
        {"search", [] { return std::make_unique<CUnitActQueueSearch>(); }, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUnitActQueue> q = c.make();
        std::vector<UncarriedLink> found;
        q->CheckDownloadLinks(found);
        EXPECT_TRUE(found.empty());
        // Every port is linked to the same variable, so the result shows the choice of ports, not
        // a difference in values.
        for (int port = 0; port < q->GetPortCount(); ++port) {
            LinkRecord* link = nullptr;
            ASSERT_TRUE(q->GetPort(port, nullptr, &link));
            link->var = &panel;
        }
        // Folding runs first, as a foldable link would be gone before the check. This variable's
        // value cannot be folded, so the links remain to be judged.
        q->FoldConstantLinks();
        q->CheckDownloadLinks(found);
        std::vector<int> ports;
        for (const UncarriedLink& u : found) {
            EXPECT_EQ(u.unit, q.get());
            ports.push_back(u.port);
        }
        // The comparison includes the order, so the links must be reported by rising port number
        // and without repeats.
        EXPECT_EQ(ports, c.reported);
    }
}

} // namespace
