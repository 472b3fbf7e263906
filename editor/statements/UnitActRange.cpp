/*
 * Tests one number against an upper and a lower limit, each of which can be switched off, and
 * carries that test through the editor, the saved block and the download record. Every operand is
 * a 32-bit member paired with a link, and m_nFormat decides how all three are interpreted. The
 * same three pairs feed the port table, folding, evaluation and both records. Save, Load and
 * GetSaveSize share one layout, as do GetDownloadSize and WriteDownload, so a field changed in one
 * must change in its partners.
 */
#include "editor/statements/UnitActRange.h"

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageRange.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

namespace sm = statement_math;

constexpr int kCaptionValue = 96; // "Checking Value"
constexpr int kCaptionMax = 97;   // "Max Value"
constexpr int kCaptionMin = 98;   // "Min Value"

using R = CUnitActRange;

// A row's position is its port number, matching kPortMax (1) and kPortMin (2). The int kind holds
// for a Float statement too: a limit of 100.0 is stored as 0x42C80000, so its unlinked port
// answers 1120403456.
constexpr PortDef kRangePorts[] = {
    MemberPort<R, &R::m_nValue, &R::m_linkValue>(kCaptionValue, PortKind::Integer, ValueKind::Int),
    MemberPort<R, &R::m_nMax, &R::m_linkMax>(kCaptionMax, PortKind::Integer, ValueKind::Int),
    MemberPort<R, &R::m_nMin, &R::m_linkMin>(kCaptionMin, PortKind::Integer, ValueKind::Int),
};

} // namespace

CUnitActRange::CUnitActRange() : CUnitAct(kType) {}

std::string CUnitActRange::GetName() const
{
    return StatementTypeName(kType);
}

// ---- Saved block ----------------------------------------------------------------

void CUnitActRange::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nFormat));                          // format
    ctx.out.u8(static_cast<uint8_t>(m_bCheckMax));                        // maximum check
    ctx.out.i32(m_nMax);                                                  // maximum
    SaveLink(ctx, m_linkMax);                                             //   its link
    ctx.out.u8(static_cast<uint8_t>(m_bCheckMin));                        // minimum check
    ctx.out.i32(m_nMin);                                                  // minimum
    SaveLink(ctx, m_linkMin);                                             //   its link
}

// Without links this class adds 13 bytes to the base record: 2 for the version, 1 for the format
// and 5 for each limit (check byte plus number).
int CUnitActRange::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1 + 1 + 4 + GetLinkSaveSize(scope, m_linkMax) + 1 + 4
           + GetLinkSaveSize(scope, m_linkMin);
}

void CUnitActRange::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    const uint16_t version = in.u16();                                    // block version
    m_nFormat = in.u8();                                                  // format
    m_bCheckMax = in.u8();                                                // maximum check
    m_nMax = in.i32();                                                    // maximum
    // Each link sits directly behind its limit, so the version has to be tested at both places;
    // reading a link from an older block would consume the minimum's bytes.
    if (version >= 2)
        LoadLink(in, ctx, m_linkMax);
    m_bCheckMin = in.u8();                                                // minimum check
    m_nMin = in.i32();                                                    // minimum
    if (version >= 2)
        LoadLink(in, ctx, m_linkMin);
    // Clearing matters when the object already held links, since nothing was read over them.
    if (version < 2) { // version 1: no links
        m_linkMax.Clear();
        m_linkMin.Clear();
    }
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitActRange::GetPortTable() const
{
    return kRangePorts;
}

Value CUnitActRange::GetPortValue(int port)
{
    return CUnit::GetPortValue(port);
}

void CUnitActRange::FoldConstantLinks()
{
    const bool asFloat = m_nFormat == sm::kKindFloat;
    for (auto [field, link] : {std::pair{&m_nValue, &m_linkValue}, std::pair{&m_nMax, &m_linkMax},
                               std::pair{&m_nMin, &m_linkMin}}) {
        if (!link->IsBound())
            continue; // nothing to fold; a link whose variable gives no value stays as it is
        int kind = ValueKind::None;
        // Only the kind is used here; the number is discarded, and FoldOperand is given the link
        // itself.
        asFloat ? (void)GetLinkFloat(*link, &kind) : (void)GetLinkInt(*link, &kind);
        // The last argument is true for the checking value alone, the same distinction GetVarValue
        // makes when it reads the operands.
        if (kind != ValueKind::None)
            FoldOperand(*field, *link, asFloat, field == &m_nValue);
    }
}

// The first operand that cannot be read decides the kind returned, in the order value, minimum,
// maximum. With limits 0 and 100, a value of 150 gives 0, but 1 once the maximum check is off.
Value CUnitActRange::GetVarValue()
{
    const bool asFloat = m_nFormat == sm::kKindFloat;
    sm::Field value, max, min;
    int kind = ValueKind::None;
    if (!ReadOperand(m_linkValue, m_nValue, asFloat, value, kind, true))
        return Value::None(kind);
    // A limit that is switched off is not read, so a link on it that gives no number cannot spoil
    // the result.
    if (m_bCheckMin && !ReadOperand(m_linkMin, m_nMin, asFloat, min, kind))
        return Value::None(kind);
    if (m_bCheckMax && !ReadOperand(m_linkMax, m_nMax, asFloat, max, kind))
        return Value::None(kind);
    const sm::Result r = sm::RangeCheck(m_nFormat, sm::TypedNumber(value, m_nFormat, true), m_bCheckMax != 0,
                                        sm::TypedNumber(max, m_nFormat), m_bCheckMin != 0,
                                        sm::TypedNumber(min, m_nFormat));
    if (!r.HasValue())
        return Value::None(ValueKind::NoValue);
    return Value::Integer(ValueKind::Input, r.integer);
}

// ---- Download record ------------------------------------------------------------

int CUnitActRange::GetDownloadSize(DownloadContext& ctx)
{
    // The mode is set from all three links before the operand sizes are added up. A switched-off
    // limit still counts, because its number and link are written regardless of the check byte.
    SetDownMode({&m_linkValue, &m_linkMax, &m_linkMin});
    return CUnit::GetDownloadSize(ctx) + 1 + OperandSize(4, m_linkValue) + 1 + OperandSize(4, m_linkMax) + 1
           + OperandSize(4, m_linkMin);
}

void CUnitActRange::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Range);
    out.u8(static_cast<uint8_t>(m_nFormat));                              // format
    WriteOperand(out, ctx, m_nValue, 4, m_linkValue);                     // checking value [ref]
    out.u8(static_cast<uint8_t>(m_bCheckMax));                            // maximum check
    WriteOperand(out, ctx, m_nMax, 4, m_linkMax);                         // maximum [ref]
    out.u8(static_cast<uint8_t>(m_bCheckMin));                            // minimum check
    WriteOperand(out, ctx, m_nMin, 4, m_linkMin);                         // minimum [ref]
}

// ---- Sheet ----------------------------------------------------------------------

int CUnitActRange::ShowProperties(UnitView* view)
{
    // The page works on copies of the plain values; the links are not copied to it here. It lives
    // on the stack, so it exists only until this function returns.
    CPageRange page;
    page.m_bCheckMin = m_bCheckMin;
    page.m_bCheckMax = m_bCheckMax;
    page.m_nFormat = m_nFormat;
    page.m_nValue = m_nValue;
    page.m_nMin = m_nMin;
    page.m_nMax = m_nMax;
    RunStatementSheet(*this, view, kSheetCaption, {&page});
    return 1;
}
