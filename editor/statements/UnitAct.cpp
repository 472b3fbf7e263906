#include "editor/statements/UnitAct.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>
#include <utility>

#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/panel/PanelColorModel.h"
#include "platform/Bytes.h"
#include "platform/gui/Application.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"

namespace {

// Passes the view's measure on to the children of a box being made, but not
// its repaints: the box repaints its own place.
class MeasureOnly : public UnitView {
public:
    explicit MeasureOnly(const UnitView* view) : m_view(view) {}
    void InvalidateRect(const UnitRect&) override {}
    void SetCursor(int) override {}
    TextExtent MeasureText(const std::string& utf8) const override
    {
        return m_view ? m_view->MeasureText(utf8) : MeasureTextOnCanvas(utf8);
    }

private:
    const UnitView* m_view;
};

} // namespace

CUnitAct::CUnitAct(int classType) : CUnit(classType) {}

// ---- Saved block ----------------------------------------------------------------

void CUnitAct::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.i32(m_nValue);                                                // value of port 0
    SaveLink(ctx, m_linkValue);                                           // link of port 0
}

int CUnitAct::GetSaveSize(const SaveScope& scope) const
{
    return CUnit::GetSaveSize(scope) + 2 + 4 + GetLinkSaveSize(scope, m_linkValue);
}

void CUnitAct::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    in.u16();                                                             // block version (1)
    m_nValue = in.i32();                                                  // value of port 0
    LoadLink(in, ctx, m_linkValue);                                       // link of port 0
}

// ---- Ports ----------------------------------------------------------------------

namespace {

constexpr PortDef kActPorts[] = {
    MemberPort<CUnitAct, &CUnitAct::m_nValue, &CUnitAct::m_linkValue>(CUnitAct::kCaptionOperand, PortKind::Integer,
                                                                      ValueKind::Int),
};

} // namespace

PortTable CUnitAct::GetPortTable() const
{
    return kActPorts;
}

Value CUnitAct::GetPortValue(int port)
{
    if (port != kPortValue)
        return Value::None(ValueKind::Invalid);
    Value v = EvalLink(m_linkValue);
    if (v.kind == ValueKind::None)
        return Value::Integer(ValueKind::Int, m_nValue);
    return v;
}

void CUnitAct::FoldConstantLinks()
{
    int kind = ValueKind::None;
    const int v = GetLinkInt(m_linkValue, &kind);
    if (kind == ValueKind::Int) {
        m_nValue = v;
        m_linkValue.Clear();
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        m_linkValue.Clear();
    }
}

// ---- Download record ------------------------------------------------------------

uint8_t CUnitAct::SetDownMode(std::initializer_list<const LinkRecord*> inputs)
{
    m_byDownMode = kDownModeConstant;
    for (const LinkRecord* link : inputs)
        if (GetLinkType(*link) != kLinkUnbound)
            m_byDownMode = kDownModeLinked;
    return m_byDownMode;
}

void CUnitAct::WriteStatementHead(platform::ByteWriter& out, DownloadContext& ctx, StatementOpcode opcode)
{
    out.u8(OpcodeByte(opcode));                                           // opcode
    out.u8(m_byDownMode);                                                 // mode
    CUnit::WriteDownload(out, ctx);                                       // members, attached units
}

void CUnitAct::WriteOperand(platform::ByteWriter& out, DownloadContext& ctx, int32_t value, int width,
                            const LinkRecord& link)
{
    switch (width) {
    case 1: out.u8(static_cast<uint8_t>(value)); break;
    case 2: out.u16(static_cast<uint16_t>(value)); break;
    case 4: out.i32(value); break;
    default: throw std::invalid_argument("operand width must be 1, 2 or 4");
    }
    WriteOperandRefIfLinked(out, ctx, link);
}

void CUnitAct::WriteOperandRefIfLinked(platform::ByteWriter& out, DownloadContext& ctx, const LinkRecord& link)
{
    if (m_byDownMode == kDownModeLinked)
        WriteOperandRef(link, out, ctx);
}

