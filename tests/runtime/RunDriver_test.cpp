// A port on-line with the stand-in driver of the sample catalogue against a
// Modbus RTU slave of libmodbus on a pseudo-terminal mapped as COM2: the
// driver loaded by its name in Device.ini and given the rules block, reads
// and writes of every access kind, a cyclic read through the poll thread,
// the statistics of failed attempts, the names refused, the values decoded
// out of screen read blocks, the end of the run with and without Common,
// and the device write statement queued to the peer through the poll thread.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "LogAtPrompt.h"
#include "RunDataSupport.h"
#include "RunPayload.h"
#include "common/SysParamLayout.h"
#include "peers/ModbusSlave.h"
#include "peers/PseudoTerminal.h"
#include "platform/IniFile.h"
#include "platform/Library.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "runtime/OperateLog.h"
#include "runtime/RunData.h"
#include "runtime/RunRequest.h"
#include "runtime/RunContext.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnitFactory.h"
#include "runtime/RunVarDevice.h"
#include "common/records/AddressBlock.h"
#include "common/records/RecordCodes.h"
#include "platform/Bytes.h"
#include "RunRecordBuilder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::ModbusSlave;

// The station that the slave answers as, that the records address and that PSW word 76 shows after
// a failed request.
constexpr int kSlave = 1;
// Written to the ports as their retry setting. It counts the attempts in total, the first
// included: three bad answers use up one request.
constexpr uint16_t kAttempts = 3;
constexpr int kModbusDevice = 0; // the catalogue's device type 0
// The probe reports the length and the sum of what the driver was given, here 3 and 18.
const Bytes kRules = {5, 6, 7};

// Builds a request for the test station. Registers and coils are numbered from 1 in a record and
// from 0 in the slave, so reg 11 reaches the slave's register 10. The count matters for blocks,
// the bit for a bit within a register.
RequestRecord Record(int kind, int object, int access, int reg, int count = 0, int bit = 0)
{
    RequestRecord r;
    r.kind = kind;
    r.station = kSlave;
    r.object = object;
    r.access = access;
    r.reg = reg;
    r.bit = bit;
    r.count = count;
    return r;
}

// A scratch program folder with the catalogue's Device folder, the stand-in
// driver and Common beside it, and COM2 (the PLC port) and COM1 (the
// download port) on two pseudo-terminals; the slave answers on COM2.
class RunDriverTest : public testing::Test {
protected:
    // The catalogue folder is copied first, since it creates the Device folder that the libraries
    // then go into. Tests may change Device.ini or remove a library because they work on this
    // copy.
    void SetUp() override
    {
        platform::SetProgramDirForTesting(folder.path());
        fs::copy(fs::path(VELT_SOURCE_DIR) / "catalogue/Device", device, fs::copy_options::recursive);
        for (const char* name : {"Anydev.so", "Common.so"})
            fs::copy_file(fs::path(VELT_BIN_DIR) / "Device" / name, device / name);
        fs::copy_file(fs::path(VELT_TEST_BUILD_DIR) / "driver/NoRules.so", device / "NoRules.so");
        ASSERT_TRUE(plcLine.MapPort(folder.path(), "COM2"));
        ASSERT_TRUE(downloadLine.MapPort(folder.path(), "COM1"));
        const std::string software = folder / "SoftWare.ini";
        // Main is the COM number of port 2 and Slave that of port 1, so port 2 ends up on the line
        // where the slave listens.
        ASSERT_TRUE(platform::WriteIniString(software, "ComPort", "Main", "2"));
        ASSERT_TRUE(platform::WriteIniString(software, "ComPort", "Slave", "1"));
        ASSERT_TRUE(slave.IsRunning());
    }
    void TearDown() override
    {
        // The poll threads watch this flag through the pointer given to StartPorts. They have to
        // be stopped and waited for before the run data goes, and the data is released here
        // because the flag, declared after it, would otherwise be destroyed first. The pointer is
        // null if the setup failed early or a test has released the data itself.
        stop = 1;
        if (data)
            data->WaitPorts();
        data.reset();
        platform::SetProgramDirForTesting("");
    }

