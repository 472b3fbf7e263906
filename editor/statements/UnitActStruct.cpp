/*
 * Keeps a list of typed members and derives the statement's ports, saved block and download record
 * from it. Ports are numbered afresh from the list at each call, so adding or removing a member
 * moves the Struct Data port and can shift the members after it. Saving picks one value width for
 * the whole list, and the size method has to make the same choice. For download, CheckCountable
 * guards both the size and the write method, which must agree byte for byte.
 */
#include "editor/statements/UnitActStruct.h"

#include <algorithm>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageStruct.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

constexpr int kCaptionIndex = 107;      // "Index"
constexpr int kCaptionItem = 104;       // "Item%d"
constexpr int kCaptionStructData = 108; // "Struct Data"
// Load uses this as the least space a member can take in the saved block, to judge whether a count
// is believable.
constexpr size_t kShortestMember = 1 + 1 + 4; // type, value byte, the shortest link

constexpr PortDef kIndexPort[] = {
    MemberPort<CUnitActStruct, &CUnitActStruct::m_nValue, &CUnitActStruct::m_linkValue>(kCaptionIndex,
                                                                                        PortKind::Integer,
                                                                                        ValueKind::Int),
};

// The bytes of a member's field in the record (1, 2 or 4), for its value;
// 0 for a String (its length is written as a u16) or a type outside the five.
int FieldWidth(int type)
{
    switch (type) {
    case StructMember::kBool:
    case StructMember::kByte: return 1;
    case StructMember::kWord: return 2;
    case StructMember::kDword: return 4;
    default: return 0;
    }
}

// The low `width` bytes of a value (nothing for width 0).
void WriteField(platform::ByteWriter& out, int value, int width)
{
    // The casts cut to the low bytes, so a Word of -1 goes out as 0xFFFF.
    switch (width) {
    case 1: out.u8(static_cast<uint8_t>(value)); break;
    case 2: out.u16(static_cast<uint16_t>(value)); break;
    case 4: out.i32(value); break;
    default: break;
    }
}

} // namespace

// ---- StructMember ---------------------------------------------------------------

std::optional<int> StructMember::DataSize() const
{
    // The 2 is the length word itself, so a String of length 10 takes 12 bytes. The cast is the
    // one WriteDownload applies to the length, which keeps size and output equal.
    if (m_nType == kString)
        return 2 + static_cast<uint16_t>(m_nValue);
    const int width = FieldWidth(m_nType);
    if (width == 0)
        return std::nullopt;
    return width;
}

bool StructMember::ValueFits() const
{
    // The ranges join the signed and unsigned readings of a field: for a Byte, both -1 and 255 are
    // accepted and both end up as 0xFF.
    switch (m_nType) {
    case kBool:
    case kByte: return m_nValue >= -0x80 && m_nValue <= 0xFF;
    case kWord: return m_nValue >= -0x8000 && m_nValue <= 0xFFFF;
    case kString: return m_nValue >= 0 && m_nValue <= 0xFFFF;
    default: return true;
    }
}

// ---- CUnitActStruct: members ----------------------------------------------------

CUnitActStruct::CUnitActStruct() : CUnitAct(kType) {}

std::string CUnitActStruct::GetName() const
{
    return StatementTypeName(kType);
}

bool CUnitActStruct::SetMembers(const StructMemberList& source)
{
    // Lists the variables that must survive: those of the Index, of Struct Data and of the new
    // members. Unbound links add null entries, which do no harm because the loop below skips null
    // before it searches. Passing the current list itself therefore removes nothing.
    std::vector<CUnit*> kept{m_linkValue.var, m_linkStructData.var};
    for (const StructMember& m : source)
        kept.push_back(m.m_link.var);
    for (const StructMember& m : m_members) {
        CUnit* var = m.m_link.var;
        if (!var || std::find(kept.begin(), kept.end(), var) != kept.end())
            continue;
        kept.push_back(var); // a variable two removed members shared goes once
        TakeUnit(m_attachList, var);
    }
    // This has to follow the loop, which reads the old list. Until it runs, old members still name
    // variables that were just taken out, so nothing may follow their links in between.
    m_members = source;
    return true;
}

