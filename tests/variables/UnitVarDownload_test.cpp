// Download records of the read and write parts: the address block, the
// codes and mode bytes, fixed reads with the request library's reference,
// the write conversions and the edit-time values of the panel's words.
#include <gtest/gtest.h>

#include "VarFixture.h"
#include "editor/image/DeviceDownloadLibrary.h"
#include "editor/image/PollTables.h"
#include "platform/Library.h"

namespace {

// A field slot with all bits set, as the record holds it where the address has no such field.
const Bytes kNoField = {0xFF, 0xFF, 0xFF, 0xFF};

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A request entry that advances the position by `g_advance` bytes.
int g_advance = 4;
// The entry is handed over as a bare function and ignores its context argument, so it leaves what
// it saw in globals. g_args holds the arguments of the latest call and is not reset between tests.
int g_calls = 0;
uint32_t g_args[5];
// Writes 0x10, 0x11 and so on at *position, moves *position past them and returns 1. With
// g_advance at 4 the record must therefore end in 10 11 12 13, which shows where the reference was
// put.
int CountingDownUnit(void*, const PollTable*, uint8_t* buffer, int* position, uint32_t vs, uint32_t st, uint32_t obj,
                     uint32_t first, uint32_t second)
{
    ++g_calls;
    const uint32_t args[] = {vs, st, obj, first, second};
    std::copy(std::begin(args), std::end(args), g_args);
    for (int i = 0; i < g_advance; ++i)
        buffer[*position + i] = static_cast<uint8_t>(0x10 + i);
    *position += g_advance;
    return 1;
}

class ReadDownloadTest : public VarTest {
protected:
    void SetUp() override
    {
        VarTest::SetUp();
        // One test leaves g_advance at 6, which would make later downloads in the same process
        // throw.
        g_advance = 4;
        g_calls = 0;
    }
};

TEST_F(ReadDownloadTest, PanelReadIsCode1BAndNeedsNoLibrary)
{
    // With a counting entry loaded, g_calls staying at 0 shows that the panel read left it alone.
    // The record is 17 bytes long and stops after RegNumber, without a reference.
    LoadPort(1, CountingDownUnit);
    auto read = Make<CUnitVarRead>(0, kUnitRegister, kObjectPSW, kDataWord, {20});
    const Bytes expected = {
        0x1B, 0x00,             // code, mode byte
        0x00, 0x00, 0x00,       // no members, no attached units
        0x03,                   // word
        0x01,                   // PSW
        0x14, 0x00, 0x00, 0x00, // register 20
        0xFF, 0xFF, 0xFF, 0xFF, // no second field
        0x00, 0x00,             // RegNumber
    };
    EXPECT_EQ(Download(*read), expected);
    EXPECT_EQ(g_calls, 0);
    std::vector<CUnit*> polled;
    read->CollectPollUnits(polled, ports);
    EXPECT_TRUE(polled.empty());
}

TEST_F(ReadDownloadTest, FixedDeviceReadCarriesTheStandInLibrarysReference)
{
    std::string error;
    std::unique_ptr<platform::Library> library = platform::Library::Open("DownLoad", VELT_BIN_DIR, &error);
    ASSERT_NE(library, nullptr) << error;
    auto init = library->Function<downlib::InitLibraryFn>(downlib::kInitLibrary);
    auto downUnit = library->Function<downlib::DownUnitFn>(downlib::kDownUnit);
    auto terminate = library->Function<downlib::TerminateLibraryFn>(downlib::kTerminateLibrary);
    ASSERT_TRUE(init && downUnit && terminate);
    // Filled by init and handed to LoadPort together with the entry, so terminate may only come
    // after the last download.
    void* context = nullptr;
    const std::string ini = VELT_SOURCE_DIR "/catalogue/Device/ModbusRTU/ModbusRTU.ini";
    ASSERT_NE(init(&context, ini.c_str()), 0);
    // The screen's poll table: block 0 of another station, block 1 holds registers 96 to 105.
    const PollBlock blocks[] = {{0, 2, kObjD, 0, 96, downlib::kNoSecondField, 10},
                                {0, 1, kObjD, 0, 96, downlib::kNoSecondField, 10}};
    LoadPort(1, downUnit, context, PollTable{blocks, 2});

    // Register 100 lies in the range of both blocks, so only the station tells them apart. The
    // read's station is 1, which selects block 1, and 100 - 96 = 4 is its place there.
    auto read = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {100});
    const Bytes expected = {
        0x1D, 0x00,             // fixed read, all constants
        0x00, 0x00, 0x00,       // children
        0x03,                   // word
        0x01, 0x00, 0x01,       // main device, virtual station 0, station 1
        kObjD,                  // object
        0x64, 0x00, 0x00, 0x00, // register 100
        0xFF, 0xFF, 0xFF, 0xFF, // no second field
        0x00, 0x00,             // RegNumber
        0x01, 0x00, 0x04, 0x00, // request reference: block 1, place 4
    };
    EXPECT_EQ(Download(*read), expected);
    std::vector<CUnit*> polled;
    read->CollectPollUnits(polled, ports);
    EXPECT_EQ(polled, std::vector<CUnit*>{read.get()});
    PollRead poll;
    // This is the form in which a read asks to be polled: its port, first register and count. The
    // poll tables are built from such entries.
    ASSERT_TRUE(read->GetPollRead(poll, ports));
    EXPECT_EQ(poll.port, 1);
    EXPECT_EQ(poll.first, 100u);
    EXPECT_EQ(poll.second, downlib::kNoSecondField);
    EXPECT_EQ(poll.count, 1u);
    terminate(context);
}

