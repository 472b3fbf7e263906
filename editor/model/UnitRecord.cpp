// CUnit's unit record: writer, size and reader (versions 1 to 7).
#include "editor/model/UnitRecord.h"

#include <algorithm>
#include <limits>
#include <string>

#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "platform/Bytes.h"

namespace {

constexpr uint32_t kNoIndex = 0xFFFFFFFFu;
constexpr size_t kMaxNameLength = 254;      // u8 length holds length + 1
constexpr size_t kMaxAttrNameLength = 65534; // u16 length holds length + 1
constexpr size_t kMinUnitRecord = 6;         // class type and record version
constexpr size_t kAttrLinkSize = 9;

enum class LinkForm { Variable, Unit, Unbound };

// How a link is saved inside a scope: a target outside it cannot be
// referenced, so such a link is saved unbound.
LinkForm SavedLinkForm(const SaveScope& scope, const LinkRecord& link)
{
    if (link.var)
        return scope.Contains(link.var) ? LinkForm::Variable : LinkForm::Unbound;
    if (!link.unit || !scope.Contains(link.unit))
        return LinkForm::Unbound;
    if (!link.byIndex && link.unit->AttrOrdinal(link.attr) < 0)
        return LinkForm::Unbound;
    return LinkForm::Unit;
}

// The number an AttrLink is saved with (port number or attribute ordinal),
// or -1 when it cannot be saved inside the scope.
int64_t SavedAttrLinkNumber(const SaveScope& scope, const AttrLink& l)
{
    if (!scope.Contains(l.Target()))
        return -1;
    if (l.isPort) {
        uint8_t port = l.portUnit->PortIndexOf(l.portValue);
        return port == CUnit::kNoPort ? -1 : port;
    }
    return l.attrUnit->AttrOrdinal(l.attr);
}

size_t SavedAttrLinkCount(const SaveScope& scope, const UnitAttr& attr)
{
    return std::count_if(attr.links.begin(), attr.links.end(),
                         [&](const AttrLink& l) { return SavedAttrLinkNumber(scope, l) >= 0; });
}

std::string_view Capped(const std::string& text, size_t max)
{
    return std::string_view(text).substr(0, std::min(text.size(), max));
}

template <class T>
T CountField(size_t n, const char* what)
{
    if (n > std::numeric_limits<T>::max())
        throw std::length_error(std::string("too many ") + what + " for a unit record");
    return static_cast<T>(n);
}

// The 5-byte link of records before version 4.
struct OldLink {
    uint8_t var;     // 0xFF none
    uint8_t unit;    // 0xFF none
    uint8_t byIndex;
    uint8_t number;  // port number, or attribute number counting the ports
    uint8_t attrOfIndexed; // kept by old writers for by-index links; not used
};

OldLink ReadOldLink(platform::ByteReader& in)
{
    OldLink l;
    l.var = in.u8();
    l.unit = in.u8();
    l.byIndex = in.u8();
    l.number = in.u8();
    l.attrOfIndexed = in.u8();
    return l;
}

class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth)
    {
        if (++m_depth > LoadContext::kMaxDepth) {
            --m_depth;
            throw UnitLoadError("units nested too deeply");
        }
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

// ---- Writer ---------------------------------------------------------------------

void CUnit::Save(SaveContext& ctx) const
{
    platform::ByteWriter& out = ctx.out;
    ctx.saved.push_back(this);
    out.u32(static_cast<uint32_t>(GetType()));                            // class type
    out.u16(kUnitRecordVersion);                                          // record version
    out.u8(CountField<uint8_t>(m_attachList.size(), "attached units"));   // attached count
    for (const auto& child : m_attachList)                                // attached units
        child->Save(ctx);
    out.u16(CountField<uint16_t>(m_memberList.size(), "member units"));   // member count
    for (const auto& child : m_memberList)                                // member units
        child->Save(ctx);
    out.u32(static_cast<uint32_t>(m_attrList.size()));                    // attribute count
    for (const UnitAttr& attr : m_attrList)                               // attributes
        SaveAttr(ctx, attr);
    out.u8(m_bShow ? 1 : 0);                                              // shown
    out.u32(m_dwFlags);                                                   // flags
    out.i32(m_nKind);                                                     // template kind
    out.u8(m_bLocked ? 1 : 0);                                            // locked
    out.i32(m_rect.w);                                                    // width
    out.i32(m_rect.h);                                                    // height
    out.i32(m_rect.x);                                                    // x
    out.i32(m_rect.y);                                                    // y
    out.i32(m_nLinkId);                                                   // link id
    out.i32(m_nOption);                                                   // option
    std::string_view name = Capped(m_strName, kMaxNameLength);
    out.u8(static_cast<uint8_t>(name.size() + 1));                        // name length
    out.bytes(name.data(), name.size());                                  // name
    out.u8(0);
    out.u8(static_cast<uint8_t>(m_nLayoutMode));                          // layout mode
    for (double ratio : m_dRatio)                                         // ratios X, Y, W, H
        out.f64(ratio);
    SaveLink(ctx, m_linkX);                                               // links
    SaveLink(ctx, m_linkY);
    SaveLink(ctx, m_linkW);
    SaveLink(ctx, m_linkH);
}

int CUnit::GetSaveSize(const SaveScope& scope) const
{
    int size = 9;
    for (const auto& child : m_attachList)
        size += child->GetSaveSize(scope);
    for (const auto& child : m_memberList)
        size += child->GetSaveSize(scope);
    size += 4;
    for (const UnitAttr& attr : m_attrList)
        size += GetAttrSaveSize(scope, attr);
    size += 69 + static_cast<int>(Capped(m_strName, kMaxNameLength).size());
    for (const LinkRecord* link : {&m_linkX, &m_linkY, &m_linkW, &m_linkH})
        size += GetLinkSaveSize(scope, *link);
    return size;
}

void CUnit::SaveAttr(SaveContext& ctx, const UnitAttr& attr) const
{
    platform::ByteWriter& out = ctx.out;
    std::string_view name = Capped(attr.name, kMaxAttrNameLength);
    out.u16(static_cast<uint16_t>(name.size() + 1));                      // name length
    out.bytes(name.data(), name.size());                                  // name
    out.u8(0);
    out.i32(attr.value);                                                  // value
    SaveLink(ctx, attr.own);                                              // own link
    out.u32(static_cast<uint32_t>(SavedAttrLinkCount(ctx.scope, attr))); // link count
    for (const AttrLink& l : attr.links) {                                // links
        int64_t number = SavedAttrLinkNumber(ctx.scope, l);
        if (number < 0)
            continue; // a target outside the record cannot be referenced
        out.u8(l.isPort ? 1 : 0);                                         //   port flag
        out.u32(static_cast<uint32_t>(ctx.scope.IndexOf(l.Target())));    //   target unit index
        out.u32(static_cast<uint32_t>(number));                           //   port number or ordinal
    }
}

int CUnit::GetAttrSaveSize(const SaveScope& scope, const UnitAttr& attr) const
{
    return 2 + static_cast<int>(Capped(attr.name, kMaxAttrNameLength).size()) + 1 + 4
           + GetLinkSaveSize(scope, attr.own) + 4
           + static_cast<int>(kAttrLinkSize * SavedAttrLinkCount(scope, attr));
}

void CUnit::SaveLink(SaveContext& ctx, const LinkRecord& link) const
{
    platform::ByteWriter& out = ctx.out;
    switch (SavedLinkForm(ctx.scope, link)) {
    case LinkForm::Variable:
        ctx.fixups.AddSaveFixup(link.var, out);                           // variable unit
        break;
    case LinkForm::Unit:
        out.u32(kNoIndex);                                                // no variable
        ctx.fixups.AddSaveFixup(link.unit, out);                          // target unit
        out.u8(link.byIndex ? 1 : 0);                                     // by-index flag
        out.i32(link.byIndex ? link.index : link.unit->AttrOrdinal(link.attr)); // port or ordinal
        break;
    case LinkForm::Unbound:
        out.u32(kNoIndex);                                                // no variable
        out.u32(kNoIndex);                                                // no unit
        break;
    }
}

int CUnit::GetLinkSaveSize(const SaveScope& scope, const LinkRecord& link)
{
    switch (SavedLinkForm(scope, link)) {
    case LinkForm::Variable: return 4;
    case LinkForm::Unit: return 13;
    case LinkForm::Unbound: return 8;
    }
    return 8;
}

// ---- Reader ---------------------------------------------------------------------

std::unique_ptr<CUnit> LoadUnit(platform::ByteReader& in, LoadContext& ctx)
{
    DepthGuard depth(ctx.depth);
    const uint32_t classType = in.u32();
    std::unique_ptr<CUnit> unit = ctx.registry.Create(static_cast<int>(classType));
    if (!unit)
        throw UnitLoadError("unknown class type " + std::to_string(classType) + " in a unit record");
    ctx.loaded.push_back(unit.get());
    unit->m_pProject = ctx.project;
    unit->Load(in, ctx);
    return unit;
}

void CUnit::Load(platform::ByteReader& in, LoadContext& ctx)
{
    m_wVersion = in.u16();                                                // record version
    if (m_wVersion < 1 || m_wVersion > kUnitRecordVersion)
        throw UnitLoadError("unknown unit record version " + std::to_string(m_wVersion));
    const uint16_t v = m_wVersion;

    size_t attached = in.count(in.u8(), kMinUnitRecord, "attached units"); // attached count
    for (size_t i = 0; i < attached; ++i)
        m_attachList.push_back(LoadUnit(in, ctx));
    size_t members = v == 1 ? in.u8() : in.u16();                         // member count: u8 in version 1
    in.count(members, kMinUnitRecord, "member units");
    for (size_t i = 0; i < members; ++i)
        m_memberList.push_back(LoadUnit(in, ctx));
    size_t attrs = v < 4 ? in.u8() : in.u32();                            // attribute count: u8 before 4
    in.count(attrs, v < 4 ? 12 : 14, "attributes");
    for (size_t i = 0; i < attrs; ++i)
        LoadAttr(in, ctx);

    m_bShow = in.u8() != 0;                                               // shown
    if (v >= 4)                                                           // flags: u32 from 4,
        m_dwFlags = in.u32();
    else if (v == 3)                                                      //   u8 in 3, none before
        m_dwFlags = in.u8();
    m_nKind = in.i32();                                                   // template kind
    m_bLocked = in.u8() != 0;                                             // locked
    m_rect.w = in.i32();                                                  // width
    m_rect.h = in.i32();                                                  // height
    m_rect.x = in.i32();                                                  // x
    m_rect.y = in.i32();                                                  // y
    CommitRect();
    if (v >= 5) {                                                         // from 5: link id, option
        m_nLinkId = in.i32();
        m_nOption = in.i32();
    }
    if (v >= 7) {                                                         // from 7: name
        uint8_t length = in.u8();
        m_strName = in.fixedString(length);
    }
    if (v >= 6) {                                                         // from 6: layout mode, ratios
        m_nLayoutMode = in.u8();
        for (double& ratio : m_dRatio)
            ratio = in.f64();
    }
    LoadLink(in, ctx, m_linkX);                                           // links
    LoadLink(in, ctx, m_linkY);
    LoadLink(in, ctx, m_linkW);
    LoadLink(in, ctx, m_linkH);
}

void CUnit::LoadLink(platform::ByteReader& in, LoadContext& ctx, LinkRecord& link)
{
    if (m_wVersion < 4) {                                                 // before 4: the 5-byte form
        LoadOldLinkForm(in, ctx, link);
        return;
    }
    const uint32_t var = in.u32();
    if (var != kNoIndex) {                                                // variable unit
        ctx.unitSlots.push_back({var, &link.var});
        return;
    }
    const uint32_t unit = in.u32();
    if (unit == kNoIndex)                                                 // unbound
        return;
    link.byIndex = in.u8() != 0;                                          // by-index flag
    const int32_t number = in.i32();                                      // port or ordinal
    if (link.byIndex) {
        link.index = number;
        ctx.linkTargets.push_back({&link, unit, -1});
    } else {
        ctx.linkTargets.push_back({&link, unit, number});
    }
}

void CUnit::SkipLink(platform::ByteReader& in) const
{
    if (m_wVersion < 4) {
        ReadOldLink(in);
        return;
    }
    if (in.u32() != kNoIndex)                                             // variable unit
        return;
    if (in.u32() == kNoIndex)                                             // unbound
        return;
    in.u8();                                                              // by-index flag
    in.i32();                                                             // port or ordinal
}

void CUnit::LoadOldLinkForm(platform::ByteReader& in, LoadContext& ctx, LinkRecord& link)
{
    const OldLink old = ReadOldLink(in);
    if (old.var != 0xFF) {
        ctx.unitSlots.push_back({old.var, &link.var});
    } else if (old.unit != 0xFF) {
        link.byIndex = old.byIndex != 0;
        if (link.byIndex) {
            link.index = old.number;
            ctx.linkTargets.push_back({&link, old.unit, -1});
        } else {
            ctx.linkTargets.push_back({&link, old.unit, old.number});
        }
    }
}

void CUnit::LoadAttr(platform::ByteReader& in, LoadContext& ctx)
{
    const bool wide = m_wVersion >= 4;
    m_attrList.push_back(UnitAttr{});
    UnitAttr& attr = m_attrList.back();
    const uint16_t nameLength = in.u16();                                 // name length
    attr.name = in.fixedString(nameLength);                               // name
    attr.value = in.i32();                                                // value
    if (wide) {                                                           // own link
        const uint32_t var = in.u32();
        if (var != kNoIndex) {
            ctx.attrTargets.push_back({&attr, true, var, -1});
        } else if (const uint32_t unit = in.u32(); unit != kNoIndex) {
            attr.own.byIndex = in.u8() != 0;
            const int32_t number = in.i32();
            if (attr.own.byIndex)
                attr.own.index = number;
            ctx.attrTargets.push_back({&attr, false, unit, attr.own.byIndex ? -1 : number});
        }
    } else {                                                              // before 4: the 5-byte form
        const OldLink old = ReadOldLink(in);
        if (old.var != 0xFF) {
            ctx.attrTargets.push_back({&attr, true, old.var, -1});
        } else if (old.unit != 0xFF) {
            attr.own.byIndex = old.byIndex != 0;
            if (attr.own.byIndex)
                attr.own.index = old.number;
            ctx.attrTargets.push_back({&attr, false, old.unit, attr.own.byIndex ? -1 : int(old.number)});
        }
    }
    size_t count = wide ? in.u32() : in.u8();                             // link count: u8 before 4
    in.count(count, wide ? kAttrLinkSize : 3, "attribute links");
    for (size_t i = 0; i < count; ++i) {                                  // links
        AttrLink link;
        link.isPort = in.u8() != 0;                                       //   port flag
        const uint32_t unit = wide ? in.u32() : in.u8();                  //   target unit index
        const int32_t number = wide ? in.i32() : in.u8();                 //   port number or ordinal
        attr.links.push_back(link);
        ctx.attrLinks.push_back({&attr, &attr.links.back(), unit, number});
    }
}
