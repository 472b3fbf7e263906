/*
 * Turns one unit's two axis scales and three extra numbers into a port table, a saved block, a
 * download record and a property page. Values and their links travel in pairs: saving writes each
 * number with its link behind it, loading reads them back in the same order, and folding can
 * replace a link by the number it yields. The axis helpers run once for the horizontal and once
 * for the vertical axis, so both share one layout. For a download, GetDownloadSize has to run
 * before WriteDownload, because it sets the mode that governs the references.
 * BenchmarkSegmentValue stands apart: it touches no unit and works on plain arguments.
 */
#include "editor/statements/UnitActBenchmark.h"

#include <bit>

#include "common/ValueText.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageBenchmark.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

using B = CUnitActBenchmark;

// Builds the port row of a number nested in one of the axis structs, which takes two
// member-pointer steps: first the axis within the unit, then the field within the axis. The
// lambdas capture nothing, as the member pointers are template arguments, so they fit plain
// function pointers in a constexpr table. The static_cast is unchecked, so the accessors may be
// called only on a CUnitActBenchmark.
template <auto Axis, auto Field, auto Link>
constexpr PortDef AxisPort(int captionId)
{
    return PortDef{
        captionId,
        PortKind::Integer,
        [](CUnit& unit) -> int* { return &(static_cast<B&>(unit).*Axis.*Field); },
        [](CUnit& unit) -> LinkRecord* { return &(static_cast<B&>(unit).*Axis.*Link); },
        ValueKind::NoValue,
    };
}

// A row's position is its port number, so reordering rows would make existing links point at other
// inputs. The row count has to agree with kPorts, which GetPortValue uses as its upper bound. An
// axis's type and segments have no row and cannot be linked.
constexpr PortDef kBenchmarkPorts[] = {
    AxisPort<&B::m_hor, &BenchmarkAxis::max, &BenchmarkAxis::linkMax>(57982),
    AxisPort<&B::m_hor, &BenchmarkAxis::min, &BenchmarkAxis::linkMin>(57983),
    AxisPort<&B::m_hor, &BenchmarkAxis::segValue, &BenchmarkAxis::linkSegValue>(57964),
    AxisPort<&B::m_ver, &BenchmarkAxis::max, &BenchmarkAxis::linkMax>(57984),
    AxisPort<&B::m_ver, &BenchmarkAxis::min, &BenchmarkAxis::linkMin>(57985),
    AxisPort<&B::m_ver, &BenchmarkAxis::segValue, &BenchmarkAxis::linkSegValue>(57965),
    MemberPort<B, &B::m_nControl, &B::m_linkControl>(77, PortKind::Integer, ValueKind::NoValue),
    MemberPort<B, &B::m_nRatio, &B::m_linkRatio>(57967, PortKind::Integer, ValueKind::NoValue),
    MemberPort<B, &B::m_nRatioInterval, &B::m_linkRatioInterval>(57966, PortKind::Integer, ValueKind::NoValue),
};

} // namespace

// Works on 32-bit patterns, and type decides how they are read. Dec with 100, 0 and 3 segments
// gives 33, as the integer cases cut toward zero. Float with the patterns of 1.0 and 0.0 and 4
// segments gives the pattern of 0.25.
std::optional<int> BenchmarkSegmentValue(int type, int max, int min, int segments)
{
    // Keeps the divisions below from a zero divisor and rejects negative counts as well; callers
    // have to handle the empty result.
    if (segments <= 0)
        return std::nullopt;
    switch (OperandFormatOf(type)) {
    case OperandFormat::Float:
        return std::bit_cast<int>((std::bit_cast<float>(max) - std::bit_cast<float>(min))
                                  / static_cast<float>(segments));
    case OperandFormat::Hex:
    case OperandFormat::Unsigned: {
        // Going through uint32_t first makes patterns from 0x80000000 up count as large positive
        // numbers instead of negative ones. The subtraction then runs in 64 bits so that it can go
        // below zero: a maximum of 0, a minimum of 10 and 5 segments give -10 / 5 = -2, returned
        // as 0xFFFFFFFE.
        const int64_t span = int64_t{static_cast<uint32_t>(max)} - int64_t{static_cast<uint32_t>(min)};
        return static_cast<int>(static_cast<uint32_t>(span / segments));
    }
    case OperandFormat::Dec:
    // A format without a case of its own is computed as signed decimal.
    default: {
        // The distance between two ints can exceed an int, hence 64 bits: from -2147483648 to
        // 2147483647 it is 4294967295. With 2 segments the result 2147483647 still fits, while
        // with 1 segment the low 32 bits read as -1.
        const int64_t span = int64_t{max} - int64_t{min};
        return static_cast<int>(static_cast<uint32_t>(span / segments));
    }
    }
}

