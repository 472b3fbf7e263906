/*
 * Carries two window statements through their saved record, port table, constant folding and
 * download record. Each operand is a field with a link beside it, and the port tables tie port
 * numbers to these pairs so that CUnit can answer GetPortValue. Every size function adds up the
 * fields its writer emits, so the two have to change together. GetDownloadSize also sets the
 * download mode from the links, a step WriteDownload does not repeat. The window statement picks
 * its download fields through EffectiveAct, in the size and in the writer alike.
 */
#include "editor/statements/UnitActWindow.h"

#include <algorithm>

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageWindow.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

using C = CUnitActCall;
using W = CUnitActWnd;

constexpr int kCaptionScreenId = 15;  // "Screen ID"
constexpr int kCaptionPopSignal = 16; // "Pop Signal"
constexpr int kIdWidth = 2;           // the window id is a u16 in both records

// The position in the array is the port number, so the order must agree with kPortId (2) and
// kPortPop (3).
constexpr PortDef kCallPorts[] = {
    kPortDefX,
    kPortDefY,
    MemberPort<C, &C::m_nValue, &C::m_linkValue>(kCaptionScreenId, PortKind::Integer, ValueKind::Int),
    MemberPort<C, &C::m_nPop, &C::m_linkPop>(kCaptionPopSignal, PortKind::Integer, ValueKind::Input),
};

constexpr PortDef kWndPorts[] = {
    kPortDefX,
    kPortDefY,
    MemberPort<W, &W::m_nValue, &W::m_linkValue>(CUnitAct::kCaptionOperand, PortKind::Integer, ValueKind::Int),
    MemberPort<W, &W::m_byMode, &W::m_linkMode>(kCaptionPopSignal, PortKind::Integer, ValueKind::Int),
};

// Adds the window a statement calls to the build's list, once.
void AddCalledWindow(std::vector<uint16_t>& ids, int windowId)
{
    // Narrowed before the search, so that ids equal in their low 16 bits count as one window:
    // 65541 (0x10005) becomes 5 and is not added beside an existing 5.
    const auto id = static_cast<uint16_t>(windowId);
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

} // namespace

// ---- CUnitActCall ---------------------------------------------------------------

CUnitActCall::CUnitActCall() : CUnitAct(kType) {}

std::string CUnitActCall::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActCall::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nPop));                             // pop choice
    SaveLink(ctx, m_linkPop);                                             // its link
}

int CUnitActCall::GetSaveSize(const SaveScope& scope) const
{
    // 2 bytes of version and 1 of pop choice, then the link, as Save writes them after the base
    // record.
    return CUnitAct::GetSaveSize(scope) + 2 + 1 + GetLinkSaveSize(scope, m_linkPop);
}

void CUnitActCall::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    // Read only to move past it; nothing below depends on its value, so a field added to the
    // record would need a test on it here.
    in.u16();                                                             // block version (1)
    m_nPop = in.u8();                                                     // pop choice
    LoadLink(in, ctx, m_linkPop);                                         // its link
}

PortTable CUnitActCall::GetPortTable() const
{
    return kCallPorts;
}

Value CUnitActCall::GetPortValue(int port)
{
    return CUnit::GetPortValue(port);
}

void CUnitActCall::FoldConstantLinks()
{
    // CUnit's folding is called directly, not CUnitAct's, because the id is folded here with its
    // own width: a constant 65535 fits the two bytes, 65536 does not and leaves the link bound.
    CUnit::FoldConstantLinks();
    FoldUnsignedLink(m_nValue, m_linkValue, kIdWidth);
    // The link gives the trigger (non-zero pops); the choice is the page's
    // index, whose "Pop" (0) writes the flag 1.
    if (!m_linkPop.IsBound())
        return;
    // The choice is turned into a flag, folded, and turned back, since the two count in opposite
    // directions. With "Hide" (1) stored the trigger starts at 0; a linked constant 5 makes it
    // non-zero and the choice becomes "Pop" (0). A link still bound after the call was not folded,
    // and then the stored choice stays as it was.
    int trigger = m_nPop == kPop ? 1 : 0;
    FoldSignalLink(trigger, m_linkPop);
    if (!m_linkPop.IsBound())
        m_nPop = trigger != 0 ? kPop : kHide;
}

void CUnitActCall::CollectCalledWindows(std::vector<uint16_t>& ids)
{
    CUnitAct::CollectCalledWindows(ids);
    AddCalledWindow(ids, m_nValue);
}

int CUnitActCall::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkX, &m_linkY, &m_linkValue, &m_linkPop});
    // Starts from CUnit's size, as the operands of this statement are all added here.
    return CUnit::GetDownloadSize(ctx) + CoordOperandSize(ctx, m_linkX) + CoordOperandSize(ctx, m_linkY)
           + OperandSize(kIdWidth, m_linkValue) + OperandSize(1, m_linkPop);
}

