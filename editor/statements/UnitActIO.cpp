/*
 * Stores and downloads the settings of the file export and import statements: a permit, device,
 * base, file id, a list of text and value items, and optional date and time data. CUnitActIO owns
 * the common part, and each subclass appends its own fields after it, both in the saved block and
 * in the panel record. For a download, the size method first sets the mode from the links that
 * will be written, then adds up the bytes; the write method has to take the same branches in the
 * same order. Texts go through CountedSize and UpToNul everywhere, so their sizes and written
 * bytes agree.
 */
#include "editor/statements/UnitActIO.h"

#include <algorithm>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "platform/Bytes.h"
#include "platform/Text.h"
#include "platform/resources/ResourceModule.h"

namespace {

using IO = CUnitActIO;
using I = CUnitActIOImport;

// The least an item can take in the saved block is 1 + 1 + 4 = 6 bytes, the case of an empty text.
// Load hands this to the reader along with the stored item count.
constexpr size_t kShortestItem = 1 + 1 + 4; // length, a lone NUL, the value

constexpr PortDef kPermit = MemberPort<IO, &IO::m_nValue, &IO::m_linkValue>(68, PortKind::Bit, ValueKind::Input);
constexpr PortDef kDeviceId =
    MemberPort<IO, &IO::m_nDeviceId, &IO::m_linkDeviceId>(58043, PortKind::Integer, ValueKind::Int);
constexpr PortDef kBase = MemberPort<IO, &IO::m_nBase, &IO::m_linkBase>(74, PortKind::Integer, ValueKind::Int);
constexpr PortDef kFileId = MemberPort<IO, &IO::m_nFileId, &IO::m_linkFileId>(58044, PortKind::Integer, ValueKind::Int);

// The first four ports are the same in all three tables, so a port number from 0 to 3 means the
// same for any of these statements. Port 4 is where export and import part.
constexpr PortDef kIoPorts[] = {kPermit, kDeviceId, kBase, kFileId};

// The last three entries are outputs with kind NoValue. Their members sit in the common class, but
// only the export table offers them as ports, and neither the saved block nor the panel record
// carries them.
constexpr PortDef kExportPorts[] = {
    kPermit,
    kDeviceId,
    kBase,
    kFileId,
    MemberPort<IO, &IO::m_nPercent, &IO::m_linkPercent>(58045, PortKind::Integer, ValueKind::NoValue),
    MemberPort<IO, &IO::m_nRunning, &IO::m_linkRunning>(58046, PortKind::Bit, ValueKind::NoValue),
    MemberPort<IO, &IO::m_nSuccessful, &IO::m_linkSuccessful>(58047, PortKind::Bit, ValueKind::NoValue),
};

constexpr PortDef kImportPorts[] = {
    kPermit,
    kDeviceId,
    kBase,
    kFileId,
    MemberPort<I, &I::m_nImportId, &I::m_linkImportId>(58062, PortKind::Integer, ValueKind::Int),
};

// The bytes a text takes with its NUL: up to its first NUL, and the NUL.
size_t CountedSize(const std::string& text)
{
    // With no NUL in the text, find gives npos, the largest size_t, and min falls back to the full
    // size. "abc" counts 4, an empty text 1, and a 5-byte text with a NUL at index 2 counts 3.
    return std::min(text.find('\0'), text.size()) + 1;
}

std::string_view UpToNul(const std::string& text)
{
    // Cuts the text at the same place CountedSize does, leaving the NUL for zeroString to add. The
    // view points into the caller's string and is valid only as long as that string is unchanged.
    return std::string_view(text).substr(0, CountedSize(text) - 1);
}

// A heading of the export record: the resource text in the project's code page.
std::string Heading(int id)
{
    // The length matters after the conversion: a common Chinese character takes 3 bytes in UTF-8
    // but 2 in GBK. Size and write methods both call this, so they measure and write the same
    // bytes.
    return platform::Utf8ToGbk(platform::res::ResString(id));
}

} // namespace

// ---- CUnitActIO: saved block ----------------------------------------------------

CUnitActIO::CUnitActIO(int classType) : CUnitAct(classType)
{
    // The permit starts as a constant 1, so a new statement with no permit link is enabled.
    m_nValue = 1;
}

