/*
 * Implements the part that holds one PLC address: its saved record, its download block, its ports
 * and its checks against the device tables. The values in m_addr.SegValue and the links in
 * m_fieldLinks run in parallel, link i belonging to value i, so code that changes the number of
 * values must bring the links back in step through SyncFieldLinks. A link can name a variable kept
 * in m_attachList, which is destroyed once a removed field link was the last to name it. For a
 * download, GetDownloadSize has to run before WriteDownload, because it settles m_byDownMode,
 * which decides the form of the block. An address whose kind its device no longer offers falls
 * back to panel memory, with IsOut 0.
 */
#include "editor/variables/UnitVar.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitServices.h"
#include "platform/Bytes.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

// A count above 255 is refused rather than cut: 256 would be stored as 0, and a reader would take
// the values that follow for other fields.
uint8_t CountByte(size_t n, const char* what)
{
    if (n > 0xFF)
        throw std::length_error(std::string("too many ") + what + " for an address record");
    return static_cast<uint8_t>(n);
}

bool IsLinked(const LinkRecord& link)
{
    return GetLinkType(link) != kLinkUnbound;
}

// A constant int link becomes the value; an unlinked or invalid one is cleared.
template <class T> void FoldLink(CUnit& unit, LinkRecord& link, T& value)
{
    int kind = ValueKind::None;
    const int v = unit.GetLinkInt(link, &kind);
    if (kind == ValueKind::Int) {
        // T is int for the station and uint32_t for a field value, so a constant of -1 becomes
        // 0xFFFFFFFF in a field.
        value = static_cast<T>(v);
        link.unit = link.var = nullptr;
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        // The stored value stays as it is here. A link of another kind keeps both its target and
        // the value.
        link.unit = link.var = nullptr;
    }
}

std::string OptionDatPath()
{
    return platform::JoinPath(platform::GetProgramDir(), "Option.dat");
}

} // namespace

// ---- Construction ------------------------------------------------------------------

CUnitVar::CUnitVar(int classType, const ProjectContext* project) : CUnit(classType)
{
    m_pProject = project;
    const VarEnvironment& env = Project().devices;
    m_addr.UnitType = kUnitBit;
    // The main device is preferred; panel memory serves when that device has no bit kind.
    if (FindDeviceObjectDefaults(env.MainObjects(), kUnitBit, &m_addr.ObjectType, &m_addr.DataType,
                                 &m_addr.SegValue)) {
        m_addr.IsOut = 1;
    } else {
        FindDeviceObjectDefaults(env.PanelObjects(), kUnitBit, &m_addr.ObjectType, &m_addr.DataType,
                                 &m_addr.SegValue);
        m_addr.IsOut = 0;
    }
    // Replaces the lowest data type the table gave, so a new address starts as a bit in either
    // case.
    m_addr.DataType = kDataBit;
    // The look-up above may have set the number of field values, and the links must follow it.
    SyncFieldLinks();
    m_addr.StationNO = env.DefaultStationNo();
    m_addr.RegNumber = 0;
    m_linkStation.Clear();
    m_addr.ComNO = kComMain;
    m_addr.VirStaNO = 0;
}

CUnitVar::~CUnitVar() = default;

// ---- Saved record ------------------------------------------------------------------

void CUnitVar::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    // The order and widths below are what LoadAddressRecord reads. A change here needs a new
    // record version, a branch in the reader and a matching GetSaveSize.
    out.u16(kRecordVersion);                                              // record version
    out.u8(static_cast<uint8_t>(m_addr.IsOut));                           // IsOut
    out.u8(m_addr.UnitType);                                              // UnitType
    out.u8(static_cast<uint8_t>(m_addr.ComNO));                           // ComNO
    out.u8(m_addr.ObjectType);                                            // ObjectType
    out.u8(CountByte(m_addr.SegValue.size(), "field values"));            // n
    for (uint32_t v : m_addr.SegValue)                                    // SegValue
        out.u32(v);
    out.u8(CountByte(m_fieldLinks.size(), "field links"));                // m
    for (const auto& link : m_fieldLinks)                                 // field links
        SaveLink(ctx, *link);
    out.u8(m_addr.DataType);                                              // DataType
    out.u8(static_cast<uint8_t>(m_addr.StationNO));                       // StationNO
    SaveLink(ctx, m_linkStation);                                         // station link
    out.u32(static_cast<uint32_t>(m_addr.RegNumber));                     // RegNumber
    out.u8(static_cast<uint8_t>(m_addr.VirStaNO));                        // VirStaNO
}

