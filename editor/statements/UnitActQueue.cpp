/*
 * Gives the queue statements their ports, their saved records and the records the panel receives.
 * CUnitActQueue keeps five ports that the four concrete classes share, and saves all but the data
 * number in a block of its own; Pick, Locate and Search append a further block. Record, Locate and
 * Search download the shared fields through WriteQueueFields, while Pick lays them out in its own
 * order. Some fields download as bare numbers with no room for a reference: FoldConstantLinks
 * turns their constant links into numbers, and CheckDownloadLinks reports those still bound. Only
 * Search derives its mode from its links, in GetDownloadSize, which therefore has to run before
 * WriteDownload.
 */
#include "editor/statements/UnitActQueue.h"

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageQueue.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

using Q = CUnitActQueue;
using R = CUnitActQueueRecord;
using P = CUnitActQueuePick;
using L = CUnitActQueueLocate;
using S = CUnitActQueueSearch;

constexpr int kInteger = PortKind::Integer;
constexpr int kBit = PortKind::Bit;
// Marks a port whose unlinked value the editor cannot know, because it exists on the panel only.
constexpr int kPanelOnly = ValueKind::NoValue;

// The five ports every queue statement begins with.
constexpr PortDef kDataNumber = MemberPort<Q, &Q::m_nValue, &Q::m_linkValue>(72, kInteger, ValueKind::Int);
constexpr PortDef kDataLength = MemberPort<Q, &Q::m_nDataLength, &Q::m_linkDataLength>(73, kInteger, ValueKind::Int);
constexpr PortDef kBase = MemberPort<Q, &Q::m_nBase, &Q::m_linkBase>(74, kInteger, ValueKind::Int);
// Head and tail are marked as panel values, unlike the three ports before them. They are also the
// two shared fields whose links the download record can carry.
constexpr PortDef kHead = MemberPort<Q, &Q::m_nHead, &Q::m_linkHead>(75, kInteger, kPanelOnly);
constexpr PortDef kTail = MemberPort<Q, &Q::m_nTail, &Q::m_linkTail>(76, kInteger, kPanelOnly);

// The position in each of these tables is the port number, and the kPort constants count on it.
// The five shared ports come first in every table so that the base class can use one set of
// numbers for all four statements.
constexpr PortDef kRecordPorts[] = {
    kDataNumber, kDataLength, kBase, kHead, kTail,
    MemberPort<R, &R::m_nEmpty, &R::m_linkEmpty>(58051, kBit, kPanelOnly),
    MemberPort<R, &R::m_nFull, &R::m_linkFull>(58050, kBit, kPanelOnly),
};

// The count, pick and ready members are ints although their records hold 16 or 8 bits;
// SetPortValue and FoldConstantLinks keep the values within those widths.
constexpr PortDef kPickPorts[] = {
    kDataNumber, kDataLength, kBase, kHead, kTail,
    MemberPort<P, &P::m_wPickingCount, &P::m_linkPickingCount>(86, kInteger, ValueKind::Word),
    MemberPort<P, &P::m_wPickedCount, &P::m_linkPickedCount>(87, kInteger, kPanelOnly),
    MemberPort<P, &P::m_byPick, &P::m_linkPick>(88, kInteger, kPanelOnly),
    MemberPort<P, &P::m_byReady, &P::m_linkReady>(89, kBit, ValueKind::Byte),
};

