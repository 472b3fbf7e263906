// The project half of the run data: a payload worked out by hand, payloads
// built record by record (screens with parts, fix-ups and poll entries,
// windows, fonts, pictures, rules blocks, the system-parameter block and the
// initial values), the payloads the loader refuses and what it leaves on
// disk then, and the lookups of the loaded data.
#include "runtime/RunData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProbeUnits.h"
#include "RunDataSupport.h"
#include "RunPayload.h"
#include "RunRecordBuilder.h"
#include "common/SysParamLayout.h"
#include "common/records/RecordCodes.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "runtime/RunDataFile.h"
#include "runtime/RunOperand.h"
#include "runtime/RunPort.h"
#include "runtime/RunScreen.h"

namespace {

namespace fs = std::filesystem;
using platform::gui::Rgb;

constexpr uint16_t kModbusType = 0;    // Device0 of the catalogue: ModbusRTU
constexpr uint16_t kSimulatorType = 1; // Device1: Simulator
// Unit type bytes for the test. Error texts print them in decimal, so 0x71 appears as 113 and
// 0xC8, for which no class is registered, as 200.
constexpr uint8_t kProbeType = 0x70;
constexpr uint8_t kScriptedType = 0x71;
constexpr uint8_t kNoClassType = 0xC8;

// One byte per colour. On this panel the code n shows as Rgb(n, n, n), which is how the expected
// colours below are worked out.
const records::RecordForm kForm = records::RecordForm::Of(16, 8);

// A file that can't be opened gives an empty result rather than an error, so callers compare the
// size or the content.
Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A program folder of its own with the catalogue's device inis, a panel of
// 16-bit coordinates and 8-bit colours, port 2 on the simulated device and
// port 1 on the Modbus device, and probe units under two type bytes.
class RunDataLoad : public testing::Test {
protected:
    void SetUp() override
    {
        // The program folder has to be complete before the first load: the device inis are looked
        // up there, and the loader creates PFW.dat in it.
        fs::create_directories(folder / "Device");
        for (const char* name : {"Device.ini", "Simulator.ini", "ModbusRTU.ini"})
            fs::copy_file(fs::path(VELT_SOURCE_DIR) / "catalogue/Device" / name, fs::path(folder / "Device") / name,
                          fs::copy_options::overwrite_existing);
        platform::SetProgramDirForTesting(folder.path());
        registry.Register(kProbeType, [] { return std::unique_ptr<CRunUnit>(new ProbeUnit()); });
        // A scripted unit reads the listed fields in order, here an operand and then a 16-bit
        // number, and keeps them for the test to look at.
        RegisterScripted(registry, kScriptedType, {ProbeField::Operand, ProbeField::U16});
    }
    // The program folder setting lives outside the fixture, so it is reset here to keep later
    // tests from looking into this test's folder.
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    // Run data on the test's panel with both ports added.
    std::unique_ptr<CRunData> NewData(const records::RecordForm& form = kForm)
    {
        // The panel's form must be set before Load, since it settles how wide the coordinates and
        // colours in the records are. Port 2 is added first, yet the poll blocks are expected with
        // port 1 in front: the order of adding does not decide their order.
        auto data = std::make_unique<CRunData>();
        UsePanelOfForm(*data, form);
        data->AddPort(std::make_unique<CRunPort>(2, kSimulatorType));
        data->AddPort(std::make_unique<CRunPort>(1, kModbusType));
        return data;
    }

    // Loads `payload` into new run data; the data, or none with `why` set.
    std::unique_ptr<CRunData> Load(const Bytes& payload, const records::RecordForm& form = kForm)
    {
        auto data = NewData(form);
        // Clears the reason of an earlier refusal, so that a later failure message doesn't show an
        // old one.
        why.clear();
        // A refused object is dropped here. Tests that want to see what a refusal leaves behind
        // call NewData and Load on the object themselves.
        if (!data->Load(payload, registry, why))
            return nullptr;
        return data;
    }

    std::string PfwPath() const { return folder / "PFW.dat"; }

    // A payload with a bit of everything: PSW of 200 words and PSB of 256
    // bits, one screen with a probe part, a font, a picture, a rules block
    // and an initial-value block.
    RunPayload Sample() const
    {
        // The font is 12 rows high with one glyph 5 pixels wide, hence 12 bitmap bytes, one for
        // each row. The picture is 2 x 1 with colour codes 4 and 5, and the initial values put 11
        // and 12 into words 300 and 301.
        RunPayload p;
        p.Block32(sysparam::kPsbSize, 256);
        p.Block32(sysparam::kPswSize, 200);
        p.screens.push_back({1, ScreenRecord(kForm, 3, {{1, RunRecord(kProbeType)}})});
        p.fonts.push_back({12, 1, {{5, Bytes(12, 0xAA), {}}}});
        p.images.push_back(ImageRecord(kForm, 2, 1, {4, 5}));
        p.rules.push_back({1, {9, 8, 7}});
        p.initial.push_back({300, 301, {11, 12}});
        return p;
    }

