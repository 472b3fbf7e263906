// CUnitArray: the saved record (versions 1 and 2) and the download record.
#include <algorithm>
#include <climits>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/UnitArray.h"
#include "platform/Bytes.h"

namespace {

// The shortest saved link (a variable link).
constexpr size_t kShortestLink = 4;
// What the record's u16 fields carry.
constexpr int kMaxU16 = 0xFFFF;

// `size` bytes of an element's text, zeros past its buffer.
void WriteText(platform::ByteWriter& out, const std::vector<uint8_t>& text, int size)
{
    const size_t n = static_cast<size_t>(std::max(size, 0));
    const size_t held = std::min(n, text.size());
    out.bytes(text.data(), held);
    for (size_t i = held; i < n; ++i)
        out.u8(0);
}

} // namespace

// ---- Saved record ---------------------------------------------------------------

int CUnitArray::SavedValueSize() const
{
    return IsText() ? m_nTextSize : 4;
}

void CUnitArray::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                              // class version
    out.i32(m_nIndex);                                   // current index
    SaveLink(ctx, m_linkIndex);                          // index link
    SaveLink(ctx, m_linkValue);                          // value link
    out.u8(static_cast<uint8_t>(m_nType));               // element type
    out.u32(static_cast<uint32_t>(m_aElements.size()));  // element count
    if (IsText())
        out.u32(static_cast<uint32_t>(m_nTextSize));     // text size
    for (const auto& e : m_aElements) {                  // elements: value, link
        if (IsText())
            WriteText(out, e->text, m_nTextSize);
        else
            out.i32(e->value);
        SaveLink(ctx, e->link);
    }
}

int CUnitArray::GetSaveSize(const SaveScope& scope) const
{
    int size = CUnit::GetSaveSize(scope) + 2 + 4 + 1 + 4 + (IsText() ? 4 : 0);
    size += GetLinkSaveSize(scope, m_linkIndex) + GetLinkSaveSize(scope, m_linkValue);
    for (const auto& e : m_aElements)
        size += SavedValueSize() + GetLinkSaveSize(scope, e->link);
    return size;
}

void CUnitArray::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version > kBlockVersion)
        throw UnitLoadError("An array part's record has block version " + std::to_string(version)
                            + "; this editor reads versions 1 and 2.");
    m_aElements.clear();
    if (version < 2)
        LoadVersion1(in, ctx);
    else
        LoadVersion2(in, ctx);
}

namespace {

// The text size of a TEXT array, refused when it does not fit an int.
int ReadTextSize(platform::ByteReader& in)
{
    const uint32_t size = in.u32();
    if (size > static_cast<uint32_t>(INT_MAX))
        throw UnitLoadError("An array part's text size of " + std::to_string(size) + " bytes cannot be read.");
    return static_cast<int>(size);
}

} // namespace

// Count before index, the values without links, then one link that is
// read and dropped; every element is unbound.
void CUnitArray::LoadVersion1(platform::ByteReader& in, LoadContext& ctx)
{
    const uint32_t count = in.u32();
    m_nIndex = in.i32();
    m_nType = in.u8();
    m_nTextSize = IsText() ? ReadTextSize(in) : 0;
    ReadElementValues(in, ctx, in.count(count, static_cast<size_t>(SavedValueSize()), "array element count"), false);
    DropLink(in, ctx);
}

void CUnitArray::LoadVersion2(platform::ByteReader& in, LoadContext& ctx)
{
    m_nIndex = in.i32();
    LoadLink(in, ctx, m_linkIndex);
    LoadLink(in, ctx, m_linkValue);
    m_nType = in.u8();
    const uint32_t count = in.u32();
    m_nTextSize = IsText() ? ReadTextSize(in) : 0;
    const size_t n = in.count(count, static_cast<size_t>(SavedValueSize()) + kShortestLink, "array element count");
    ReadElementValues(in, ctx, n, true);
}

void CUnitArray::ReadElementValues(platform::ByteReader& in, LoadContext& ctx, size_t count, bool withLinks)
{
    m_aElements.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<ArrayElement> e = NewElement();
        if (IsText())
            in.bytes(e->text.data(), static_cast<size_t>(m_nTextSize));
        else
            e->value = in.i32();
        if (withLinks)
            LoadLink(in, ctx, e->link); // queued by address: the element stays where it is
        m_aElements.push_back(std::move(e));
    }
}

void CUnitArray::DropLink(platform::ByteReader& in, LoadContext& ctx)
{
    const size_t slots = ctx.unitSlots.size();
    const size_t targets = ctx.linkTargets.size();
    LinkRecord dropped;
    LoadLink(in, ctx, dropped);
    ctx.unitSlots.erase(ctx.unitSlots.begin() + static_cast<std::ptrdiff_t>(slots), ctx.unitSlots.end());
    ctx.linkTargets.erase(ctx.linkTargets.begin() + static_cast<std::ptrdiff_t>(targets), ctx.linkTargets.end());
}

// ---- Download record ----------------------------------------------------------

uint8_t CUnitArray::DownloadWidthCode() const
{
    if (IsText())
        return kWidthText;
    return m_nType == kTypeInt || m_nType == kTypeIndex ? kWidthInt : kWidthByte;
}

int CUnitArray::DownloadValueSize() const
{
    switch (DownloadWidthCode()) {
    case kWidthText: return m_nTextSize;
    case kWidthInt: return 4;
    default: return 1;
    }
}

std::vector<const LinkRecord*> CUnitArray::DownloadLinks() const
{
    std::vector<const LinkRecord*> links = {&m_linkIndex, &m_linkValue};
    for (const auto& e : m_aElements)
        links.push_back(&e->link);
    return links;
}

int CUnitArray::GetDownloadSize(DownloadContext& ctx)
{
    // The record's u16 fields: a larger array would download a count that
    // does not match its values.
    if (GetElementCount() > kMaxU16 || m_nTextSize > kMaxU16)
        throw DownloadError("An array part of " + std::to_string(GetElementCount()) + " elements of "
                            + std::to_string(m_nTextSize)
                            + " text bytes cannot be downloaded: the panel takes at most 65535 of each.");
    const std::vector<const LinkRecord*> links = DownloadLinks();
    m_byDownMode = DownloadModeOf(links);
    // Width code, text size, count, index, value byte, then the values.
    return CUnit::GetDownloadSize(ctx) + 8 + GetElementCount() * DownloadValueSize()
           + LinkRefsSize(m_byDownMode, links);
}

void CUnitArray::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(kDownloadCode);                               // download code
    out.u8(m_byDownMode);                                // mode byte
    CUnit::WriteDownload(out, ctx);                      // members and attached units
    out.u8(DownloadWidthCode());                         // width code
    out.u16(static_cast<uint16_t>(m_nTextSize));         // text size
    out.u16(static_cast<uint16_t>(m_aElements.size()));  // element count
    out.u16(static_cast<uint16_t>(m_nIndex));            // current index
    WriteLinkRef(*this, m_linkIndex, out, ctx);
    out.u8(static_cast<uint8_t>(m_byValue));             // value
    WriteLinkRef(*this, m_linkValue, out, ctx);
    for (const auto& e : m_aElements) {                  // the values in the download width
        switch (DownloadWidthCode()) {
        case kWidthText: WriteText(out, e->text, m_nTextSize); break;
        case kWidthInt: out.i32(e->value); break;
        default: out.u8(static_cast<uint8_t>(e->value)); break;
        }
        WriteLinkRef(*this, e->link, out, ctx);
    }
}
