// CRunData::Load: the project half of the run data, read from the payload of
// RunData.kmd. The whole payload is read and checked first; only then is PFW
// mapped on PFW.dat and are the register areas made and filled, so that a
// refused payload leaves the program folder as it was.
#include "runtime/RunData.h"

#include <climits>
#include <optional>

#include "common/RunDataLayout.h"
#include "common/SysParamLayout.h"
#include "common/SystemWords.h"
#include "common/records/RecordError.h"
#include "common/records/RecordFields.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "runtime/DeviceObjects.h"
#include "runtime/RunImageReader.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"

namespace {

constexpr const char* kPfwFileName = "PFW.dat";
constexpr int kFreshStartBit = 30;     // PSB30: PFW.dat was made by this start
constexpr int kStartScreenWord = 0;    // PSW0
constexpr size_t kInitialBlockHead = 8; // u32 first word, u32 last word

std::string At(size_t offset)
{
    return " at offset " + std::to_string(offset);
}

uint32_t U32At(std::span<const uint8_t> bytes, size_t at)
{
    platform::ByteReader in(bytes);
    in.skip(at);
    return in.u32();
}

std::string Hex(uint32_t v)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        text += digits[(v >> shift) & 0xF];
    return text;
}

// The image behind the length word and the check word, both checked.
std::span<const uint8_t> CheckedImage(std::span<const uint8_t> payload)
{
    if (payload.size() < kImageCheckedFrom)
        throw platform::TruncatedInput("the payload of " + std::to_string(payload.size())
                                       + " bytes ends before its length and check words");
    // The length word does not count the first kImageCheckedFrom bytes, so they are added. In 32
    // bits a length near the top of the range would wrap to a small size and pass the next test.
    const uint64_t imageSize = uint64_t{U32At(payload, kImageLengthWord)} + kImageCheckedFrom;
    if (imageSize > payload.size())
        throw platform::TruncatedInput("the length word" + At(kImageLengthWord) + " gives an image of "
                                       + std::to_string(imageSize) + " bytes, but the payload holds "
                                       + std::to_string(payload.size()));
    // The check word is computed over the words of the image, so a size that leaves a part of a
    // word is refused before the computation.
    if (imageSize % 4 != 0)
        throw records::RecordFormatError("the length word" + At(kImageLengthWord) + " gives an image of "
                                         + std::to_string(imageSize) + " bytes, not a whole number of words");
    const std::span<const uint8_t> image = payload.first(static_cast<size_t>(imageSize));
    const uint32_t check = U32At(image, kImageCheckWord);
    const uint32_t computed = ComputeImageCheckWord(image);
    if (check != computed)
        throw records::RecordFormatError("the check word" + At(kImageCheckWord) + " is " + Hex(check)
                                         + ", but the words of the image give " + Hex(computed));
    return image;
}

// Hands the count back unchanged; ParseTail calls it for the exception alone. The limit itself is
// accepted, one element more is refused.
uint32_t CheckedElementCount(uint32_t count, const std::string& what, size_t offset)
{
    if (count > kMaxRegisterElements)
        throw records::RecordFormatError(what + At(offset) + " is " + std::to_string(count)
                                         + "; the runtime makes areas of at most "
                                         + std::to_string(kMaxRegisterElements) + " elements");
    return count;
}

} // namespace

// An initial-value block: its words, where its values lie in the payload.
struct CRunData::InitialBlock {
    uint32_t first = 0;
    // The last word belongs to the block, so first and last being equal means one word.
    uint32_t last = 0;
    // A byte offset from the start of the payload, so WriteInitialValues must be given the same
    // payload that Parse read.
    size_t valuesAt = 0;
};

// Collects what Parse reads, so that an exception half way drops it all and no member of CRunData
// has taken a part of it. sysBlock is a view into the payload, not a copy: the payload's bytes
// must stay in place until Load returns.
struct CRunData::Parsed {
    uint32_t pfwWords = 0;
    std::span<const uint8_t> sysBlock;
    std::vector<InitialBlock> initial;
    std::vector<std::unique_ptr<CRunScreen>> screens;
    std::vector<std::unique_ptr<CRunScreen>> windows;
    std::vector<std::unique_ptr<CRunFont>> fonts;
    std::vector<std::unique_ptr<CRunImage>> images;
    std::vector<std::unique_ptr<CRunCommRules>> rules;
};

// ---- Reading the payload -------------------------------------------------------------