int CUnitVar::GetSaveSize(const SaveScope& scope) const
{
    // The 2 is the version, the 5 are IsOut, UnitType, ComNO, ObjectType and n, and the 1 is m.
    // The 3 further down are DataType, StationNO and VirStaNO, and the 4 is RegNumber. With two
    // fields that makes 2 + 5 + 8 + 1 + 3 + 4 = 23 bytes besides the base part and the links.
    int size = CUnit::GetSaveSize(scope) + 2 + 5 + 4 * static_cast<int>(m_addr.SegValue.size()) + 1;
    for (const auto& link : m_fieldLinks)
        size += GetLinkSaveSize(scope, *link);
    return size + 3 + GetLinkSaveSize(scope, m_linkStation) + 4;
}

void CUnitVar::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    LoadAddressRecord(in, ctx);
    ValidateAfterLoad(ctx);
}

void CUnitVar::LoadAddressRecord(platform::ByteReader& in, LoadContext& ctx)
{
    const uint16_t v = in.u16();                                          // record version
    // The layout depends on the version, so a record with an unknown one cannot be read any
    // further.
    if (v < 1 || v > kRecordVersion)
        throw UnitLoadError("unknown address record version " + std::to_string(v));
    m_addr.IsOut = in.u8();                                               // IsOut
    m_addr.UnitType = in.u8();                                            // UnitType
    // Records before version 3 carry no ComNO; their addresses belong to the main device.
    m_addr.ComNO = kComMain;
    if (v >= 3)                                                           // ComNO: from version 3
        m_addr.ComNO = in.u8();
    m_addr.ObjectType = in.u8();                                          // ObjectType
    const size_t n = in.count(in.u8(), v == 1 ? 2 : 4, "field values");   // n
    m_addr.SegValue.assign(n, 0);
    for (uint32_t& value : m_addr.SegValue)                               // SegValue: u16 in version 1
        value = v == 1 ? in.u16() : in.u32();
    const size_t m = in.count(in.u8(), 4, "field links");                 // m
    m_fieldLinks.clear();
    for (size_t i = 0; i < m; ++i) {                                      // field links
        // Each link is allocated on its own, so its address stays the same while the vector grows;
        // the load context keeps pointers to links until their targets are resolved.
        m_fieldLinks.push_back(std::make_unique<LinkRecord>());
        LoadLink(in, ctx, *m_fieldLinks.back());
    }
    m_addr.DataType = in.u8();                                            // DataType
    m_addr.StationNO = in.u8();                                           // StationNO
    LoadLink(in, ctx, m_linkStation);                                     // station link
    m_addr.RegNumber = v >= 4 ? static_cast<int>(in.u32()) : in.u8();     // RegNumber: u8 before 4
    m_addr.VirStaNO = v >= 5 ? in.u8() : 0;                               // VirStaNO: from version 5
    // The number of values rules. With n = 1 and m = 3 the last two links are dropped, with n = 2
    // and m = 0 two empty ones are added.
    if (m_fieldLinks.size() != n) {                                       // a record out of step
        if (m_fieldLinks.size() > n)
            RemoveFieldLinksFrom(n, &ctx);
        SyncFieldLinks();
    }
}

void CUnitVar::ValidateAfterLoad(LoadContext& ctx)
{
    if (!FallBackToPanelMemory())
        return;
    // Surplus links have to go through the load context first. SyncFieldLinks alone would remove
    // them without clearing their queued fixups; after this step it can only add links.
    if (m_fieldLinks.size() > m_addr.SegValue.size())
        RemoveFieldLinksFrom(m_addr.SegValue.size(), &ctx);
    SyncFieldLinks();
}