// FoldConstantLinks walks this table from the control port to the pick tail extent by number. A
// new port placed between them is folded with the rest; one placed after them is not, unless the
// loop's end moves too.
constexpr PortDef kLocatePorts[] = {
    kDataNumber, kDataLength, kBase, kHead, kTail,
    MemberPort<L, &L::m_nControl, &L::m_linkControl>(77, kInteger, kPanelOnly),
    MemberPort<L, &L::m_nCurrentItem, &L::m_linkCurrentItem>(78, kInteger, kPanelOnly),
    MemberPort<L, &L::m_nCurrentLine, &L::m_linkCurrentLine>(79, kInteger, kPanelOnly),
    MemberPort<L, &L::m_nCounts, &L::m_linkCounts>(80, kInteger, ValueKind::Int),
    MemberPort<L, &L::m_nPickHead, &L::m_linkPickHead>(81, kInteger, kPanelOnly),
    MemberPort<L, &L::m_nPickTail, &L::m_linkPickTail>(82, kInteger, kPanelOnly),
    MemberPort<L, &L::m_nAlignHead, &L::m_linkAlignHead>(83, kBit, kPanelOnly),
    MemberPort<L, &L::m_nAlignTail, &L::m_linkAlignTail>(84, kBit, kPanelOnly),
    MemberPort<L, &L::m_nPickTailExtent, &L::m_linkPickTailExtent>(379, kInteger, kPanelOnly),
};

constexpr PortDef kSearchPorts[] = {
    kDataNumber, kDataLength, kBase, kHead, kTail,
    MemberPort<S, &S::m_nSearchStart, &S::m_linkSearchStart>(92, kInteger, kPanelOnly),
    MemberPort<S, &S::m_nSearchNext, &S::m_linkSearchNext>(93, kInteger, kPanelOnly),
    MemberPort<S, &S::m_nAction, &S::m_linkAction>(94, kInteger, kPanelOnly),
};

// Reports a port whose link is still bound.
void ReportBound(std::vector<UncarriedLink>& out, const CUnit* unit, int port, const LinkRecord& link)
{
    // Only a bound link is reported. One that folding has replaced by its number is no longer
    // bound and does not hold up the download.
    if (link.IsBound())
        out.push_back(UncarriedLink{unit, port});
}

} // namespace

// ---- CUnitActQueue --------------------------------------------------------------

CUnitActQueue::CUnitActQueue(int classType) : CUnitAct(classType) {}

// The numbers are written first and their links after them, both in the order base, data length,
// head, tail. That is neither the port order nor the download order, where the data length
// precedes the base, so don't align one with the other. The data number is the inherited m_nValue
// and is left to CUnitAct::Save.
void CUnitActQueue::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.i32(m_nBase);                                                 // base
    ctx.out.i32(m_nDataLength);                                           // data length
    ctx.out.i32(m_nHead);                                                 // head
    ctx.out.i32(m_nTail);                                                 // tail
    SaveLink(ctx, m_linkBase);                                            // their links
    SaveLink(ctx, m_linkDataLength);
    SaveLink(ctx, m_linkHead);
    SaveLink(ctx, m_linkTail);
}

int CUnitActQueue::GetSaveSize(const SaveScope& scope) const
{
    // The block has 2 bytes of version and four 4-byte numbers, 18 in all, before the four links,
    // whose sizes depend on the scope.
    return CUnitAct::GetSaveSize(scope) + 2 + 4 * 4 + GetLinkSaveSize(scope, m_linkBase)
           + GetLinkSaveSize(scope, m_linkDataLength) + GetLinkSaveSize(scope, m_linkHead)
           + GetLinkSaveSize(scope, m_linkTail);
}

void CUnitActQueue::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    // Read only to move past its two bytes; the value is not tested, so the layout below is taken
    // for any version.
    in.u16();                                                             // block version (0)
    m_nBase = in.i32();                                                   // base
    m_nDataLength = in.i32();                                             // data length
    m_nHead = in.i32();                                                   // head
    m_nTail = in.i32();                                                   // tail
    LoadLink(in, ctx, m_linkBase);                                        // their links
    LoadLink(in, ctx, m_linkDataLength);
    LoadLink(in, ctx, m_linkHead);
    LoadLink(in, ctx, m_linkTail);
}

Value CUnitActQueue::GetPortValue(int port)
{
    // The answer comes from the port table, so the value kind given to a row above decides how
    // that port reads.
    return TablePortValue(port);
}

