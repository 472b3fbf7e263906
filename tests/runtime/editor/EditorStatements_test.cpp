// The records that the editor's panel read, panel write and screen jump
// write, read by the runtime's own statement classes at the record forms of
// both catalogue panels, and run: the reads give the registers, the writes
// change them, the jump asks for its screen.
#include <gtest/gtest.h>

#include <iterator>
#include <thread>

#include "CataloguePanels.h"
#include "editor/statements/UnitActInputdata.h"
#include "editor/statements/UnitActJump.h"
#include "editor/statements/UnitActOnePort.h"
#include "editor/statements/UnitActQueue.h"
#include "runtime/RunActInput.h"
#include "runtime/RunActJump.h"
#include "runtime/RunActQueue.h"
#include "runtime/RunContext.h"
#include "runtime/RunDataSupport.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnitFactory.h"
#include "runtime/RunVar.h"
#include "runtime/RunVarDevice.h"
#include "variables/VarFixture.h"

namespace {

constexpr uint8_t kObjPSB = 0;
constexpr uint8_t kObjPSW = 1;
constexpr uint8_t kObjPFW = 2;

struct Form {
    const char* panel;
    records::RecordForm form;
};
// GoogleTest finds this overload through the namespace of Form and names the panel in its
// messages, where it would otherwise print the bytes of the structure.
void PrintTo(const Form& f, std::ostream* os)
{
    *os << f.panel;
}
const Form kForms[] = {
    {"QC20-57", records::RecordForm::Of(16, 8)},
    {"QD10-70", records::RecordForm::Of(16, 16, true)},
};

// VarTest brings the editor's side, with the settings and Download; registry, data and ctx are the
// runtime's side. ReadBack hands each unit over to its caller, so several can be alive at once, as
// the key input test needs.
class EditorStatements : public VarTest, public ::testing::WithParamInterface<Form> {
protected:
    void SetUp() override
    {
        VarTest::SetUp();
        // Writer and reader must agree on the record form: the settings serve the editor's
        // download, the run data the loading. With only one of them changed, the reader could take
        // fields at the wrong widths.
        settings.SetColorBits(GetParam().form.colorBits);
        UsePanelOfForm(data, GetParam().form);
        RegisterRunUnitClasses(registry);
        // The registers have to exist before a unit runs on them. The tests below stay well inside
        // these sizes; their highest numbers are PSB40, PSW30 and PFW20.
        data.Psb().Create(1024);
        data.Psw().Create(512);
        data.Pfw().Create(512);
        ctx.data = &data;
    }

    // Gives null, after a recorded failure, when the record led to another class, so the pointer
    // has to be checked before use.
    template <class T> std::unique_ptr<T> ReadBack(CUnit& part)
    {
        const Bytes bytes = Download(part);
        platform::ByteReader in(bytes);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, registry, data);
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        T* typed = dynamic_cast<T*>(unit.get());
        EXPECT_TRUE(typed) << "the runtime's class of the record";
        if (!typed)
            return nullptr;
        // typed points to the same object, so unit lets go of it before the new pointer takes
        // over; otherwise the object would be destroyed on return.
        unit.release();
        return std::unique_ptr<T>(typed);
    }

    RunUnitRegistry registry;
    CRunData data;
    RunContext ctx;
};

TEST_P(EditorStatements, PanelReadsGiveTheRegistersTheyName)
{
    data.Psb().SetBit(12, 1);
    data.Psw().SetWord(7, 0x1234);
    // The values are chosen to show a slip in width or byte order: 0x1234 has unequal bytes,
    // 0x89ABCDEF unequal halves and its top bit set.
    data.Pfw().SetDWord(20, 0x89ABCDEF);
    struct Case {
        const char* name;
        uint8_t kind, object, dataType;
        uint32_t field;
        int valueKind;
        uint32_t value;
    };
    const Case cases[] = {
        {"a PSB bit", kUnitBit, kObjPSB, kDataBit, 12, kValueBool, 1},
        {"a PSW word", kUnitRegister, kObjPSW, kDataWord, 7, kValueWord, 0x1234},
        {"a PFW dword", kUnitRegister, kObjPFW, kDataDWord, 20, kValueDWord, 0x89ABCDEF},
    };
    for (const Case& c : cases) {
        // The first argument is the port: 0 here for the panel's own registers, while the device
        // writes further down pass 1.
        auto part = Make<CUnitVarRead>(0, c.kind, c.object, c.dataType, {c.field});
        auto read = ReadBack<CRunVarRead>(*part);
        ASSERT_TRUE(read) << c.name;
        CRunValue v;
        EXPECT_EQ(read->Execute(&ctx, nullptr, &v), 1) << c.name;
        EXPECT_EQ(v.GetKind(), c.valueKind) << c.name;
        EXPECT_EQ(v.GetDWord(), c.value) << c.name;
    }
}