    testing_support::TempFolder folder;
    RunUnitRegistry registry;
    // The loader's reason for the last refusal, one line of text.
    std::string why;
};

// ---- A payload worked out by hand ------------------------------------------------------

// An empty project: PFW of 512 words; the root's five tables are empty and
// point behind the root (offset 46). The words from offset 8 are 0x200, 0,
// then 0x002E0000, 0, 0x2E, 0x002E0000, 0, 0x2E, 0x002E0000 and zeros: their
// sum is 0x008A025C, the check word its complement. The image takes 3584
// bytes (3584 + 512 is one page), so L is 3576 and the block starts at 3584.
Bytes HandWorkedPayload()
{
    Bytes p(3584, 0);
    // Little-endian words: 0x00000DF8 is the length 3576, 0xFF75FDA3 the check word, and
    // 0x00000200 the PFW size of 512 words at offset 8. The length doesn't count the first 8
    // bytes: 3576 + 8 = 3584.
    const uint8_t head[] = {0xF8, 0x0D, 0x00, 0x00, 0xA3, 0xFD, 0x75, 0xFF, 0x00, 0x02, 0x00, 0x00, 0, 0, 0, 0};
    std::copy(std::begin(head), std::end(head), p.begin());
    // Each of the five root entries takes 6 bytes, a 16-bit count and a 32-bit offset. The count
    // stays 0 and the offset's low byte, at + 2, becomes 0x2E: 16 + 5 * 6 = 46, the end of the
    // root.
    for (int t = 0; t < 5; ++t)
        p[16 + 6 * t + 2] = 0x2E;
    Bytes block(512, 0);
    // Each row is a byte offset in the block, then the low and the high byte of the word there.
    // Baud rates are stored in hundreds: 96 is 9600, and 0x80, 4 is 0x0480 = 1152, so 115200. Data
    // and stop bits are codes: offsets 62 and 64 stay 0 for the PLC port, and the test expects 8
    // data bits and 2 stop bits from that.
    const uint8_t fields[][3] = {
        {2, 1, 0},     // start screen 1
        {4, 5, 0},     // background colour code 5
        {30, 0, 1},    // PSB 256 bits
        {34, 200, 0},  // PSW 200 words
        {40, 96, 0},   // download port: 9600 baud
        {42, 1, 0},    //   7 data bits
        {44, 1, 0},    //   1 stop bit
        {46, 2, 0},    //   even parity
        {48, 3, 0},    //   station 3
        {50, 10, 0},   //   wait 10 ms
        {54, 3, 0},    //   3 retries
        {60, 0x80, 4}, // PLC port: 115200 baud
        {66, 1, 0},    //   odd parity
        {68, 1, 0},    //   station 1
        {70, 5, 0},    //   wait 5 ms
        {74, 2, 0},    //   2 retries
    };
    for (const auto& f : fields) {
        block[f[0]] = f[1];
        block[f[0] + 1] = f[2];
    }
    // The block follows the image directly and the initial values follow the block; neither is
    // covered by the check word, which spans the first 3584 bytes.
    p.insert(p.end(), block.begin(), block.end());
    // One initial-value block: words 300 to 302 are 7, 8 and 9.
    const uint8_t initial[] = {1, 0, 0, 0, 0x2C, 1, 0, 0, 0x2E, 1, 0, 0, 7, 0, 8, 0, 9, 0};
    p.insert(p.end(), std::begin(initial), std::end(initial));
    return p;
}

TEST_F(RunDataLoad, AHandWorkedPayloadLoadsWithItsBlockAndInitialValues)
{
    const Bytes payload = HandWorkedPayload();
    // Checks the test's own arithmetic first, so an error in the hand-worked bytes isn't taken for
    // a loader error: the complement of 0x008A025C is 0xFF75FDA3.
    ASSERT_EQ(ComputeImageCheckWord(std::span(payload).first(3584)), 0xFF75FDA3u) << "the hand-worked check word";
    auto data = Load(payload);
    ASSERT_TRUE(data) << why;
    CRunData& d = *data;
    EXPECT_TRUE(d.Screens().empty());
    EXPECT_TRUE(d.Windows().empty());
    EXPECT_TRUE(d.Fonts().empty());
    EXPECT_EQ(d.GetImageCount(), 0);
    // GetSize counts bytes: 512 words are 1024 bytes. In the same way PSB's 256 bits are 32 bytes
    // and PSW's 200 words are 400.
    ASSERT_EQ(d.Pfw().GetSize(), 1024);
    // The comparison ends at word 255, since the initial values change words behind it.
    EXPECT_TRUE(std::equal(payload.begin() + 3584, payload.begin() + 4096, d.Pfw().GetData()))
        << "PFW words 0 to 255 are the block";
    EXPECT_EQ(d.Pfw().GetWord(300), 7);
    EXPECT_EQ(d.Pfw().GetWord(301), 8);
    EXPECT_EQ(d.Pfw().GetWord(302), 9);
    EXPECT_EQ(d.Pfw().GetWord(303), 0);
    EXPECT_EQ(d.Psb().GetSize(), 32);
    EXPECT_EQ(d.Psw().GetSize(), 400);
    // The start screen sits at block offset 2, which is PFW word 1, and the loader copies it to
    // PSW word 0.
    EXPECT_EQ(d.Psw().GetWord(0), 1) << "the start screen";
    EXPECT_EQ(d.Psb().GetBit(30), 1) << "PFW.dat was new";
    EXPECT_EQ(d.GetDefaultColor(), 5u);
    EXPECT_EQ(d.GetBackColor(), Rgb(5, 5, 5));
    const PortSettings& p1 = *d.GetPortSettings(1);
    EXPECT_EQ(p1.baud, 9600);
    EXPECT_EQ(p1.dataBits, 7);
    EXPECT_EQ(p1.stopBits, 1);
    EXPECT_EQ(p1.parity, 2);
    EXPECT_EQ(p1.station, 3);
    EXPECT_EQ(p1.delay, 10);
    EXPECT_EQ(d.GetPortDelay(1), 10);
    EXPECT_EQ(p1.attempts, 3);
    const PortSettings& p2 = *d.GetPortSettings(2);
    EXPECT_EQ(p2.baud, 115200);
    EXPECT_EQ(p2.dataBits, 8);
    EXPECT_EQ(p2.stopBits, 2);
    EXPECT_EQ(p2.parity, 1);
    EXPECT_EQ(p2.station, 1);
    EXPECT_EQ(d.GetPortDelay(2), 5);
    EXPECT_EQ(p2.attempts, 2);
    // There is no port 3, and the answer is a delay of 0 rather than a failure.
    EXPECT_EQ(d.GetPortDelay(3), 0);
    // Read while `data` is still alive: the file already has PFW's full size once the load is
    // done.
    EXPECT_EQ(ReadFile(PfwPath()).size(), 1024u);
}

TEST_F(RunDataLoad, ASecondStartKeepsTheFilesSystemWordsAndWritesTheInitialValuesAgain)
{
    {
        // The inner scope matters: `first` has to be gone before the second load, as when the
        // runtime is stopped and started again, with PFW.dat carrying its words over.
        auto first = Load(HandWorkedPayload());
        ASSERT_TRUE(first) << why;
        first->Pfw().SetWord(1, 9);   // the start screen, as the operator station changed it
        first->Pfw().SetWord(301, 0); // an initial value
        first->Pfw().SetWord(400, 44); // a retentive word of the run
    }
    auto second = Load(HandWorkedPayload());
    ASSERT_TRUE(second) << why;
    // The payload still says start screen 1. The 9 shows that, once a PFW.dat exists, its system
    // words win over the block of the payload, and PSW word 0 follows them.
    EXPECT_EQ(second->Pfw().GetWord(1), 9);
    EXPECT_EQ(second->Psw().GetWord(0), 9);
    // The 0 written in the first run is lost, because initial values are applied after the file's
    // content at each of these loads. Word 400 lies in no initial-value block and keeps its 44.
    EXPECT_EQ(second->Pfw().GetWord(301), 8) << "written again";
    EXPECT_EQ(second->Pfw().GetWord(400), 44);
    EXPECT_EQ(second->Psb().GetBit(30), 0) << "PFW.dat was there";
}

TEST_F(RunDataLoad, PfwDatIsFoundWhateverItsCase)
{
    {
        auto first = Load(HandWorkedPayload());
        ASSERT_TRUE(first) << why;
        first->Pfw().SetWord(1, 9);
    }
    // The changed start screen serves as a marker: reading 9 proves that the renamed file was
    // used, and the last check that no second file was made beside it.
    fs::rename(PfwPath(), folder / "pfw.DAT");
    auto second = Load(HandWorkedPayload());
    ASSERT_TRUE(second) << why;
    EXPECT_EQ(second->Pfw().GetWord(1), 9);
    EXPECT_FALSE(fs::exists(PfwPath()));
}

// ---- Refusals ----------------------------------------------------------------------------

struct Refusal {
    const char* name;
    // Changes a valid payload in place. `at` gives the offsets at which the builder put its tables
    // and records, so a damage hits one field without hard-coded positions.
    void (*damage)(Bytes& bytes, const PayloadLayout& at);
    const char* reason; // a piece of the answer
};

// A damage inside the image has to be followed by Stamp, which renews the check word; otherwise
// the load would fail on the check word and never reach the bounds check meant here. The first two
// cases target the header itself. The initial-value cases need no stamp, as their blocks lie
// behind the image; they patch the block's last word, at + 4, and 299 is one below its first word
// 300.
const Refusal kRefusals[] = {
    {"check word off by one", [](Bytes& b, const PayloadLayout&) { ++b[4]; }, "check word at offset 4"},
    {"length word past the payload",
     [](Bytes& b, const PayloadLayout&) { RunPayload::Patch32(b, 0, static_cast<uint32_t>(b.size())); },
     "length word at offset 0"},
    {"PFW below 256 words",
     [](Bytes& b, const PayloadLayout& at) {
         // One word too few: PFW must hold at least the 256 words of the system-parameter block.
         RunPayload::Patch32(b, 8, 255);
         RunPayload::Stamp(b, at.imageSize);
     },
     "PFW size at offset 8 is 255 words"},
    {"screen table outside",
     [](Bytes& b, const PayloadLayout& at) {
         RunPayload::Patch32(b, kRunImageTree + 2, static_cast<uint32_t>(at.imageSize + 1));
         RunPayload::Stamp(b, at.imageSize);
     },
     "the screen table at offset"},
    {"screen record outside",
     [](Bytes& b, const PayloadLayout& at) {
         // 0xFFFF0000 is 4294901760 in decimal, as in the expected text. An offset this close to
         // the 32-bit limit also shows that the bounds check isn't fooled by a sum that wraps
         // round.
         RunPayload::Patch32(b, at.tableAt[kRootScreens] + 2, 0xFFFF0000);
         RunPayload::Stamp(b, at.imageSize);
     },
     "screen 1 at offset 4294901760"},
    {"glyph list outside",
     [](Bytes& b, const PayloadLayout& at) {
         // A font entry holds its glyph list's offset at + 6; 8 bytes past the image puts the list
         // outside.
         RunPayload::Patch32(b, at.tableAt[kRootFonts] + 6, static_cast<uint32_t>(at.imageSize + 8));
         RunPayload::Stamp(b, at.imageSize);
     },
     "the glyph list at offset"},
    {"picture record outside",
     [](Bytes& b, const PayloadLayout& at) {
         // The offset itself still lies in the image, but only 2 bytes remain there, too few for a
         // picture record. The check must cover the record's extent and not just its start.
         RunPayload::Patch32(b, at.tableAt[kRootImages], static_cast<uint32_t>(at.imageSize - 2));
         RunPayload::Stamp(b, at.imageSize);
     },
     "picture 0 at offset"},
    {"rules block longer than the image",
     [](Bytes& b, const PayloadLayout& at) {
         // The patched field is the block's length, 65536, while its start stays valid.
         RunPayload::Patch32(b, at.ruleAt[0], 0x10000);
         RunPayload::Stamp(b, at.imageSize);
     },
     "rules block 0 at offset"},
    {"glyph list twice",
     [](Bytes& b, const PayloadLayout& at) {
         // The second font's list is the first one's again, and again.
         for (size_t f = 1; f < at.glyphListAt.size(); ++f)
             RunPayload::Patch32(b, at.tableAt[kRootFonts] + f * kFontEntrySize + 6,
                                 static_cast<uint32_t>(at.glyphListAt[0]));
         RunPayload::Stamp(b, at.imageSize);
     },
     "took already"},
    {"initial-value block past the payload",
     [](Bytes& b, const PayloadLayout& at) { RunPayload::Patch32(b, at.initialAt[0] + 4, 100000); },
     "initial-value block 1 at offset"},
    {"initial-value block ending before it starts",
     [](Bytes& b, const PayloadLayout& at) { RunPayload::Patch32(b, at.initialAt[0] + 4, 299); },
     "ends at word 299"},
};

TEST_F(RunDataLoad, ABadPayloadIsRefusedWithItsReasonAndLeavesNothing)
{
    RunPayload sample = Sample();
    // A large glyph, and fonts enough that its list read again and again
    // takes more than the image.
    sample.fonts[0].glyphs[0].bitmap = Bytes(200, 0xAA);
    for (int i = 0; i < 1200; ++i)
        sample.fonts.push_back({12, 1, {{5, {1, 2}, {}}}});
    PayloadLayout at;
    const Bytes good = sample.Build(&at);
    // The undamaged payload must load, or the refusals below would prove nothing. This load also
    // makes the PFW.dat whose bytes are kept for comparison.
    ASSERT_TRUE(Load(good)) << why;
    const Bytes kept = ReadFile(PfwPath());
    // Each damage is tried without and with a PFW.dat, because a refusal must neither create the
    // file nor change one that holds retentive words.
    for (bool present : {false, true})
        for (const Refusal& r : kRefusals) {
            SCOPED_TRACE(std::string(r.name) + (present ? ", PFW.dat present" : ", no PFW.dat"));
            // The file's state is set up anew for each case, so one case can't influence the next.
            if (present)
                folder.Write("PFW.dat", kept);
            else
                fs::remove(PfwPath());
            Bytes bad = good;
            r.damage(bad, at);
            // Not the fixture's Load, which would drop the refused object: the checks below look
            // at what is left in it.
            auto data = NewData();
            EXPECT_FALSE(data->Load(bad, registry, why));
            EXPECT_NE(why.find(r.reason), std::string::npos) << why;
            EXPECT_EQ(why.find('\n'), std::string::npos) << "one line";
            EXPECT_TRUE(data->Screens().empty());
            EXPECT_TRUE(data->Fonts().empty());
            EXPECT_EQ(data->GetImageCount(), 0);
            EXPECT_EQ(data->GetCommRules(1), nullptr);
            EXPECT_EQ(data->Pfw().GetSize(), 0);
            // The ports were added before the load, and a refusal removes them as well, so the
            // object has to be set up again before another try.
            EXPECT_EQ(data->FindPort(2), nullptr) << "cleared";
            // Holds only if the payload is judged completely before PFW.dat is opened, the
            // initial-value blocks at its very end included.
            if (present)
                EXPECT_EQ(ReadFile(PfwPath()), kept) << "PFW.dat untouched";
            else
                EXPECT_FALSE(fs::exists(PfwPath())) << "no PFW.dat made";
        }
}

TEST_F(RunDataLoad, APayloadCutAnywhereIsRefused)
{
    const Bytes good = Sample().Build();
    // Tries each length from 0 to one byte short of the whole, so cuts inside the header, the
    // image, the block and the initial values are all met. The ASSERTs stop at the first length
    // that gets through.
    for (size_t n = 0; n < good.size(); ++n) {
        auto data = NewData();
        ASSERT_FALSE(data->Load(std::span(good).first(n), registry, why)) << "cut at " << n;
        ASSERT_FALSE(why.empty());
    }
    EXPECT_FALSE(fs::exists(PfwPath()));
    // The whole payload loads, so the missing bytes were the reason for the refusals.
    EXPECT_TRUE(Load(good)) << why;
}

TEST_F(RunDataLoad, UnitRecordsThatFailNameTheirTypeByte)
{
    struct Case {
        const char* name;
        Bytes part;
        const char* reason;
    };
    // The second record has no members, so its tree holds just unit 0 and a reference to unit 1 is
    // one past the end. The third writes its operand by hand: kind byte 9, a 16-bit number, and
    // then the record's own 16-bit field.
    const Case cases[] = {
        {"no class", RunRecord(kNoClassType), "type byte 200"},
        {"operand past its tree", RunRecord(kScriptedType, true).UnitRef(1).U16(0), "operand names unit 1"},
        {"operand of an unknown kind", RunRecord(kScriptedType, true).U8(9).U16(0).U16(0), "type byte 113"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunPayload p = Sample();
        // The bad record comes second, behind a good one, so the expected "part 2" shows that
        // parts are counted from 1 in the message.
        p.screens[0].record = ScreenRecord(kForm, 3, {{1, RunRecord(kProbeType)}, {1, c.part}});
        EXPECT_FALSE(Load(p.Build()));
        EXPECT_NE(why.find("screen 1 at offset"), std::string::npos) << why;
        EXPECT_NE(why.find("part 2"), std::string::npos) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_FALSE(fs::exists(PfwPath()));
    }
}

// ---- What the payload holds ----------------------------------------------------------------

TEST_F(RunDataLoad, InitialValueBlocksOutsidePfwAreSkipped)
{
    RunPayload p = Sample();
    // PFW has words 0 to 511 here. The block 510 to 513 crosses the end and is left out as a
    // whole, so word 510 stays 0 although it exists. The block at 0xFFFFFFF0 lies far outside.
    // Both must still be stepped over by their full length, or the blocks behind them would be
    // read from the wrong place. 511 is the last word that counts.
    p.initial = {{510, 513, {1, 2, 3, 4}}, {400, 401, {5, 6}}, {0xFFFFFFF0, 0xFFFFFFF0, {7}}, {511, 511, {8}}};
    auto data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    EXPECT_EQ(data->Pfw().GetWord(510), 0);
    EXPECT_EQ(data->Pfw().GetWord(400), 5);
    EXPECT_EQ(data->Pfw().GetWord(401), 6);
    EXPECT_EQ(data->Pfw().GetWord(511), 8);
}

TEST_F(RunDataLoad, WindowSizesGoIntoTheirSystemWords)
{
    RunPayload p = Sample();
    const Bytes empty = ScreenRecord(kForm, 0);
    // Each window gives its id, width, height, frame and record. Window 5 is an ordinary one; the
    // five ids from 60005 up each have a pair of PSW words for width and height.
    p.windows = {{5, 11, 12, 0, empty},     {60006, 100, 50, 1, empty}, {60007, 120, 60, 0, empty},
                 {60010, 30, 40, 0, empty}, {60005, 31, 41, 0, empty},  {60009, 32, 42, 0, empty}};
    auto data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    // Pairs of word and value: window 60006 fills words 22 and 23, 60007 words 24 and 25, 60010
    // words 110 and 111, 60005 words 130 and 131, 60009 words 132 and 133. Words 26 and 112, just
    // behind two of these ranges, must stay 0.
    const std::pair<int, int> words[] = {{22, 100}, {23, 50},  {24, 120}, {25, 60},  {110, 30}, {111, 40},
                                         {130, 31}, {131, 41}, {132, 32}, {133, 42}, {26, 0},   {112, 0}};
    for (const auto& [word, value] : words)
        EXPECT_EQ(data->Psw().GetWord(word), value) << "PSW" << word;
    const CRunScreen* w = data->FindWindow(60006);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_nWidth, 100);
    EXPECT_EQ(w->m_nHeight, 50);
    EXPECT_EQ(w->m_nFrame, 1);
    EXPECT_EQ(data->FindWindow(5)->m_nFrame, 0);
    EXPECT_EQ(data->FindScreen(1)->m_nWidth, 320) << "a screen takes the LCD's size";
    EXPECT_EQ(data->FindScreen(1)->m_nHeight, 240);
}

TEST_F(RunDataLoad, OperandsResolveToUnitsOfTheirOwnPart)
{
    RunPayload p = Sample();
    // Each part: a scripted unit whose operand names unit 1 of its tree, its member probe unit.
    const Bytes part = RunRecord(kScriptedType, true, {RunRecord(kProbeType)}).UnitRef(1).U16(7);
    // The same record twice: both name unit 1, and each must find its own member, because the
    // numbering starts again with each part.
    p.screens[0].record = ScreenRecord(kForm, 3, {{2, part}, {2, part}});
    auto data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    const CRunScreen& screen = *data->FindScreen(1);
    ASSERT_EQ(screen.m_parts.size(), 2u);
    for (const auto& unit : screen.m_parts) {
        auto& scripted = dynamic_cast<ScriptedUnit&>(*unit);
        ASSERT_EQ(scripted.m_operands.size(), 1u);
        // Compares addresses, not types, since the other part's member is a probe unit as well and
        // would look the same.
        EXPECT_EQ(scripted.m_operands[0]->m_pUnit, scripted.m_children[0].get());
        EXPECT_EQ(scripted.m_values, std::vector<int64_t>{7});
        EXPECT_EQ(scripted.m_pScreen, &screen);
        // The screen is handed down to nested units too, not just to the part at the top.
        EXPECT_EQ(scripted.m_children[0]->m_pScreen, &screen);
    }
    EXPECT_EQ(screen.m_crBackground, Rgb(3, 3, 3));
}

TEST_F(RunDataLoad, PollEntriesOfBothPortsAreSizedByTheirDevicesObjects)
{
    RunPayload p = Sample();
    p.screens[0].record = ScreenRecord(kForm, 3, {},
                                       {{0, 1, 0, 10, 0xFFFF, 20}, {2, 3, 1, 100, 4, 5}},  // Modbus: bits, words
                                       {{0, 1, 1, 7, 0, 3}, {0, 1, 9, 0, 0, 3}, {0, 2, 0, 0, 0, 16}}); // simulator
    auto data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    const CRunScreen& screen = *data->FindScreen(1);
    ASSERT_EQ(screen.m_readBlocks.size(), 5u);
    struct Expected {
        int port;
        uint8_t station, object;
        uint16_t first, second, count;
        int bytes;
    };
    // Byte lengths follow from the object: 20 bits round up to 3 bytes, 5 words are 10 bytes, 16
    // bits are 2 bytes. Object 9 of the simulator is sized like words, 3 * 2 = 6.
    const Expected expected[] = {
        {1, 1, 0, 10, 0xFFFF, 20, 3}, {1, 3, 1, 100, 4, 5, 10}, {2, 1, 1, 7, 0, 3, 6},
        {2, 1, 9, 0, 0, 3, 6},        {2, 2, 0, 0, 0, 16, 2},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const CRunReadBlock& b = *screen.m_readBlocks[i];
        EXPECT_EQ(b.m_nPort, expected[i].port);
        EXPECT_EQ(b.m_byStation, expected[i].station);
        EXPECT_EQ(b.m_byObject, expected[i].object);
        EXPECT_EQ(b.m_wRegister, expected[i].first);
        EXPECT_EQ(b.m_wField, expected[i].second);
        EXPECT_EQ(b.m_wCount, expected[i].count);
        EXPECT_EQ(b.m_nByteLength, expected[i].bytes);
        // The buffer has its full length from the load on and starts as zeros, so a read before
        // the first poll finds 0.
        EXPECT_EQ(b.m_buffer, Bytes(static_cast<size_t>(expected[i].bytes), 0));
        EXPECT_EQ(b.m_pScreen, &screen);
        EXPECT_EQ(b.m_pNode, nullptr);
    }
    // The index counts within one port: index 1 of port 2 is entry 3 of the common list, behind
    // the two blocks of port 1.
    EXPECT_EQ(screen.FindReadBlock(1, 2), screen.m_readBlocks[3].get());
    EXPECT_EQ(screen.FindReadBlock(3, 2), nullptr);
    // The list goes on with port 2's first block, but the walk stays within the port of the block
    // it is given.
    EXPECT_EQ(screen.NextReadBlock(screen.m_readBlocks[1].get()), nullptr) << "port 1 ends there";
    EXPECT_EQ(screen.NextReadBlock(screen.m_readBlocks[2].get()), screen.m_readBlocks[3].get());
}

TEST_F(RunDataLoad, AReadRunsOnIntoTheNextBlocksOfItsPort)
{
    RunPayload p = Sample();
    p.screens[0].record =
        ScreenRecord(kForm, 3, {}, {{0, 1, 1, 0, 0, 1}}, {{0, 1, 1, 0, 0, 2}, {0, 1, 1, 9, 0, 1}});
    auto data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    const CRunScreen& screen = *data->FindScreen(1);
    CRunReadBlock& first = *screen.FindReadBlock(0, 2);
    first.m_buffer = {1, 2, 3, 4};
    screen.FindReadBlock(1, 2)->m_buffer = {5, 6};
    // A marker in the other port's buffer: 0xEE turning up in `out` would mean that the read had
    // crossed ports.
    screen.FindReadBlock(0, 1)->m_buffer = {0xEE, 0xEE};
    uint8_t out[8];
    std::fill(std::begin(out), std::end(out), 0xCC);
    // Offset 2 leaves two bytes of the first block, 3 and 4; the other two come from the start of
    // the next block, 5 and 6.
    EXPECT_EQ(first.Read(2, out, 4), 1);
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{3, 4, 5, 6}));
    EXPECT_EQ(first.Read(2, out, 6), 0) << "two bytes past the last block";
    // On a short read the bytes that exist are still delivered, the rest of the requested length
    // is zeroed and the answer is 0. The two 0xCC behind the 6 requested bytes show that nothing
    // is written past them.
    EXPECT_EQ(Bytes(out, out + 8), (Bytes{3, 4, 5, 6, 0, 0, 0xCC, 0xCC}));
    // An offset may lie past the block it is asked of: 5 is byte 1 of the next block, which gives
    // 6, and then the data ends.
    EXPECT_EQ(first.Read(5, out, 2), 0);
    EXPECT_EQ(Bytes(out, out + 2), (Bytes{6, 0}));
    EXPECT_EQ(first.Read(-1, out, 2), 0);
}