void CUnitActQueue::FoldConstantLinks()
{
    CUnitAct::FoldConstantLinks();
    // The width is the one that WriteQueueFields uses for this field. In a statement with a
    // one-byte data length the record has room for 0 to 255 only, so 200 can be written as it is
    // and 300 cannot.
    FoldUnsignedLink(m_nDataLength, m_linkDataLength, DataLengthWidth());
    FoldIntLink(m_nBase, m_linkBase);
    FoldIntLink(m_nHead, m_linkHead);
    FoldIntLink(m_nTail, m_linkTail);
}

// Covers the three shared fields that are downloaded as plain numbers, where a bound link would be
// lost without a word. Head and tail are left out because WriteOperand can put their reference in
// the record. A derived class adds its own such fields after calling this.
void CUnitActQueue::CheckDownloadLinks(std::vector<UncarriedLink>& out) const
{
    CUnitAct::CheckDownloadLinks(out);
    ReportBound(out, this, kPortDataNumber, m_linkValue);
    ReportBound(out, this, kPortDataLength, m_linkDataLength);
    ReportBound(out, this, kPortBase, m_linkBase);
}

void CUnitActQueue::WriteQueueFields(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.i32(m_nValue);                                                    // data number
    // The same test has to stand behind QueueFieldsSize, which adds DataLengthWidth() itself. A
    // width other than 1 is written as four bytes, so 1 and 4 are the widths for which size and
    // output agree.
    if (DataLengthWidth() == 1)
        out.u8(static_cast<uint8_t>(m_nDataLength));                      // data length
    else
        out.i32(m_nDataLength);
    out.i32(m_nBase);                                                     // base
    WriteOperand(out, ctx, m_nHead, 4, m_linkHead);                       // head [ref]
    WriteOperand(out, ctx, m_nTail, 4, m_linkTail);                       // tail [ref]
}

int CUnitActQueue::QueueFieldsSize() const
{
    // With head and tail unlinked this gives 4 + 4 + 4 + 4 + 4 = 20 bytes for a four-byte data
    // length and 17 for a one-byte one. It must follow each change to WriteQueueFields.
    return 4 + DataLengthWidth() + 4 + OperandSize(4, m_linkHead) + OperandSize(4, m_linkTail);
}

// ---- CUnitActQueueRecord --------------------------------------------------------

CUnitActQueueRecord::CUnitActQueueRecord() : CUnitActQueue(kType) {}

std::string CUnitActQueueRecord::GetName() const
{
    return StatementTypeName(kType);
}

PortTable CUnitActQueueRecord::GetPortTable() const
{
    return kRecordPorts;
}

int CUnitActQueueRecord::GetDownloadSize(DownloadContext& ctx)
{
    // The mode is fixed as linked whether or not a link is bound. WriteDownload sets it again, so
    // for this class the result does not depend on the size having been asked for first.
    m_byDownMode = kDownModeLinked;
    return CUnit::GetDownloadSize(ctx) + QueueFieldsSize();
}

void CUnitActQueueRecord::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    WriteStatementHead(out, ctx, StatementOpcode::QueueRecord);
    // The shared fields are the whole body; the empty and full ports take no part in the download
    // record.
    WriteQueueFields(out, ctx);
}

int CUnitActQueueRecord::ShowProperties(UnitView* view)
{
    CPageQueue queue;
    queue.Fill(*this);
    RunStatementSheet(*this, view, kSheetCaption, {&queue}, SheetParent::View);
    return 1;
}

// ---- CUnitActQueuePick ----------------------------------------------------------

CUnitActQueuePick::CUnitActQueuePick() : CUnitActQueue(kType) {}

std::string CUnitActQueuePick::GetName() const
{
    return StatementTypeName(kType);
}