void CUnitActIO::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nOption1));                         // option 1
    ctx.out.u8(static_cast<uint8_t>(m_nOption2));                         // option 2
    ctx.out.i32(m_nBase);                                                 // base
    SaveLink(ctx, m_linkBase);                                            //   its link
    ctx.out.i32(m_nParam16);                                              // parameter
    ctx.out.u16(static_cast<uint16_t>(m_itemList.size()));                // item count
    for (const IoItem& item : m_itemList) {
        ctx.out.u8(static_cast<uint8_t>(CountedSize(item.text)));         // text length + 1
        ctx.out.zeroString(UpToNul(item.text));                           // text and its NUL
        ctx.out.u32(item.value);                                          // value
    }
    ctx.out.u8(static_cast<uint8_t>(m_bDateTime));                        // date-and-time flag
    ctx.out.u16(static_cast<uint16_t>(m_nDateTimeParam1));                //   its parameters
    ctx.out.u16(static_cast<uint16_t>(m_nDateTimeParam2));
    ctx.out.u8(static_cast<uint8_t>(m_nDeviceId));                        // device id
    SaveLink(ctx, m_linkDeviceId);                                        //   its link
    ctx.out.u8(static_cast<uint8_t>(m_nFileIdMode));                      // file-id mode
    ctx.out.i32(m_nFileId);                                               // file id
    SaveLink(ctx, m_linkFileId);                                          //   its link
    ctx.out.u16(static_cast<uint16_t>(CountedSize(m_strText)));           // text length + 1
    ctx.out.zeroString(UpToNul(m_strText));                               // text and its NUL
}

int CUnitActIO::GetSaveSize(const SaveScope& scope) const
{
    // The sum follows Save field by field. With no items and an empty text the three parts come to
    // 14, 11 and 3 bytes, 28 in all, plus the base record and the three links.
    int size = CUnitAct::GetSaveSize(scope) + 2 + 1 + 1 + 4 + GetLinkSaveSize(scope, m_linkBase) + 4 + 2;
    for (const IoItem& item : m_itemList)
        size += 1 + static_cast<int>(CountedSize(item.text)) + 4;
    size += 1 + 2 + 2 + 1 + GetLinkSaveSize(scope, m_linkDeviceId) + 1 + 4 + GetLinkSaveSize(scope, m_linkFileId);
    return size + 2 + static_cast<int>(CountedSize(m_strText));
}

void CUnitActIO::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_nOption1 = in.u8();                                                 // option 1
    m_nOption2 = in.u8();                                                 // option 2
    m_nBase = in.i32();                                                   // base
    LoadLink(in, ctx, m_linkBase);                                        //   its link
    m_nParam16 = in.i32();                                                // parameter
    // Clearing first makes resize build every item afresh, so nothing of an earlier list survives
    // a second load.
    m_itemList.clear();
    m_itemList.resize(in.count(in.u16(), kShortestItem, "item count"));   // item count
    for (IoItem& item : m_itemList) {
        // The stored length includes the NUL, as CountedSize gave it to Save. The item length is
        // one byte, while the statement's own text below has a two-byte length.
        item.text = ReadCountedText(in, in.u8(), "An item text of a file statement"); // text
        item.value = in.u32();                                            // value
    }
    m_bDateTime = in.u8();                                                // date-and-time flag
    m_nDateTimeParam1 = in.u16();                                         //   its parameters
    m_nDateTimeParam2 = in.u16();
    m_nDeviceId = in.u8();                                                // device id
    LoadLink(in, ctx, m_linkDeviceId);                                    //   its link
    m_nFileIdMode = in.u8();                                              // file-id mode
    m_nFileId = in.i32();                                                 // file id
    LoadLink(in, ctx, m_linkFileId);                                      //   its link
    m_strText = ReadCountedText(in, in.u16(), "The text of a file statement"); // text
}

// ---- CUnitActIO: ports and the shared record ------------------------------------

PortTable CUnitActIO::GetPortTable() const
{
    return kIoPorts;
}

Value CUnitActIO::GetPortValue(int port)
{
    return TablePortValue(port);
}