CUnitActBenchmark::CUnitActBenchmark() : CUnitAct(kType) {}

std::string CUnitActBenchmark::GetName() const
{
    return StatementTypeName(kType);
}

// ---- Saved block ----------------------------------------------------------------

void CUnitActBenchmark::SaveAxis(SaveContext& ctx, const BenchmarkAxis& axis) const
{
    // Type and segments are cut to one byte each, so segments must stay within 255; 256 would be
    // written as 0. LoadAxis and AxisSaveSize follow this exact order and these widths, and a
    // change here has to be made in all three.
    ctx.out.u8(static_cast<uint8_t>(axis.type));                          // data type
    ctx.out.i32(axis.max);                                                // maximum
    SaveLink(ctx, axis.linkMax);
    ctx.out.i32(axis.min);                                                // minimum
    SaveLink(ctx, axis.linkMin);
    ctx.out.u8(static_cast<uint8_t>(axis.segments));                      // segments
    ctx.out.i32(axis.segValue);                                           // segment value
    SaveLink(ctx, axis.linkSegValue);
}

void CUnitActBenchmark::Save(SaveContext& ctx) const
{
    // The call goes to CUnit and passes over CUnitAct. Load and GetSaveSize do the same; if one of
    // them used CUnitAct instead, the fields behind it would be read from the wrong offsets or the
    // size would be off.
    CUnit::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    SaveAxis(ctx, m_hor);                                                 // horizontal axis
    SaveAxis(ctx, m_ver);                                                 // vertical axis
    ctx.out.i32(m_nControl);                                              // function id
    SaveLink(ctx, m_linkControl);
    ctx.out.i32(m_nRatio);                                                // ratio
    SaveLink(ctx, m_linkRatio);
    ctx.out.i32(m_nRatioInterval);                                        // ratio interval
    SaveLink(ctx, m_linkRatioInterval);
}

int CUnitActBenchmark::AxisSaveSize(const SaveScope& scope, const BenchmarkAxis& axis) const
{
    // The fixed part is 1 + 4 + 4 + 1 + 4 = 14 bytes; the three links add whatever they need in
    // this scope.
    return 1 + 4 + GetLinkSaveSize(scope, axis.linkMax) + 4 + GetLinkSaveSize(scope, axis.linkMin) + 1 + 4
           + GetLinkSaveSize(scope, axis.linkSegValue);
}

int CUnitActBenchmark::GetSaveSize(const SaveScope& scope) const
{
    // Without the base record and the links this comes to 2 + 14 + 14 + 4 + 4 + 4 = 42 bytes.
    return CUnit::GetSaveSize(scope) + 2 + AxisSaveSize(scope, m_hor) + AxisSaveSize(scope, m_ver) + 4
           + GetLinkSaveSize(scope, m_linkControl) + 4 + GetLinkSaveSize(scope, m_linkRatio) + 4
           + GetLinkSaveSize(scope, m_linkRatioInterval);
}

void CUnitActBenchmark::LoadAxis(platform::ByteReader& in, LoadContext& ctx, BenchmarkAxis& axis)
{
    // Both byte fields come back as 0 to 255. The segment value is taken as stored and not derived
    // again from the maximum, minimum and segments.
    axis.type = in.u8();                                                  // data type
    axis.max = in.i32();                                                  // maximum
    LoadLink(in, ctx, axis.linkMax);
    axis.min = in.i32();                                                  // minimum
    LoadLink(in, ctx, axis.linkMin);
    axis.segments = in.u8();                                              // segments
    axis.segValue = in.i32();                                             // segment value
    LoadLink(in, ctx, axis.linkSegValue);
}

void CUnitActBenchmark::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    // The version is read only to move past its two bytes; no branch depends on it.
    in.u16();                                                             // block version (1)
    LoadAxis(in, ctx, m_hor);                                             // horizontal axis
    LoadAxis(in, ctx, m_ver);                                             // vertical axis
    m_nControl = in.i32();                                                // function id
    LoadLink(in, ctx, m_linkControl);
    m_nRatio = in.i32();                                                  // ratio
    LoadLink(in, ctx, m_linkRatio);
    m_nRatioInterval = in.i32();                                          // ratio interval
    LoadLink(in, ctx, m_linkRatioInterval);
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitActBenchmark::GetPortTable() const
{
    return kBenchmarkPorts;
}