int CUnitActStruct::DataWords(const StructMemberList& members)
{
    int sum = 0;
    for (const StructMember& m : members)
        sum += m.DataSize().value_or(0);
    // Bytes are summed before rounding up, so members are not padded one by one: two Bytes share
    // one word, while a Byte and a Word make 3 bytes and take 2 words.
    return (sum + 1) / 2;
}

bool CUnitActStruct::ValuesFitAByte() const
{
    // The test ignores the member's type, so a String of length 300 or a Byte of -1 makes the
    // whole block wide. Negative values must fail, since a single byte would be read back as 255.
    // An empty list passes and gives version 0.
    return std::all_of(m_members.begin(), m_members.end(),
                       [](const StructMember& m) { return m.m_nValue >= 0 && m.m_nValue <= 0xFF; });
}

// ---- Saved block ----------------------------------------------------------------

void CUnitActStruct::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    const bool narrow = ValuesFitAByte();
    ctx.out.u16(narrow ? kBlockVersion : kBlockVersionWide);              // block version
    ctx.out.u32(static_cast<uint32_t>(m_members.size()));                 // member count
    for (const StructMember& m : m_members) {
        ctx.out.u8(static_cast<uint8_t>(m.m_nType));                      // type
        if (narrow)
            ctx.out.u8(static_cast<uint8_t>(m.m_nValue));                 // value (version 0: a byte)
        else
            ctx.out.i32(m.m_nValue);                                      // value (version 1: an i32)
        SaveLink(ctx, m.m_link);                                          // link
    }
    ctx.out.u8(static_cast<uint8_t>(m_byStructData));                     // struct data
    SaveLink(ctx, m_linkStructData);                                      //   its link
}

int CUnitActStruct::GetSaveSize(const SaveScope& scope) const
{
    // Must come to the same answer as Save. With three members, one value of 256 widens all three
    // and adds 9 bytes.
    const int valueSize = ValuesFitAByte() ? 1 : 4;
    // The constants are the version (2), the member count (4) and the Struct Data byte (1).
    int size = CUnitAct::GetSaveSize(scope) + 2 + 4 + 1 + GetLinkSaveSize(scope, m_linkStructData);
    for (const StructMember& m : m_members)
        size += 1 + valueSize + GetLinkSaveSize(scope, m.m_link);
    return size;
}

void CUnitActStruct::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    const uint16_t version = in.u16();                                    // block version
    // The version decides how wide each value is, so an unknown one would put every later read out
    // of step.
    if (version > kBlockVersionWide)
        throw UnitLoadError("A Struct statement was saved with block version " + std::to_string(version)
                            + ", which this editor cannot read (version 1 at most).");
    const uint32_t count = in.u32();                                      // member count
    if (count > kMaxMembers)
        throw UnitLoadError("A Struct statement holds " + std::to_string(count) + " members, more than the "
                            + std::to_string(kMaxMembers) + " its ports can number.");
    const size_t valueSize = version == kBlockVersion ? 1 : 4;
    // Clearing first means resize builds each member anew, so no old link is left for LoadLink to
    // fill over.
    m_members.clear();
    // The least size per member is 6 bytes in version 0 and 9 in version 1, where the value takes
    // four bytes instead of one.
    m_members.resize(in.count(count, kShortestMember - 1 + valueSize, "member count"));
    for (StructMember& m : m_members) {
        m.m_nType = in.u8();                                              // type
        // The narrow form is read unsigned, matching the 0 to 255 range that lets Save choose it.
        m.m_nValue = valueSize == 1 ? in.u8() : in.i32();                 // value
        LoadLink(in, ctx, m.m_link);                                      // link
    }
    m_byStructData = in.u8();                                             // struct data
    LoadLink(in, ctx, m_linkStructData);                                  //   its link
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitActStruct::GetPortTable() const
{
    // Struct Data cannot stand in a fixed table because its number depends on the member count.
    return kIndexPort;
}

