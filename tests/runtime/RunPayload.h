// Payloads of RunData.kmd (everything behind the file's header) for the
// runtime tests, laid out as the editor's image builder lays them out: the
// image's length and check words, the PFW size and the print flag, the root
// table of five entries, the tables and the records they point to, the
// padding that makes the image and the system-parameter block a whole number
// of pages; then the 512-byte block and the initial-value blocks. Build
// keeps where it put every table and record, for tests that damage them.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/RunDataLayout.h"
#include "common/SysParamLayout.h"
#include "common/records/RecordFields.h"
#include "common/records/RecordForm.h"
#include "platform/Bytes.h"

using Bytes = std::vector<uint8_t>;

// A poll entry of a screen: virtual station, station, object, first register, second field, registers.
struct PollEntry {
    uint8_t virtualStation = 0, station = 0, object = 0;
    uint16_t first = 0, second = 0, count = 0;
};

// A screen's record: the background, each part behind its u16 unit count,
// then the poll entries of port 1 and of port 2.
inline Bytes ScreenRecord(const records::RecordForm& form, records::PanelColor background,
                          const std::vector<std::pair<uint16_t, Bytes>>& parts = {},
                          const std::vector<PollEntry>& port1 = {}, const std::vector<PollEntry>& port2 = {})
{
    platform::ByteWriter out;
    records::WriteColorField(out, background, form);
    out.u16(static_cast<uint16_t>(parts.size()));
    for (const auto& [units, record] : parts) {
        out.u16(units);
        out.bytes(record);
    }
    for (const std::vector<PollEntry>* entries : {&port1, &port2}) {
        out.u16(static_cast<uint16_t>(entries->size()));
        for (const PollEntry& e : *entries) {
            out.u8(e.virtualStation);
            out.u8(e.station);
            out.u8(e.object);
            out.u16(e.first);
            out.u16(e.second);
            out.u16(e.count);
        }
    }
    return out.take();
}

// A picture record: width and height as coordinates, u32 pixel bytes, u8
// mask flag, the pixels, with a mask u32 mask bytes and the mask.
inline Bytes ImageRecord(const records::RecordForm& form, int width, int height, const Bytes& pixels,
                         const Bytes* mask = nullptr)
{
    platform::ByteWriter out;
    records::WriteCoordField(out, width, form);
    records::WriteCoordField(out, height, form);
    out.u32(static_cast<uint32_t>(pixels.size()));
    out.u8(mask ? 1 : 0);
    out.bytes(pixels);
    if (mask) {
        out.u32(static_cast<uint32_t>(mask->size()));
        out.bytes(*mask);
    }
    return out.take();
}

struct PayloadScreen {
    uint16_t id = 0;
    Bytes record;
};

struct PayloadWindow {
    uint16_t id = 0, width = 0, height = 0;
    uint8_t frame = 0;
    Bytes record;
};

struct PayloadGlyph {
    uint16_t width = 0;
    Bytes bitmap;
    Bytes image; // written only for a font that is not plain
};

struct PayloadFont {
    uint16_t height = 0;
    uint16_t plain = 1;
    std::vector<PayloadGlyph> glyphs;
};

struct PayloadBlock {
    uint32_t first = 0, last = 0;
    std::vector<uint16_t> values;
};

// Where Build put things, as offsets in the payload.
struct PayloadLayout {
    size_t tableAt[kRootNodeCount] = {};
    std::vector<size_t> screenAt, windowAt, glyphListAt, imageAt, ruleAt;
    size_t imageSize = 0;
    size_t blockAt = 0;
    std::vector<size_t> initialAt;
};

class RunPayload {
public:
    uint32_t pfwWords = 512;
    uint32_t printFlag = 0;
    std::vector<PayloadScreen> screens;
    std::vector<PayloadWindow> windows;
    std::vector<PayloadFont> fonts;
    std::vector<Bytes> images;
    std::vector<std::pair<uint16_t, Bytes>> rules; // port id, the block's bytes
    std::array<uint8_t, kSysParamBlockSize> block{};
    std::vector<PayloadBlock> initial;

    // A u16 or u32 field of the system-parameter block.
    void Block16(size_t offset, uint16_t v)
    {
        block[offset] = static_cast<uint8_t>(v);
        block[offset + 1] = static_cast<uint8_t>(v >> 8);
    }
    void Block32(size_t offset, uint32_t v)
    {
        Block16(offset, static_cast<uint16_t>(v));
        Block16(offset + 2, static_cast<uint16_t>(v >> 16));
    }