    // Run data with the PLC port (and the download port) on device type 0:
    // 9600 baud, 8 data bits, no parity, one stop bit, three attempts.
    void Load(bool withDownloadPort = false)
    {
        // Starts from new run data on each call, so a test can load again after changing
        // Device.ini. References got from Plc() before that are no longer valid.
        data = std::make_unique<CRunData>();
        std::string why;
        // The result is not checked, because the panel that counts is set on the next line; this
        // call is made for the port settings.
        data->LoadPanelSettings("", {1024, 768}, why); // the COM numbers of SoftWare.ini
        // The device write records below are built for this same form, 16-bit coordinates and
        // 8-bit colours. The two have to be changed together.
        UsePanelOfForm(*data, records::RecordForm::Of(16, 8));
        data->AddPort(std::make_unique<CRunPort>(2, kModbusDevice));
        if (withDownloadPort)
            data->AddPort(std::make_unique<CRunPort>(1, kModbusDevice));
        RunPayload p;
        // Large enough for the status the tests look at, which goes up to PSB bit 51 and PSW word
        // 76.
        p.Block32(sysparam::kPsbSize, 128);
        p.Block32(sysparam::kPswSize, 128);
        // Both groups are filled alike even when just the PLC port is added, so the download port
        // has the same line settings in the tests that use it.
        for (size_t group : {sysparam::kDownloadPort, sysparam::kPlcPort}) {
            p.Block16(group + sysparam::kPortBaud, 96);
            p.Block16(group + sysparam::kPortStopBits, 2);
            p.Block16(group + sysparam::kPortStation, 4);
            p.Block16(group + sysparam::kPortRetries, kAttempts);
        }
        p.rules = {{1, kRules}};
        ASSERT_TRUE(data->Load(p.Build(), why)) << why;
    }
    // Looks the port up on each call and dereferences it without a check, so it may be used only
    // after Load has added port 2.
    CRunPort& Plc() { return *data->FindPort(2); }
    // Device0 is the entry of device type 0, which both ports use. The name has to be written
    // before the port is opened, since opening loads the driver.
    void SetDriverName(const std::string& name)
    {
        ASSERT_TRUE(platform::WriteIniString((device / "Device.ini").string(), "DllFileName", "Device0", name));
    }

    // Carries one request out on the PLC port; the value read, or written.
    BOOL Carry(const RequestRecord& record, CRunValue& value)
    {
        // Runs the request on the calling thread, past the queue, so no poll thread is needed and
        // the tests that use it do not start one. For a write the value is the input. For a read
        // it is overwritten even after a failure, which is how a failed read leaves it empty.
        CRunRequest node(record, Plc());
        if (record.kind == kRequestWrite)
            node.SetValue(value);
        const BOOL done = Plc().Execute(node);
        if (record.kind != kRequestWrite)
            node.GetValue(value);
        return done;
    }
    WORD Psw(int word) { return data->Psw().GetWord(word); }

    testing_support::TempFolder folder;
    fs::path device = fs::path(folder.path()) / "Device";
    testing_support::PseudoTerminal plcLine, downloadLine;
    ModbusSlave slave{plcLine, kSlave};
    std::unique_ptr<CRunData> data;
    std::atomic<int> stop{0};
};

// The entries of the stand-in that the tests read: its counters stay while
// the test holds the library too.
struct Probe {
    // The library is declared before the pointer and so is initialised first; the lookup depends
    // on that order. If the library or the entry is missing the pointer stays null, and the tests
    // assert it before calling any of the functions below.
    explicit Probe(const fs::path& device)
        : library(platform::Library::Open("Anydev.so", device.string())),
          probe(library ? library->Function<int(int)>("_AnydevProbe@4") : nullptr)
    {
    }
    int TerminalCalls() const { return probe(0); }
    int CommonVersion() const { return probe(1); }
    int RulesLength() const { return probe(2); }
    int RulesSum() const { return probe(3); }

    // Opened from the test's own Device folder, the same file the port loads, so that both share
    // one set of counters. Holding it also keeps the entry callable after the run data has let go
    // of its drivers.
    std::unique_ptr<platform::Library> library;
    int (*probe)(int);
};

TEST_F(RunDriverTest, TheCataloguesDriverIsLoadedAndGivenTheRulesBlock)
{
    const Probe probe(device);
    ASSERT_TRUE(probe.probe);
    Load();
    // Set up before the port is opened, so that a message about a failed load would be caught
    // here.
    platform::gui::testing::ScriptedPrompts prompts;
    ASSERT_TRUE(Plc().Open(1));
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(data->Drivers().LibraryCount(), 1u);
    EXPECT_EQ(probe.RulesLength(), 3);
    EXPECT_EQ(probe.RulesSum(), 5 + 6 + 7);
}