TEST_F(ReadDownloadTest, ALinkedStationMakesAPlainDeviceReadWithOperands)
{
    LoadPort(1, CountingDownUnit);
    auto read = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {100});
    // The outer read takes ownership of the attached one, and the link keeps only the raw pointer
    // that AppendAttached returns.
    CUnit* var = read->AppendAttached(Make<CUnitVarRead>(0, kUnitRegister, kObjectPSW, kDataWord, {20}));
    read->m_linkStation.var = var;
    // One link changes the layout of the whole record: the slots that could be linked are now
    // followed by an operand, a single 00 where nothing is bound. The station's operand is 01 for
    // a variable and then the number of the attached unit, counted from 1, as a u16 with the low
    // byte first.
    const Bytes expected = Concat({
        {0x1C, 0xFF},                   // device read, linked
        {0x00, 0x00, 0x01},             // no members, one attached unit:
        {0x1B, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01, 0x14, 0, 0, 0}, kNoField, {0x00, 0x00},
        {0x03},                         // word
        {0x01, 0x00, 0x01},             // port, virtual station, station
        {0x01, 0x01, 0x00},             // station operand: variable, unit 1
        {kObjD},                        // object
        {0x64, 0x00, 0x00, 0x00, 0x00}, // register 100, unbound operand
        {0xFF, 0xFF, 0xFF, 0xFF, 0x00}, // no second field, unbound operand
        {0x00, 0x00},                   // RegNumber
    });
    EXPECT_EQ(Download(*read), expected);
    // A linked station rules out a fixed request, so the entry is not called and the read does not
    // offer itself for polling.
    EXPECT_EQ(g_calls, 0);
    std::vector<CUnit*> polled;
    read->CollectPollUnits(polled, ports);
    EXPECT_EQ(polled, std::vector<CUnit*>{});
}

TEST_F(ReadDownloadTest, LinkedFieldOfAPanelReadSetsTheModeByte)
{
    auto read = Make<CUnitVarRead>(0, kUnitRegister, kObjectPSW, kDataWord, {20});
    // Unlike a device read, which goes from code 0x1D to 0x1C when linked, a panel read keeps its
    // code and shows the link in the mode byte alone.
    read->m_fieldLinks[0]->var = read->AppendAttached(std::make_unique<TestValueUnit>());
    const Bytes bytes = Download(*read);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x1B);
    EXPECT_EQ(bytes[1], 0xFF);
}