TEST_P(EditorStatements, PanelWritesChangeTheRegistersTheyName)
{
    auto word = Make<CUnitVarWrite>(0, kUnitRegister, kObjPSW, kDataWord, {30});
    // The constant is given as decimal text; 4660 is 0x1234.
    word->m_strValue = "4660";
    auto runWord = ReadBack<CRunVarWrite>(*word);
    ASSERT_TRUE(runWord);
    EXPECT_EQ(runWord->Execute(&ctx, nullptr, nullptr), 1);
    EXPECT_EQ(data.Psw().GetWord(30), 0x1234);

    auto bit = Make<CUnitVarWrite>(0, kUnitBit, kObjPSB, kDataBit, {40});
    bit->m_strValue = "1";
    auto runBit = ReadBack<CRunVarWrite>(*bit);
    ASSERT_TRUE(runBit);
    runBit->Execute(&ctx, nullptr, nullptr);
    EXPECT_EQ(data.Psb().GetBit(40), 1);

    // A write whose input is the read attached to it copies PSW7 into PFW8.
    data.Psw().SetWord(7, 0xBEEF);
    auto copy = Make<CUnitVarWrite>(0, kUnitRegister, kObjPFW, kDataWord, {8});
    // AppendAttached takes over the read and gives back a plain pointer to it for the link. No
    // constant is set on this write, so 0xBEEF in PFW8 can only have come through the attached
    // read.
    CUnit* source = copy->AppendAttached(Make<CUnitVarRead>(0, kUnitRegister, kObjPSW, kDataWord, {7}));
    copy->m_linkInput.var = source;
    auto runCopy = ReadBack<CRunVarWrite>(*copy);
    ASSERT_TRUE(runCopy);
    runCopy->Execute(&ctx, nullptr, nullptr);
    EXPECT_EQ(data.Pfw().GetWord(8), 0xBEEF);
}

TEST_P(EditorStatements, TheJumpAsksForItsScreen)
{
    // The current screen is number 1. A jump to 5 therefore leaves a request and returns 0, while
    // a jump to 1 has nowhere to go, returns 1 and requests nothing.
    CRunScreen current(1, 320, 240);
    ctx.currentScreen = &current;
    auto jump = std::make_unique<CUnitActJump>();
    jump->m_nValue = 5;
    auto runJump = ReadBack<CRunActJump>(*jump);
    ASSERT_TRUE(runJump);
    EXPECT_EQ(runJump->Execute(&ctx, nullptr, nullptr), 0) << "the list stops";
    EXPECT_EQ(ctx.requestedScreen.load(), 5);
    jump->m_nValue = 1;
    auto same = ReadBack<CRunActJump>(*jump);
    // The first jump left 5 here; it is cleared so that the last check shows the second jump
    // making no request of its own.
    ctx.requestedScreen = 0;
    EXPECT_EQ(same->Execute(&ctx, nullptr, nullptr), 1) << "the current screen";
    EXPECT_EQ(ctx.requestedScreen.load(), 0);
}

TEST_P(EditorStatements, TheNumericInputReadsTheEditorsRecordUnlinkedAndWithEveryOperandBound)
{
    auto input = std::make_unique<CUnitActInputdata>();
    input->m_nMode = CUnitActInputdata::kNumeric;
    input->m_nFormat = 1;
    input->m_nTotalDigits = 6;
    input->m_nFloatDigits = 2;
    auto plain = ReadBack<CRunActInputdataNumber>(*input);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->m_byFormat, 1);
    EXPECT_EQ(plain->m_width.m_dwValue, 6u);
    EXPECT_EQ(plain->m_decimals.m_dwValue, 2u);
    EXPECT_FALSE(plain->m_accept.m_op.IsBound()) << "an unlinked result accepts every entry";

    data.Psw().SetWord(12, 0);
    // The order of this list fixes the registers: content is bound to PSW10, total digits to
    // PSW11, decimals to PSW12 and the result to PSW13.
    LinkRecord* links[] = {&input->m_linkContent, &input->m_linkTotalDigits, &input->m_linkFloatDigits,
                           &input->m_linkResult};
    for (size_t i = 0; i < std::size(links); ++i)
        links[i]->var = input->AppendAttached(PswRead(static_cast<uint32_t>(10 + i)));
    auto linked = ReadBack<CRunActInputdataNumber>(*input);
    ASSERT_TRUE(linked);
    // Binding an operand does not drop its constant: the width is still 6 beside its link.
    EXPECT_EQ(linked->m_width.m_dwValue, 6u);
    for (const CRunOperand* op : {&linked->m_value, &linked->m_width.m_op, &linked->m_decimals.m_op,
                                  &linked->m_accept.m_op})
        EXPECT_TRUE(op->IsBound());
    CRunValue accepted;
    ASSERT_TRUE(linked->m_accept.m_op.Evaluate(&ctx, &accepted));
    EXPECT_FALSE(accepted.GetBool()) << "the result is bound to PSW13";
}