TEST_F(RunDriverTest, ReadsOfEveryAccessKindBringThePeersValues)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    // Register 30 holds 0xA5, binary 1010 0101, so bit 2 is set and bit 1 clear. The byte from
    // coil number 3 covers the slave's coils 2 to 9: coil 4 gives 0x04 and coil 9 gives 0x80,
    // together 0x84. The word from number 5 covers 4 to 19, where coils 4, 9 and 16 give 0x0001 +
    // 0x0020 + 0x1000 = 0x1021.
    slave.SetRegister(10, 0x1234);
    slave.SetRegister(20, 0xABCD);
    slave.SetRegister(21, 0x0001);
    slave.SetRegister(30, 0x00A5);
    slave.SetCoil(4, true);
    slave.SetCoil(9, true);
    slave.SetCoil(16, true);
    struct Case {
        const char* name;
        RequestRecord record;
        int kind;
        DWORD value;
    };
    const Case cases[] = {
        {"a register's word", Record(kRequestRead, 1, kAccessWord, 11), kValueWord, 0x1234},
        {"a double word, high word first as the catalogue's device gives it",
         Record(kRequestRead, 1, kAccessDWord, 21), kValueDWord, 0xABCD0001},
        {"a bit of a register", Record(kRequestRead, 1, kAccessBit, 31, 0, 2), kValueBool, 1},
        {"another bit of it", Record(kRequestRead, 1, kAccessBit, 31, 0, 1), kValueBool, 0},
        {"a register's low byte", Record(kRequestRead, 1, kAccessByte, 31), kValueByte, 0xA5},
        {"a coil", Record(kRequestRead, 0, kAccessBit, 5), kValueBool, 1},
        {"a coil that is off", Record(kRequestRead, 0, kAccessBit, 6), kValueBool, 0},
        {"eight coils as a byte", Record(kRequestRead, 0, kAccessByte, 3), kValueByte, 0x84},
        {"sixteen coils as a word", Record(kRequestRead, 0, kAccessWord, 5), kValueWord, 0x1021},
    };
    for (const Case& c : cases) {
        CRunValue value;
        ASSERT_TRUE(Carry(c.record, value)) << c.name;
        EXPECT_EQ(value.GetKind(), c.kind) << c.name;
        EXPECT_EQ(value.GetDWord(), c.value) << c.name;
    }
    // Two registers from the slave's number 10. A block comes back as bytes with the low byte of
    // each word first, so 0x1234 is 0x34 0x12, and register 11, never set, gives the two zeros.
    CRunValue block;
    ASSERT_TRUE(Carry(Record(kRequestRead, 1, kAccessBlock, 11, 2), block));
    ASSERT_EQ(block.GetSize(), 4);
    EXPECT_EQ(std::vector<BYTE>(block.GetData(), block.GetData() + 4), (Bytes{0x34, 0x12, 0, 0}))
        << "the runtime's words, low byte first";
    // One request per read: five single register reads and the block make six of function 0x03,
    // and the four coil reads make four of 0x01. A bit or byte of a register is cut out of a whole
    // register that was read, so it uses 0x03 too.
    const std::vector<int> functions = slave.Functions();
    EXPECT_EQ(std::count(functions.begin(), functions.end(), 0x03), 6);
    EXPECT_EQ(std::count(functions.begin(), functions.end(), 0x01), 4);
}

TEST_F(RunDriverTest, WritesOfEveryAccessKindReachThePeer)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    struct Case {
        const char* name;
        RequestRecord record;
        CRunValue value;
        int function;
    };
    std::vector<Case> cases;
    // Fills the value through the callable, since each access kind stores it in a different way,
    // and notes the Modbus function expected for it: single writes use 0x05 and 0x06, multiple
    // ones 0x0F and 0x10.
    const auto add = [&](const char* name, RequestRecord record, auto set, int function) {
        Case c{name, record, {}, function};
        set(c.value);
        cases.push_back(std::move(c));
    };
    add("a coil", Record(kRequestWrite, 0, kAccessBit, 6), [](CRunValue& v) { v.SetBool(1); }, 0x05);
    add("eight coils", Record(kRequestWrite, 0, kAccessByte, 71), [](CRunValue& v) { v.SetByte(0x81); }, 0x0F);
    add("a block of ten coils", Record(kRequestWrite, 0, kAccessBlock, 61, 10),
        [](CRunValue& v) { const BYTE b[] = {0xFF, 0x02}; v.SetData(2, b); }, 0x0F);
    add("a word", Record(kRequestWrite, 1, kAccessWord, 31), [](CRunValue& v) { v.SetWord(0x5555); }, 0x06);
    add("a double word", Record(kRequestWrite, 1, kAccessDWord, 41), [](CRunValue& v) { v.SetDWord(0x11112222); },
        0x10);
    add("a block of three registers", Record(kRequestWrite, 1, kAccessBlock, 51, 3),
        [](CRunValue& v) { const BYTE b[] = {1, 0, 2, 0, 3, 0x80}; v.SetData(6, b); }, 0x10);
    for (Case& c : cases) {
        // The count has to grow by exactly one, so neither a write split into several requests nor
        // a repeated one passes, and the last function seen surely belongs to this case.
        const size_t before = slave.Functions().size();
        EXPECT_TRUE(Carry(c.record, c.value)) << c.name;
        ASSERT_EQ(slave.Functions().size(), before + 1) << c.name;
        EXPECT_EQ(slave.Functions().back(), c.function) << c.name;
    }
    // Coil data is laid out lowest bit first. The byte 0x81 at number 71 sets coils 70 and 77. The
    // ten coils from number 61 are 0xFF for coils 60 to 67 and then 0x02, whose bit 0 leaves 68
    // off and whose bit 1 sets 69.
    EXPECT_TRUE(slave.Coil(5));
    EXPECT_TRUE(slave.Coil(70) && slave.Coil(77) && !slave.Coil(71));
    for (int i = 60; i < 68; ++i)
        EXPECT_TRUE(slave.Coil(i)) << i;
    EXPECT_FALSE(slave.Coil(68));
    EXPECT_TRUE(slave.Coil(69));
    EXPECT_EQ(slave.Register(30), 0x5555);
    EXPECT_EQ(slave.Register(40), 0x1111) << "the high word first";
    EXPECT_EQ(slave.Register(41), 0x2222);
    EXPECT_EQ(slave.Register(50), 1);
    EXPECT_EQ(slave.Register(51), 2);
    EXPECT_EQ(slave.Register(52), 0x8003);

    // Three registers need six bytes and the value has two. The request must fail as a whole and
    // not send the part that is there or fill up the rest.
    CRunValue tooShort;
    tooShort.SetData(2, "\1\2");
    EXPECT_FALSE(Carry(Record(kRequestWrite, 1, kAccessBlock, 51, 3), tooShort))
        << "a block value shorter than its registers is not sent";
    CRunValue bit;
    bit.SetBool(1);
    EXPECT_FALSE(Carry(Record(kRequestWrite, 1, kAccessBit, 31), bit)) << "a register's bit has no write";
}