TEST_F(ReadDownloadTest, TwoFieldsFillBothSlotsAndBothReachTheLibrary)
{
    LoadPort(1, CountingDownUnit);
    auto read = Make<CUnitVarRead>(1, kUnitRegister, kObjDB, kDataWord, {12, 10});
    read->m_addr.VirStaNO = 2;
    read->m_addr.StationNO = 9;
    // The tail compared below is 15 bytes: 1 for the object, 4 for each of the two fields, 2 for
    // RegNumber and 4 for the reference.
    const Bytes bytes = Download(*read);
    // Object, both fields without padding, RegNumber, then the reference the entry wrote.
    EXPECT_EQ(Bytes(bytes.end() - 15, bytes.end()),
              (Bytes{kObjDB, 0x0C, 0, 0, 0, 0x0A, 0, 0, 0, 0x00, 0x00, 0x10, 0x11, 0x12, 0x13}));
    // The entry receives the virtual station before the station, then the object and the fields in
    // address order. The five values must differ, or a swapped pair could go unnoticed.
    EXPECT_EQ((std::vector<uint32_t>(g_args, g_args + 5)), (std::vector<uint32_t>{2, 9, kObjDB, 12, 10}));

    auto one = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {7});
    Download(*one);
    // This marker is only 16 bits wide, unlike the four FF bytes that fill the empty slot in the
    // record.
    EXPECT_EQ(g_args[4], 0xFFFFu); // one field: the second is passed as 0xFFFF
}

TEST_F(ReadDownloadTest, MoreThanTwoFieldsRefuseTheBuild)
{
    // The record has just two field slots, so a third field must stop the build; dropping it would
    // address another register.
    auto read = Make<CUnitVarRead>(1, kUnitRegister, kObjT, kDataWord, {1, 2, 3});
    try {
        Download(*read);
        FAIL() << "a three-field address was written";
    } catch (const DownloadError& e) {
        // The message has to carry the address text, by which the part can be found on the screen.
        EXPECT_NE(std::string(e.what()).find("T1-2-3"), std::string::npos) << e.what();
    }
}

TEST_F(ReadDownloadTest, AnAddressWithoutFieldsWritesTwoEmptySlots)
{
    auto read = Make<CUnitVarRead>(0, kUnitRegister, kObjectPSW, kDataWord, {});
    EXPECT_EQ(Download(*read), Concat({{0x1B, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01}, kNoField, kNoField, {0x00, 0x00}}));
}

TEST_F(ReadDownloadTest, WithoutARequestEntryTheReadIsWrittenAsAPlainRead)
{
    auto read = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {100});
    LoadPort(1, nullptr); // loaded, but without _DownUnit@36
    Bytes bytes = Download(*read);
    EXPECT_EQ(bytes[0], 0x1C);
    EXPECT_EQ(bytes[1], 0x00);
    // 2 bytes for code and mode, 3 for children, 1 for the data type, 3 for port and stations, 1
    // for the object, 8 for the field slots and 2 for RegNumber make 20. The four bytes of a
    // reference are absent.
    EXPECT_EQ(bytes.size(), 20u);
    std::vector<CUnit*> polled;
    read->CollectPollUnits(polled, ports);
    EXPECT_TRUE(polled.empty());

    // Outside a build no port has a library at all.
    ports = DownloadPorts{};
    EXPECT_EQ(Download(*read)[0], 0x1C);
    // The port is the address's own: a library on port 0 does not serve port 1.
    LoadPort(0, CountingDownUnit);
    EXPECT_EQ(Download(*read)[0], 0x1C);
    read->m_addr.ComNO = kComSlave;
    // An address on kComSlave is served by the library of port 0, so the same read becomes a fixed
    // one again.
    EXPECT_EQ(Download(*read)[0], 0x1D);
}