void CUnitVar::RevalidateAddress()
{
    // Meant for an address whose links are already resolved, so no load context is needed to drop
    // surplus ones.
    if (FallBackToPanelMemory())
        SyncFieldLinks();
}

bool CUnitVar::FallBackToPanelMemory()
{
    const VarEnvironment& env = Project().devices;
    // Without the project's tables nothing can be checked, and an address
    // is never thrown away for want of them.
    if (m_addr.IsOut != 1 || !env.tables)
        return false;
    // Only the kind is looked for. An object number missing from the table does not cause the
    // fall-back.
    if (FindDeviceObjectDefaults(env.TableOf(1, m_addr.ComNO), m_addr.UnitType, nullptr, nullptr, nullptr))
        return false;
    // The answer is not used: when panel memory lacks the kind too, object, data type and fields
    // stay as they are, and the address still becomes a panel address.
    FindDeviceObjectDefaults(env.PanelObjects(), m_addr.UnitType, &m_addr.ObjectType, &m_addr.DataType,
                             &m_addr.SegValue);
    m_addr.IsOut = 0;
    return true;
}

// ---- Field links ---------------------------------------------------------------------

void CUnitVar::SyncFieldLinks()
{
    if (m_fieldLinks.size() > m_addr.SegValue.size())
        RemoveFieldLinksFrom(m_addr.SegValue.size(), nullptr);
    while (m_fieldLinks.size() < m_addr.SegValue.size())
        m_fieldLinks.push_back(std::make_unique<LinkRecord>());
}

void CUnitVar::RemoveFieldLinksFrom(size_t count, LoadContext* loading)
{
    while (m_fieldLinks.size() > count) {
        // The link leaves the list before NamesVariable runs, so it does not count itself, yet it
        // lives to the end of the pass because its address is compared below.
        std::unique_ptr<LinkRecord> link = std::move(m_fieldLinks.back());
        m_fieldLinks.pop_back();
        // A fixup left in the queue would keep the address of a destroyed link.
        if (loading) {
            // Its targets are still queued by index: drop them with the link.
            std::erase_if(loading->unitSlots, [&](const UnitSlotFixup& f) { return f.slot == &link->var; });
            std::erase_if(loading->linkTargets, [&](const LinkTargetFixup& f) { return f.link == link.get(); });
            continue;
        }
        CUnit* var = link->var;
        // Another link may name the same variable; it is destroyed only when none is left.
        if (var && !NamesVariable(var, nullptr))
            TakeUnit(m_attachList, var); // destroyed here
    }
}

// Compares by identity over the geometry links, the station link, the field links and the
// attributes' own links. A new link member must be added here, or its variable could be destroyed
// while still in use. `except` leaves one link out of the search; null leaves out none.
bool CUnitVar::NamesVariable(const CUnit* var, const LinkRecord* except) const
{
    auto names = [&](const LinkRecord& l) { return &l != except && l.var == var; };
    for (const LinkRecord* l : {&m_linkX, &m_linkY, &m_linkW, &m_linkH, &m_linkStation})
        if (names(*l))
            return true;
    for (const auto& l : m_fieldLinks)
        if (names(*l))
            return true;
    for (const UnitAttr& attr : m_attrList)
        if (names(attr.own))
            return true;
    return false;
}

bool CUnitVar::HasOnlyConstants() const
{
    // The station link counts here whatever IsOut is, while GetDownloadSize heeds it only for a
    // device address.
    if (IsLinked(m_linkStation))
        return false;
    return std::none_of(m_fieldLinks.begin(), m_fieldLinks.end(), [](const auto& l) { return IsLinked(*l); });
}

const devopt::DeviceObjectList& CUnitVar::AddressTable() const
{
    return Project().devices.TableOf(m_addr.IsOut, m_addr.ComNO);
}

// ---- Download ----------------------------------------------------------------------