bool CRunData::Load(std::span<const uint8_t> payload, std::string& why)
{
    // Built by the first call and shared by later ones; a local static is initialised once even
    // when threads arrive together.
    static const RunUnitRegistry registry = [] {
        RunUnitRegistry r;
        RegisterRunUnitClasses(r);
        return r;
    }();
    return Load(payload, registry, why);
}

// The old project is dropped before anything is read, so a failed load does not fall back to it.
// ParseScreens takes the LCD size and TakeSystemWords the colour depth from the panel settings, so
// SetPanel has to have succeeded beforehand.
bool CRunData::Load(std::span<const uint8_t> payload, const RunUnitRegistry& registry, std::string& why)
{
    ClearProject();
    Parsed parsed;
    try {
        Parse(payload, registry, parsed);
    } catch (const std::exception& e) {
        // The messages built in this file are worded to fit into this sentence: they start in
        // lower case and carry no full stop.
        why = std::string("The run data is refused: ") + e.what() + ".";
        Clear();
        return false;
    }
    m_screens = std::move(parsed.screens);
    m_windows = std::move(parsed.windows);
    m_fonts = std::move(parsed.fonts);
    m_images = std::move(parsed.images);
    m_rules = std::move(parsed.rules);
    bool newFile = false;
    // PFW comes first, since MakeAreas reads the sizes of PSB and PSW out of it. When the mapping
    // fails MakeAreas is not called, and why keeps the message of the step that failed.
    if (!MapPfw(parsed, newFile, why) || !MakeAreas(why)) {
        Clear();
        return false;
    }
    // The settings are taken before the initial values are written, so a block that covers those
    // PFW words changes PFW but not the colour, ports or start screen this load has taken.
    TakeSystemWords(newFile);
    WriteWindowSizes();
    WriteInitialValues(payload, parsed);
    return true;
}

// Checks the image as a whole, then the tail behind it, then follows the root table to the
// records. Being const, it leaves the object alone and puts its results into parsed; the first
// error ends it by an exception.
void CRunData::Parse(std::span<const uint8_t> payload, const RunUnitRegistry& registry, Parsed& parsed) const
{
    const std::span<const uint8_t> image = CheckedImage(payload);
    ParseTail(payload, parsed);
    platform::ByteReader in = ReaderAtOffset(image, kRunImageTree, "the root table");
    in.require(kRootNodeCount * kDownTableEntrySize, "the root table");
    RootEntry root[kRootNodeCount];
    for (RootEntry& entry : root) {
        entry.count = in.u16();                                   // entries
        entry.offset = in.u32();                                  // table
    }
    // One budget, made from the image size, goes through all the passes. Screens, windows,
    // pictures and rules blocks draw on the same amount, and table entries that share a record are
    // each charged for it.
    RunRecordBudget budget(image.size());
    ParseScreens(image, root[kRootScreens], root[kRootWindows], registry, budget, parsed);
    ParseFonts(image, root[kRootFonts], budget, parsed);
    ParseImages(image, root[kRootImages], budget, parsed);
    ParseRules(image, root[kRootRules], budget, parsed);
}