TEST_F(RunDataLoad, ScreenOrDefault)
{
    RunPayload p = Sample();
    const Bytes empty = ScreenRecord(kForm, 0);
    p.screens = {{3, empty}, {7, empty}};
    p.windows = {{9, 10, 10, 0, empty}};
    auto data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    // These pointers belong to `data` and must not be used after the second load below, which
    // replaces it.
    const CRunScreen* three = data->FindScreen(3);
    const CRunScreen* seven = data->FindScreen(7);
    ASSERT_TRUE(three && seven);
    EXPECT_EQ(data->GetScreenOrDefault(kRunScreen, 3), three);
    EXPECT_EQ(data->GetScreenOrDefault(kRunScreen, 7), seven);
    EXPECT_EQ(data->GetScreenOrDefault(kRunScreen, 8), seven) << "a missing id with two screens: the second";
    // Windows are looked up in a list of their own: id 8 is missing, and window 9, the sole entry,
    // stands in. The fallback is for GetScreenOrDefault alone; FindScreen and FindWindow answer
    // null for a missing id.
    EXPECT_EQ(data->GetScreenOrDefault(kRunWindow, 8), data->FindWindow(9)) << "with one: the first";
    // 2 and -1 are neither of the two list kinds, so there is no list to take a default from,
    // although id 3 exists as a screen.
    EXPECT_EQ(data->GetScreenOrDefault(2, 3), nullptr);
    EXPECT_EQ(data->GetScreenOrDefault(-1, 3), nullptr);
    EXPECT_EQ(data->FindScreen(9), nullptr);
    EXPECT_EQ(data->FindWindow(3), nullptr);
    p.windows.clear();
    data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    EXPECT_EQ(data->GetScreenOrDefault(kRunWindow, 9), nullptr) << "an empty list";
}