int CUnitVar::GetDownloadSize(DownloadContext& ctx)
{
    if (m_addr.SegValue.size() > kFieldSlots) {
        // The text is empty when the device table has no such object; the message then names the
        // part instead.
        const std::string text = GetAddressText();
        throw DownloadError("The address " + (text.empty() ? std::string("of a ") + GetName() + " part" : text)
                            + " has " + std::to_string(m_addr.SegValue.size())
                            + " address fields; a download record carries at most two.");
    }
    const bool stationLinked = m_addr.IsOut == 1 && IsLinked(m_linkStation);
    const bool fieldLinked =
        std::any_of(m_fieldLinks.begin(), m_fieldLinks.end(), [](const auto& l) { return IsLinked(*l); });
    // Must be settled before the block size is taken below, since a linked block is measured and
    // written differently from a constant one.
    if (stationLinked || fieldLinked)
        m_byDownMode = kDownModeLinked;
    return CUnit::GetDownloadSize(ctx) + GetAddressBlockSize();
}

records::AddressOperands CUnitVar::AddressOperands() const
{
    records::AddressOperands refs;
    refs.station = OperandRefOf(m_linkStation);
    // The second limit keeps the index within the record's slots even for an address that
    // GetDownloadSize would refuse.
    for (size_t i = 0; i < m_fieldLinks.size() && i < kFieldSlots; ++i)
        refs.fields[i] = OperandRefOf(*m_fieldLinks[i]);
    return refs;
}

int CUnitVar::GetAddressBlockSize() const
{
    // Takes the same three inputs as WriteAddressBlock, so the announced size and the written
    // bytes agree. Neither links nor mode may change between the two calls.
    return records::AddressBlockSize(m_addr, m_byDownMode != kDownModeConstant, AddressOperands());
}

void CUnitVar::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    CUnit::WriteDownload(out, ctx);
    WriteAddressBlock(out, ctx);
}

void CUnitVar::WriteAddressBlock(platform::ByteWriter& out, DownloadContext& ctx) const
{
    if (m_fieldLinks.size() != m_addr.SegValue.size())
        throw std::logic_error("the field links of an address are out of step with its field values");
    const records::AddressIndexFields at =
        records::WriteAddressBlock(out, m_addr, m_byDownMode != kDownModeConstant, AddressOperands());
    QueueOperandFixup(m_linkStation, at.station, ctx);
    // This loop has no slot limit of its own; it relies on GetDownloadSize having refused an
    // address with too many fields.
    for (size_t i = 0; i < m_fieldLinks.size(); ++i)
        QueueOperandFixup(*m_fieldLinks[i], at.fields[i], ctx);
}

// ---- Ports -------------------------------------------------------------------------

PortTable CUnitVar::GetPortTable() const
{
    // Only the station is listed, because the number of field ports varies with the address; those
    // are served by GetPort. The table is static, so it can be handed out, and its functions
    // expect a CUnitVar.
    static constexpr PortDef kPorts[] = {
        {kCaptionStation, kPortKindInteger, [](CUnit& u) { return &static_cast<CUnitVar&>(u).m_addr.StationNO; },
         [](CUnit& u) { return &static_cast<CUnitVar&>(u).m_linkStation; }, ValueKind::Int},
    };
    return kPorts;
}

int CUnitVar::GetPortCount() const
{
    return static_cast<int>(m_addr.SegValue.size()) + 1;
}

// Field ports count from 1, so port p is value and link p - 1. Either output may be null, and an
// unknown port writes nothing.
bool CUnitVar::GetPort(int port, int** value, LinkRecord** link)
{
    if (port == kPortStation) {
        if (value)
            *value = &m_addr.StationNO;
        if (link)
            *link = &m_linkStation;
        return true;
    }
    if (port < 1 || port > static_cast<int>(m_addr.SegValue.size()))
        return false;
    // The port interface works with int, while field values are uint32_t; the bits are shared, not
    // converted. The pointer is valid only until SegValue changes its size.
    if (value)
        *value = reinterpret_cast<int*>(&m_addr.SegValue[port - 1]);
    if (link)
        *link = m_fieldLinks[port - 1].get();
    return true;
}