int CUnitActStruct::GetPortCount() const
{
    return static_cast<int>(m_members.size()) + 2;
}

bool CUnitActStruct::GetPort(int port, int** value, LinkRecord** link)
{
    const int n = static_cast<int>(m_members.size());
    if (port == kPortIndex)
        return CUnit::GetPort(port, value, link);
    int* v = nullptr;
    LinkRecord* l = nullptr;
    // With three members, ports 1 to 3 are list entries 0 to 2 and port 4 is Struct Data; with
    // none, Struct Data is port 1.
    if (port >= 1 && port <= n) {
        // The pointers lead into the vector, so they hold only until SetMembers or Load changes
        // the list.
        StructMember& m = m_members[static_cast<size_t>(port - 1)];
        v = &m.m_nValue;
        l = &m.m_link;
    } else if (port == n + 1) {
        v = &m_byStructData;
        l = &m_linkStructData;
    } else {
        return false;
    }
    if (value)
        *value = v;
    if (link)
        *link = l;
    return true;
}

uint8_t CUnitActStruct::PortIndexOf(const int* value) const
{
    // Ports are recognised by the address of the value, not by its content, so two members with
    // equal values stay distinct.
    if (value == &m_nValue)
        return kPortIndex;
    for (size_t i = 0; i < m_members.size(); ++i)
        if (value == &m_members[i].m_nValue)
            return static_cast<uint8_t>(i + 1);
    // At the limit of 253 members this is port 254, still below the number reserved for no port.
    if (value == &m_byStructData)
        return static_cast<uint8_t>(m_members.size() + 1);
    return kNoPort;
}

void CUnitActStruct::GetPortInfo(std::vector<PortInfo>& out) const
{
    CUnit::GetPortInfo(out);
    // Item captions count from 0 while member ports count from 1, so port 1 is shown as item 0.
    for (size_t i = 0; i < m_members.size(); ++i)
        out.push_back(PortInfo{kCaptionItem, PortKind::Integer, static_cast<int>(i)});
    out.push_back(PortInfo{kCaptionStructData, PortKind::Integer});
}

void CUnitActStruct::SetPortValue(int port, int value)
{
    // The mask keeps Struct Data within the single byte that Save and WriteDownload give it: 0x123
    // is stored as 0x23.
    if (port == static_cast<int>(m_members.size()) + 1)
        m_byStructData = value & 0xFF;
    else
        CUnitAct::SetPortValue(port, value);
}

Value CUnitActStruct::GetPortValue(int port)
{
    const int n = static_cast<int>(m_members.size());
    if (port == kPortIndex)
        return CUnitAct::GetPortValue(port);
    // Tested before the range check, which would otherwise report this port as invalid.
    if (port == n + 1)
        return Value::None(ValueKind::NoValue);
    if (port < 1 || port > n)
        return Value::None(ValueKind::Invalid);
    const StructMember& m = m_members[static_cast<size_t>(port - 1)];
    // A bound link takes precedence; the initial value and the member's type count only without
    // one.
    if (m.m_link.IsBound())
        return EvalLink(m.m_link);
    switch (m.m_nType) {
    case StructMember::kBool:
    case StructMember::kByte: return Value::Integer(ValueKind::Byte, m.m_nValue);
    case StructMember::kWord: return Value::Integer(ValueKind::Word, m.m_nValue);
    case StructMember::kDword:
    case StructMember::kString: return Value::Integer(ValueKind::DWord, m.m_nValue);
    default: return Value::None(ValueKind::None);
    }
}

Value CUnitActStruct::GetVarValue()
{
    return Value::None(ValueKind::NoValue);
}

// ---- Download copy --------------------------------------------------------------