    Bytes Build(PayloadLayout* layout = nullptr) const
    {
        PayloadLayout at;
        platform::ByteWriter out;
        out.u32(0);                                   // length, stamped below
        out.u32(0);                                   // check word
        out.u32(pfwWords);
        out.u32(printFlag);
        const size_t rootAt = out.size();
        out.zeros(kRootNodeCount * kDownTableEntrySize);
        const size_t counts[kRootNodeCount] = {screens.size(), windows.size(), fonts.size(), images.size(),
                                               rules.size()};
        size_t entryAt[kRootNodeCount];
        for (int t = 0; t < kRootNodeCount; ++t) {
            at.tableAt[t] = entryAt[t] = out.size();
            out.patchU16(rootAt + t * kDownTableEntrySize, static_cast<uint16_t>(counts[t]));
            out.patchU32(rootAt + t * kDownTableEntrySize + 2, static_cast<uint32_t>(out.size()));
            out.zeros(counts[t] * kRootEntrySizes[t]);
        }
        for (size_t i = 0; i < screens.size(); ++i) {
            const size_t e = entryAt[kRootScreens] + i * kScreenEntrySize;
            out.patchU16(e, screens[i].id);
            at.screenAt.push_back(Put(out, e + 2, screens[i].record));
        }
        for (size_t i = 0; i < windows.size(); ++i) {
            const PayloadWindow& w = windows[i];
            const size_t e = entryAt[kRootWindows] + i * kWindowEntrySize;
            out.patchU16(e, w.id);
            out.patchU16(e + 2, w.width);
            out.patchU16(e + 4, w.height);
            Patch8(out, e + 6, w.frame);
            at.windowAt.push_back(Put(out, e + 7, w.record));
        }
        for (size_t i = 0; i < fonts.size(); ++i) {
            const PayloadFont& f = fonts[i];
            const size_t e = entryAt[kRootFonts] + i * kFontEntrySize;
            out.patchU16(e, f.height);
            out.patchU16(e + 2, static_cast<uint16_t>(f.glyphs.size()));
            out.patchU16(e + 4, f.plain);
            at.glyphListAt.push_back(Put(out, e + 6, Bytes(f.glyphs.size() * 6, 0)));
            for (size_t g = 0; g < f.glyphs.size(); ++g) {
                const size_t ge = at.glyphListAt.back() + g * 6;
                out.patchU16(ge, f.glyphs[g].width);
                platform::ByteWriter glyph;
                glyph.u32(static_cast<uint32_t>(f.glyphs[g].bitmap.size()));
                glyph.bytes(f.glyphs[g].bitmap);
                if (f.plain == 0) {
                    glyph.u32(static_cast<uint32_t>(f.glyphs[g].image.size()));
                    glyph.bytes(f.glyphs[g].image);
                }
                Put(out, ge + 2, glyph.data());
            }
        }
        for (size_t i = 0; i < images.size(); ++i)
            at.imageAt.push_back(Put(out, entryAt[kRootImages] + i * kImageEntrySize, images[i]));
        for (size_t i = 0; i < rules.size(); ++i) {
            const size_t e = entryAt[kRootRules] + i * kRuleEntrySize;
            out.patchU16(e, rules[i].first);
            platform::ByteWriter rule;
            rule.u32(static_cast<uint32_t>(rules[i].second.size()));
            rule.bytes(rules[i].second);
            at.ruleAt.push_back(Put(out, e + 2, rule.data()));
        }
        const size_t pages = (out.size() + kSysParamBlockSize + kImagePageSize - 1) / kImagePageSize;
        out.zeros(pages * kImagePageSize - kSysParamBlockSize - out.size());
        at.imageSize = out.size();
        Bytes bytes = out.take();
        Stamp(bytes);
        at.blockAt = bytes.size();
        bytes.insert(bytes.end(), block.begin(), block.end());
        platform::ByteWriter tail;
        tail.u32(static_cast<uint32_t>(initial.size()));
        for (const PayloadBlock& b : initial) {
            at.initialAt.push_back(bytes.size() + tail.size());
            tail.u32(b.first);
            tail.u32(b.last);
            for (uint16_t v : b.values)
                tail.u16(v);
        }
        bytes.insert(bytes.end(), tail.data().begin(), tail.data().end());
        if (layout)
            *layout = at;
        return bytes;
    }

    // Writes the length word of an image of its own size (when `imageSize`
    // is given) and the check word again after a test changed the image.
    static void Stamp(Bytes& bytes, size_t imageSize = 0)
    {
        if (imageSize == 0)
            imageSize = bytes.size();
        const uint32_t length = static_cast<uint32_t>(imageSize - 8);
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<uint8_t>(length >> (8 * i));
        const uint32_t check = ComputeImageCheckWord(std::span(bytes).first(imageSize));
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = static_cast<uint8_t>(check >> (8 * i));
    }

    // Overwrites a u32 of the payload.
    static void Patch32(Bytes& bytes, size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }

private:
    // Appends the record and points the u32 at `entry` to it; its offset.
    static size_t Put(platform::ByteWriter& out, size_t entry, const Bytes& record)
    {
        const size_t at = out.size();
        out.patchU32(entry, static_cast<uint32_t>(at));
        out.bytes(record);
        return at;
    }
    static void Patch8(platform::ByteWriter& out, size_t at, uint8_t v)
    {
        const uint16_t keep = static_cast<uint16_t>(out.data()[at + 1]);
        out.patchU16(at, static_cast<uint16_t>(v | keep << 8));
    }
};