// Finds the port by the address of the value, not by its content: a pointer to SegValue[1] gives
// 2, and a pointer from elsewhere gives kNoPort.
uint8_t CUnitVar::PortIndexOf(const int* value) const
{
    if (value == &m_addr.StationNO)
        return kPortStation;
    for (size_t i = 0; i < m_addr.SegValue.size(); ++i)
        if (value == reinterpret_cast<const int*>(&m_addr.SegValue[i]))
            return static_cast<uint8_t>(i + 1);
    return kNoPort;
}

void CUnitVar::GetPortInfo(std::vector<PortInfo>& out) const
{
    out.push_back(PortInfo{kCaptionStation, kPortKindInteger});
    for (size_t i = 1; i <= m_addr.SegValue.size(); ++i)
        out.push_back(PortInfo{kCaptionField, kPortKindInteger, static_cast<int>(i)});
}

// A link that yields something wins over the stored number, even when it yields an invalid value;
// only the kind None falls back to the number.
Value CUnitVar::GetPortValue(int port)
{
    if (port == kPortStation) {
        Value v = EvalLink(m_linkStation);
        return v.kind == ValueKind::None ? Value::Integer(ValueKind::Int, m_addr.StationNO) : v;
    }
    if (port < 1 || port > static_cast<int>(m_addr.SegValue.size()))
        return Value::None(ValueKind::Invalid);
    Value v = EvalLink(*m_fieldLinks[port - 1]);
    if (v.kind != ValueKind::None)
        return v;
    Value field; // the whole 32-bit field value, typed as a word
    field.kind = ValueKind::Word;
    // The value is unsigned before it is widened, so 0xFFFFFFFF becomes 4294967295 and not -1.
    field.data = static_cast<int64_t>(m_addr.SegValue[port - 1]);
    return field;
}

void CUnitVar::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldLink(*this, m_linkStation, m_addr.StationNO);
    // Indexes the values by the number of links, which holds only while both lists are in step.
    for (size_t i = 0; i < m_fieldLinks.size(); ++i)
        FoldLink(*this, *m_fieldLinks[i], m_addr.SegValue[i]);
}

// ---- Editing and drawing -----------------------------------------------------------------

void CUnitVar::EndCreate(UnitView* view, int, int, int* state)
{
    if (*state == 1) {
        // A drag to the left gives a negative width: x = 100 with w = -30 becomes x = 70 with w =
        // 30. The height is treated alike.
        if (m_rect.w < 0) {
            m_rect.x += m_rect.w;
            m_rect.w = -m_rect.w;
        }
        if (m_rect.h < 0) {
            m_rect.y += m_rect.h;
            m_rect.h = -m_rect.h;
        }
        // The dragged size is dropped in favour of the name's text size, so only the upper left
        // corner of the drag remains.
        const TextExtent extent = view ? view->MeasureText(GetName()) : MeasureTextOnCanvas(GetName());
        m_rect.w = extent.cx;
        m_rect.h = extent.cy;
    }
    CommitRect();
    if (view)
        view->InvalidateRect(m_rect);
    *state = 0;
}

int CUnitVar::HitTest(int x, int y) const
{
    const UnitRect r = GetShowRect();
    // Both edges belong to the box: with r.x = 10 and r.w = 20, x from 10 to 30 hits.
    return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h ? kHitInside : kHitNone;
}

// Dragging a handle changes nothing; EndCreate takes the size from the name.
void CUnitVar::DragHandle(UnitView*, int, int, int, int, int) {}

void CUnitVar::Draw(platform::gui::Canvas& dc, int)
{
    if (m_bShow)
        DrawNameBox(dc, m_rect, GetName(), Project().panel);
}

// ---- Address operations --------------------------------------------------------------------

void CUnitVar::ReplaceVar(CUnit* from, CUnit* to)
{
    CUnit::ReplaceVar(from, to);
    auto* source = dynamic_cast<CUnitVar*>(from);
    auto* target = dynamic_cast<CUnitVar*>(to);
    // Comparison and copy use the same mask, so an address that differs from `from` only in data
    // type is replaced too and keeps its own data type. A null or a unit that is no CUnitVar fails
    // the cast and leaves the address alone.
    if (source && target && IsSameAddress(*source, address_mask::Replace))
        CopyAddress(*target, address_mask::Replace);
}