void CUnitActStruct::ResolveAttrLinks()
{
    for (auto& child : m_attachList)
        child->ResolveAttrLinks();
    for (auto& child : m_memberList)
        child->ResolveAttrLinks();
    ResolveLinkAttr(m_linkValue);
    for (StructMember& m : m_members)
        ResolveLinkAttr(m.m_link);
}

void CUnitActStruct::FoldConstantLinks()
{
    FoldByteLink(m_nValue, m_linkValue);
    for (StructMember& m : m_members) {
        // A String's value is its length, so folding a constant into it would resize the member's
        // data.
        if (m.m_nType == StructMember::kString)
            continue;
        FoldIntLink(m.m_nValue, m.m_link);
        const int width = FieldWidth(m.m_nType);
        // Cuts the value to its field, linked or not: a Word of 0x12345 becomes 0x2345 and a Byte
        // of -1 becomes 255. DWord is left out because a shift by 32 is undefined for an int, and
        // width 0 would give a mask of 0 and wipe the value.
        if (width == 1 || width == 2)
            m.m_nValue &= (1 << (8 * width)) - 1;
    }
}

// ---- Download record ------------------------------------------------------------

void CUnitActStruct::CheckCountable() const
{
    if (m_members.size() > kMaxMembers)
        throw DownloadError("A Struct statement has " + std::to_string(m_members.size()) + " members; its record "
                            "holds " + std::to_string(kMaxMembers) + " at most.");
    // A short list can still break this limit: a single String of length 508 takes 510 bytes, or
    // 255 words, and passes, while length 509 takes 256 words and is refused.
    if (DataWords(m_members) > kMaxDataWords)
        throw DownloadError("The members of a Struct statement take " + std::to_string(DataWords(m_members))
                            + " words; its record holds " + std::to_string(kMaxDataWords) + " at most.");
}

int CUnitActStruct::GetDownloadSize(DownloadContext& ctx)
{
    CheckCountable();
    m_byDownMode = kDownModeLinked;
    // The two single bytes are the member count and the size in words. The base size comes after
    // the mode is set.
    int size = CUnit::GetDownloadSize(ctx) + 1 + OperandSize(1, m_linkValue) + 1 + OperandSize(1, m_linkStructData);
    for (const StructMember& m : m_members)
        size += 1 + m.DataSize().value_or(0) + OperandRefSizeIfLinked(m.m_link);
    return size;
}

void CUnitActStruct::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    // Runs before the first byte is written, so a refused list adds nothing to the output.
    CheckCountable();
    m_byDownMode = kDownModeLinked;
    WriteStatementHead(out, ctx, StatementOpcode::Struct);
    out.u8(static_cast<uint8_t>(m_members.size()));                       // member count
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // index [ref]
    for (const StructMember& m : m_members) {
        // Types are stored from 0 but sent from 1, so Bool goes out as 1 and String as 5.
        out.u8(static_cast<uint8_t>(m.m_nType + 1));                      // type code
        if (m.m_nType == StructMember::kString) {
            const uint16_t length = static_cast<uint16_t>(m.m_nValue);
            out.u16(length);                                              // string length
            // Filler stands in for the text, since the member keeps only a length. Length word and
            // filler together make up what DataSize counts.
            for (uint16_t i = 0; i < length; ++i)
                out.u8(kStringFill);                                      //   its bytes
        } else {
            WriteField(out, m.m_nValue, FieldWidth(m.m_nType));           // initial value
        }
        WriteOperandRefIfLinked(out, ctx, m.m_link);                      //   its reference
    }
    // The cast loses nothing, because CheckCountable has already refused more than 255 words.
    out.u8(static_cast<uint8_t>(DataWords(m_members)));                   // size in words
    WriteOperand(out, ctx, m_byStructData, 1, m_linkStructData);          // struct data [ref]
}

int CUnitActStruct::ShowProperties(UnitView* view)
{
    CPageStruct page;
    page.m_nIndex = m_nValue;
    page.SetMembers(m_members);
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
