// CUnitKey: ports, the saved class block, the download record and the
// download copy.
#include "editor/parts/UnitKey.h"

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/UnitNop.h"
#include "platform/Bytes.h"
#include "platform/resources/ResourceModule.h"

namespace {

// A constexpr alias of the shared record code, so the four coordinate rows of the port table agree
// on one kind.
constexpr int kPortKind = records::PortKind::Coordinate;
constexpr int kCaptionLeft = 141;   // "Touch Left Coordinate"
constexpr int kCaptionTop = 142;    // "Touch Top Coordinate"
constexpr int kCaptionRight = 143;  // "Touch Right Coordinate"
constexpr int kCaptionBottom = 144; // "Touch Bottom Coordinate"
constexpr int kCaptionStatus = 387; // "Key Status"
constexpr int kCaptionCode = 145;   // "Key Code"

} // namespace

CUnitKey::CUnitKey() : CUnit(kClassType) {}

std::string CUnitKey::GetName() const
{
    // The resource string can come back empty; the literal keeps the name non-empty, which matters
    // because EndCreate sizes a new key from its measured name.
    const std::string name = platform::res::ResString(kNameString);
    return name.empty() ? "Key" : name;
}

PortTable CUnitKey::GetPortTable() const
{
    // A row's position is its port number: the status row must stay at index 4 and the code row at
    // index 5, because GetPortValue compares against kPortKeyStatus and kPortKeyCode.
    static constexpr PortDef kPorts[] = {
        {kCaptionLeft, kPortKind, kPortDefX.value, kPortDefX.link, kPortDefX.valueKind},
        {kCaptionTop, kPortKind, kPortDefY.value, kPortDefY.link, kPortDefY.valueKind},
        {kCaptionRight, kPortKind, kPortDefHeight.value, kPortDefHeight.link, kPortDefHeight.valueKind},
        {kCaptionBottom, kPortKind, kPortDefWidth.value, kPortDefWidth.link, kPortDefWidth.valueKind},
        MemberPort<CUnitKey, &CUnitKey::m_nKeyStatus, &CUnitKey::m_linkKeyStatus>(
            kCaptionStatus, records::PortKind::Bit, ValueKind::NoValue),
        MemberPort<CUnitKey, &CUnitKey::m_byKeyCode, &CUnitKey::m_linkKeyCode>(
            kCaptionCode, records::PortKind::Integer, ValueKind::Byte),
    };
    return kPorts;
}

Value CUnitKey::GetPortValue(int port)
{
    if (port == kPortKeyStatus)
        return Value::None(ValueKind::NoValue); // the key's state exists on the panel only
    if (port != kPortKeyCode)
        return CUnit::GetPortValue(port);
    // A touch key offers no key code, so it answers before the link is even evaluated.
    if (m_bTouchKey)
        return Value::None(ValueKind::None);
    // A bound link wins only when it yields a value now; otherwise the stored code below is the
    // answer.
    if (m_linkKeyCode.IsBound())
        if (Value linked = EvalLink(m_linkKeyCode); linked.HasValue())
            return linked;
    return Value::Integer(ValueKind::Byte, m_byKeyCode);
}

void CUnitKey::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    int kind = ValueKind::None;
    const int value = GetLinkInt(m_linkKeyCode, &kind);
    // An Int result is a constant: it moves into m_byKeyCode and the link is dropped. A link that
    // gives 12 leaves key code 12 and no link.
    if (kind == ValueKind::Int) {
        m_byKeyCode = value;
        m_linkKeyCode.Clear();
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        // The link gives nothing usable, so it goes and the stored key code stands. Any other kind
        // passes both branches and keeps its link.
        m_linkKeyCode.Clear();
    }
}

// ---- Saved class block ------------------------------------------------------------

void CUnitKey::Save(SaveContext& ctx) const
{
    // Load reads these fields back in the same order and widths. Status and key code are written
    // for touch keys too, so the layout does not depend on m_bTouchKey.
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                       // class version
    out.u8(static_cast<uint8_t>(m_bTouchKey));    // touch key
    out.u8(static_cast<uint8_t>(m_nKeyStatus));   // key status
    SaveLink(ctx, m_linkKeyStatus);               // key-status link
    out.u8(static_cast<uint8_t>(m_byKeyCode));    // key code
    SaveLink(ctx, m_linkKeyCode);                 // key-code link
}