// A font of `count` glyphs, glyph i being i + 1 pixels wide.
PayloadFont FontOf(int count, uint16_t plain = 1)
{
    // The width identifies the glyph even where the fill byte repeats: glyph 3754 is 3755 pixels
    // wide, while its byte wraps to 3754 - 14 * 256 = 170. With `plain` 0 each glyph gets a second
    // piece of data, its index and 0x55.
    PayloadFont font{4, plain, {}};
    for (int i = 0; i < count; ++i)
        font.glyphs.push_back({static_cast<uint16_t>(i + 1), Bytes(4, static_cast<uint8_t>(i)),
                               plain ? Bytes{} : Bytes{static_cast<uint8_t>(i), 0x55}});
    return font;
}

TEST_F(RunDataLoad, GlyphsOfTheThreeCharacterSets)
{
    RunPayload p = Sample();
    // The number of glyphs decides how codes are mapped: 20 for digits, A to F and a few signs, 96
    // for codes from 32 on, 3755 for two-byte characters. A count such as 7 fits none of them, and
    // glyph 0 is expected for whatever code is asked.
    p.fonts = {FontOf(20), FontOf(96, 0), FontOf(3755), FontOf(7)};
    auto data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    ASSERT_EQ(data->Fonts().size(), 4u);
    EXPECT_EQ(data->GetFont(4), nullptr);
    EXPECT_EQ(data->GetFont(-1), nullptr);
    struct Case {
        int font;
        uint32_t code;
        int glyph; // -1: the striped fallback
    };
    // In the 96-glyph set the index is the code less 32, so 'A' is 65 - 32 = 33. Two-byte codes
    // carry the lead byte low: 0xF9D7 is lead 0xD7 and trail 0xF9, (0xD7 - 0xB0) * 94 + (0xF9 -
    // 0xA1) = 3666 + 88 = 3754, the last glyph; the next trail byte falls back. 0x130 in the small
    // set must not be cut to 0x30, which is '0'.
    const Case cases[] = {
        {0, '0', 0},     {0, 'F', 15},    {0, ' ', 16},    {0, '-', 17},     {0, '+', 18},
        {0, '.', 19},    {0, 'x', -1},    {0, 'a', -1},    {0, 0x130, -1},   {1, 9, 0},
        {1, ' ', 0},     {1, 'A', 33},    {1, 127, 95},    {1, 128, -1},     {1, 200, -1},
        {2, 0xA1B0, 0},  {2, 0xA2B0, 1},  {2, 0xA1B1, 94}, {2, 0xA1A0, -1},  {2, 0xF9D7, 3754},
        {2, 0xFAD7, -1}, {3, 'A', 0},     {3, 0x5555, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.font) + ", code " + std::to_string(c.code));
        const RunGlyphView g = data->GetFont(c.font)->GetGlyph(c.code);
        EXPECT_EQ(g.height, 4);
        if (c.glyph < 0) {
            EXPECT_EQ(g.width, 16);
            // The fallback is 16 pixels wide and takes the font's height: 2 bytes for each of 4
            // rows are 8 bytes of 0x0F.
            EXPECT_EQ(Bytes(g.bitmap.begin(), g.bitmap.end()), Bytes(8, 0x0F));
            EXPECT_TRUE(g.image.empty());
        } else {
            EXPECT_EQ(g.width, c.glyph + 1);
            EXPECT_EQ(Bytes(g.bitmap.begin(), g.bitmap.end()), Bytes(4, static_cast<uint8_t>(c.glyph)));
            // Font 1 was built with `plain` 0, so it is the one whose glyphs carry the extra data.
            EXPECT_EQ(g.image.empty(), c.font != 1);
        }
    }
    const RunGlyphView coloured = data->GetFont(1)->GetGlyph('B');
    EXPECT_EQ(Bytes(coloured.image.begin(), coloured.image.end()), (Bytes{34, 0x55}));
}

