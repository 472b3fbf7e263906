// CUnitMap: fields, ports, constant folding, the saved record and the picture buffers.
#include "editor/parts/UnitMap.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "editor/model/DownloadBuild.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/DibPicture.h"
#include "platform/Bytes.h"
#include "platform/resources/ResourceModule.h"

namespace {

// Captions of the ports (string-table ids).
constexpr int kCaptionLeft = 111;  // "Top-Left Horizon"
constexpr int kCaptionTop = 112;   // "Top-Left Vertical"
constexpr int kCaptionColor = 130; // "Color", numbered 0 to 3

constexpr int kPortKind = records::PortKind::Coordinate;

// The index is a template argument because the lambdas capture nothing and so can serve as plain
// function pointers, one pair per colour. The static_cast requires that the unit handed in really
// is a CUnitMap.
template <int I>
constexpr PortDef PalettePort()
{
    return PortDef{
        kCaptionColor,
        kPortKind,
        [](CUnit& u) { return reinterpret_cast<int*>(&static_cast<CUnitMap&>(u).m_crPalette[I]); },
        [](CUnit& u) { return &static_cast<CUnitMap&>(u).m_linkPalette[I]; },
        ValueKind::Color,
    };
}

// True when the record just read queued a target for the link: it will be
// bound once the record's references resolve.
bool QueuedBinding(const LoadContext& ctx, const LinkRecord& link)
{
    // A reference can wait in either of two queues, matched by the address of the link or of its
    // var field, so both are searched.
    return std::any_of(ctx.unitSlots.begin(), ctx.unitSlots.end(),
                       [&](const UnitSlotFixup& f) { return f.slot == &link.var; })
        || std::any_of(ctx.linkTargets.begin(), ctx.linkTargets.end(),
                       [&](const LinkTargetFixup& f) { return f.link == &link; });
}

// Takes back what the record queued for a link that is read and dropped.
void ForgetQueued(LoadContext& ctx, const LinkRecord& link)
{
    // The queues hold addresses into the link. Load passes a local variable here, so entries left
    // behind would point at an object that is gone when the references are resolved.
    std::erase_if(ctx.unitSlots, [&](const UnitSlotFixup& f) { return f.slot == &link.var; });
    std::erase_if(ctx.linkTargets, [&](const LinkTargetFixup& f) { return f.link == &link; });
}

// The build whose copy a record belongs to, while it builds; else none.
DownloadBuild* CopyBuild(DownloadBuild* build)
{
    // Save, GetSaveSize and Load all decide through this test whether the record carries the
    // four-byte display bitmap index, so they agree on the layout.
    return build && build->flags.bDownloadBuild ? build : nullptr;
}

size_t MaskSizeOf(std::span<const uint8_t> info)
{
    // The mask size is derived from the picture header alone; a header that cannot be read gives
    // 0, hence an empty mask.
    const std::optional<dib::Header> h = dib::ReadHeader(info);
    return h ? static_cast<size_t>(dib::MaskSize(h->width, h->Rows())) : 0;
}

std::string PartName()
{
    const std::string name = platform::res::ResString(CUnitMap::kNameString);
    return name.empty() ? "Map" : name;
}

std::vector<uint8_t> ReadCounted(platform::ByteReader& in, const char* what)
{
    // The data is preceded by its length as a 32-bit number, the form in which Save writes both
    // picture buffers.
    return in.bytes(in.count(in.u32(), 1, what));
}

} // namespace

CUnitMap::CUnitMap() : CUnit(kClassType) {}

CUnitMap::~CUnitMap() = default;

int CUnitMap::PictureWidth() const
{
    const std::optional<dib::Header> h = dib::ReadHeader(m_info);
    return h ? std::max(h->width, 0) : 0;
}

int CUnitMap::PictureHeight() const
{
    const std::optional<dib::Header> h = dib::ReadHeader(m_info);
    // INT32_MIN has no positive counterpart in 32 bits, so such a height counts as no picture
    // before Rows is asked.
    return h && h->height != INT32_MIN ? h->Rows() : 0;
}

platform::gui::Size CUnitMap::PartSize() const
{
    const UnitRect r = GetShowRect();
    return {r.w, r.h};
}