TEST_P(EditorStatements, TheKeyInputReadsTheEditorsRecordAndHandsItsCodeOn)
{
    auto key = std::make_unique<CUnitActInput>();
    // The value is wider than the one byte the runtime keeps of it. 0x34 is the character 4, and
    // 0x36, put into PSW20 below, the character 6.
    key->m_nValue = 0x134;
    auto plain = ReadBack<CRunActInput>(*key);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->m_dwValue, 0x34u) << "the low byte";
    data.Psw().SetWord(20, 0x36);
    key->m_linkValue.var = key->AppendAttached(PswRead(20));
    auto linked = ReadBack<CRunActInput>(*key);
    ASSERT_TRUE(linked);

    auto input = std::make_unique<CUnitActInputdata>();
    input->m_nMode = CUnitActInputdata::kNumeric;
    auto number = ReadBack<CRunActInputdataNumber>(*input);
    ASSERT_TRUE(number);
    CRunValue result;
    // Execute does not return before the entry is finished, so it runs on a thread of its own
    // while the test types.
    std::thread worker([&] { number->Execute(&ctx, nullptr, &result); });
    // ctx.keypadInput names the input that is waiting for keys. Going on before it is this one
    // could send the first key while nothing listens.
    while (ctx.keypadInput.load() != number.get())
        std::this_thread::yield();
    plain->Execute(&ctx, nullptr, nullptr);
    linked->Execute(&ctx, nullptr, nullptr);
    // Enter ends the entry and lets Execute return. The worker writes result, so it may be read
    // only after the join.
    number->OnKey(&ctx, kKeyEnter);
    worker.join();
    EXPECT_TRUE(result.GetBool());
    EXPECT_EQ(number->Text(), "46") << "the constant, then the linked PSW20";
}