TEST_F(RunDriverTest, ACyclicReadKeepsTheValuesThePeerHolds)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    slave.SetRegister(100, 7);
    slave.SetRegister(101, 8);
    data->StartPorts(&stop);
    const RequestRecord cyclic = Record(kRequestCyclic, 1, kAccessBlock, 101, 2);
    // Passed by address on each call and kept between them, so that the repeated calls are about
    // one and the same cyclic request.
    CRunRequest* node = nullptr;
    CRunValue value;
    // Asks again every 5 ms for at most three seconds. The poll thread does the reading, so early
    // calls may come before the first reply; the size is checked before the four bytes are
    // compared for that reason.
    const auto holds = [&](Bytes expected) {
        const auto end = std::chrono::steady_clock::now() + 3s;
        while (std::chrono::steady_clock::now() < end) {
            EXPECT_TRUE(Plc().Request(cyclic, &value, &node));
            if (value.GetSize() == 4 && Bytes(value.GetData(), value.GetData() + 4) == expected)
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    };
    EXPECT_TRUE(holds({7, 0, 8, 0}));
    // Changed while the poll thread runs. The new value can arrive just by a further read, and
    // 0x0102 shows up as the bytes 2, 1.
    slave.SetRegister(101, 0x0102);
    EXPECT_TRUE(holds({7, 0, 2, 1})) << "read again while the read is asked for";
    EXPECT_NE(node, nullptr);
}

TEST_F(RunDriverTest, SilenceAnErrorReplyAndSilenceAgainGiveTheStatisticsOfThreeFailedAttempts)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    // One entry for each of the three attempts. After the script is used up the slave answers
    // normally again, which the second read relies on.
    slave.Script({ModbusSlave::Mode::Silent, ModbusSlave::Mode::Exception, ModbusSlave::Mode::Silent});
    CRunValue value;
    EXPECT_FALSE(Carry(Record(kRequestRead, 1, kAccessWord, 11), value));
    EXPECT_EQ(value.GetKind(), kValueEmpty);
    EXPECT_EQ(slave.Functions().size(), 3u);
    // The words count at two levels: 72 and 73 per attempt, 71 and 70 per request. Two silences
    // and one error reply thus add 2 and 1 to the former but a single failure to 71. PSB bits 15
    // and 51 show the state of the last request, so the good read below clears them while it
    // raises word 70 to 1.
    EXPECT_EQ(Psw(72), 2) << "no whole reply, twice";
    EXPECT_EQ(Psw(73), 1) << "an error reply";
    EXPECT_EQ(Psw(71), 1) << "one request failed";
    EXPECT_EQ(Psw(76), kSlave);
    EXPECT_EQ(Psw(70), 0);
    EXPECT_EQ(data->Psb().GetBit(15), 1);
    EXPECT_EQ(data->Psb().GetBit(51), 1);

    ASSERT_TRUE(Carry(Record(kRequestRead, 1, kAccessWord, 11), value));
    EXPECT_EQ(Psw(70), 1);
    EXPECT_EQ(data->Psb().GetBit(15), 0);
    EXPECT_EQ(data->Psb().GetBit(51), 0);
}

TEST_F(RunDriverTest, ALateReplyWithinTheRoundsIsTaken)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    slave.SetRegister(10, 99);
    // The reply comes 400 ms late and word 72 still reads 0, so the wait belongs to the first
    // attempt and is not counted as a missing reply.
    slave.SetDelay(400ms);
    CRunValue value;
    ASSERT_TRUE(Carry(Record(kRequestRead, 1, kAccessWord, 11), value));
    EXPECT_EQ(value.GetWord(), 99);
    EXPECT_EQ(Psw(72), 0);
}

TEST_F(RunDriverTest, ARefusedOrMissingDriverIsLoggedShownAndNeverCalled)
{
    struct Case {
        const char* name;
        std::string value;
    };
    const Case cases[] = {
        {"a path up out of the Device folder", "../x.so"},
        {"an absolute path to a library outside it", (fs::path(VELT_BIN_DIR) / "Device/Anydev.so").string()},
        {"a file that is not there", "Missing.dll"},
        {"a driver without _InitComRules@4", "NoRules.dll"},
    };
    for (const Case& c : cases) {
        // Name first, then Load: each case gets new run data, so no library from the case before
        // can be in use.
        SetDriverName(c.value);
        Load();
        // Keeps the text of the log as it stood when a message box came up, which makes it
        // possible to check that the line was written before the box was shown.
        LogAtPrompt prompts(folder / kOperateLogName);
        EXPECT_FALSE(Plc().Open(1)) << c.name;
        const std::string line = "Can not Load " + c.value;
        ASSERT_EQ(prompts.Messages().size(), 1u) << c.name;
        EXPECT_EQ(prompts.Messages()[0].text, line) << c.name;
        EXPECT_NE(prompts.logs[0].find("\t" + line), std::string::npos) << c.name << ": logged before the box";
        EXPECT_EQ(data->Drivers().LibraryCount(), 0u) << c.name;
        CRunValue value;
        EXPECT_FALSE(Carry(Record(kRequestRead, 1, kAccessWord, 11), value)) << c.name;
        EXPECT_TRUE(slave.Functions().empty()) << c.name;
        // Decoding through a port without a driver must not call anything. It returns 0 and
        // empties the value, which is set to 3 beforehand so that an untouched one would be
        // noticed.
        CRunValue decoded;
        decoded.SetWord(3);
        EXPECT_EQ(Plc().DecodeReadBlock(Record(kRequestRead, 1, kAccessWord, 1), decoded, nullptr, 0), 0);
        EXPECT_EQ(decoded.GetKind(), kValueEmpty) << c.name;
    }
}