platform::gui::Size CUnitMap::TileCount(platform::gui::Size part, platform::gui::Size picture)
{
    // Keeps the division below from running with a zero or negative divisor.
    if (picture.cx <= 0 || picture.cy <= 0)
        return {0, 0};
    // Rounds up so that the last, partly visible copy counts: a part 100 wide with a picture 30
    // wide needs (100 + 29) / 30 = 4 columns.
    return {(part.cx + picture.cx - 1) / picture.cx, (part.cy + picture.cy - 1) / picture.cy};
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitMap::GetPortTable() const
{
    static constexpr PortDef kPorts[] = {
        {kCaptionLeft, kPortKind, kPortDefX.value, kPortDefX.link},
        {kCaptionTop, kPortKind, kPortDefY.value, kPortDefY.link},
        {kCaptionHeight, kPortKind, kPortDefHeight.value, kPortDefHeight.link},
        {kCaptionWidth, kPortKind, kPortDefWidth.value, kPortDefWidth.link},
        PalettePort<0>(),
        PalettePort<1>(),
        PalettePort<2>(),
        PalettePort<3>(),
    };
    // GetPortInfo indexes the colour rows from kPortPalette on, so the row count and order must
    // match the constants in the header.
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

void CUnitMap::GetPortInfo(std::vector<PortInfo>& out) const
{
    // The list may already hold entries of other parts, so the colour ports are found relative to
    // where this part's entries begin, at first + 4 to first + 7.
    const size_t first = out.size();
    CUnit::GetPortInfo(out);
    for (int i = 0; i < kPaletteSize; ++i)
        out[first + kPortPalette + i].captionArg = i;
}

std::string CUnitMap::GetName() const
{
    return PartName();
}

void CUnitMap::FoldConstantLinks()
{
    FoldIntLink(m_rect.x, m_linkX);
    FoldIntLink(m_rect.y, m_linkY);
    FoldIntLink(m_rect.h, m_linkH);
}

// ---- Picture buffers ----------------------------------------------------------------

void CUnitMap::SetImage(std::span<const uint8_t> info, std::span<const uint8_t> bits)
{
    // The old picture is given up before the copies are made, so the spans must not view this
    // part's own buffers.
    m_info = {};
    m_bits = {};
    std::vector<uint8_t> newInfo;
    std::vector<uint8_t> newBits;
    try {
        newInfo.assign(info.begin(), info.end());
        newBits.assign(bits.begin(), bits.end());
    } catch (const std::bad_alloc&) {
        // Both copies are dropped even if only one failed, so a header never stands without its
        // rows.
        newInfo = {};
        newBits = {};
    }
    TakePicture(std::move(newInfo), std::move(newBits));
    RebuildBitmap();
}

void CUnitMap::TakePicture(std::vector<uint8_t> info, std::vector<uint8_t> bits)
{
    m_info = std::move(info);
    m_bits = std::move(bits);
    // Only the byte count is compared: a new picture with the same mask size keeps the old mask
    // bits, any other starts with a clear, fully opaque mask.
    if (m_mask && m_mask->size() != MaskSizeOf(m_info))
        m_mask = std::vector<uint8_t>(MaskSizeOf(m_info), 0);
}

int CUnitMap::PalettePortCount() const
{
    const std::optional<dib::Header> h = dib::ReadHeader(m_info);
    if (!h || h->bitCount > 8)
        return 0;
    // A 1-bit picture has 2 colours and so 2 ports; a 4-bit one has 16, cut to 4.
    return std::min(1 << h->bitCount, kPaletteSize);
}

void CUnitMap::ReadPaletteColors()
{
    // Entries the table does not supply keep their present value in m_crPalette.
    for (int i = 0; i < PalettePortCount(); ++i)
        if (const std::optional<ColorRef> c = dib::TableColor(m_info, i))
            m_crPalette[i] = *c;
}

void CUnitMap::SetMaskFromColor(ColorRef key)
{
    // Works on the rendered picture, so m_info and m_bits must be in place first. The top byte of
    // the key is masked off below, leaving the 24 colour bits to compare.
    const platform::gui::Bitmap picture = RenderPicture();
    std::vector<uint8_t> mask(MaskSizeOf(m_info), 0);
    const int w = picture.Width();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < w; ++x)
            if (picture.GetPixel(x, y) == (key & 0xFFFFFF))
                mask[dib::MaskByte(w, x, y)] |= dib::MaskBit(x);
    m_mask = std::move(mask);
}

// ---- Saved record ---------------------------------------------------------------

void CUnitMap::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                                  // class version
    // The build keeps the rendered bitmap and the record holds only its index, which lets Load
    // pick it up again without rendering.
    if (DownloadBuild* build = CopyBuild(ctx.scope.Build()))
        out.u32(build->displayBitmaps.Add(m_bmpShow));       // display bitmap (a build's copy only)
    out.u16(kMarker);                                        // marker
    out.u32(static_cast<uint32_t>(m_info.size()));           // info size
    out.bytes(m_info);                                       // info
    out.u32(static_cast<uint32_t>(m_bits.size()));           // bits size
    out.bytes(m_bits);                                       // bits
    out.u8(static_cast<uint8_t>(m_bTile));                   // tile
    out.u8(static_cast<uint8_t>(m_bTransparent));            // transparent
    SaveLink(ctx, m_linkTransparent);                        // transparency link
    out.u8(m_mask ? 1 : 0);                                  // mask present
    if (m_mask) {                                            // mask, in the picture's mask size
        // No length is stored for the mask, and Load takes the size from the header. The bytes are
        // therefore cut or zero-filled to fit: a 24-byte mask where 32 are due gets 8 zeros.
        const size_t size = MaskSizeOf(m_info);
        const size_t kept = std::min(size, m_mask->size());
        out.bytes(m_mask->data(), kept);
        out.zeros(size - kept);
    }
}

