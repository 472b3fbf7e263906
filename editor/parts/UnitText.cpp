// CUnitText: fields, ports, constant folding and the saved record.
#include "editor/parts/UnitText.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/panel/PanelSettings.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/resources/ResourceModule.h"

namespace {

// Captions of the ports (string-table ids).
constexpr int kCaptionHAlign = 124;       // "Align Horizon"
constexpr int kCaptionVAlign = 125;       // "Align Vertical"
constexpr int kCaptionFore = 134;         // "Fore Color"
constexpr int kCaptionTransparent = 135;  // "Is Transparence"
constexpr int kCaptionBack = 136;         // "Back Color"
constexpr int kCaptionValue = 171;        // "Display Content"
constexpr int kCaptionLength = 172;       // "Integer Length"
constexpr int kCaptionDecimals = 173;     // "Float Bit Length"
constexpr int kCaptionLeadingZeros = 175; // "0 Lead"
constexpr int kCaptionDisplayChars = 176; // "Display Character"

namespace PortKind = records::PortKind;

// Older records stored only the numeric fields and the first ten bytes of the face name.
constexpr size_t kOldFontBytes = 38;

// The stock font of the device: what a new part draws with.
platform::gui::LogFont StockSystemFont()
{
    platform::gui::LogFont f;
    f.height = 16;
    f.width = 7;
    f.weight = 700;
    f.pitchAndFamily = 0x22;
    f.SetFace("System");
    return f;
}

void MatchStyleColors(const panel::PanelSettings& settings, SELFFONTSTYLE& style)
{
    panel::MatchPanelColor(settings, style.crShadow);
    panel::MatchPanelColor(settings, style.crOutline);
    for (ColorRef& c : style.crGradient)
        panel::MatchPanelColor(settings, c);
}

bool IsAllZero(const platform::gui::LogFont& f)
{
    return f == platform::gui::LogFont{};
}

} // namespace

platform::gui::LogFont CUnitText::s_defaultFont;

CUnitText::CUnitText() : CUnit(kClassType)
{
    m_strText = platform::res::ResString(kNameString);
    if (m_strText.empty())
        m_strText = "Text";
    const auto& palette = Project().panel.GetPanelPalette();
    m_crFore = palette.size() > 1 ? palette[1] : 0xFFFFFF;
    m_crBack = palette.empty() ? 0 : palette[0];
    m_logFont = StockSystemFont();
}

CUnitText::~CUnitText() = default;

void CUnitText::InitDefaultFont()
{
    if (IsAllZero(s_defaultFont))
        s_defaultFont = StockSystemFont();
}

const platform::gui::LogFont& CUnitText::DrawingFont() const
{
    if (m_bDefaultFont && !IsAllZero(s_defaultFont))
        return s_defaultFont;
    return m_logFont;
}