TEST_F(RunDriverTest, TheDecoderReadsAValueAcrossTwoReadBlocksOfOneScreenAndPort)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    CRunScreen screen(1, 320, 240);
    // The length is taken from the stored buffer after the move, as the parameter may no longer be
    // used for it by then. The screen owns the block; the blocks of a port are joined in the order
    // they are added.
    const auto add = [&](int port, Bytes bytes) {
        auto block = std::make_unique<CRunReadBlock>(port, &screen);
        block->m_buffer = std::move(bytes);
        block->m_nByteLength = static_cast<int>(block->m_buffer.size());
        screen.m_readBlocks.push_back(std::move(block));
    };
    add(2, {0x01, 0x00, 0x02, 0x00, 0xCD, 0xAB}); // registers 0 to 2 of the value
    add(1, {0xEE, 0xEE});                         // another port's block between them
    add(2, {0x01, 0x00, 0x34, 0x12});
    // The decoder is given the port's first block and a field that counts on from there through
    // the later blocks of the same port.
    CRunReadBlock* first = screen.FindReadBlock(0, 2);
    struct Case {
        const char* name;
        RequestRecord record;
        int field;
        int kind;
        DWORD value;
    };
    // Port 2 holds five registers in two blocks: 1, 2, 0xABCD, then 1 and 0x1234. Field 2 as a
    // double word takes the last of the first block as high word and the first of the second as
    // low word, giving 0xABCD0001. For coils the field counts bits: bit 17 is bit 1 of the third
    // byte, 0x02, so it becomes bit 0 of the result.
    const Case cases[] = {
        {"a word of the first block", Record(kRequestRead, 1, kAccessWord, 1), 1, kValueWord, 2},
        {"a double word over both blocks", Record(kRequestRead, 1, kAccessDWord, 1), 2, kValueDWord, 0xABCD0001},
        {"a word of the second block", Record(kRequestRead, 1, kAccessWord, 1), 4, kValueWord, 0x1234},
        {"a bit of a register", Record(kRequestRead, 1, kAccessBit, 1, 0, 4), 4, kValueBool, 1},
        {"coils 17 to 24 as a byte", Record(kRequestRead, 0, kAccessByte, 1), 17, kValueByte, 0x01},
    };
    for (const Case& c : cases) {
        RequestRecord record = c.record;
        CRunValue value;
        EXPECT_EQ(Plc().DecodeReadBlock(record, value, first, c.field), 1) << c.name;
        EXPECT_EQ(value.GetKind(), c.kind) << c.name;
        EXPECT_EQ(value.GetDWord(), c.value) << c.name;
    }
    // Field 4 is the last register there is, and a double word needs a fifth one after it. The
    // decoder must fail without giving back half a value.
    CRunValue past;
    EXPECT_EQ(Plc().DecodeReadBlock(Record(kRequestRead, 1, kAccessDWord, 1), past, first, 4), 0)
        << "past the last block";
    EXPECT_EQ(past.GetKind(), kValueEmpty);
}

// The fixed read statement (0x1D) of the PLC's register object, its request
// reference naming a read block of port 2 and the place in it (the register).
Bytes FixedRead(uint8_t dataType, uint16_t block, uint16_t place)
{
    // The address carries the data type and object that the driver needs for decoding, while block
    // and place, written behind it, say where the value lies. The five bytes in front are the
    // record's header, laid out as in the device write below.
    PlcAddress address;
    address.IsOut = 1;
    address.ComNO = kComMain;
    address.StationNO = 1;
    address.ObjectType = 1;
    address.DataType = dataType;
    address.SegValue = {1};
    address.RegNumber = 1;
    platform::ByteWriter out;
    out.u8(records::DownloadCode::ReadFixed);
    out.u8(0);
    out.u16(0);
    out.u8(0);
    records::WriteAddressBlock(out, address, false);
    out.u16(block);
    out.u16(place);
    return out.take();
}