int CUnitMap::GetSaveSize(const SaveScope& scope) const
{
    int size = CUnit::GetSaveSize(scope);
    // Together with the lines below this makes 15 fixed bytes, or 19 in a build's copy, besides
    // the base, picture, link and mask. It must change whenever Save does.
    size += 2 + (CopyBuild(scope.Build()) ? 4 : 0) + 2;
    size += 4 + GetInfoSize() + 4 + GetBitsSize() + 1 + 1;
    size += GetLinkSaveSize(scope, m_linkTransparent);
    size += 1 + (m_mask ? static_cast<int>(MaskSizeOf(m_info)) : 0);
    return size;
}

void CUnitMap::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();                       // class version
    if (version < 1 || version > kBlockVersion)
        throw UnitLoadError("A picture part (\"" + PartName() + "\") has class version " + std::to_string(version)
                            + "; versions 1 to 3 can be read.");
    DownloadBuild* build = CopyBuild(ctx.build);
    if (build)                                               // display bitmap of the build's copy
        m_bmpShow = build->displayBitmaps.Find(in.u32());
    // Older records have no marker; skipping regardless would shift every field after it.
    if (version >= 3)                                        // version 3 on: marker
        in.skip(2);
    std::vector<uint8_t> info = ReadCounted(in, "picture header");
    std::vector<uint8_t> bits = ReadCounted(in, "picture rows");
    // Two empty buffers are a valid part without a picture. If either holds data the pair is
    // checked, before anything is moved into the part.
    if (!info.empty() || !bits.empty())
        if (const std::optional<std::string> fault = dib::CheckPicture(info, bits))
            throw UnitLoadError("A picture part (\"" + PartName() + "\") holds a damaged picture: " + *fault + ".");
    m_info = std::move(info);
    m_bits = std::move(bits);
    ReadPaletteColors();
    if (version >= 2)                                        // version 2 on: tile
        m_bTile = in.u8();
    m_bTransparent = in.u8();                                // transparent
    ColorRef key = 0;
    if (version == 1)                                        // version 1: colour key
        key = in.u32();
    LoadLink(in, ctx, m_linkTransparent);                    // transparency link
    // References are resolved only after loading, so a link that will be bound is recognised by
    // its queued target.
    const bool transparent = m_bTransparent != 0 || QueuedBinding(ctx, m_linkTransparent);
    if (version >= 2) {
        if (in.u8() != 0)                                    // mask present, mask
            m_mask = in.bytes(MaskSizeOf(m_info));
    } else {
        // The link still has to be read to bring the reader to the end of this record.
        LinkRecord dropped;                                  // version 1: a link no longer used
        LoadLink(in, ctx, dropped);
        ForgetQueued(ctx, dropped);
        if (transparent)
            SetMaskFromColor(key);
    }
    // The added mask is all clear, so it hides no pixel until one is set.
    if (transparent && !m_mask)                              // a transparent part always has a mask
        m_mask = std::vector<uint8_t>(MaskSizeOf(m_info), 0);
    // A build's copy already took its display bitmap from the index above.
    if (!build)
        RebuildBitmap();
}

void CUnitMap::MatchPanelColors()
{
    CUnit::MatchPanelColors();
    // The display bitmap is reduced to the panel's colours, so it is stale once those change.
    RebuildBitmap();
}

// ---- Registration -------------------------------------------------------------------

void RegisterPictureParts(UnitRegistry& registry)
{
    // Registered under the same class type that the constructor hands to CUnit.
    registry.Register(DescribeClass<CUnitMap>(CUnitMap::kClassType, "CRunMap", CUnitMap::kNameString));
}