// The PFW size, the system-parameter block and the initial-value blocks.
void CRunData::ParseTail(std::span<const uint8_t> payload, Parsed& parsed) const
{
    parsed.pfwWords = U32At(payload, kRunImagePfwWords);
    if (parsed.pfwWords < kLeastPfwWords)
        throw records::RecordFormatError("the PFW size" + At(kRunImagePfwWords) + " is "
                                         + std::to_string(parsed.pfwWords) + " words; the system-parameter "
                                         + "block takes the first " + std::to_string(kLeastPfwWords));
    CheckedElementCount(parsed.pfwWords, "the PFW size", kRunImagePfwWords);
    // Rounds the length word up to a multiple of 256: 1000 gives 1024, and 1024 stays 1024. The
    // 64-bit sum keeps a large length word from wrapping to a low offset.
    const uint64_t blockAt = (uint64_t{U32At(payload, kImageLengthWord)} + 255) & ~uint64_t{255};
    // The first half guards the second, whose unsigned subtraction would wrap if blockAt lay
    // behind the end. The 4 bytes are the count that follows the block.
    if (blockAt > payload.size() || payload.size() - blockAt < kSysParamBlockSize + 4)
        throw platform::TruncatedInput("the system-parameter block" + At(blockAt)
                                       + " and the count of initial-value blocks behind it run past the "
                                       + std::to_string(payload.size()) + " bytes of the payload");
    parsed.sysBlock = payload.subspan(static_cast<size_t>(blockAt), kSysParamBlockSize);
    // These are the payload's sizes, which reach the areas when PFW.dat is made from this block. A
    // PFW.dat already there brings its own, so MakeAreas tests them again.
    CheckedElementCount(U32At(parsed.sysBlock, sysparam::kPsbSize), "the PSB size",
                        blockAt + sysparam::kPsbSize);
    CheckedElementCount(U32At(parsed.sysBlock, sysparam::kPswSize), "the PSW size",
                        blockAt + sysparam::kPswSize);
    platform::ByteReader in(payload);
    in.skip(static_cast<size_t>(blockAt) + kSysParamBlockSize);
    const size_t count = in.count(in.u32(), kInitialBlockHead, "the initial-value blocks");
    for (size_t i = 0; i < count; ++i) {
        const size_t at = in.position();
        InitialBlock block;
        block.first = in.u32();                                   // first word
        block.last = in.u32();                                    // last word
        const std::string name = "initial-value block " + std::to_string(i + 1) + At(at);
        // Without this test the unsigned sum below would go astray: words 5 to 4 would count as an
        // empty block and 5 to 3 as an enormous one.
        if (block.last < block.first)
            throw records::RecordFormatError(name + " ends at word " + std::to_string(block.last)
                                             + " before its first word " + std::to_string(block.first));
        // Both ends count: words 10 to 12 are 3 words, 6 bytes. The full 32-bit range comes to
        // 2^33 bytes, which needs the 64-bit type.
        const uint64_t bytes = (uint64_t{block.last} - block.first + 1) * 2;
        if (bytes > in.remaining())
            throw platform::TruncatedInput(name + " holds words " + std::to_string(block.first) + " to "
                                           + std::to_string(block.last) + ", which run past the "
                                           + std::to_string(payload.size()) + " bytes of the payload");
        block.valuesAt = in.position();
        in.skip(static_cast<size_t>(bytes));                      // values
        parsed.initial.push_back(block);
    }
}

void CRunData::ParseScreens(std::span<const uint8_t> image, RootEntry screens, RootEntry windows,
                            const RunUnitRegistry& registry, RunRecordBudget& budget, Parsed& parsed) const
{
    // Filled from the device types of ports 1 and 2 and then passed to the load of each screen and
    // window. A port that FindPort does not give keeps the default.
    ReadBlockSizes sizes;
    for (int port = 1; port <= 2; ++port)
        if (const CRunPort* p = FindPort(port))
            sizes.objectBits[port - 1] = ReadDeviceObjectBits(p->GetDeviceType());
    platform::ByteReader table = ReaderAtOffset(image, screens.offset, "the screen table");
    table.count(screens.count, kScreenEntrySize, "the screen table");
    for (uint16_t i = 0; i < screens.count; ++i) {
        const uint16_t id = table.u16();                          // screen id
        const uint32_t offset = table.u32();                      // record
        // The object goes into parsed before its record is read, and LoadScreen fills it in place;
        // if that throws, the half-filled screen goes with parsed. Screens take the LCD size,
        // while windows carry their own in the table entry.
        parsed.screens.push_back(std::make_unique<CRunScreen>(id, m_lcdWidth, m_lcdHeight));
        LoadScreen(*parsed.screens.back(), image, offset, "screen", registry, budget, sizes);
    }
    table = ReaderAtOffset(image, windows.offset, "the window table");
    table.count(windows.count, kWindowEntrySize, "the window table");
    for (uint16_t i = 0; i < windows.count; ++i) {
        const uint16_t id = table.u16();                          // window id
        const int width = table.u16();                            // width
        const int height = table.u16();                           // height
        const int frame = table.u8();                             // frame flag
        const uint32_t offset = table.u32();                      // record
        parsed.windows.push_back(std::make_unique<CRunScreen>(id, width, height));
        parsed.windows.back()->m_nFrame = frame;
        LoadScreen(*parsed.windows.back(), image, offset, "window", registry, budget, sizes);
    }
}

// Reads one record through a reader of its own, so the records can lie in the image in any order.
// The reader's end position less the offset is the length charged to the budget. Runtime errors
// are rethrown with kind, id and offset in front; others, such as std::bad_alloc, pass up to Load
// as they are.
void CRunData::LoadScreen(CRunScreen& screen, std::span<const uint8_t> image, uint32_t offset, const char* kind,
                          const RunUnitRegistry& registry, RunRecordBudget& budget, ReadBlockSizes& sizes) const
{
    const std::string name = std::string(kind) + " " + std::to_string(screen.GetID()) + At(offset);
    try {
        platform::ByteReader in = ReaderAtOffset(image, offset, "the record");
        screen.Load(in, *this, registry, sizes);
        budget.Take(in.position() - offset, "its record");
    } catch (const std::runtime_error& e) {
        throw records::RecordFormatError(name + ": " + e.what());
    }
}