int CUnitAct::OperandSize(int width, const LinkRecord& link) const
{
    return width + OperandRefSizeIfLinked(link);
}

int CUnitAct::OperandRefSizeIfLinked(const LinkRecord& link) const
{
    return m_byDownMode == kDownModeLinked ? GetLinkType(link) : 0;
}

void CUnitAct::WriteCoordOperand(platform::ByteWriter& out, DownloadContext& ctx, int value, const LinkRecord& link)
{
    WriteCoord(out, value, ctx);
    WriteOperandRefIfLinked(out, ctx, link);
}

int CUnitAct::CoordOperandSize(const DownloadContext& ctx, const LinkRecord& link) const
{
    return CoordSize(ctx) + OperandRefSizeIfLinked(link);
}

// ---- Evaluation -----------------------------------------------------------------

std::optional<int64_t> CUnitAct::RawIntegerOf(const LinkRecord& link)
{
    if (!link.IsBound())
        return std::nullopt;
    const Value v = EvalLink(link);
    if (!ValueKind::IsNumeric(v.kind) || !v.AsInteger())
        return std::nullopt;
    return *v.AsInteger();
}

bool CUnitAct::ReadOperand(const LinkRecord& link, int32_t stored, bool asFloat, statement_math::Field& field,
                           int& kind, bool raw)
{
    using statement_math::Field;
    kind = ValueKind::None;
    if (asFloat && raw && RawIntegerOf(link)) {
        field = Field::OfInteger(*RawIntegerOf(link));
        kind = ValueKind::Int;
    } else if (asFloat) {
        const float f = GetLinkFloat(link, &kind);
        if (kind == ValueKind::Float)
            field = Field::OfReal(f);
    } else {
        const int v = GetLinkInt(link, &kind);
        if (kind == ValueKind::Int)
            field = Field::OfInteger(v);
    }
    if (kind == ValueKind::None)
        field = Field::Of(static_cast<uint32_t>(stored));
    return kind == ValueKind::None || kind == ValueKind::Float || kind == ValueKind::Int;
}

void CUnitAct::FoldOperand(int& field, LinkRecord& link, bool asFloat, bool raw)
{
    if (!asFloat || (raw && RawIntegerOf(link))) {
        FoldIntLink(field, link);
        return;
    }
    int kind = ValueKind::None;
    const float f = GetLinkFloat(link, &kind);
    if (kind == ValueKind::Float) {
        field = std::bit_cast<int>(f);
        link.Clear();
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        link.Clear();
    }
}

namespace {

// The truth a number gives the panel; none for a value that is no number.
std::optional<bool> TruthOf(const Value& v)
{
    if (!ValueKind::IsNumeric(v.kind))
        return std::nullopt;
    if (const float* f = v.AsFloat())
        return *f != 0.0f;
    if (const int64_t* i = v.AsInteger())
        return *i != 0;
    return std::nullopt;
}

} // namespace

bool CUnitAct::ReadSignal(const LinkRecord& link, int stored, bool& signal, int& kind)
{
    const Value v = EvalLink(link);
    kind = v.BaseKind();
    if (kind == ValueKind::None) {
        signal = (stored & 0xFF) != 0;
        return true;
    }
    if (kind == ValueKind::Invalid || kind == ValueKind::NoValue)
        return false;
    const std::optional<bool> truth = TruthOf(v);
    if (!truth) {
        kind = ValueKind::NoValue;
        return false;
    }
    signal = *truth;
    return true;
}

std::optional<bool> CUnitAct::KnownSignal(const LinkRecord& link, int stored)
{
    bool signal = false;
    int kind = ValueKind::None;
    if (!ReadSignal(link, stored, signal, kind))
        return std::nullopt;
    return signal;
}

std::optional<int64_t> CUnitAct::KnownUnsigned(const LinkRecord& link, int stored, int width)
{
    if (!link.IsBound())
        return static_cast<int64_t>(static_cast<uint32_t>(stored) & ((1u << (8 * width)) - 1));
    int kind = ValueKind::None;
    const int v = GetLinkInt(link, &kind);
    if (kind != ValueKind::Int)
        return std::nullopt;
    return v;
}