void CUnitVar::CheckDeviceCom0()
{
    CUnit::CheckDeviceCom0();
    // This check concerns only addresses of the slave device; those of the main device are handled
    // by CheckDeviceCom1.
    if (m_addr.IsOut != 1 || m_addr.ComNO != kComSlave)
        return;
    if (!Project().devices.HasSlaveDevice()) {
        m_addr.ComNO = kComMain; // the second device is gone: the address moves to the main device
        ResetToDeviceDefaults(kComMain);
        return;
    }
    // The address is reset even though the slave device is still there, because its object may not
    // exist in the present table.
    ResetToDeviceDefaults(kComSlave);
}

void CUnitVar::CheckDeviceCom1()
{
    CUnit::CheckDeviceCom1();
    if (m_addr.IsOut == 1 && m_addr.ComNO == kComMain)
        ResetToDeviceDefaults(kComMain);
}

// Object, data type and field values are overwritten even when the old ones would still fit. The
// kind and the station number stay.
void CUnitVar::ResetToDeviceDefaults(int comNO)
{
    const VarEnvironment& env = Project().devices;
    if (!FindDeviceObjectDefaults(env.TableOf(1, comNO), m_addr.UnitType, &m_addr.ObjectType, &m_addr.DataType,
                                  &m_addr.SegValue)) {
        FindDeviceObjectDefaults(env.PanelObjects(), m_addr.UnitType, &m_addr.ObjectType, &m_addr.DataType,
                                 &m_addr.SegValue);
        // Reached when the device lacks the kind, whether or not panel memory has it.
        m_addr.IsOut = 0;
    }
    SyncFieldLinks();
}

// Bits of the mask without a branch below, such as Class, have no effect. The answer is 1 in every
// case.
int CUnitVar::CopyAddress(const CUnitVar& source, unsigned mask)
{
    using namespace address_mask;
    const PlcAddress& s = source.m_addr;
    if (mask & UnitType)
        m_addr.UnitType = s.UnitType;
    if (mask & ObjectType)
        m_addr.ObjectType = s.ObjectType;
    if (mask & DataType)
        m_addr.DataType = s.DataType;
    if (mask & StationNO)
        m_addr.StationNO = s.StationNO;
    if (mask & VirStaNO)
        m_addr.VirStaNO = s.VirStaNO;
    if (mask & IsOut)
        m_addr.IsOut = s.IsOut;
    if (mask & RegNumber)
        m_addr.RegNumber = s.RegNumber;
    if (mask & ComNO)
        m_addr.ComNO = s.ComNO;
    if (mask & SegValue) {
        m_addr.SegValue = s.SegValue;
        // The source may have another number of fields. Links of the fields that remain are kept,
        // while surplus ones go and may take their variables with them.
        SyncFieldLinks();
    }
    return 1;
}

int CUnitVar::IsSameAddress(const CUnitVar& other, unsigned mask) const
{
    using namespace address_mask;
    const PlcAddress& a = m_addr;
    const PlcAddress& b = other.m_addr;
    if ((mask & UnitType) && a.UnitType != b.UnitType)
        return 0;
    if ((mask & ObjectType) && a.ObjectType != b.ObjectType)
        return 0;
    if ((mask & DataType) && a.DataType != b.DataType)
        return 0;
    if ((mask & StationNO) && a.StationNO != b.StationNO)
        return 0;
    if ((mask & VirStaNO) && a.VirStaNO != b.VirStaNO)
        return 0;
    if ((mask & IsOut) && a.IsOut != b.IsOut)
        return 0;
    // The kind of this address alone decides whether the register count matters, even when the
    // mask leaves out UnitType.
    if ((mask & RegNumber) && a.UnitType == kUnitRegisters && a.RegNumber != b.RegNumber)
        return 0;
    if ((mask & ComNO) && a.ComNO != b.ComNO)
        return 0;
    // Lists of different length are unequal, so 5 and 5, 0 do not match.
    if ((mask & SegValue) && a.SegValue != b.SegValue)
        return 0;
    return 1;
}