Value CUnitActBenchmark::GetPortValue(int port)
{
    // Neither the stored number nor the link is consulted, so a valid port gives the same answer
    // whether or not it is linked.
    return Value::None(port >= 0 && port < kPorts ? ValueKind::NoValue : ValueKind::Invalid);
}

void CUnitActBenchmark::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    // The loop runs over pointers, so folding changes the unit's own axes rather than copies.
    for (BenchmarkAxis* axis : {&m_hor, &m_ver}) {
        FoldIntLink(axis->max, axis->linkMax);
        FoldIntLink(axis->min, axis->linkMin);
        FoldIntLink(axis->segValue, axis->linkSegValue);
    }
    // The 2 is the operand's width in bytes, the same width WriteDownload gives the control. A
    // constant of 70000 does not fit and therefore stays linked.
    FoldUnsignedLink(m_nControl, m_linkControl, 2);
    FoldIntLink(m_nRatio, m_linkRatio);
    FoldIntLink(m_nRatioInterval, m_linkRatioInterval);
}

// ---- Download record ------------------------------------------------------------

int CUnitActBenchmark::AxisDownloadSize(const BenchmarkAxis& axis) const
{
    return 1 + OperandSize(4, axis.linkMax) + OperandSize(4, axis.linkMin) + 1 + OperandSize(4, axis.linkSegValue);
}

int CUnitActBenchmark::GetDownloadSize(DownloadContext& ctx)
{
    // The mode has to be settled before anything is measured, since it decides whether references
    // follow the values. All nine links take part, so a single linked port changes the layout for
    // the other eight too. Folding links after this point could make the size and the written
    // record disagree.
    SetDownMode({&m_hor.linkMax, &m_hor.linkMin, &m_hor.linkSegValue, &m_ver.linkMax, &m_ver.linkMin,
                 &m_ver.linkSegValue, &m_linkControl, &m_linkRatio, &m_linkRatioInterval});
    // In mode 0 the values behind the head take 14 + 14 + 2 + 4 + 4 = 38 bytes.
    return CUnit::GetDownloadSize(ctx) + AxisDownloadSize(m_hor) + AxisDownloadSize(m_ver)
           + OperandSize(2, m_linkControl) + OperandSize(4, m_linkRatio) + OperandSize(4, m_linkRatioInterval);
}

void CUnitActBenchmark::WriteAxis(platform::ByteWriter& out, DownloadContext& ctx, const BenchmarkAxis& axis)
{
    out.u8(static_cast<uint8_t>(axis.type));                              // data type
    WriteOperand(out, ctx, axis.max, 4, axis.linkMax);                    // maximum [ref]
    WriteOperand(out, ctx, axis.min, 4, axis.linkMin);                    // minimum [ref]
    out.u8(static_cast<uint8_t>(axis.segments));                          // segments
    WriteOperand(out, ctx, axis.segValue, 4, axis.linkSegValue);          // segment value [ref]
}

void CUnitActBenchmark::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    // Relies on the mode left by GetDownloadSize and has to write exactly the bytes counted there.
    // The control takes two bytes here but four in the saved block, so the two layouts are not
    // interchangeable.
    WriteStatementHead(out, ctx, StatementOpcode::Benchmark);
    WriteAxis(out, ctx, m_hor);                                           // horizontal axis
    WriteAxis(out, ctx, m_ver);                                           // vertical axis
    WriteOperand(out, ctx, m_nControl, 2, m_linkControl);                 // function id [ref]
    WriteOperand(out, ctx, m_nRatio, 4, m_linkRatio);                     // ratio [ref]
    WriteOperand(out, ctx, m_nRatioInterval, 4, m_linkRatioInterval);     // ratio interval [ref]
}

int CUnitActBenchmark::ShowProperties(UnitView* view)
{
    CPageBenchmark page;
    // The braces fill the page's axis by position, in the order type, maximum, minimum, segments,
    // segment value. Swapping two of these ints would still compile and would show them in the
    // wrong boxes.
    page.m_hor = {m_hor.type, m_hor.max, m_hor.min, m_hor.segments, m_hor.segValue};
    page.m_ver = {m_ver.type, m_ver.max, m_ver.min, m_ver.segments, m_ver.segValue};
    page.m_nControl = m_nControl;
    page.m_nRatio = m_nRatio;
    page.m_nRatioInterval = m_nRatioInterval;
    RunStatementSheet(*this, view, kSheetCaption, {&page});
    return 1;
}