// The ready flag and its link stand last, behind the links of the earlier fields, because Load
// expects them there from version 3 up. kBlockVersion has to be 3 or more for what is written here
// to be read back. The picked count is saved as a number only, without its link.
void CUnitActQueuePick::Save(SaveContext& ctx) const
{
    CUnitActQueue::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(m_byBitType);                                              // entry type
    ctx.out.u16(static_cast<uint16_t>(m_wPickingCount));                  // picking count
    ctx.out.u8(static_cast<uint8_t>(m_byPick));                           // pick
    ctx.out.u16(static_cast<uint16_t>(m_wPickedCount));                   // picked count
    ctx.out.u16(m_wLength);                                               // string length
    SaveLink(ctx, m_linkPickingCount);                                    // links
    SaveLink(ctx, m_linkPick);
    ctx.out.u8(static_cast<uint8_t>(m_byReady));                          // ready
    SaveLink(ctx, m_linkReady);                                           //   its link
}

int CUnitActQueuePick::GetSaveSize(const SaveScope& scope) const
{
    // The fixed part is 2 + 1 + 2 + 1 + 2 + 2 + 1 = 11 bytes, and three links come on top. The
    // link of the picked count is not counted, as Save does not write it.
    return CUnitActQueue::GetSaveSize(scope) + 2 + 1 + 2 + 1 + 2 + 2 + GetLinkSaveSize(scope, m_linkPickingCount)
           + GetLinkSaveSize(scope, m_linkPick) + 1 + GetLinkSaveSize(scope, m_linkReady);
}

void CUnitActQueuePick::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActQueue::Load(in, ctx);
    const uint16_t version = in.u16();                                    // block version
    m_byBitType = in.u8();                                                // entry type
    m_wPickingCount = in.u16();                                           // picking count
    m_byPick = in.u8();                                                   // pick
    m_wPickedCount = in.u16();                                            // picked count
    // Records below version 2 have no string length. Nothing may be read for them, or the links
    // that follow would start two bytes late; the field gets 0xFFFF instead.
    m_wLength = version >= 2 ? in.u16() : uint16_t{0xFFFF};               // string length (2 up)
    LoadLink(in, ctx, m_linkPickingCount);                                // links
    LoadLink(in, ctx, m_linkPick);
    // The record has no place for this link, so it is cleared; otherwise an object loaded a second
    // time would keep the link it had before.
    m_linkPickedCount.Clear();
    // The defaults are set before the version test, so a record below version 3 ends up with ready
    // at 1 and unlinked, whatever the object held earlier.
    m_byReady = 1;
    m_linkReady.Clear();
    if (version >= 3) {
        m_byReady = in.u8();                                              // ready (3 up)
        LoadLink(in, ctx, m_linkReady);                                   //   its link
    }
}

PortTable CUnitActQueuePick::GetPortTable() const
{
    return kPickPorts;
}

// Cuts the value to the width its record field has, so that the number in memory equals the one
// that is saved and downloaded. For the counts 0x12345 becomes 0x2345 and -1 becomes 65535; for
// pick and ready 0x1FF becomes 0xFF. Other ports pass unchanged.
void CUnitActQueuePick::SetPortValue(int port, int value)
{
    if (port == kPortPickingCount || port == kPortPickedCount)
        value &= 0xFFFF;
    else if (port == kPortPick || port == kPortReady)
        value &= 0xFF;
    CUnitActQueue::SetPortValue(port, value);
}

void CUnitActQueuePick::FoldConstantLinks()
{
    CUnitActQueue::FoldConstantLinks();
    // The picking count is downloaded as two bytes with no reference, so its constant is folded
    // against that width. CheckDownloadLinks reports the link if it is still bound afterwards.
    FoldUnsignedLink(m_wPickingCount, m_linkPickingCount, 2);
    FoldIntLink(m_wPickedCount, m_linkPickedCount);
    // FoldIntLink works on a full int, so the picked count is brought back to 16 bits here: a
    // constant of 65537 would leave 1. The mask also applies when nothing was folded, and then
    // leaves a value in range as it was.
    m_wPickedCount &= 0xFFFF;
    FoldSignalLink(m_byReady, m_linkReady);
}