void CUnitAct::FoldSignalLink(int& field, LinkRecord& link)
{
    const Value v = EvalLink(link);
    const int kind = v.BaseKind();
    if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        link.Clear();
    } else if (const std::optional<bool> truth = TruthOf(v)) {
        field = *truth ? 1 : 0;
        link.Clear();
    }
}

Value CUnitAct::ResultValue(const statement_math::Result& result)
{
    switch (result.kind) {
    case statement_math::Result::Float: return Value::Real(result.real);
    case statement_math::Result::Integer: return Value::Integer(ValueKind::Int, result.integer);
    case statement_math::Result::None:
    default: return Value::None(ValueKind::NoValue);
    }
}

Value CUnitAct::TablePortValue(int port)
{
    const PortTable table = GetPortTable();
    if (port >= 0 && port < static_cast<int>(table.size())
        && table[static_cast<size_t>(port)].valueKind == ValueKind::NoValue)
        return Value::None(ValueKind::NoValue);
    return CUnit::GetPortValue(port);
}

std::string CUnitAct::ReadCountedText(platform::ByteReader& in, size_t n, const std::string& what)
{
    const std::vector<uint8_t> stored = in.bytes(n);
    const auto end = std::find(stored.begin(), stored.end(), uint8_t{0});
    if (end == stored.end())
        throw UnitLoadError(what + " does not end inside its " + std::to_string(n) + " bytes.");
    return std::string(stored.begin(), end);
}

// ---- Editing --------------------------------------------------------------------

void CUnitAct::Zoom(int, int, double, double) {}

void CUnitAct::DragHandle(UnitView*, int, int, int, int, int) {}

int CUnitAct::HitTest(int x, int y) const
{
    const UnitRect r = GetShowRect();
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h ? kHitInside : kHitNone;
}

int CUnitAct::GetCursorAt(int x, int y) const
{
    const UnitRect& r = m_rect;
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h ? kCursorSizeAll : 0;
}

void CUnitAct::EndCreate(UnitView* view, int x, int y, int* state)
{
    MeasureOnly measure(view);
    for (auto& child : m_attachList) {
        int childState = *state;
        child->EndCreate(&measure, x, y, &childState);
    }
    for (auto& child : m_memberList) {
        int childState = *state;
        child->EndCreate(&measure, x, y, &childState);
    }
    if (*state == 1) {
        const int left = std::min(m_rect.x, x);
        const int top = std::min(m_rect.y, y);
        const TextExtent extent = measure.MeasureText(GetName());
        m_rect = UnitRect{left, top, extent.cx, extent.cy};
    }
    CommitRect();
    if (view)
        view->InvalidateRect(m_rect);
    *state = 0;
}

void CUnitAct::Draw(platform::gui::Canvas& dc, int)
{
    if (m_bShow)
        DrawNameBox(dc, m_rect, GetName(), Project().panel);
}

void DrawNameBox(platform::gui::Canvas& dc, const UnitRect& box, const std::string& name,
                 const panel::PanelSettings& panel)
{
    DrawNameBox(dc, box, name, panel::GetInverseColor(panel, panel.GetBackground()));
}

void DrawNameBox(platform::gui::Canvas& dc, const UnitRect& box, const std::string& name, ColorRef color)
{
    using namespace platform::gui;
    const Pen oldPen = dc.SelectPen(Pen{PenStyle::Dash, 1, color});
    const ColorRef oldText = dc.SetTextColor(color);
    const BackgroundMode oldMode = dc.SetBkMode(BackgroundMode::Transparent);
    const int x = box.x, y = box.y, w = box.w, h = box.h;
    dc.TextOut(x, y, name);
    dc.MoveTo(x, y);
    dc.LineTo(x, y + h);
    dc.LineTo(x + w, y + h);
    dc.LineTo(x + w, y);
    dc.LineTo(x, y);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldText);
    dc.SelectPen(oldPen);
}