TEST_F(RunDriverTest, AFixedReadStatementDecodesItsScreensReadBlockThroughTheDriver)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    CRunScreen screen(1, 320, 240);
    auto block = std::make_unique<CRunReadBlock>(2, &screen);
    // Place 1 is the second register of the block, bytes 0x34 0x12, and so the value 0x1234.
    // Nothing is read from the slave: the statement takes what the block already holds.
    block->m_buffer = {0x01, 0x00, 0x34, 0x12}; // from register 1: its value
    block->m_nByteLength = 4;
    screen.m_readBlocks.push_back(std::move(block));
    RunUnitRegistry registry;
    RegisterRunUnitClasses(registry);
    RunContext ctx;
    ctx.data = data.get();
    struct Case {
        const char* name;
        uint16_t block;
        int kind;
        DWORD value;
    };
    const Case cases[] = {
        {"register 1 of the block", 0, kValueWord, 0x1234},
        {"a block no poll entry holds (0xFFFF)", 0xFFFF, kValueEmpty, 0},
    };
    for (const Case& c : cases) {
        const Bytes record = FixedRead(kDataWord, c.block, 1);
        platform::ByteReader in(record);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, registry, *data);
        EXPECT_EQ(in.position(), record.size()) << c.name;
        // The unit finds its read block through its screen, so this has to be set before it is
        // executed.
        unit->m_pScreen = &screen;
        CRunValue value;
        // A value that neither case expects, so a statement that leaves the result alone is
        // noticed. For the block number 0xFFFF the statement still returns 1 but empties the
        // value.
        value.SetLong(-1);
        EXPECT_EQ(unit->Execute(&ctx, nullptr, &value), 1) << c.name;
        EXPECT_EQ(value.GetKind(), c.kind) << c.name;
        EXPECT_EQ(value.GetDWord(), c.value) << c.name;
    }
}

TEST_F(RunDriverTest, TheEndOfTheRunTerminatesTheDriverOnceAndPassesCommonsHandle)
{
    const Probe probe(device);
    ASSERT_TRUE(probe.probe);
    Load(true);
    ASSERT_TRUE(Plc().Open(1));
    ASSERT_TRUE(data->FindPort(1)->Open(1));
    EXPECT_EQ(data->Drivers().LibraryCount(), 1u) << "two ports, one library";
    // Before the read, because the driver reports a Common version that it gets through the handle
    // while it is working.
    data->Drivers().OpenCommon();
    ASSERT_NE(data->Drivers().CommonHandle(), nullptr);
    CRunValue value;
    ASSERT_TRUE(Carry(Record(kRequestRead, 1, kAccessWord, 11), value));
    EXPECT_EQ(probe.CommonVersion(), 1) << "the driver reached Common through its handle";
    // Compared as a difference, so the check does not depend on what the counter held before.
    const int before = probe.TerminalCalls();
    data->Drivers().Release();
    EXPECT_EQ(probe.TerminalCalls(), before + 1);
    // Release has to leave nothing behind that a second Release, or the end of the run data, could
    // terminate again. All three are run through below.
    EXPECT_EQ(data->Drivers().LibraryCount(), 0u);
    EXPECT_EQ(data->Drivers().CommonHandle(), nullptr);
    data->Drivers().Release();
    data.reset();
    EXPECT_EQ(probe.TerminalCalls(), before + 1) << "once, also when the run data goes";
}

TEST_F(RunDriverTest, AMissingCommonPassesANullHandle)
{
    const Probe probe(device);
    ASSERT_TRUE(probe.probe);
    // Removed before the run data is loaded. The missing library must not stop communication: the
    // read still succeeds and the driver reports version 0.
    fs::remove(device / "Common.so");
    Load();
    ASSERT_TRUE(Plc().Open(1));
    data->Drivers().OpenCommon();
    EXPECT_EQ(data->Drivers().CommonHandle(), nullptr);
    CRunValue value;
    ASSERT_TRUE(Carry(Record(kRequestRead, 1, kAccessWord, 11), value));
    EXPECT_EQ(probe.CommonVersion(), 0);
}

// ---- The device write statement ---------------------------------------------------------

// A device write (0x1F) worked out by hand: access kind, port - 1, virtual
// station 0, station 1, object, the register, no second field, the count,
// then the data length and the constant data; linked, every operand unbound
// but the data's, which names the first child.
Bytes DeviceWrite(uint8_t access, uint8_t portLess1, uint8_t object, uint32_t reg, uint16_t count,
                  const Bytes& data, const std::vector<Bytes>& pulled = {})
{
    // Children make the record linked, and then each operand that could be bound is followed by
    // its own marker: station, register, second field and data. The markers have to stand exactly
    // there, or the fields behind them are read out of place. The constant bytes stay in a linked
    // record too, and their length limits what the child's value may fill.
    const bool linked = !pulled.empty();
    RunRecord r(records::DownloadCode::WriteDevice, linked, pulled, {}, records::RecordForm::Of(16, 8));
    r.U8(access).U8(portLess1).U8(0).U8(kSlave);
    if (linked)
        r.Unbound();
    r.U8(object).U32(reg);
    if (linked)
        r.Unbound();
    r.U32(records::kNoField);
    if (linked)
        r.Unbound();
    r.U16(count).U16(static_cast<uint16_t>(data.size()));
    if (linked)
        r.UnitRef(1);
    return r.Raw(data);
}