Value CUnitActQueuePick::GetVarValue()
{
    // The result of a pick is known on the panel only, so a consumer linked to this statement gets
    // no number to fold in the editor.
    return Value::None(ValueKind::NoValue);
}

void CUnitActQueuePick::CheckDownloadLinks(std::vector<UncarriedLink>& out) const
{
    CUnitActQueue::CheckDownloadLinks(out);
    ReportBound(out, this, kPortPickingCount, m_linkPickingCount);
}

int CUnitActQueuePick::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    // The string length is in the record only for string entries. WriteDownload makes the same
    // test, and the two must stay alike or the announced size would be off by two bytes.
    const int stringLength = m_byBitType == kTypeString ? 2 : 0;
    // Unlinked, the fields add 4 + 2 + 2 + 1 + 1 + 1 + 4 + 4 + 4 + 1 = 24 bytes to CUnit's part,
    // or 26 for a string.
    return CUnit::GetDownloadSize(ctx) + 4 + 2 + 2 + 1 + stringLength + OperandSize(1, m_linkPick) + 1 + 4
           + OperandSize(4, m_linkHead) + OperandSize(4, m_linkTail) + OperandSize(1, m_linkReady);
}

// The shared fields are spread among the pick's own here: the counts and type follow the data
// number, and the data length comes after the pick operand. WriteQueueFields writes them in one
// run and so cannot be used for this record.
void CUnitActQueuePick::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    WriteStatementHead(out, ctx, StatementOpcode::QueuePick);
    out.i32(m_nValue);                                                    // data number
    out.u16(static_cast<uint16_t>(m_wPickingCount));                      // picking count
    out.u16(static_cast<uint16_t>(m_wPickedCount));                       // picked count
    // The panel's type codes start one above the stored entry type, so type 0 is sent as 1. The
    // saved file keeps the type without this shift.
    out.u8(static_cast<uint8_t>(m_byBitType + 1));                        // type code
    if (m_byBitType == kTypeString)
        out.u16(m_wLength);                                               //   string length
    WriteOperand(out, ctx, m_byPick, 1, m_linkPick);                      // pick [ref]
    out.u8(static_cast<uint8_t>(m_nDataLength));                          // data length
    out.i32(m_nBase);                                                     // base
    WriteOperand(out, ctx, m_nHead, 4, m_linkHead);                       // head [ref]
    WriteOperand(out, ctx, m_nTail, 4, m_linkTail);                       // tail [ref]
    WriteOperand(out, ctx, m_byReady, 1, m_linkReady);                    // ready [ref]
}