void CRunData::ParseFonts(std::span<const uint8_t> image, RootEntry fonts, RunRecordBudget& budget,
                          Parsed& parsed) const
{
    platform::ByteReader table = ReaderAtOffset(image, fonts.offset, "the font table");
    table.count(fonts.count, kFontEntrySize, "the font table");
    for (uint16_t i = 0; i < fonts.count; ++i) {
        // CRunFont::Load is given the table reader itself and reads its entry from it, so the
        // entry's offset is noted before the call.
        const size_t at = table.position();
        parsed.fonts.push_back(std::make_unique<CRunFont>());
        try {
            parsed.fonts.back()->Load(table, image, budget);
        } catch (const std::runtime_error& e) {
            throw records::RecordFormatError("font " + std::to_string(i) + " (entry" + At(at) + "): "
                                             + e.what());
        }
    }
}

void CRunData::ParseImages(std::span<const uint8_t> image, RootEntry images, RunRecordBudget& budget,
                           Parsed& parsed) const
{
    platform::ByteReader table = ReaderAtOffset(image, images.offset, "the picture table");
    table.count(images.count, kImageEntrySize, "the picture table");
    for (uint16_t i = 0; i < images.count; ++i) {
        // The entry is a bare offset without an id, so the message below names a picture by its
        // index, counted from 0.
        const uint32_t offset = table.u32();                      // record
        parsed.images.push_back(std::make_unique<CRunImage>());
        try {
            platform::ByteReader in = ReaderAtOffset(image, offset, "the record");
            parsed.images.back()->Load(in, *this);
            budget.Take(in.position() - offset, "its record");
        } catch (const std::runtime_error& e) {
            throw records::RecordFormatError("picture " + std::to_string(i) + At(offset) + ": " + e.what());
        }
    }
}

void CRunData::ParseRules(std::span<const uint8_t> image, RootEntry rules, RunRecordBudget& budget,
                          Parsed& parsed) const
{
    platform::ByteReader table = ReaderAtOffset(image, rules.offset, "the rules table");
    table.count(rules.count, kRuleEntrySize, "the rules table");
    for (uint16_t i = 0; i < rules.count; ++i) {
        auto block = std::make_unique<CRunCommRules>();
        block->m_wPort = table.u16();                             // port id
        const uint32_t offset = table.u32();                      // block
        try {
            platform::ByteReader in = ReaderAtOffset(image, offset, "the block");
            // A 32-bit length stands before the bytes, and the budget is charged for both: 10
            // bytes of rules cost 14.
            block->m_data = in.bytes(in.u32());                   // length, bytes
            budget.Take(in.position() - offset, "its block");
        } catch (const std::runtime_error& e) {
            throw records::RecordFormatError("rules block " + std::to_string(i) + At(offset) + ": " + e.what());
        }
        parsed.rules.push_back(std::move(block));
    }
}

// ---- The register areas ---------------------------------------------------------------

// A new PFW.dat is written whole (the system-parameter block, zeros behind
// it) before it is mapped, so that no start ever finds one without its block.
bool CRunData::MapPfw(const Parsed& parsed, bool& newFile, std::string& why)
{
    const std::string wanted = platform::JoinPath(platform::GetProgramDir(), kPfwFileName);
    // Noted before the file is written, since afterwards it would be found either way. An existing
    // PFW.dat is mapped with the words it holds; the payload's system-parameter block is not
    // copied into it.
    newFile = !platform::FindCaseInsensitive(wanted);
    const std::string path = platform::ResolveCaseInsensitive(wanted);
    if (newFile) {
        // Two bytes a word. ParseTail has refused sizes below kLeastPfwWords, which keeps room for
        // the block copied in next.
        std::vector<uint8_t> bytes(size_t{parsed.pfwWords} * 2, 0);
        std::copy(parsed.sysBlock.begin(), parsed.sysBlock.end(), bytes.begin());
        const platform::FileResult written = platform::WriteFileAtomic(path, bytes);
        if (!written) {
            why = "PFW.dat cannot be written in the program folder: " + written.error;
            return false;
        }
    }
    if (!m_pfw.Create(static_cast<int>(parsed.pfwWords), path.c_str())) {
        // The area is let go before the file is deleted, as Windows does not delete a file that is
        // still mapped. Only a file made by this call is removed: left behind, it would pass for
        // an old one at the next start, and PSB30 would stay 0.
        m_pfw.Free();
        if (newFile)
            platform::DeleteFileIfExists(path);
        why = "PFW.dat of the program folder cannot be mapped as " + std::to_string(parsed.pfwWords) + " words.";
        return false;
    }
    return true;
}