std::string CUnitVar::GetAddressText() const
{
    // An object missing from the table gives an empty text, which callers can use to tell that the
    // address has no name.
    const devopt::DeviceObjectEntry* entry = FindDeviceObject(AddressTable(), m_addr.UnitType, m_addr.ObjectType);
    return entry ? FormatAddressText(*entry, m_addr.SegValue) : std::string();
}

void CUnitVar::CopyVarFrom(const CUnitVar& source)
{
    m_rect = source.m_rect;
    CommitRect();
    m_addr = source.m_addr;
    // The old links are moved out first, so NamesVariable sees only the links that stay, and a
    // variable used by nothing else is destroyed.
    std::vector<std::unique_ptr<LinkRecord>> old = std::move(m_fieldLinks);
    m_fieldLinks.clear();
    for (const auto& link : old)
        if (link->var && !NamesVariable(link->var, nullptr))
            TakeUnit(m_attachList, link->var); // destroyed here
    // Each variable is cloned into this part's own attached list, so the two parts share none. The
    // station link and the attributes are not copied.
    for (const auto& link : source.m_fieldLinks) {
        auto copy = std::make_unique<LinkRecord>();
        if (link->var) {
            if (std::unique_ptr<CUnit> var = CloneUnit(*link->var))
                copy->var = AppendAttached(std::move(var));
        }
        // Added even when it is empty or the clone failed, so that link i still belongs to value
        // i.
        m_fieldLinks.push_back(std::move(copy));
    }
    SyncFieldLinks();
}

// ---- Default address in Option.dat ------------------------------------------------------------

void CUnitVar::SaveDefaultAddress(const std::string& section) const
{
    const std::string path = OptionDatPath();
    platform::IniFile ini(path);
    // long long holds the full uint32_t range, so a field value of 4294967295 is written as a
    // positive number.
    auto put = [&](const char* key, long long v) { ini.SetString(section, key, std::to_string(v)); };
    put("UnitType", m_addr.UnitType);
    put("ComNO", m_addr.ComNO);
    put("ObjectType", m_addr.ObjectType);
    put("DataType", m_addr.DataType);
    put("VirStaNO", m_addr.VirStaNO);
    put("StationNO", m_addr.StationNO);
    put("RegNumber", m_addr.RegNumber);
    put("SegValue", m_addr.SegValue.empty() ? 0u : m_addr.SegValue.front()); // the first field only
    put("IsOut", m_addr.IsOut);
    ini.Save(path);
}

// Overwrites the address with the section's values, or the given defaults for missing keys. The
// number of field values stays the same, so the links need no SyncFieldLinks, and fields after the
// first keep their values.
int CUnitVar::LoadDefaultAddress(const std::string& section)
{
    const platform::IniFile ini(OptionDatPath());
    m_addr.UnitType = static_cast<uint8_t>(ini.GetInt(section, "UnitType", 0));
    m_addr.ComNO = ini.GetInt(section, "ComNO", 1);
    m_addr.ObjectType = static_cast<uint8_t>(ini.GetInt(section, "ObjectType", 7));
    m_addr.DataType = static_cast<uint8_t>(ini.GetInt(section, "DataType", 1));
    m_addr.VirStaNO = ini.GetInt(section, "VirStaNO", 0);
    m_addr.StationNO = ini.GetInt(section, "StationNO", 1);
    m_addr.RegNumber = ini.GetInt(section, "RegNumber", 0);
    if (!m_addr.SegValue.empty()) { // an address without fields has no first field to set
        const std::string text = ini.GetString(section, "SegValue", "0");
        // strtoul covers all 32 bits, so a large value written by SaveDefaultAddress comes back
        // unchanged; text that is no number gives 0.
        m_addr.SegValue.front() = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    }
    m_addr.IsOut = ini.GetInt(section, "IsOut", 0);
    return 1;
}