int CUnitActQueuePick::ShowProperties(UnitView* view)
{
    CPagePick page;
    page.Fill(*this);
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- CUnitActQueueLocate --------------------------------------------------------

CUnitActQueueLocate::CUnitActQueueLocate() : CUnitActQueue(kType) {}

std::string CUnitActQueueLocate::GetName() const
{
    return StatementTypeName(kType);
}

// Six numbers come first, then their six links in the same order. The pick tail extent follows
// with its link as a pair of its own, since Load reads it only from version 1 up; placed among the
// others it would shift the fields of older records.
void CUnitActQueueLocate::Save(SaveContext& ctx) const
{
    CUnitActQueue::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.i32(m_nControl);                                              // control
    ctx.out.i32(m_nCurrentItem);                                          // current item
    ctx.out.i32(m_nCurrentLine);                                          // current line
    ctx.out.i32(m_nCounts);                                               // counts
    ctx.out.i32(m_nPickHead);                                             // pick head
    ctx.out.i32(m_nPickTail);                                             // pick tail
    SaveLink(ctx, m_linkControl);                                         // their links
    SaveLink(ctx, m_linkCurrentItem);
    SaveLink(ctx, m_linkCurrentLine);
    SaveLink(ctx, m_linkCounts);
    SaveLink(ctx, m_linkPickHead);
    SaveLink(ctx, m_linkPickTail);
    ctx.out.i32(m_nPickTailExtent);                                       // pick tail extent
    SaveLink(ctx, m_linkPickTailExtent);                                  //   its link
}

int CUnitActQueueLocate::GetSaveSize(const SaveScope& scope) const
{
    // Version 2, six numbers 24 and the pick tail extent 4 make 30 bytes. The loop adds the seven
    // links; their order there does not matter, only that each link Save writes is counted once.
    int size = CUnitActQueue::GetSaveSize(scope) + 2 + 6 * 4 + 4;
    for (const LinkRecord* link : {&m_linkControl, &m_linkCurrentItem, &m_linkCurrentLine, &m_linkCounts,
                                   &m_linkPickHead, &m_linkPickTail, &m_linkPickTailExtent})
        size += GetLinkSaveSize(scope, *link);
    return size;
}

void CUnitActQueueLocate::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActQueue::Load(in, ctx);
    const uint16_t version = in.u16();                                    // block version
    m_nControl = in.i32();                                                // control
    m_nCurrentItem = in.i32();                                            // current item
    m_nCurrentLine = in.i32();                                            // current line
    m_nCounts = in.i32();                                                 // counts
    m_nPickHead = in.i32();                                               // pick head
    m_nPickTail = in.i32();                                               // pick tail
    LoadLink(in, ctx, m_linkControl);                                     // their links
    LoadLink(in, ctx, m_linkCurrentItem);
    LoadLink(in, ctx, m_linkCurrentLine);
    LoadLink(in, ctx, m_linkCounts);
    LoadLink(in, ctx, m_linkPickHead);
    LoadLink(in, ctx, m_linkPickTail);
    // Reset first, so that a version 0 record, which ends before these fields, leaves no extent or
    // link from an earlier state of the object.
    m_nPickTailExtent = 0;
    m_linkPickTailExtent.Clear();
    if (version >= 1) {
        m_nPickTailExtent = in.i32();                                     // pick tail extent (1 up)
        LoadLink(in, ctx, m_linkPickTailExtent);                          //   its link
    }
}

PortTable CUnitActQueueLocate::GetPortTable() const
{
    return kLocatePorts;
}

void CUnitActQueueLocate::FoldConstantLinks()
{
    CUnitActQueue::FoldConstantLinks();
    // The base class has already folded the five shared ports, so the loop starts at the first
    // port of this class. GetPort looks up the number and the link by port, which spares a line
    // for each member; a port it does not find is passed over.
    for (int port = kPortControl; port <= kPortPickTailExtent; ++port) {
        int* value = nullptr;
        LinkRecord* link = nullptr;
        if (GetPort(port, &value, &link))
            FoldIntLink(*value, *link);
    }
}

void CUnitActQueueLocate::CheckDownloadLinks(std::vector<UncarriedLink>& out) const
{
    CUnitActQueue::CheckDownloadLinks(out);
    // Of this class's own ports the counts are the one field that is downloaded, and as a plain
    // number, so a link still bound there has to be reported.
    ReportBound(out, this, kPortCounts, m_linkCounts);
}

int CUnitActQueueLocate::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    // The 4 is the counts field that WriteDownload puts behind the shared fields; the other ports
    // of this class add no bytes.
    return CUnit::GetDownloadSize(ctx) + QueueFieldsSize() + 4;
}

void CUnitActQueueLocate::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    WriteStatementHead(out, ctx, StatementOpcode::QueueLocate);
    WriteQueueFields(out, ctx);
    out.i32(m_nCounts);                                                   // counts
}