void CUnitActIO::FoldConstantLinks()
{
    // Only the permit is folded, as a signal. The links of the base, device id and file id stay as
    // they are.
    FoldSignalLink(m_nValue, m_linkValue);
}

void CUnitActIO::SetIoDownMode(std::initializer_list<const LinkRecord*> others)
{
    // These three links belong to the common part and are written by both statements, so they
    // always count towards the mode.
    SetDownMode({&m_linkBase, &m_linkDeviceId, &m_linkValue});
    for (const LinkRecord* link : others)
        if (link && GetLinkType(*link) != kLinkUnbound)
            m_byDownMode = kDownModeLinked;
}

int CUnitActIO::CommonSize() const
{
    // WriteCommon stores the item count in one byte, so a longer list has to be refused. The check
    // sits in the sizing step, and WriteCommon relies on it having run.
    if (m_itemList.size() > kMaxItems)
        throw DownloadError("A file statement has " + std::to_string(m_itemList.size()) + " items; its record "
                            "counts " + std::to_string(kMaxItems) + " at most.");
    // With no items, an empty text, no date and all links unbound the total is 16 bytes: 9 up to
    // the item count, 2 for the date flag and device id, 5 for the text, permit and file-id mode.
    // An item with the text "ab" adds 1 + 3 + 4 = 8.
    int size = 1 + 1 + OperandSize(4, m_linkBase) + 2 + 1;
    for (const IoItem& item : m_itemList)
        size += 1 + static_cast<int>(CountedSize(item.text)) + 4;
    size += 1 + (m_bDateTime != 0 ? 2 : 0) + OperandSize(1, m_linkDeviceId);
    return size + 2 + static_cast<int>(CountedSize(m_strText)) + OperandSize(1, m_linkValue) + 1;
}

void CUnitActIO::WriteCommon(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(static_cast<uint8_t>(m_nOption1));                             // option 1
    out.u8(static_cast<uint8_t>(m_nOption2));                             // option 2
    WriteOperand(out, ctx, m_nBase, 4, m_linkBase);                       // base [ref]
    // The record is narrower than the saved block here: the parameter goes out as its low 16 bits,
    // though Save keeps 32.
    out.u16(static_cast<uint16_t>(m_nParam16));                           // parameter
    out.u8(static_cast<uint8_t>(m_itemList.size()));                      // item count
    for (const IoItem& item : m_itemList) {
        out.u8(static_cast<uint8_t>(CountedSize(item.text)));             // text length + 1
        out.zeroString(UpToNul(item.text));                               // text and its NUL
        out.u32(item.value);                                              // value
    }
    out.u8(static_cast<uint8_t>(m_bDateTime));                            // date-and-time flag
    // The two parameters are present only when the flag is set, and then as one byte each, against
    // two in the saved block. CommonSize adds its 2 bytes under the same condition.
    if (m_bDateTime != 0) {
        out.u8(static_cast<uint8_t>(m_nDateTimeParam1));                  //   its parameters
        out.u8(static_cast<uint8_t>(m_nDateTimeParam2));
    }
    WriteOperand(out, ctx, m_nDeviceId, 1, m_linkDeviceId);               // device id [ref]
    out.u16(static_cast<uint16_t>(CountedSize(m_strText)));               // text length + 1
    out.zeroString(UpToNul(m_strText));                                   // text and its NUL
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // permit [ref]
    // The mode comes last in the common part because it tells what follows: the subclass writes
    // its file field, if any, straight after it.
    out.u8(static_cast<uint8_t>(m_nFileIdMode));                          // file-id mode
}

// ---- CUnitActIOExport -----------------------------------------------------------

CUnitActIOExport::CUnitActIOExport() : CUnitActIO(kType) {}

std::string CUnitActIOExport::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActIOExport::Save(SaveContext& ctx) const
{
    CUnitActIO::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nFileByte));                        // file byte
    ctx.out.u8(static_cast<uint8_t>(m_nTailByte));                        // last byte
}

int CUnitActIOExport::GetSaveSize(const SaveScope& scope) const
{
    // The export adds its own version and two bytes, 4 in all, behind the complete common block,
    // which itself ends with the statement's text.
    return CUnitActIO::GetSaveSize(scope) + 2 + 1 + 1;
}