// PSB and PSW of the sizes PFW gives.
bool CRunData::MakeAreas(std::string& why)
{
    // Read from the mapped PFW and not from parsed, so that with an existing PFW.dat its own sizes
    // count.
    const uint32_t psb = m_pfw.GetDWord(sysparam::PfwWord(sysparam::kPsbSize));
    const uint32_t psw = m_pfw.GetDWord(sysparam::PfwWord(sysparam::kPswSize));
    if (psb > kMaxRegisterElements || psw > kMaxRegisterElements) {
        why = "PFW.dat gives a PSB size of " + std::to_string(psb) + " bits and a PSW size of "
              + std::to_string(psw) + " words (PFW15 and PFW17); the runtime makes areas of at most "
              + std::to_string(kMaxRegisterElements) + " elements.";
        return false;
    }
    if (!m_psb.Create(static_cast<int>(psb)) || !m_psw.Create(static_cast<int>(psw))) {
        why = "The register areas PSB and PSW cannot be made.";
        return false;
    }
    return true;
}

// Undoes the encoding of the port words: baud is held in hundreds, so 96 gives 9600; data bits
// count down from 8, so 1 gives 7; stop bits count down from 2, so 1 gives 1. The COM number is
// not read from PFW: the callers pass in the one the port already has.
PortSettings CRunData::PortFromPfw(size_t group, int comNumber) const
{
    const auto word = [&](size_t field) { return m_pfw.GetWord(sysparam::PfwWord(group + field)); };
    PortSettings port;
    port.baud = word(sysparam::kPortBaud) * 100;
    port.dataBits = 8 - word(sysparam::kPortDataBits);
    port.stopBits = 2 - word(sysparam::kPortStopBits);
    port.parity = word(sysparam::kPortParity);
    port.station = word(sysparam::kPortStation);
    port.delay = word(sysparam::kPortWait);
    port.attempts = word(sysparam::kPortRetries);
    port.comNumber = comNumber;
    return port;
}

// The default colour, the port settings, PSB30 and the start screen.
void CRunData::TakeSystemWords(bool newFile)
{
    // m_defaultColor holds two kinds of value: up to 8 bits a palette index, which GetBackColor
    // looks up on each call, above that a finished colour. The colour is read from PFW's raw bytes
    // because the form decides how the field is laid out.
    if (m_colorBits <= 8) {
        m_defaultColor = m_pfw.GetWord(sysparam::PfwWord(sysparam::kBackgroundColor));
    } else {
        platform::ByteReader in(m_pfw.GetData() + sysparam::kBackgroundColor, 4);
        m_defaultColor = DecodeColor(records::ReadColorField(in, m_form));
    }
    m_port1 = PortFromPfw(sysparam::kDownloadPort, m_port1.comNumber);
    m_port2 = PortFromPfw(sysparam::kPlcPort, m_port2.comNumber);
    m_psb.SetBit(kFreshStartBit, newFile ? 1 : 0);
    m_psw.SetWord(kStartScreenWord, m_pfw.GetWord(sysparam::PfwWord(sysparam::kStartScreen)));
}

// Needs the PSW area, so it runs after MakeAreas. A window listed in kWindowSizeWords that the
// project lacks leaves its two words untouched.
void CRunData::WriteWindowSizes()
{
    for (const WindowSizeWords& words : kWindowSizeWords)
        if (const CRunScreen* window = FindWindow(words.windowId)) {
            m_psw.SetWord(words.widthWord, static_cast<WORD>(window->m_nWidth));
            m_psw.SetWord(words.heightWord, static_cast<WORD>(window->m_nHeight));
        }
}

// Every block that lies inside PFW, over what PFW.dat held; the others are skipped.
void CRunData::WriteInitialValues(std::span<const uint8_t> payload, const Parsed& parsed)
{
    // Blocks are written whole or not at all: with 1000 words in PFW, 990 to 999 is written and
    // 995 to 1000 is not. first needs no test, as ParseTail keeps it at or below last. Blocks go
    // in payload order, so where two overlap the later one stands.
    const uint32_t words = static_cast<uint32_t>(m_pfw.GetSize() / 2);
    for (const InitialBlock& block : parsed.initial)
        if (block.last < words)
            m_pfw.WriteBlock(static_cast<int>(block.first) * 2, payload.data() + block.valuesAt,
                             static_cast<int>(block.last - block.first + 1) * 2);
}