// A read of PSW words 0.. as a block of `count` words.
Bytes PswBlock(uint16_t count)
{
    // The first 5 is the access kind for a block, as in DeviceWrite; the word read further down
    // has a 3 in that place.
    return RunRecord(records::DownloadCode::ReadPanel).U8(5).U8(1).U32(0).U32(records::kNoField).U16(count);
}

class RunDeviceWriteTest : public RunDriverTest {
protected:
    void SetUp() override
    {
        RunDriverTest::SetUp();
        RegisterRunUnitClasses(registry);
    }
    // Port 1 (the download port) on the peer's line, port 2 on the other one.
    void PeerOnPort1()
    {
        // Swaps the two COM numbers that the base setup wrote. It has to run before Load, which
        // reads them.
        const std::string software = folder / "SoftWare.ini";
        ASSERT_TRUE(platform::WriteIniString(software, "ComPort", "Main", "1"));
        ASSERT_TRUE(platform::WriteIniString(software, "ComPort", "Slave", "2"));
    }
    std::unique_ptr<CRunUnit> Unit(const Bytes& record)
    {
        // Needs loaded run data, as the record is read in the panel's form. The position check
        // catches a field of the wrong width that would still give a plausible unit.
        platform::ByteReader in(record);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, registry, *data);
        EXPECT_EQ(in.position(), record.size()) << "the record is read to its last byte";
        return unit;
    }
    // Runs the statement once with a result value, which it empties.
    void Run(const Bytes& record)
    {
        // Returns as soon as the statement has been executed; the write itself is queued and may
        // not have reached the peer. The result starts as 7 so that emptying it can be seen, and
        // the return is 1 even when the write is dropped for lack of a port.
        std::unique_ptr<CRunUnit> unit = Unit(record);
        RunContext ctx;
        ctx.data = data.get();
        CRunValue result;
        result.SetLong(7);
        EXPECT_EQ(unit->Execute(&ctx, nullptr, &result), 1);
        EXPECT_EQ(result.GetKind(), kValueEmpty);
    }
    // Waits, bounded, until the peer has served `calls` requests.
    bool PeerServed(size_t calls)
    {
        // The number is the total since the slave started, not since the last call, so a test with
        // several writes has to count up.
        const auto end = std::chrono::steady_clock::now() + 3s;
        while (slave.Functions().size() < calls && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(2ms);
        return slave.Functions().size() >= calls;
    }

    RunUnitRegistry registry;
};

TEST_F(RunDeviceWriteTest, TheRecordWorkedOutByHandIsReadToItsLastByte)
{
    Load();
    const Bytes byHand = {0x1F, 0x00, 0x00, 0x00, 0x00,       // code, mode, no children, no sub-units
                          0x03, 0x01, 0x00, 0x01, 0x01,       // word, port 2, virtual station, station, object
                          0x1F, 0x00, 0x00, 0x00,             // register 31
                          0xFF, 0xFF, 0xFF, 0xFF,             // no second field
                          0x01, 0x00, 0x02, 0x00, 0x55, 0x55}; // count 1, two bytes of data
    // Ties the helper to the bytes spelled out above; the other tests build their records with it
    // and rest on this comparison.
    EXPECT_EQ(byHand, DeviceWrite(3, 1, 1, 31, 1, {0x55, 0x55}));
    auto unit = Unit(byHand);
    auto& write = dynamic_cast<CRunVarWriteDevice&>(*unit);
    EXPECT_EQ(write.m_nPort, 2);
    EXPECT_EQ(write.m_byAccess, 3);
    EXPECT_EQ(write.m_station.m_dwValue, 1u);
    EXPECT_EQ(write.m_reg.m_dwValue, 31u);
    EXPECT_EQ(write.m_data.m_constant, (Bytes{0x55, 0x55}));
    CRunValue station;
    ASSERT_TRUE(write.GetProperty(0, &station));
    // With a child the data operand is bound to it, and the four constant bytes just give the
    // length.
    auto linked = Unit(DeviceWrite(5, 1, 1, 51, 2, {0, 0, 0, 0}, {PswBlock(3)}));
    EXPECT_TRUE(dynamic_cast<CRunVarWriteDevice&>(*linked).m_data.m_data.IsBound());
}

TEST_F(RunDeviceWriteTest, WritesOfEveryAccessKindAreQueuedOnceAndReachThePeer)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    // Numbers are from 1 here as well: 31 is the slave's register 30. The double word's constant
    // has its low byte first, so 0x22 0x22 0x11 0x11 is 0x11112222, and the slave gets 0x1111 in
    // register 40 and 0x2222 in 41.
    const Bytes writes[] = {
        DeviceWrite(1, 1, 0, 6, 1, {1}),                           // coil 5
        DeviceWrite(2, 1, 0, 71, 1, {0x81}),                       // coils 70 to 77
        DeviceWrite(3, 1, 1, 31, 1, {0x55, 0x55}),                 // register 30
        DeviceWrite(4, 1, 1, 41, 1, {0x22, 0x22, 0x11, 0x11}),     // registers 40 and 41
        DeviceWrite(5, 1, 1, 51, 3, {1, 0, 2, 0, 3, 0x80}),        // registers 50 to 52
    };
    for (const Bytes& w : writes)
        Run(w);
    // The poll thread is not started yet, so nothing can leave the queue and the count is exact.
    // Once it runs, the functions have to arrive in the order the statements were executed.
    EXPECT_EQ(Plc().QueuedCount(), std::size(writes)) << "queued, not waited for";
    data->StartPorts(&stop);
    ASSERT_TRUE(PeerServed(std::size(writes)));
    EXPECT_EQ(slave.Functions(), (std::vector<int>{0x05, 0x0F, 0x06, 0x10, 0x10}));
    EXPECT_TRUE(slave.Coil(5));
    EXPECT_TRUE(slave.Coil(70) && slave.Coil(77) && !slave.Coil(71)) << "a byte, not a bit";
    EXPECT_EQ(slave.Register(30), 0x5555);
    EXPECT_EQ(slave.Register(40), 0x1111);
    EXPECT_EQ(slave.Register(41), 0x2222);
    EXPECT_EQ(slave.Register(50), 1);
    EXPECT_EQ(slave.Register(52), 0x8003);
}