bool CUnitText::HasPlainHead() const
{
    return IsLinked() || !m_style.HasEffect();
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitText::GetPortTable() const
{
    using T = CUnitText;
    static constexpr PortDef kPorts[] = {
        kPortDefX,
        kPortDefY,
        kPortDefHeight,
        kPortDefWidth,
        MemberPort<T, &T::m_nHAlign, &T::m_linkHAlign>(kCaptionHAlign, PortKind::Choice),
        MemberPort<T, &T::m_nVAlign, &T::m_linkVAlign>(kCaptionVAlign, PortKind::Choice),
        MemberPort<T, &T::m_crFore, &T::m_linkFore>(kCaptionFore, PortKind::Color),
        MemberPort<T, &T::m_bTransparent, &T::m_linkTransparent>(kCaptionTransparent, PortKind::Bit),
        MemberPort<T, &T::m_crBack, &T::m_linkBack>(kCaptionBack, PortKind::Color),
        MemberPort<T, &T::m_nValue, &T::m_linkValue>(kCaptionValue, PortKind::OwnType),
        MemberPort<T, &T::m_nLength, &T::m_linkLength>(kCaptionLength, PortKind::Integer),
        MemberPort<T, &T::m_nDecimals, &T::m_linkDecimals>(kCaptionDecimals, PortKind::Integer),
        MemberPort<T, &T::m_bLeadingZeros, &T::m_linkLeadingZeros>(kCaptionLeadingZeros, PortKind::Bit),
        MemberPort<T, &T::m_nDisplayCharsPort, &T::m_linkDisplayChars>(kCaptionDisplayChars, PortKind::OwnType),
    };
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

void CUnitText::GetPortInfo(std::vector<PortInfo>& out) const
{
    const size_t first = out.size();
    CUnit::GetPortInfo(out);
    if (!IsTextMode())
        out[first + kPortValue].kind = PortKind::Integer;
}

std::string CUnitText::GetName() const
{
    const std::string name = platform::res::ResString(kNameString);
    return name.empty() ? "Text" : name;
}

Value CUnitText::GetPortValue(int port)
{
    if (port < kBasePortCount || port >= kPortCount)
        return CUnit::GetPortValue(port);
    LinkRecord* link = nullptr;
    GetPort(port, nullptr, &link);
    if (link->IsBound()) {
        Value linked = EvalLink(*link);
        if (linked.kind != ValueKind::None)
            return linked;
    }
    switch (port) {
    case kPortHAlign: return Value::Integer(ValueKind::Byte, m_nHAlign);
    case kPortVAlign: return Value::Integer(ValueKind::Byte, m_nVAlign);
    case kPortLength: return Value::Integer(ValueKind::Byte, m_nLength);
    case kPortDecimals: return Value::Integer(ValueKind::Byte, m_nDecimals);
    case kPortFore: return Value::Integer(ValueKind::Color, m_crFore);
    case kPortBack: return Value::Integer(ValueKind::Color, m_crBack);
    case kPortTransparent: return Value::Integer(ValueKind::Input, m_bTransparent);
    case kPortLeadingZeros: return Value::Integer(ValueKind::Input, m_bLeadingZeros);
    case kPortValue:
        if (IsTextMode())
            return Value::Text(m_strText);
        if (m_nNumKind == kKindFloat)
            return Value::Real(static_cast<float>(m_dValue));
        return Value::Integer(ValueKind::Int, m_nValue);
    default: return Value::None(ValueKind::NoValue);
    }
}

// ---- Constant folding ---------------------------------------------------------

void CUnitText::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldIntLink(m_nHAlign, m_linkHAlign);
    FoldIntLink(m_nVAlign, m_linkVAlign);
    FoldIntLink(m_nLength, m_linkLength);
    FoldIntLink(m_nDecimals, m_linkDecimals);
    FoldIntLink(m_bLeadingZeros, m_linkLeadingZeros);
    FoldColorLink(m_crFore, m_linkFore);
    FoldColorLink(m_crBack, m_linkBack);
    FoldIntLink(m_bTransparent, m_linkTransparent);
    FoldDisplayContent();
}

// The text of a text, the number of a number; a value of any other kind
// leaves the display content linked.
void CUnitText::FoldDisplayContent()
{
    int kind = ValueKind::None;
    if (IsTextMode()) {
        Value v = EvalLink(m_linkValue);
        kind = v.BaseKind();
        if (kind == ValueKind::String && v.AsText()) {
            m_strText = *v.AsText();
            m_linkValue.Clear();
            return;
        }
    } else if (m_nNumKind == kKindFloat) {
        const float f = GetLinkFloat(m_linkValue, &kind);
        if (kind == ValueKind::Float) {
            m_dValue = f;
            m_linkValue.Clear();
            return;
        }
    } else {
        const int v = GetLinkInt(m_linkValue, &kind);
        if (kind == ValueKind::Int) {
            m_nValue = v;
            m_linkValue.Clear();
            return;
        }
    }
    if (kind == ValueKind::None || kind == ValueKind::Invalid)
        m_linkValue.Clear();
}

// ---- Saved record ---------------------------------------------------------------

namespace {

int ValueSaveSize(const CUnitText& t)
{
    if (t.IsTextMode())
        return 2 + static_cast<int>(t.m_strText.size()) + 1;
    return t.m_nNumKind == CUnitText::kKindFloat ? 8 : 4;
}

int DisplayCharsSaveSize(const CUnitText& t)
{
    return 2 + (t.m_strDisplayChars ? static_cast<int>(t.m_strDisplayChars->size()) + 1 : 0);
}

void WriteCountedText(platform::ByteWriter& out, const std::string& text)
{
    out.u16(static_cast<uint16_t>(text.size() + 1)); // length with the NUL
    out.bytes(text.data(), text.size());             // the text
    out.u8(0);                                       // its NUL
}

// The bytes of a counted text, cut at the first NUL.
std::string ReadCountedText(platform::ByteReader& in, size_t length)
{
    std::vector<uint8_t> raw = in.bytes(length);
    const auto end = std::find(raw.begin(), raw.end(), uint8_t{0});
    return std::string(raw.begin(), end);
}

} // namespace

void CUnitText::Save(SaveContext& ctx) const
{
    if (m_strText.size() >= 0xFFFF || (m_strDisplayChars && m_strDisplayChars->size() >= 0xFFFF))
        throw std::length_error("A text part holds a text longer than its record can count (65534 bytes).");
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                                // class version
    out.u8(static_cast<uint8_t>(m_bDefaultFont));          // default-font flag
    out.u8(static_cast<uint8_t>(m_nMode));                 // mode
    out.u8(static_cast<uint8_t>(m_nNumKind));              // numeric kind
    out.u8(static_cast<uint8_t>(m_bLeadingZeros));         // leading zeros
    if (IsTextMode())                                      // value
        WriteCountedText(out, m_strText);
    else if (m_nNumKind == kKindFloat)
        out.f64(m_dValue);
    else
        out.i32(m_nValue);
    out.u8(static_cast<uint8_t>(m_nHAlign));               // horizontal alignment
    out.u8(static_cast<uint8_t>(m_nVAlign));               // vertical alignment
    out.u32(m_crBack);                                     // back colour
    out.u32(m_crFore);                                     // fore colour
    m_logFont.Write(out);                                  // LOGFONT
    out.u8(static_cast<uint8_t>(m_nDecimals));             // decimals
    out.u8(static_cast<uint8_t>(m_nLength));               // integer length
    out.u8(static_cast<uint8_t>(m_bTransparent));          // transparent
    SaveLink(ctx, m_linkHAlign);                           // links
    SaveLink(ctx, m_linkVAlign);
    SaveLink(ctx, m_linkBack);
    SaveLink(ctx, m_linkFore);
    SaveLink(ctx, m_linkDecimals);
    SaveLink(ctx, m_linkLength);
    SaveLink(ctx, m_linkTransparent);
    SaveLink(ctx, m_linkValue);
    SaveLink(ctx, m_linkLeadingZeros);
    text_style::Write(m_style, out);                                    // text effect
    if (m_strDisplayChars)                                 // display characters
        WriteCountedText(out, *m_strDisplayChars);
    else
        out.u16(0);
    SaveLink(ctx, m_linkDisplayChars);                     // their link
}

int CUnitText::GetSaveSize(const SaveScope& scope) const
{
    int size = CUnit::GetSaveSize(scope);
    size += 2 + 1 + 3 + ValueSaveSize(*this) + 2 + 8 + static_cast<int>(platform::gui::LogFont::kSize) + 3;
    for (const LinkRecord* link : {&m_linkHAlign, &m_linkVAlign, &m_linkBack, &m_linkFore, &m_linkDecimals,
                                   &m_linkLength, &m_linkTransparent, &m_linkValue, &m_linkLeadingZeros})
        size += GetLinkSaveSize(scope, *link);
    size += static_cast<int>(SELFFONTSTYLE::kSize);
    size += DisplayCharsSaveSize(*this);
    size += GetLinkSaveSize(scope, m_linkDisplayChars);
    return size;
}

void CUnitText::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version < 1)
        throw UnitLoadError("A text part's record has block version 0; versions 1 to 7 can be read.");
    // A version above 7 is read as version 7.
    if (version >= 5)                                       // version 5 on: default-font flag
        m_bDefaultFont = in.u8();
    m_nMode = in.u8();
    m_nNumKind = in.u8();
    if (version >= 3)                                       // version 3 on: leading zeros
        m_bLeadingZeros = in.u8();
    if (IsTextMode()) {
        const size_t length = version == 1 ? in.u8() : in.u16(); // version 1: one-byte length
        m_strText = ReadCountedText(in, length);
    } else if (m_nNumKind == kKindFloat) {
        m_dValue = in.f64();
    } else {
        m_nValue = in.i32();
    }
    m_nHAlign = in.u8();
    m_nVAlign = in.u8();
    m_crBack = in.u32();
    m_crFore = in.u32();
    panel::MatchPanelColor(Project().panel, m_crBack);
    panel::MatchPanelColor(Project().panel, m_crFore);
    if (version >= 4) {
        m_logFont = platform::gui::LogFont::Read(in);
    } else {                                                // versions 1 to 3: the first 38 bytes
        platform::ByteWriter current;
        m_logFont.Write(current);
        std::vector<uint8_t> bytes = current.take();
        in.bytes(bytes.data(), kOldFontBytes);
        platform::ByteReader merged(bytes);
        m_logFont = platform::gui::LogFont::Read(merged);
    }
    m_nDecimals = in.u8();
    m_nLength = in.u8();
    m_bTransparent = in.u8();
    LoadLink(in, ctx, m_linkHAlign);
    LoadLink(in, ctx, m_linkVAlign);
    LoadLink(in, ctx, m_linkBack);
    LoadLink(in, ctx, m_linkFore);
    LoadLink(in, ctx, m_linkDecimals);
    LoadLink(in, ctx, m_linkLength);
    LoadLink(in, ctx, m_linkTransparent);
    LoadLink(in, ctx, m_linkValue);
    if (version >= 3)                                       // version 3 on: leading-zeros link
        LoadLink(in, ctx, m_linkLeadingZeros);
    if (version >= 6) {                                     // version 6 on: text effect
        m_style = text_style::Read(in);
        MatchStyleColors(Project().panel, m_style);
    }
    if (version >= 7) {                                     // version 7 on: display characters
        const size_t length = in.u16();
        if (length != 0)
            m_strDisplayChars = ReadCountedText(in, length);
        LoadLink(in, ctx, m_linkDisplayChars);
    }
}