int CUnitKey::GetSaveSize(const SaveScope& scope) const
{
    // Mirrors Save term by term: 2 bytes of version and 1 each for touch flag, status and key
    // code, so 5 fixed bytes besides the base and the two links. A field added to Save must be
    // added here.
    return CUnit::GetSaveSize(scope) + 2 + 1 + 1 + GetLinkSaveSize(scope, m_linkKeyStatus) + 1
         + GetLinkSaveSize(scope, m_linkKeyCode);
}

void CUnitKey::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();            // class version
    // Tested before the remaining fields are read, since a newer version may lay them out
    // differently.
    if (version > kBlockVersion)
        throw UnitLoadError("A key part's record has class version " + std::to_string(version)
                            + "; this editor reads version 1.");
    m_bTouchKey = in.u8();                        // touch key
    m_nKeyStatus = in.u8();                       // key status
    LoadLink(in, ctx, m_linkKeyStatus);           // key-status link
    m_byKeyCode = in.u8();                        // key code
    LoadLink(in, ctx, m_linkKeyCode);             // key-code link
    if (m_nKind != kNoKind)
        m_bShow = true;
}

// ---- Download record ----------------------------------------------------------------

void CUnitKey::CheckMemberCount(const DownloadContext& ctx) const
{
    // Fewer than four members pass, because OptimizeMembers fills the gap in the download copy; it
    // never removes a surplus, so that is refused here.
    if (m_memberList.size() <= kMemberCount)
        return;
    throw DownloadError("A key on screen " + std::to_string(ctx.screenId) + " holds "
                        + std::to_string(m_memberList.size())
                        + " parts; a key holds four (two looks and two actions). Remove the extra parts.");
}

// Besides answering the size, this sets m_byDownMode, which the enter-key branch of WriteDownload
// puts out as it finds it. The size must therefore be asked for before the record is written.
int CUnitKey::GetDownloadSize(DownloadContext& ctx)
{
    CheckMemberCount(ctx);
    const int base = CUnit::GetDownloadSize(ctx);
    if (m_bTouchKey) {
        m_byDownMode = DownloadModeOf({&m_linkX, &m_linkY, &m_linkW, &m_linkH});
        const LinkRecord* links[] = {&m_linkX, &m_linkY, &m_linkH, &m_linkW};
        return base + PositionedHeadFieldsSize(ctx) + LinkRefsSize(m_byDownMode, links);
    }
    m_byDownMode = DownloadModeOf({&m_linkX, &m_linkY, &m_linkKeyCode});
    const LinkRecord* links[] = {&m_linkX, &m_linkY, &m_linkKeyCode};
    // Counts two coordinates, the key-code byte and the link references. WriteDownload also emits
    // a code and a mode byte, which are not added here, so the base size has to cover them.
    return base + 2 * CoordSize(ctx) + 1 + LinkRefsSize(m_byDownMode, links);
}

void CUnitKey::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    CheckMemberCount(ctx);
    if (m_bTouchKey) {
        WritePositionedHead(*this, kCodeTouch, out, ctx); // code, mode, children, X, Y, height, width
        return;
    }
    out.u8(kCodeEnter);                                  // download code
    out.u8(m_byDownMode);                                // mode byte
    // The members sit between the mode byte and the coordinates, so this call cannot move to the
    // end of the record.
    CUnit::WriteDownload(out, ctx);                      // members and attached units
    WriteCoord(out, m_rect.x, ctx);                      // x
    WriteLinkRef(*this, m_linkX, out, ctx);
    WriteCoord(out, m_rect.y, ctx);                      // y
    WriteLinkRef(*this, m_linkY, out, ctx);
    out.u8(static_cast<uint8_t>(m_byKeyCode));           // key code
    WriteLinkRef(*this, m_linkKeyCode, out, ctx);
}

// ---- Download copy --------------------------------------------------------------------

void CUnitKey::OptimizeMembers()
{
    OptimizeMembersInPlace(*this);
    // A key with two members gets two placeholders here; one with four or more gets none. Running
    // this twice adds nothing the second time.
    while (m_memberList.size() < kMemberCount)
        AppendMember(std::make_unique<CUnitNop>());
}

int CUnitKey::Optimize(CUnit** out)
{
    OptimizeMembers();
    return CUnit::Optimize(out);
}

void CUnitKey::OptimizeInto(std::vector<CUnit*>& out)
{
    // Both optimising entry points prepare the members first, so the key has its four slots
    // whichever one the caller uses.
    OptimizeMembers();
    CUnit::OptimizeInto(out);
}

// ---- Registration -------------------------------------------------------------------

void RegisterKeyParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitKey>(CUnitKey::kClassType, "CRunKey", CUnitKey::kNameString));
}