void CUnitActIOExport::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActIO::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_nFileByte = in.u8();                                                // file byte
    m_nTailByte = in.u8();                                                // last byte
}

PortTable CUnitActIOExport::GetPortTable() const
{
    return kExportPorts;
}

int CUnitActIOExport::GetDownloadSize(DownloadContext& ctx)
{
    // The mode has to be set before the sizes are added. The file id's link counts only if the
    // file id is written; otherwise a leftover link would switch the record to linked mode for an
    // operand it does not contain.
    SetIoDownMode({WritesFileId() ? &m_linkFileId : nullptr});
    int size = CUnit::GetDownloadSize(ctx) + CommonSize();
    // File-id mode 0 takes the file byte, a mode for which WritesFileId() holds takes the file id
    // with its reference, and any other takes neither. WriteDownload repeats this choice.
    if (m_nFileIdMode == 0)
        size += 1;
    else if (WritesFileId())
        size += OperandSize(1, m_linkFileId);
    // Each heading costs a length byte, its GBK bytes and a NUL: two headings of 4 bytes add 2 * 6
    // = 12.
    if (m_bDateTime != 0)
        size += static_cast<int>(1 + Heading(kDateHeading).size() + 1 + 1 + Heading(kTimeHeading).size() + 1);
    return size + 1;
}

void CUnitActIOExport::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::IOExport);
    WriteCommon(out, ctx);
    if (m_nFileIdMode == 0)
        out.u8(static_cast<uint8_t>(m_nFileByte));                        // file byte
    else if (WritesFileId())
        WriteOperand(out, ctx, m_nFileId, 1, m_linkFileId);               // file id [ref]
    if (m_bDateTime != 0) {
        // The date heading goes before the time heading, and both come after the file field, not
        // next to the date flag in the common part.
        for (int id : {kDateHeading, kTimeHeading}) {
            const std::string heading = Heading(id);
            out.u8(static_cast<uint8_t>(heading.size() + 1));             // heading length + 1
            out.zeroString(heading);                                      // heading and its NUL
        }
    }
    out.u8(static_cast<uint8_t>(m_nTailByte));                            // last byte
}

// ---- CUnitActIOImport -----------------------------------------------------------

CUnitActIOImport::CUnitActIOImport() : CUnitActIO(kType) {}

std::string CUnitActIOImport::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActIOImport::Save(SaveContext& ctx) const
{
    CUnitActIO::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.i32(m_nImportId);                                             // import id
    SaveLink(ctx, m_linkImportId);                                        //   its link
}

int CUnitActIOImport::GetSaveSize(const SaveScope& scope) const
{
    // The import's own block is a version of 2 bytes, the import id of 4 and its link; Load reads
    // them in that order once the common part is done.
    return CUnitActIO::GetSaveSize(scope) + 2 + 4 + GetLinkSaveSize(scope, m_linkImportId);
}

void CUnitActIOImport::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActIO::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_nImportId = in.i32();                                               // import id
    LoadLink(in, ctx, m_linkImportId);                                    //   its link
}

PortTable CUnitActIOImport::GetPortTable() const
{
    return kImportPorts;
}

int CUnitActIOImport::GetDownloadSize(DownloadContext& ctx)
{
    // The import id is always written, so its link always counts; the file id's link counts only
    // under the condition that also guards its bytes below.
    SetIoDownMode({&m_linkImportId, WritesFileId() ? &m_linkFileId : nullptr});
    int size = CUnit::GetDownloadSize(ctx) + CommonSize();
    if (WritesFileId())
        size += OperandSize(2, m_linkFileId);
    return size + OperandSize(4, m_linkImportId);
}

void CUnitActIOImport::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::IOImport);
    WriteCommon(out, ctx);
    // In contrast to the export there is no file byte for mode 0; when the file id is left out,
    // the import id follows the common part directly.
    if (WritesFileId())
        WriteOperand(out, ctx, m_nFileId, 2, m_linkFileId);               // file id [ref]
    WriteOperand(out, ctx, m_nImportId, 4, m_linkImportId);               // import id [ref]
}