void CUnitActCall::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Call);
    WriteCoordOperand(out, ctx, m_rect.x, m_linkX);                       // x [ref]
    WriteCoordOperand(out, ctx, m_rect.y, m_linkY);                       // y [ref]
    WriteOperand(out, ctx, m_nValue, kIdWidth, m_linkValue);              // window id [ref]
    // Only the choice 0 gives the flag 1; any other stored byte gives 0.
    WriteOperand(out, ctx, m_nPop == kPop ? 1 : 0, 1, m_linkPop);         // pop flag [ref]
}

int CUnitActCall::ShowProperties(UnitView* view)
{
    // A result other than 1 from the base does not end the call: the statement's own sheet is
    // shown instead.
    if (m_nKind != kNoKind && CUnit::ShowProperties(view) == 1)
        return 1;
    CPageCall page;
    page.m_nWindowId = m_nValue;
    page.m_nPop = m_nPop;
    RunStatementSheet(*this, view, kSheetCaption, {&page});
    return 1;
}

// ---- CUnitActWnd ----------------------------------------------------------------

CUnitActWnd::CUnitActWnd() : CUnitAct(kType) {}

std::string CUnitActWnd::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActWnd::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(m_byAct);                                                  // action
    ctx.out.u8(static_cast<uint8_t>(m_byMode));                           // display mode
    SaveLink(ctx, m_linkMode);                                            // its link
}

int CUnitActWnd::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1 + 1 + GetLinkSaveSize(scope, m_linkMode);
}

void CUnitActWnd::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    const uint16_t version = in.u16();                                    // block version
    m_byAct = in.u8();                                                    // action
    // A version 1 record ends after the action byte, so reading a mode from it would consume bytes
    // that belong to whatever follows. The defaults are set explicitly so that no earlier mode or
    // link of this object survives the load.
    if (version > 1) {
        m_byMode = in.u8();                                               // display mode
        LoadLink(in, ctx, m_linkMode);                                    // its link
    } else {
        m_byMode = kModeShow;
        m_linkMode.Clear();
    }
}

PortTable CUnitActWnd::GetPortTable() const
{
    return kWndPorts;
}

Value CUnitActWnd::GetPortValue(int port)
{
    return CUnit::GetPortValue(port);
}

void CUnitActWnd::SetPortValue(int port, int value)
{
    // The mask keeps the mode within the one byte both records give it: 258 is stored as 2.
    if (port == kPortMode)
        m_byMode = value & 0xFF;
    else
        CUnitAct::SetPortValue(port, value);
}

void CUnitActWnd::FoldConstantLinks()
{
    FoldUnsignedLink(m_nValue, m_linkValue, kIdWidth);
}

Value CUnitActWnd::GetVarValue()
{
    return Value::None(EffectiveAct() == kClose ? ValueKind::None : ValueKind::NoValue);
}

void CUnitActWnd::CollectCalledWindows(std::vector<uint16_t>& ids)
{
    CUnitAct::CollectCalledWindows(ids);
    AddCalledWindow(ids, m_nValue);
}

uint8_t CUnitActWnd::EffectiveAct() const
{
    // m_byAct itself is left alone: a stored 7 is downloaded as Open, yet Save writes the 7 back
    // and the property page receives it too.
    return m_byAct == kClose || m_byAct == kHold ? m_byAct : kOpen;
}

int CUnitActWnd::GetDownloadSize(DownloadContext& ctx)
{
    const int base = CUnit::GetDownloadSize(ctx);
    // The mode is set per action from just the links whose operands that action writes; a bound X
    // link, for instance, plays no part in Close. Without references, Close adds 2 bytes for the
    // id and Hold 1 byte for the display mode. The cases must match the conditions in
    // WriteDownload.
    switch (EffectiveAct()) {
    case kClose:
        SetDownMode({&m_linkValue});
        return base + OperandSize(kIdWidth, m_linkValue);
    case kHold:
        SetDownMode({&m_linkMode});
        return base + OperandSize(1, m_linkMode);
    default:
        SetDownMode({&m_linkX, &m_linkY, &m_linkValue, &m_linkMode});
        return base + CoordOperandSize(ctx, m_linkX) + CoordOperandSize(ctx, m_linkY)
               + OperandSize(kIdWidth, m_linkValue) + OperandSize(1, m_linkMode);
    }
}

void CUnitActWnd::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    const uint8_t act = EffectiveAct();
    WriteStatementHead(out, ctx, WindowOpcode(act));
    if (act == kOpen) {
        WriteCoordOperand(out, ctx, m_rect.x, m_linkX);                   // x [ref]
        WriteCoordOperand(out, ctx, m_rect.y, m_linkY);                   // y [ref]
    }
    // Open passes both this test and the next, so it writes id and mode after its coordinates;
    // Close stops after the id, and Hold writes the mode alone.
    if (act != kHold)
        WriteOperand(out, ctx, m_nValue, kIdWidth, m_linkValue);          // window id [ref]
    if (act != kClose)
        WriteOperand(out, ctx, m_byMode, 1, m_linkMode);                  // display mode [ref]
}

int CUnitActWnd::ShowProperties(UnitView* view)
{
    CPageWindow page;
    page.m_nWindowId = m_nValue;
    page.m_nAct = m_byAct;
    page.m_nMode = m_byMode;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