int CUnitActQueueLocate::ShowProperties(UnitView* view)
{
    CPageLocate locate;
    locate.m_nCounts = m_nCounts;
    // The page knows the control value as its function id. The remaining locate ports are not
    // handed to this page.
    locate.m_nFunctionId = m_nControl;
    CPageQueue queue;
    queue.Fill(*this);
    // Both pages are locals that the sheet reaches by address, so they must not be used after the
    // return. Their order in the list is locate first, then the shared queue page.
    RunStatementSheet(*this, view, kSheetCaption, {&locate, &queue}, SheetParent::View);
    return 1;
}

// ---- CUnitActQueueSearch --------------------------------------------------------

CUnitActQueueSearch::CUnitActQueueSearch() : CUnitActQueue(kType) {}

std::string CUnitActQueueSearch::GetName() const
{
    return StatementTypeName(kType);
}

// The direction byte stands between the three numbers and their links, and Load relies on that
// place. It has no link of its own because it is not a port.
void CUnitActQueueSearch::Save(SaveContext& ctx) const
{
    CUnitActQueue::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.i32(m_nSearchStart);                                          // search start
    ctx.out.i32(m_nSearchNext);                                           // search next
    ctx.out.i32(m_nAction);                                               // action
    ctx.out.u8(m_byDirection);                                            // direction
    SaveLink(ctx, m_linkSearchStart);                                     // their links
    SaveLink(ctx, m_linkSearchNext);
    SaveLink(ctx, m_linkAction);
}

int CUnitActQueueSearch::GetSaveSize(const SaveScope& scope) const
{
    // The fixed part is 2 + 3 * 4 + 1 = 15 bytes, followed by three links.
    return CUnitActQueue::GetSaveSize(scope) + 2 + 3 * 4 + 1 + GetLinkSaveSize(scope, m_linkSearchStart)
           + GetLinkSaveSize(scope, m_linkSearchNext) + GetLinkSaveSize(scope, m_linkAction);
}

void CUnitActQueueSearch::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActQueue::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_nSearchStart = in.i32();                                            // search start
    m_nSearchNext = in.i32();                                             // search next
    m_nAction = in.i32();                                                 // action
    m_byDirection = in.u8();                                              // direction
    LoadLink(in, ctx, m_linkSearchStart);                                 // their links
    LoadLink(in, ctx, m_linkSearchNext);
    LoadLink(in, ctx, m_linkAction);
}

PortTable CUnitActQueueSearch::GetPortTable() const
{
    return kSearchPorts;
}

int CUnitActQueueSearch::GetDownloadSize(DownloadContext& ctx)
{
    // The list names the fields that WriteDownload writes through WriteOperand, the ones that can
    // carry a reference. If another field is written that way, its link belongs in this list too,
    // or the mode could say unlinked while a reference follows.
    SetDownMode({&m_linkHead, &m_linkTail, &m_linkAction});
    // Behind the shared fields come search start 4, search next 4, direction 1 and an unlinked
    // action 1, together 10 bytes.
    return CUnit::GetDownloadSize(ctx) + QueueFieldsSize() + 4 + 4 + 1 + OperandSize(1, m_linkAction);
}

void CUnitActQueueSearch::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    // The mode is not set here, unlike in the other queue statements. It is the one left by
    // GetDownloadSize, so the links must not change between the two calls.
    WriteStatementHead(out, ctx, StatementOpcode::QueueSearch);
    WriteQueueFields(out, ctx);
    out.i32(m_nSearchStart);                                              // search start
    out.i32(m_nSearchNext);                                               // search next
    out.u8(m_byDirection);                                                // direction
    // The action is a 32-bit number in memory and in the saved file, but the panel's record takes
    // its low byte only, plus the reference when it is linked.
    WriteOperand(out, ctx, m_nAction, 1, m_linkAction);                   // action [ref]
}

int CUnitActQueueSearch::ShowProperties(UnitView* view)
{
    CPageSearch search;
    search.m_nDirection = m_byDirection;
    CPageQueue queue;
    queue.Fill(*this);
    RunStatementSheet(*this, view, kSheetCaption, {&search, &queue}, SheetParent::View);
    return 1;
}