TEST_P(EditorStatements, DeviceWritesOfEveryAccessKindAreReadUnlinkedAndWithDataAndStationLinked)
{
    struct Case {
        const char* name;
        uint8_t kind, object, dataType;
        int registers;
        const char* value;
        Bytes constant;
    };
    // The expected bytes stand low byte first: 4660 is 0x1234 and goes as 34 12, 305419896 is
    // 0x12345678 and goes as 78 56 34 12. The block has 3 registers of two bytes each, so the
    // three letters are filled up with zeros to 6 bytes.
    const Case cases[] = {
        {"a bit", kUnitBit, kObjX, kDataBit, 1, "1", {1}},
        {"a byte", kUnitRegister, kObjD, kDataByte, 1, "129", {0x81}},
        {"a word", kUnitRegister, kObjD, kDataWord, 1, "4660", {0x34, 0x12}},
        {"a double word", kUnitRegister, kObjD, kDataDWord, 1, "305419896", {0x78, 0x56, 0x34, 0x12}},
        {"a block of three registers", kUnitRegisters, kObjD, kDataBlock, 3, "abc", {'a', 'b', 'c', 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (bool linked : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (linked ? ", linked" : ""));
            auto part = Make<CUnitVarWrite>(1, c.kind, c.object, c.dataType, {31}, kComSlave);
            part->m_addr.StationNO = 4;
            part->m_addr.RegNumber = c.registers;
            part->m_strValue = c.value;
            // The links come in addition to the constants: the checks below expect the same
            // constant data and station 4 in both passes, and only IsBound differs.
            if (linked) {
                part->m_linkInput.var = part->AppendAttached(PswRead(3));
                part->m_linkStation.var = part->AppendAttached(PswRead(4));
            }
            auto write = ReadBack<CRunVarWriteDevice>(*part);
            ASSERT_TRUE(write);
            EXPECT_EQ(write->m_byAccess, DataTypeCode(c.dataType));
            EXPECT_EQ(write->m_nPort, 1) << "the download port";
            EXPECT_EQ(write->m_byObject, c.object);
            EXPECT_EQ(write->m_station.m_dwValue, 4u);
            EXPECT_EQ(write->m_reg.m_dwValue, 31u);
            EXPECT_EQ(write->m_wCount, c.registers);
            EXPECT_EQ(write->m_data.m_constant, c.constant);
            EXPECT_EQ(write->m_data.m_data.IsBound(), linked);
            EXPECT_EQ(write->m_station.m_op.IsBound(), linked);
            // Given a value beforehand, so that the empty kind afterwards shows that Execute has
            // cleared it.
            CRunValue result;
            result.SetLong(1);
            EXPECT_EQ(write->Execute(&ctx, nullptr, &result), 1) << "no port 1: dropped";
            EXPECT_EQ(result.GetKind(), kValueEmpty);
        }
    }
}

TEST_P(EditorStatements, TheQueueRecordsAreReadUnlinkedAndWithEveryOperandBound)
{
    // Head and tail 7 lie past the last index, 2, of a ring of 3 elements. The 104 expected for
    // both is where that last element starts: base 100 plus 2 elements of length 2.
    const auto ring = [](CUnitActQueue& q) {
        q.m_nValue = 3;
        q.m_nDataLength = 2;
        q.m_nBase = 100;
        q.m_nHead = q.m_nTail = 7;
    };
    const auto bindEnds = [](CUnitActQueue& q) {
        q.m_linkHead.var = q.AppendAttached(PswRead(0));
        q.m_linkTail.var = q.AppendAttached(PswRead(1));
    };
    // Takes the record class, from which the runtime's locate, search and pick classes derive, so
    // one check serves all four. The numbers are the same with the ends linked or not.
    const auto expectRing = [](CRunActQueueRecord& run, bool linked) {
        EXPECT_EQ(run.m_nCount, 3);
        EXPECT_EQ(run.m_nLength, 2);
        EXPECT_EQ(run.m_nBase, 100);
        EXPECT_EQ(run.m_nHead, 104);
        EXPECT_EQ(run.m_nTail, 104);
        EXPECT_EQ(run.m_opHead.IsBound(), linked);
        EXPECT_EQ(run.m_opTail.IsBound(), linked);
    };
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "unlinked");
        CUnitActQueueRecord record;
        ring(record);
        if (linked)
            bindEnds(record);
        auto runRecord = ReadBack<CRunActQueueRecord>(record);
        ASSERT_TRUE(runRecord);
        expectRing(*runRecord, linked);

        CUnitActQueueLocate locate;
        ring(locate);
        locate.m_nCounts = 5;
        if (linked)
            bindEnds(locate);
        auto runLocate = ReadBack<CRunActQueueLocate>(locate);
        ASSERT_TRUE(runLocate);
        expectRing(*runLocate, linked);
        EXPECT_EQ(runLocate->m_dwPage, 5u);

        CUnitActQueueSearch search;
        ring(search);
        search.m_byDirection = 1;
        if (linked) {
            bindEnds(search);
            search.m_linkAction.var = search.AppendAttached(PswRead(2));
        }
        auto runSearch = ReadBack<CRunActQueueSearch>(search);
        ASSERT_TRUE(runSearch);
        expectRing(*runSearch, linked);
        EXPECT_EQ(runSearch->m_byDirection, 1);
        EXPECT_EQ(runSearch->m_flag.m_op.IsBound(), linked);

        // Every element type, Bool to String, with its length.
        const int lengths[] = {1, 1, 2, 4, 6};
        // type is the editor's number, counted from 0; the runtime's element code is one higher.
        // The pick's own length is 6 in each round but counts only for the last type, as the
        // others have the fixed lengths 1, 1, 2 and 4.
        for (uint8_t type = 0; type < std::size(lengths); ++type) {
            CUnitActQueuePick pick;
            ring(pick);
            pick.m_wPickingCount = 2;
            pick.m_byBitType = type;
            pick.m_wLength = 6;
            if (linked) {
                bindEnds(pick);
                pick.m_linkPick.var = pick.AppendAttached(PswRead(2));
                pick.m_linkReady.var = pick.AppendAttached(PswRead(3));
            }
            auto runPick = ReadBack<CRunActQueuePick>(pick);
            ASSERT_TRUE(runPick) << int{type};
            expectRing(*runPick, linked);
            EXPECT_EQ(runPick->m_wPickCount, 2);
            EXPECT_EQ(runPick->m_byElement, type + 1);
            EXPECT_EQ(runPick->m_nElementLength, lengths[type]);
            EXPECT_EQ(runPick->m_source.IsBound(), linked);
            EXPECT_EQ(runPick->m_condition.m_op.IsBound(), linked);
        }

        CUnitActDatalocationInput command;
        // The top and the bottom bit are set, so a value cut to either half would show.
        command.m_nValue = 0x80000001;
        if (linked)
            command.m_linkValue.var = command.AppendAttached(PswRead(4));
        auto runCommand = ReadBack<CRunActDatalocationInput>(command);
        ASSERT_TRUE(runCommand);
        EXPECT_EQ(runCommand->m_dwValue, 0x80000001u);
        EXPECT_EQ(runCommand->m_value.IsBound(), linked);
    }
}

INSTANTIATE_TEST_SUITE_P(CataloguePanels, EditorStatements, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<Form>& info) {
                             // Cuts QC20-57 to QC20, because GoogleTest allows no hyphen in a test
                             // name. The first four characters therefore have to differ between
                             // the forms.
                             return std::string(info.param.panel).substr(0, 4);
                         });

} // namespace