TEST_F(ReadDownloadTest, ALibraryThatWritesOtherThanFourBytesIsRefused)
{
    LoadPort(1, CountingDownUnit);
    auto read = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {100});
    // 0 leaves no reference, 3 cuts it short and 6 overruns it. The record has no length for this
    // part, so anything but four bytes would shift whatever follows.
    for (int advance : {0, 3, 6}) {
        g_advance = advance;
        EXPECT_THROW(Download(*read), DownloadError) << advance;
    }
}

// ---- Write parts ------------------------------------------------------------------------------

using WriteDownloadTest = VarTest;

TEST_F(WriteDownloadTest, PanelWritesConvertTheTextByDataType)
{
    struct Case {
        uint8_t dataType;
        const char* text;
        Bytes count;
        Bytes value;
    };
    // For a double word, a dot makes the text a float (1.5 is 0x3FC00000), a leading 0x makes it
    // hexadecimal and a leading 0 octal, so 010 is 8. Text that holds no number gives 0. Narrower
    // types keep the low bytes: 70000 is 0x11170, of which a word keeps 0x1170, and 300 as a byte
    // is 300 - 256 = 44, or 0x2C. Values are stored low byte first.
    const Case cases[] = {
        {kDataDWord, "1.5", {0x04, 0x00}, {0x00, 0x00, 0xC0, 0x3F}},
        {kDataDWord, "0x10", {0x04, 0x00}, {0x10, 0x00, 0x00, 0x00}},
        {kDataDWord, "010", {0x04, 0x00}, {0x08, 0x00, 0x00, 0x00}},
        {kDataDWord, "70000", {0x04, 0x00}, {0x70, 0x11, 0x01, 0x00}},
        {kDataDWord, "-2", {0x04, 0x00}, {0xFE, 0xFF, 0xFF, 0xFF}},
        {kDataDWord, "abc.", {0x04, 0x00}, {0x00, 0x00, 0x00, 0x00}},
        {kDataWord, "70000", {0x02, 0x00}, {0x70, 0x11}},
        {kDataWord, "0x10", {0x02, 0x00}, {0x00, 0x00}}, // a word takes the decimal number only
        {kDataWord, " -1", {0x02, 0x00}, {0xFF, 0xFF}},
        {kDataByte, "300", {0x01, 0x00}, {0x2C}},
        {kDataBit, "1", {0x01, 0x00}, {0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto write = Make<CUnitVarWrite>(0, kUnitRegister, kObjectPSW, c.dataType, {30});
        write->m_strValue = c.text;
        const Bytes expected = Concat({
            {0x1E, 0x00},                      // panel write, constant
            {0x00, 0x00, 0x00},                // children
            {DataTypeCode(c.dataType), 0x01},  // data type, PSW
            {0x1E, 0x00, 0x00, 0x00}, kNoField, // register 30, no second field
            {0x00, 0x00},                      // RegNumber
            c.count, c.value,
        });
        EXPECT_EQ(Download(*write), expected);
    }
}

TEST_F(WriteDownloadTest, BlockWriteCountsRegistersOfTheObjectsWidth)
{
    auto write = Make<CUnitVarWrite>(1, kUnitRegisters, kObjD, kDataBlock, {40});
    write->m_addr.RegNumber = 3;
    write->m_strValue = "AB";
    // kObjD has 16-bit registers, so 3 of them take 6 bytes. The text AB fills two and the rest
    // are zeros, since the count written always covers the whole block and not just the text.
    EXPECT_EQ(write->GetByteCount(), 6);
    const Bytes bytes = Download(*write);
    EXPECT_EQ(bytes[0], 0x1F);
    EXPECT_EQ(Bytes(bytes.end() - 10, bytes.end()), (Bytes{0x03, 0x00, 0x06, 0x00, 'A', 'B', 0, 0, 0, 0}));

    write->m_addr.ObjectType = kObjT; // 32-bit registers
    EXPECT_EQ(write->GetByteCount(), 12);
}

TEST_F(WriteDownloadTest, ABlockTooLargeForItsCountRefusesTheBuild)
{
    // Registers of 32 bits: 16384 of them exceed the u16 byte count, and so
    // does a register count as large as a damaged record may hold.
    for (int registers : {16384, 0x7FFFFFFF}) {
        // 16384 * 4 is 65536, one more than a u16 can hold. 0x7FFFFFFF * 4 does not even fit an
        // int and would wrap to -4, so a check made on a wrapped product could let it through.
        SCOPED_TRACE(registers);
        auto write = Make<CUnitVarWrite>(1, kUnitRegisters, kObjT, kDataBlock, {40}); // 32-bit registers
        write->m_addr.RegNumber = registers;
        EXPECT_THROW(Download(*write), DownloadError);
    }
    auto write = Make<CUnitVarWrite>(1, kUnitRegisters, kObjD, kDataBlock, {40});
    // The largest block of 16-bit registers: 65534 bytes, just below the limit of 65535. Before
    // the data stand 20 bytes up to the end of RegNumber and 2 of byte count.
    write->m_addr.RegNumber = 32767;
    EXPECT_EQ(Download(*write).size(), 20u + 2 + 65534);
}

TEST_F(WriteDownloadTest, LinkedInputCarriesItsOperandAfterTheCount)
{
    auto write = Make<CUnitVarWrite>(0, kUnitRegister, kObjectPSW, kDataWord, {30});
    write->m_strValue = "5";
    write->m_linkInput.var = write->AppendAttached(std::make_unique<TestValueUnit>());
    // Only the input is linked, yet mode FF also gives the two field slots their one-byte
    // operands. The tail is thus 4 + 1 + 4 + 1 + 2 + 2 + 3 + 2 = 19 bytes.
    const Bytes bytes = Download(*write);
    EXPECT_EQ(bytes[1], 0xFF);
    // ... register 30 and its operand, the empty slot and its operand, RegNumber, count, operand, value.
    EXPECT_EQ(Bytes(bytes.end() - 19, bytes.end()),
              (Bytes{0x1E, 0, 0, 0, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x01, 0x00,
                     0x05, 0x00}));

    // Folded to a constant, the write downloads with mode 0 again.
    auto folded = Make<CUnitVarWrite>(0, kUnitRegister, kObjectPSW, kDataWord, {30});
    auto value = std::make_unique<TestValueUnit>();
    value->value = Value::Integer(ValueKind::Int, 258);
    folded->m_linkInput.var = folded->AppendAttached(std::move(value));
    // Folding turns the linked unit's value into the text of the part, so it has to run before
    // Download for the record to be written without operands.
    folded->FoldConstantLinks();
    EXPECT_EQ(folded->m_strValue, "258");
    EXPECT_EQ(Download(*folded)[1], 0x00);
}

TEST_F(WriteDownloadTest, InputPortValueByDataType)
{
    struct Case {
        uint8_t dataType;
        const char* text;
        int kind;
        int64_t value;
    };
    // Integers are cut to the width of the type: 300 becomes 44 as a byte and 70000 becomes 4464
    // as a word. A double word is widened without its sign, so -1 comes back as 4294967295. For a
    // bit, "2" and the empty text both count as 0.
    const Case cases[] = {
        {kDataBit, "1", ValueKind::Input, 1},      {kDataBit, "2", ValueKind::Input, 0},
        {kDataBit, "", ValueKind::Input, 0},       {kDataByte, "300", ValueKind::Byte, 44},
        {kDataWord, "70000", ValueKind::Word, 4464}, {kDataDWord, "-1", ValueKind::DWord, 0xFFFFFFFFll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto write = Make<CUnitVarWrite>(0, kUnitRegister, kObjectPSW, c.dataType, {30});
        write->m_strValue = c.text;
        const Value v = write->GetPortValue(2);
        EXPECT_EQ(v.kind, c.kind);
        // AsInteger returns a null pointer when the value holds no integer, so the test must stop
        // here before it is dereferenced.
        ASSERT_NE(v.AsInteger(), nullptr);
        EXPECT_EQ(*v.AsInteger(), c.value);
    }
    auto block = Make<CUnitVarWrite>(0, kUnitRegisters, kObjectPSW, kDataBlock, {30});
    block->m_addr.RegNumber = 3;
    block->m_strValue = "AB";
    const Value v = block->GetPortValue(2);
    // The kind of a byte block carries its length in the upper 16 bits, here 3, and the data is
    // padded with a zero to that length.
    EXPECT_EQ(v.kind, ValueKind::Bytes | (3 << 16));
    EXPECT_EQ(std::get<std::vector<uint8_t>>(v.data), (Bytes{'A', 'B', 0}));
    // The ports are numbered 0 to 2 and the input is the last. Index 3 yields an Invalid value
    // here and makes GetPort return false below.
    EXPECT_EQ(block->GetPortValue(3).kind, ValueKind::Invalid);

    EXPECT_EQ(block->GetPortCount(), 3);
    std::vector<PortInfo> info;
    block->GetPortInfo(info);
    EXPECT_EQ(info.back(), (PortInfo{52, 10}));
    int* slot = nullptr;
    LinkRecord* link = nullptr;
    // GetPort hands out pointers into the part itself, which is why PortIndexOf can find the index
    // again from the address of the slot.
    ASSERT_TRUE(block->GetPort(2, &slot, &link));
    EXPECT_EQ(link, &block->m_linkInput);
    EXPECT_EQ(block->PortIndexOf(slot), 2);
    EXPECT_FALSE(block->GetPort(3, &slot, &link));
}

// ---- Edit-time values of the panel's words ------------------------------------------------------

class VarValueTest : public VarTest {
protected:
    void SetUp() override
    {
        VarTest::SetUp();
        // The sizes are all different, so a wrong source shows at once: 800 by 480 comes back as
        // words 20 and 21, window 60006 as words 22 and 23, window 60010 as words 110 and 111, and
        // the start screen 4 as word 0.
        project.panel.SetScreenSize(800, 480);
        VarEnvironment& env = project.devices;
        env.startScreen = 4;
        env.systemWindowSize = [](int id, int* w, int* h) {
            if (id == 60006) {
                *w = 300;
                *h = 200;
                return true;
            }
            if (id == 60010) {
                *w = 120;
                *h = 60;
                return true;
            }
            // An unknown window id returns false and leaves *w and *h untouched.
            return false;
        };
    }
    // The read is destroyed on return, so the Value must not refer back to it.
    Value ValueOf(uint32_t word, uint8_t object = kObjectPSW, uint8_t dataType = kDataWord, int isOut = 0)
    {
        auto read = Make<CUnitVarRead>(isOut, kUnitRegister, object, dataType, {word});
        return read->GetVarValue();
    }
};

TEST_F(VarValueTest, SystemWordsHaveTheirValuesInTheEditor)
{
    // Words 24, 25, 130 and 133 are 0 but still of kind Int: a known word whose value is zero is
    // not the same as a word without a value.
    const std::pair<uint32_t, int> words[] = {{0, 4},    {20, 800}, {21, 480}, {22, 300}, {23, 200}, {24, 0},
                                              {25, 0},   {110, 120}, {111, 60}, {130, 0}, {133, 0}};
    for (auto [word, expected] : words) {
        const Value v = ValueOf(word);
        EXPECT_EQ(v.kind, ValueKind::Int) << word;
        ASSERT_NE(v.AsInteger(), nullptr) << word;
        EXPECT_EQ(*v.AsInteger(), expected) << word;
    }
    // Each of these misses by one property: a word that has no edit-time value, another panel
    // object, another data type, and a device register instead of a panel word.
    for (const Value& v : {ValueOf(5), ValueOf(20, kObjectPFW), ValueOf(20, kObjectPSW, kDataDWord),
                           ValueOf(20, kObjD, kDataWord, 1)}) {
        EXPECT_EQ(v.kind, ValueKind::NoValue);
        EXPECT_FALSE(v.HasValue());
    }
}

TEST_F(VarValueTest, TheRegisterNumberMayComeFromAFieldLink)
{
    auto read = Make<CUnitVarRead>(0, kUnitRegister, kObjectPSW, kDataWord, {5});
    auto value = std::make_unique<TestValueUnit>();
    // Kept before the move so that the value can be changed later. The unit itself stays where it
    // is when its ownership passes to the read.
    TestValueUnit* var = value.get();
    read->m_fieldLinks[0]->var = read->AppendAttached(std::move(value));
    // The link overrides the field value 5: word 21 is the screen height.
    var->value = Value::Integer(ValueKind::Int, 21);
    EXPECT_EQ(*read->GetVarValue().AsInteger(), 480);
    // NoValue from the link is passed on as the result, whereas None below means that the link is
    // silent and the field value counts.
    var->value = Value::None(ValueKind::NoValue);
    EXPECT_EQ(read->GetVarValue().kind, ValueKind::NoValue);
    var->value = Value::None(ValueKind::None); // nothing from the link: the field value, word 5
    EXPECT_EQ(read->GetVarValue().kind, ValueKind::NoValue);
    // Word 5 has no value either, so the check above could not prove the fallback. With 20 in the
    // field and the link still at None, the result must be the screen width.
    read->m_addr.SegValue[0] = 20;
    EXPECT_EQ(*read->GetVarValue().AsInteger(), 800);
}

} // namespace

// ---- With the builder's poll tables ------------------------------------------------------------

namespace {

TEST_F(ReadDownloadTest, FixedReadsOfAScreenShareAPollBlockAndPointIntoIt)
{
    std::string error;
    auto library = DeviceDownloadLibrary::Load(VELT_BIN_DIR "/Device/ModbusRTU/ModbusRTU.ini", false, &error,
                                               VELT_BIN_DIR);
    ASSERT_NE(library, nullptr) << error;
    // The scope holds a plain pointer to the library, which is declared earlier and is therefore
    // destroyed later.
    DownloadPortsScope scope(nullptr, library.get(), ports);

    std::vector<std::unique_ptr<CUnitVarRead>> reads;
    // 101 comes before 100, so the places show that a block is laid out by register and not by the
    // order in which the reads arrive.
    for (uint32_t reg : {101u, 100u, 300u})
        reads.push_back(Make<CUnitVarRead>(1, kUnitRegister, 1, kDataWord, {reg}));
    auto linked = Make<CUnitVarRead>(1, kUnitRegister, 1, kDataWord, {500});
    linked->m_linkStation.var = linked->AppendAttached(std::make_unique<TestValueUnit>());

    std::vector<PollRead> polled;
    for (CUnitVarRead* part : {reads[0].get(), reads[1].get(), reads[2].get(), linked.get()}) {
        std::vector<CUnit*> units;
        part->CollectPollUnits(units, ports);
        for (CUnit* unit : units) {
            PollRead read;
            ASSERT_TRUE(unit->GetPollRead(read, ports));
            polled.push_back(read);
        }
    }
    ASSERT_EQ(polled.size(), 3u); // the read with a linked station asks for itself
    const PollTables tables = BuildPollTables(polled, ports);
    ASSERT_EQ(tables.port[1].size(), 2u); // 100-101 and 300
    // Publishing has to come before the downloads, because the reference in a record names a block
    // of these tables and a place in it.
    PublishPollTables(tables, ports);
    auto reference = [&](CUnit& part) {
        // A fixed read ends in its reference: block and place, each a u16 with the low byte first.
        // Register 300 starts the second block, hence 01 00 00 00.
        const Bytes bytes = Download(part);
        return Bytes(bytes.end() - 4, bytes.end());
    };
    EXPECT_EQ(reference(*reads[0]), (Bytes{0x00, 0x00, 0x01, 0x00})); // block 0, place 1
    EXPECT_EQ(reference(*reads[1]), (Bytes{0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(reference(*reads[2]), (Bytes{0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Download(*linked)[0], 0x1C);
    // The tables are local to this test while ports belongs to the fixture and outlives them.
    ClearPollTables(ports);
}

} // namespace