TEST_F(RunDeviceWriteTest, ADWordThroughPort1HasItsWordsExchangedWhileBit1OfPfw26IsSet)
{
    PeerOnPort1();
    Load(true);
    ASSERT_TRUE(data->FindPort(1)->Open(1));
    data->StartPorts(&stop);
    struct Case {
        WORD pfw26;
        uint16_t high, low;
    };
    // Value 2 is bit 1 and exchanges the words; value 1 is bit 0 and must not. The expected
    // registers change from case to case, so what an earlier write left behind cannot pass for a
    // later one.
    const Case cases[] = {{0, 0x1111, 0x2222}, {2, 0x2222, 0x1111}, {1, 0x1111, 0x2222}};
    size_t calls = 0;
    for (const Case& c : cases) {
        data->Pfw().SetWord(26, c.pfw26);
        data->Pfw().SetWord(36, 2); // port 2's flag word does not count
        Run(DeviceWrite(4, 0, 1, 41, 1, {0x22, 0x22, 0x11, 0x11}));
        ASSERT_TRUE(PeerServed(++calls)) << c.pfw26;
        EXPECT_EQ(slave.Register(40), c.high) << c.pfw26;
        EXPECT_EQ(slave.Register(41), c.low) << c.pfw26;
    }
}

TEST_F(RunDeviceWriteTest, ABlockIsCutToItsDataLengthAndAShorterOneKeepsItsOwn)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    // Words 0 to 2 become 0x0101, 0x0202 and 0x0303. The child delivers all three, six bytes, but
    // the record's length of four lets two through, and register 52 keeps its 0x7777.
    for (int i = 0; i < 3; ++i)
        data->Psw().SetWord(i, static_cast<WORD>(0x0101 * (i + 1)));
    slave.SetRegister(52, 0x7777);
    data->StartPorts(&stop);
    Run(DeviceWrite(5, 1, 1, 51, 2, {0, 0, 0, 0}, {PswBlock(3)}));
    ASSERT_TRUE(PeerServed(1));
    EXPECT_EQ(slave.Register(50), 0x0101);
    EXPECT_EQ(slave.Register(51), 0x0202);
    EXPECT_EQ(slave.Register(52), 0x7777) << "the third word was cut";
    // The opposite case: the child gives one word for a length of four bytes, and the write takes
    // place with that one word.
    Run(DeviceWrite(5, 1, 1, 61, 1, {0, 0, 0, 0}, {PswBlock(1)}));
    ASSERT_TRUE(PeerServed(2));
    EXPECT_EQ(slave.Register(60), 0x0101) << "two bytes of a four-byte length";
}

// A byte write takes its operand's byte (eight coils), not its truth.
TEST_F(RunDeviceWriteTest, ALinkedByteWritesTheOperandsByte)
{
    Load();
    ASSERT_TRUE(Plc().Open(1));
    // The low byte 0x81 has to reach coils 70 to 77 as bits. If the operand were taken as true or
    // false the byte would be 1, coil 70 would still be set and coil 77 would not, so coil 77 is
    // the one that tells.
    data->Psw().SetWord(0, 0x0081);
    data->StartPorts(&stop);
    const Bytes wordRead = RunRecord(records::DownloadCode::ReadPanel).U8(3).U8(1).U32(0).U32(records::kNoField).U16(1);
    Run(DeviceWrite(2, 1, 0, 71, 1, {0}, {wordRead}));
    ASSERT_TRUE(PeerServed(1));
    EXPECT_TRUE(slave.Coil(70));
    EXPECT_FALSE(slave.Coil(71));
    EXPECT_TRUE(slave.Coil(77));
}

TEST_F(RunDeviceWriteTest, AWriteThroughAPortThatDoesNotExistIsDropped)
{
    Load(); // port 2 only
    ASSERT_TRUE(Plc().Open(1));
    // The port byte 0 stands for port 1, which was not added. The write must not be diverted to
    // port 2, whose queue stays empty.
    Run(DeviceWrite(3, 0, 1, 31, 1, {0x55, 0x55}));
    EXPECT_EQ(Plc().QueuedCount(), 0u);
    data->StartPorts(&stop);
    // Gives the running poll thread time to send something before the slave is checked for
    // silence.
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(slave.Functions().empty());
}

} // namespace
