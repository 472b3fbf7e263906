/*
 * Keeps a row of items behind two fixed ports and lets other statements address them by port
 * number. Of the items, only their number goes into the saved block and the download record, so
 * loading rebuilds that many blank ones. The port overrides share one numbering, item i at port i
 * + 2, and have to change together. Each size method must count exactly the bytes its writer puts
 * out.
 */
#include "editor/statements/UnitActSpell.h"

#include <string>

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PagePassword.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

using S = CUnitActSpell;

constexpr int kCaptionItem = 104; // "Item%d"

// The entries stand in the order of kPortStatus and kPortContent. Item ports vary in number, so
// the overrides below add them instead of this table.
constexpr PortDef kSpellPorts[] = {
    MemberPort<S, &S::m_nValue, &S::m_linkValue>(54, PortKind::Choice, ValueKind::Int),
    MemberPort<S, &S::m_nContent, &S::m_linkContent>(53, PortKind::Integer, ValueKind::NoValue),
};

} // namespace

CUnitActSpell::CUnitActSpell() : CUnitAct(kType) {}

std::string CUnitActSpell::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActSpell::ResetItems(size_t count)
{
    // assign replaces existing items even when the count stays the same, so pointers handed out
    // earlier by GetPort no longer hold.
    m_items.assign(count, SpellItem{});
}

// ---- Saved block ----------------------------------------------------------------

void CUnitActSpell::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u32(static_cast<uint32_t>(m_items.size()));                   // number of items
}

int CUnitActSpell::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 4;
}

void CUnitActSpell::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (0)
    const uint32_t count = in.u32();                                      // number of items
    // With 253 items the last one, index 252, gets port 254, the highest number below 0xFF.
    // Checking before ResetItems also keeps a damaged count from allocating a huge list.
    if (count > static_cast<uint32_t>(kMaxItems))
        throw UnitLoadError("A spell statement holds " + std::to_string(count) + " items; at most "
                            + std::to_string(kMaxItems) + " can be numbered as its ports.");
    ResetItems(count);
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitActSpell::GetPortTable() const
{
    return kSpellPorts;
}

int CUnitActSpell::GetPortCount() const
{
    return kFirstItemPort + static_cast<int>(m_items.size());
}

bool CUnitActSpell::GetPort(int port, int** value, LinkRecord** link)
{
    // Negative numbers take this branch too, so the index computed below cannot go under zero.
    if (port < kFirstItemPort)
        return CUnit::GetPort(port, value, link);
    if (port >= GetPortCount())
        return false;
    SpellItem& item = m_items[static_cast<size_t>(port - kFirstItemPort)];
    if (value)
        *value = &item.value;
    if (link)
        *link = &item.link;
    return true;
}

uint8_t CUnitActSpell::PortIndexOf(const int* value) const
{
    const uint8_t own = CUnit::PortIndexOf(value);
    if (own != kNoPort)
        return own;
    // The second bound keeps the cast from yielding 0xFF: index 253 would become port 255, which
    // means no port.
    for (size_t i = 0; i < m_items.size() && i < static_cast<size_t>(kMaxItems); ++i)
        if (value == &m_items[i].value)
            return static_cast<uint8_t>(i + kFirstItemPort);
    return kNoPort;
}

void CUnitActSpell::GetPortInfo(std::vector<PortInfo>& out) const
{
    CUnit::GetPortInfo(out);
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
        out.push_back(PortInfo{kCaptionItem, PortKind::Integer, i});
}

Value CUnitActSpell::GetPortValue(int port)
{
    // The range check comes first, so the base is asked about port 0 alone.
    if (port < 0 || port >= GetPortCount())
        return Value::None(ValueKind::Invalid);
    if (port == kPortStatus)
        return CUnit::GetPortValue(port);
    return Value::None(ValueKind::NoValue);
}

void CUnitActSpell::FoldConstantLinks()
{
    FoldUnsignedLink(m_nValue, m_linkValue, 1);
}

// ---- Download record ------------------------------------------------------------

int CUnitActSpell::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    // OperandSize covers the state byte with its reference; the final 1 is the item count.
    return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkValue) + 1;
}

void CUnitActSpell::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    WriteStatementHead(out, ctx, StatementOpcode::Spell);
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // input state, its reference
    out.u8(static_cast<uint8_t>(m_items.size()));                         // number of items
}

int CUnitActSpell::ShowProperties(UnitView* view)
{
    CPageSpell page;
    page.m_nStatus = m_nValue;
    page.m_nCount = static_cast<int>(m_items.size());
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