// ---- Editing -----------------------------------------------------------------------

void CUnitText::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    CUnit::DragHandle(nullptr, x0, y0, x1, y1, handle);
    if (view)
        view->InvalidateRect(UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF});
}

void CUnitText::MatchPanelColors()
{
    CUnit::MatchPanelColors();
    const panel::PanelSettings& settings = Project().panel;
    panel::MatchPanelColor(settings, m_crFore);
    panel::MatchPanelColor(settings, m_crBack);
    MatchStyleColors(settings, m_style);
}

void CUnitText::CopyTextFrom(const CUnitText& source)
{
    CUnit::CopyFrom(source);
    m_nHAlign = source.m_nHAlign;
    m_nVAlign = source.m_nVAlign;
    m_crBack = source.m_crBack;
    m_crFore = source.m_crFore;
    m_bTransparent = source.m_bTransparent;
    m_nMode = source.m_nMode;
    m_nNumKind = source.m_nNumKind;
    m_nLength = source.m_nLength;
    m_nDecimals = source.m_nDecimals;
    m_bLeadingZeros = source.m_bLeadingZeros;
    m_bDefaultFont = source.m_bDefaultFont;
    m_logFont = source.m_logFont;
    m_style = source.m_style;
    m_strText = source.m_strText;
    m_nValue = source.m_nValue;
    m_dValue = source.m_dValue;
}

// ---- Registration -------------------------------------------------------------------

void RegisterTextParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitText>(CUnitText::kClassType, "CRunText", CUnitText::kNameString));
}

std::string GetAppFilePath(const std::string& name)
{
    std::string file = name;
    std::replace(file.begin(), file.end(), '\\', '/');
    while (!file.empty() && file.front() == '/')
        file.erase(file.begin());
    return platform::JoinPath(platform::GetProgramDir(), file);
}