TEST_F(RunDataLoad, PicturesWithAndWithoutAMask)
{
    RunPayload p = Sample();
    // Mask rows are packed with the leftmost pixel in the highest bit, one byte for a row this
    // narrow: 0x80 sets x = 0 and 0x40 sets x = 1. Set bits come out white and clear ones black.
    const Bytes mask = {0x80, 0x40}; // 2 x 2: pixel (0, 0) and (1, 1) set
    p.images = {ImageRecord(kForm, 2, 1, {4, 5}), ImageRecord(kForm, 2, 2, {1, 2, 3, 4}, &mask)};
    auto data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    ASSERT_EQ(data->GetImageCount(), 2);
    EXPECT_EQ(data->GetImageSize(0), (platform::gui::Size{2, 1}));
    EXPECT_EQ(data->GetImageSize(1), (platform::gui::Size{2, 2}));
    EXPECT_EQ(data->GetImageMask(0), nullptr);
    const platform::gui::Bitmap* plain = data->GetImageBitmap(0);
    ASSERT_TRUE(plain && !plain->IsNull());
    EXPECT_EQ(plain->GetPixel(0, 0), Rgb(4, 4, 4));
    EXPECT_EQ(plain->GetPixel(1, 0), Rgb(5, 5, 5));
    const platform::gui::Bitmap* masked = data->GetImageBitmap(1);
    ASSERT_TRUE(masked && !masked->IsNull());
    // Pixels are stored row by row, so (0, 1) is the third code, 3.
    EXPECT_EQ(masked->GetPixel(0, 1), Rgb(3, 3, 3));
    const platform::gui::Bitmap* m = data->GetImageMask(1);
    ASSERT_TRUE(m && !m->IsNull());
    EXPECT_EQ(m->GetPixel(0, 0), platform::gui::kWhite);
    EXPECT_EQ(m->GetPixel(1, 0), platform::gui::kBlack);
    EXPECT_EQ(m->GetPixel(1, 1), platform::gui::kWhite);
    // An index outside the table, 2 being the first one past it, gives null or an empty size, so
    // callers have to test the pointer.
    for (int past : {2, -1, 300}) {
        EXPECT_EQ(data->GetImageBitmap(past), nullptr);
        EXPECT_EQ(data->GetImageMask(past), nullptr);
        EXPECT_EQ(data->GetImageSize(past), (platform::gui::Size{0, 0}));
    }
}

TEST_F(RunDataLoad, RulesBlocksCarryTheirLength)
{
    RunPayload p = Sample();
    // The leading 3 is content and must come back with the rest; the length is kept apart from it.
    // A block of length 0 is present but empty, which differs from a missing one, where the lookup
    // gives null.
    p.rules = {{0, {3, 1, 2, 3}}, {1, {}}};
    auto data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    ASSERT_TRUE(data->GetCommRules(0));
    EXPECT_EQ(*data->GetCommRules(0), (Bytes{3, 1, 2, 3}));
    ASSERT_TRUE(data->GetCommRules(1));
    EXPECT_TRUE(data->GetCommRules(1)->empty());
    EXPECT_EQ(data->GetCommRules(2), nullptr);
    p.rules.pop_back();
    data = Load(p.Build());
    ASSERT_TRUE(data) << why;
    EXPECT_EQ(data->GetCommRules(1), nullptr);
}

TEST_F(RunDataLoad, DefaultColourAtEveryDepth)
{
    struct Case {
        const char* name;
        records::RecordForm form;
        Bytes bytes; // at block offsets 4 on
        uint32_t color;
        ColorRef back;
    };
    // The 16-bit case holds 0xF800, low byte first, whose top five bits are red at full strength.
    // At 8 bits the default colour stays the raw index and only the background colour goes through
    // the palette, while the deeper forms give the same colour for both.
    const Case cases[] = {
        {"8 bits: a palette index", records::RecordForm::Of(16, 8), {0x21, 0, 0}, 0x21, Rgb(0x21, 0x21, 0x21)},
        {"16 bits: red, 5-6-5", records::RecordForm::Of(16, 16), {0x00, 0xF8, 0}, Rgb(255, 0, 0), Rgb(255, 0, 0)},
        {"24 bits: red, green, blue", records::RecordForm::Of(16, 24), {0x11, 0x22, 0x33}, Rgb(0x11, 0x22, 0x33),
         Rgb(0x11, 0x22, 0x33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would find the first one's PFW.dat, whose system words win
        // over the payload's, and read the old colour.
        fs::remove(PfwPath());
        // Starts from a bare payload, not Sample, because the records there are built for 8-bit
        // colours and wouldn't fit the other forms.
        RunPayload p;
        std::copy(c.bytes.begin(), c.bytes.end(), p.block.begin() + sysparam::kBackgroundColor);
        auto data = Load(p.Build(), c.form);
        ASSERT_TRUE(data) << why;
        EXPECT_EQ(data->GetDefaultColor(), c.color);
        EXPECT_EQ(data->GetBackColor(), c.back);
    }
}

// The payloads the run-data fuzzer starts from: what the runtime's own
// classes read, at the test's panel (the fuzzer's).
TEST_F(RunDataLoad, PayloadsOfTheRuntimesOwnUnitsLoadAndSeedTheFuzzer)
{
    RunPayload p = Sample();
    const Bytes nop = RunRecord(records::DownloadCode::Nop, false, {RunRecord(records::DownloadCode::Nop)});
    // Replaces Sample's screen, whose part is a probe unit: the load below is called without the
    // test's registry, so the records must be of the runtime's own classes.
    p.screens = {{0, ScreenRecord(kForm, 1, {{2, nop}}, {{0, 1, 0, 0, 0, 8}}, {{0, 1, 1, 4, 0, 2}})},
                 {1, ScreenRecord(kForm, 2, {{2, nop}, {2, nop}})}};
    p.windows = {{60006, 100, 50, 1, ScreenRecord(kForm, 4, {{2, nop}})}};
    p.fonts = {FontOf(20), FontOf(96, 0)};
    const Bytes mask = {0xC0};
    p.images.push_back(ImageRecord(kForm, 2, 1, {1, 2}, &mask));
    // Two starting points: a project without tables, and one with nested parts, poll entries of
    // both ports, a window, both kinds of font, and pictures with and without a mask.
    const std::pair<const char*, Bytes> seeds[] = {{"empty", HandWorkedPayload()}, {"parts", p.Build()}};
    const fs::path folderOfSeeds = fs::path(VELT_TEST_BUILD_DIR) / "fuzz-seeds";
    fs::create_directories(folderOfSeeds);
    for (const auto& [name, payload] : seeds) {
        SCOPED_TRACE(name);
        fs::remove(PfwPath());
        auto data = NewData();
        // Loading comes before writing, so a payload that is refused ends the test and isn't
        // written as a seed.
        ASSERT_TRUE(data->Load(payload, why)) << why;
        std::ofstream(folderOfSeeds / (std::string(name) + ".kmd"), std::ios::binary)
            .write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
    }
}

// ---- The file ------------------------------------------------------------------------------

TEST_F(RunDataLoad, TheFileHeaderIsReadAndItsPayloadHandedOn)
{
    // The header takes 15 bytes: eight signature characters, the run mode in one byte, then three
    // 16-bit numbers, low byte first, for the model code 20, the PLC device 1 and the download
    // device. 0xFFFF in the last one means that there is none.
    Bytes file = {'K', 'o', 'r', 'v', 'o', 'H', 'm', 'i', 1, 20, 0, 1, 0, 0xFF, 0xFF};
    const Bytes payload = HandWorkedPayload();
    file.insert(file.end(), payload.begin(), payload.end());
    // Written with other capitals than the name in the error text below, so the read also shows
    // that the file is found whatever its case.
    folder.Write("rundata.KMD", file);
    RunDataFile read;
    ASSERT_TRUE(ReadRunDataFile(read, why)) << why;
    EXPECT_EQ(read.runMode, 1);
    EXPECT_EQ(read.modelCode, 20);
    EXPECT_EQ(read.plcDevice, 1);
    EXPECT_EQ(read.downloadDevice, kRunDataNoDevice);
    EXPECT_EQ(read.payload, payload);
    // The payload cut out behind the header must be usable as it is, with nothing of the header
    // left in front.
    EXPECT_TRUE(NewData()->Load(read.payload, registry, why)) << why;

    Bytes other = file;
    // One capital letter in place of a small one is enough to refuse the file, so the signature is
    // compared exactly.
    other[7] = 'I';
    EXPECT_FALSE(ParseRunDataFile(other, read, why));
    EXPECT_NE(why.find("KorvoHmi"), std::string::npos) << why;
    // One byte short of the full header; the reason gives the length that was found.
    EXPECT_FALSE(ParseRunDataFile(std::span(file).first(14), read, why));
    EXPECT_NE(why.find("14 bytes"), std::string::npos) << why;
    fs::remove(folder / "rundata.KMD");
    EXPECT_FALSE(ReadRunDataFile(read, why));
    EXPECT_NE(why.find("no RunData.kmd"), std::string::npos) << why;
}

} // namespace
