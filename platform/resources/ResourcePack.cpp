/*
 * Turns a ResourceSet into one checksummed data block and back. PackResources encodes the
 * resources into separate payloads first, then lays out header, directory and payloads, and fills
 * in the total size and checksum last. UnpackResources checks header, size and checksum before it
 * looks at the directory, then hands each payload to ReadPayload through a reader that ends where
 * the payload ends. Writers and readers come in pairs that must keep the same field order and
 * widths, since the payloads carry no field tags.
 */
#include "platform/resources/ResourcePack.h"

#include "platform/Bytes.h"

#include <cstring>
#include <set>
#include <utility>
#include <zlib.h>

namespace platform::res {

namespace {

constexpr char kMagic[8] = {'V', 'E', 'L', 'T', 'R', 'E', 'S', 0};
// Limit for either side of a picture on reading; at 4096 x 4096 the pixels take 64 MiB.
constexpr int kMaxPictureSide = 4096;
// Lists are read at depths 0 to 8, so nine nested levels pass and a tenth is refused. This bounds
// the recursion of ReadMenuItems on a damaged block.
constexpr int kMaxMenuDepth = 8;

uint32_t Crc(const uint8_t* data, size_t size)
{
    // The inner call with Z_NULL returns zlib's starting value. Narrowing the length loses nothing
    // in UnpackResources, where the block size has already been matched against a 32-bit total.
    return static_cast<uint32_t>(::crc32(::crc32(0L, Z_NULL, 0), data, static_cast<uInt>(size)));
}

// ---- payload writers ----

void WriteMenuItems(ByteWriter& w, const std::vector<MenuItem>& items)
{
    w.u16(static_cast<uint16_t>(items.size()));
    for (const MenuItem& item : items) {
        // Bit 0 marks a pop-up and bit 1 a separator. The items of a pop-up follow directly after
        // its text with a count of their own; `items` of an entry not marked as a pop-up are not
        // written.
        uint8_t flags = (item.popup ? 1 : 0) | (item.separator ? 2 : 0);
        w.u8(flags);
        w.u32(static_cast<uint32_t>(item.id));
        w.string16(item.text);
        if (item.popup)
            WriteMenuItems(w, item.items);
    }
}

// No pixel count is stored: ReadBitmap derives it from width times height, so `pixels` must hold
// exactly that many values for the payload to read back.
void WriteBitmap(ByteWriter& w, const Bitmap& b)
{
    w.u16(static_cast<uint16_t>(b.width));
    w.u16(static_cast<uint16_t>(b.height));
    for (uint32_t p : b.pixels)
        w.u32(p);
}

// The template's id is left out because ReadDialog takes it from the directory entry. Positions
// and sizes are stored in 16 bits and must lie within -32768 to 32767.
void WriteDialog(ByteWriter& w, const DialogEntry& e)
{
    const DialogTemplate& d = e.dialog;
    w.u32(d.style);
    w.i16(static_cast<int16_t>(d.x));
    w.i16(static_cast<int16_t>(d.y));
    w.i16(static_cast<int16_t>(d.cx));
    w.i16(static_cast<int16_t>(d.cy));
    w.string16(d.caption);
    w.string16(d.fontName);
    w.u16(static_cast<uint16_t>(d.fontSize));
    w.u16(static_cast<uint16_t>(e.declaredControls));
    w.u8(e.completed ? 1 : 0);
    w.u16(static_cast<uint16_t>(d.controls.size()));
    for (const DialogControl& c : d.controls) {
        w.u8(static_cast<uint8_t>(c.kind));
        w.i32(c.id);
        w.string16(c.text);
        w.string16(c.className);
        w.u32(c.style);
        w.i16(static_cast<int16_t>(c.x));
        w.i16(static_cast<int16_t>(c.y));
        w.i16(static_cast<int16_t>(c.cx));
        w.i16(static_cast<int16_t>(c.cy));
        w.u8(c.dropList ? 1 : 0);
    }
}

void WriteComboLists(ByteWriter& w, const std::vector<ComboList>& lists)
{
    w.u16(static_cast<uint16_t>(lists.size()));
    for (const ComboList& list : lists) {
        // A control id of -1 is stored as 0xFFFFFFFF and comes back as -1 in ReadComboLists.
        w.u32(static_cast<uint32_t>(list.controlId));
        w.u16(static_cast<uint16_t>(list.items.size()));
        for (const std::string& item : list.items)
            w.string16(item);
    }
}

// The two version arrays have four parts on both sides and so go without a count; the named values
// need one.
void WriteVersion(ByteWriter& w, const VersionInfo& v)
{
    for (uint16_t part : v.fileVersion)
        w.u16(part);
    for (uint16_t part : v.productVersion)
        w.u16(part);
    w.u32(v.translation);
    w.u16(static_cast<uint16_t>(v.values.size()));
    for (const auto& [key, value] : v.values) {
        w.string16(key);
        w.string16(value);
    }
}

// ---- payload readers ----

std::vector<MenuItem> ReadMenuItems(ByteReader& r, int depth)
{
    if (depth > kMaxMenuDepth)
        throw ResourceError("menu nested too deeply");
    // 7 is the smallest encoded item: 1 byte of flags, 4 of id and 2 for an empty text. The count
    // is checked against it before the vector is sized.
    size_t count = r.count(r.u16(), 7, "menu items");
    std::vector<MenuItem> items(count);
    for (MenuItem& item : items) {
        uint8_t flags = r.u8();
        // Flags of 5, for example, leave 4 after masking and are refused, so a bit this format
        // does not define is not silently dropped.
        if (flags & ~3u)
            throw ResourceError("menu item with unknown flags");
        item.popup = flags & 1;
        item.separator = flags & 2;
        item.id = static_cast<int>(r.u32());
        item.text = r.string16();
        if (item.popup)
            item.items = ReadMenuItems(r, depth + 1);
    }
    return items;
}

Bitmap ReadBitmap(ByteReader& r)
{
    Bitmap b;
    b.width = r.u16();
    b.height = r.u16();
    if (b.width == 0 || b.height == 0 || b.width > kMaxPictureSide || b.height > kMaxPictureSide)
        throw ResourceError("picture of impossible size");
    // At 4 bytes per pixel a 16 x 15 picture needs 240 pixels, or 960 bytes; the check comes
    // before the memory is taken.
    size_t n = r.count(static_cast<size_t>(b.width) * b.height, 4, "picture pixels");
    b.pixels.resize(n);
    for (uint32_t& p : b.pixels)
        p = r.u32();
    return b;
}

DialogEntry ReadDialog(ByteReader& r, int id)
{
    DialogEntry e;
    DialogTemplate& d = e.dialog;
    d.id = id;
    d.style = r.u32();
    d.x = r.i16();
    d.y = r.i16();
    d.cx = r.i16();
    d.cy = r.i16();
    d.caption = r.string16();
    d.fontName = r.string16();
    d.fontSize = r.u16();
    e.declaredControls = r.u16();
    e.completed = r.u8() != 0;
    // 22 is the smallest control: 1 byte of kind, 4 of id, 2 for each of two empty strings, 4 of
    // style, 8 of position and size, and 1 for the drop-list flag.
    size_t count = r.count(r.u16(), 22, "dialog controls");
    d.controls.resize(count);
    for (DialogControl& c : d.controls) {
        uint8_t kind = r.u8();
        // Tested on the raw byte, so a number above Custom does not become a ControlKind.
        if (kind > static_cast<uint8_t>(ControlKind::Custom))
            throw ResourceError("dialog control of unknown kind");
        c.kind = static_cast<ControlKind>(kind);
        c.id = r.i32();
        c.text = r.string16();
        c.className = r.string16();
        c.style = r.u32();
        c.x = r.i16();
        c.y = r.i16();
        c.cx = r.i16();
        c.cy = r.i16();
        c.dropList = r.u8() != 0;
    }
    return e;
}

std::vector<ComboList> ReadComboLists(ByteReader& r)
{
    // 6 is a control id plus an item count of zero. Below, an item counts as at least 2 bytes,
    // which is what an empty text takes.
    size_t count = r.count(r.u16(), 6, "combo lists");
    std::vector<ComboList> lists(count);
    for (ComboList& list : lists) {
        list.controlId = static_cast<int>(r.u32());
        size_t items = r.count(r.u16(), 2, "combo items");
        list.items.resize(items);
        for (std::string& item : list.items)
            item = r.string16();
    }
    return lists;
}

VersionInfo ReadVersion(ByteReader& r)
{
    VersionInfo v;
    for (uint16_t& part : v.fileVersion)
        part = r.u16();
    for (uint16_t& part : v.productVersion)
        part = r.u16();
    v.translation = r.u32();
    size_t count = r.count(r.u16(), 4, "version values");
    for (size_t i = 0; i < count; ++i) {
        // The key needs its own statement: an assignment evaluates its right side first, so
        // reading both in one expression would take the value before the key.
        std::string key = r.string16();
        v.values[key] = r.string16();
    }
    return v;
}

// A resource already encoded. PackResources collects these before writing the block, because the
// directory needs the payload sizes ahead of the payload bytes.
struct Entry {
    ResourceType type;
    int id;
    std::vector<uint8_t> payload;
};

// Decodes one payload into the member of `set` that belongs to its type. It does not check for an
// id already present or for bytes left over; UnpackResources does both around the call.
void ReadPayload(ResourceSet& set, ResourceType type, int id, ByteReader& r)
{
    switch (type) {
    case ResourceType::String: set.strings[id] = r.string16(); break;
    case ResourceType::Menu: set.menus[id] = Menu{id, ReadMenuItems(r, 0)}; break;
    case ResourceType::Accelerators: {
        size_t count = r.count(r.u16(), 5, "accelerators");
        std::vector<Accelerator> table(count);
        for (Accelerator& a : table) {
            a.modifiers = r.u8();
            a.key = r.u16();
            a.command = r.u16();
        }
        set.accelerators[id] = std::move(table);
        break;
    }
    case ResourceType::Toolbar: {
        Toolbar t;
        t.id = id;
        t.buttonWidth = r.u16();
        t.buttonHeight = r.u16();
        size_t count = r.count(r.u16(), 2, "toolbar buttons");
        t.buttons.resize(count);
        for (int& b : t.buttons)
            b = r.u16();
        set.toolbars[id] = std::move(t);
        break;
    }
    case ResourceType::Bitmap: set.bitmaps[id] = ReadBitmap(r); break;
    case ResourceType::Icon: set.icons[id] = ReadBitmap(r); break;
    case ResourceType::IconGroup: {
        IconGroup g;
        g.id = id;
        size_t count = r.count(r.u16(), 2, "icon group");
        g.icons.resize(count);
        for (int& icon : g.icons)
            icon = r.u16();
        set.iconGroups[id] = std::move(g);
        break;
    }
    case ResourceType::Dialog: set.dialogs[id] = ReadDialog(r, id); break;
    case ResourceType::ComboLists: set.comboLists[id] = ReadComboLists(r); break;
    case ResourceType::Version: set.version = ReadVersion(r); break;
    // Reached by a type number from the block that matches no enumerator; the cast in
    // UnpackResources lets such numbers through to here.
    default: throw ResourceError("resource of unknown type " + std::to_string(static_cast<int>(type)));
    }
}

} // namespace

std::vector<uint8_t> PackResources(const ResourceSet& set)
{
    std::vector<Entry> entries;
    // Encodes one resource with its own writer, so the payload's size is known once `write`
    // returns. The maps are walked in id order, which makes the block the same for equal sets.
    auto add = [&](ResourceType type, int id, auto&& write) {
        ByteWriter w;
        write(w);
        entries.push_back({type, id, w.take()});
    };
    // Each binding is captured by name: clang 14 captures no structured binding.
    for (const auto& [id, text] : set.strings)
        add(ResourceType::String, id, [&text = text](ByteWriter& w) { w.string16(text); });
    for (const auto& [id, menu] : set.menus)
        add(ResourceType::Menu, id, [&menu = menu](ByteWriter& w) { WriteMenuItems(w, menu.items); });
    for (const auto& [id, table] : set.accelerators)
        add(ResourceType::Accelerators, id, [&table = table](ByteWriter& w) {
            w.u16(static_cast<uint16_t>(table.size()));
            for (const Accelerator& a : table) {
                w.u8(a.modifiers);
                w.u16(a.key);
                w.u16(static_cast<uint16_t>(a.command));
            }
        });
    for (const auto& [id, t] : set.toolbars)
        add(ResourceType::Toolbar, id, [&t = t](ByteWriter& w) {
            w.u16(static_cast<uint16_t>(t.buttonWidth));
            w.u16(static_cast<uint16_t>(t.buttonHeight));
            w.u16(static_cast<uint16_t>(t.buttons.size()));
            for (int b : t.buttons)
                w.u16(static_cast<uint16_t>(b));
        });
    for (const auto& [id, b] : set.bitmaps)
        add(ResourceType::Bitmap, id, [&b = b](ByteWriter& w) { WriteBitmap(w, b); });
    for (const auto& [id, b] : set.icons)
        add(ResourceType::Icon, id, [&b = b](ByteWriter& w) { WriteBitmap(w, b); });
    for (const auto& [id, g] : set.iconGroups)
        add(ResourceType::IconGroup, id, [&g = g](ByteWriter& w) {
            w.u16(static_cast<uint16_t>(g.icons.size()));
            for (int icon : g.icons)
                w.u16(static_cast<uint16_t>(icon));
        });
    for (const auto& [id, d] : set.dialogs)
        add(ResourceType::Dialog, id, [&d = d](ByteWriter& w) { WriteDialog(w, d); });
    for (const auto& [id, lists] : set.comboLists)
        add(ResourceType::ComboLists, id, [&lists = lists](ByteWriter& w) { WriteComboLists(w, lists); });
    // Written even when the version is all defaults, since UnpackResources refuses a block without
    // a version entry.
    add(ResourceType::Version, 1, [&](ByteWriter& w) { WriteVersion(w, set.version); });

    ByteWriter out;
    out.bytes(kMagic, sizeof kMagic);
    out.u16(kResourceFormatVersion);
    out.u16(0);
    size_t totalAt = out.size();
    out.u32(0); // total size, patched below
    size_t crcAt = out.size();
    out.u32(0); // CRC, patched below
    out.u32(static_cast<uint32_t>(entries.size()));
    // Payloads start right after the directory. With 3 entries the first lies at 24 + 3 * 16 = 72;
    // if it is 10 bytes long, the second lies at 82.
    uint32_t offset = static_cast<uint32_t>(kResourceHeaderSize + entries.size() * kResourceEntrySize);
    for (const Entry& e : entries) {
        out.u16(static_cast<uint16_t>(e.type));
        out.u16(0);
        out.u32(static_cast<uint32_t>(e.id));
        out.u32(offset);
        out.u32(static_cast<uint32_t>(e.payload.size()));
        offset += static_cast<uint32_t>(e.payload.size());
    }
    for (const Entry& e : entries)
        out.bytes(e.payload);
    out.patchU32(totalAt, static_cast<uint32_t>(out.size()));
    std::vector<uint8_t> bytes = out.take();
    // The checksum leaves out the header, so patching the total size and the checksum itself does
    // not change it. It must be taken after the directory and payloads are complete.
    uint32_t crc = Crc(bytes.data() + kResourceHeaderSize, bytes.size() - kResourceHeaderSize);
    // Low byte first, as the header reader expects: 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        bytes[crcAt + i] = static_cast<uint8_t>(crc >> (8 * i));
    return bytes;
}

ResourceSet UnpackResources(std::span<const uint8_t> block)
{
    // Must come first: the magic comparison and the header reader below rely on 24 bytes being
    // there.
    if (block.size() < kResourceHeaderSize)
        throw ResourceError("resource data truncated: " + std::to_string(block.size()) + " bytes, no complete header");
    if (std::memcmp(block.data(), kMagic, sizeof kMagic) != 0)
        throw ResourceError("not a resource data block (bad magic)");
    ByteReader head(block.data() + sizeof kMagic, kResourceHeaderSize - sizeof kMagic);
    uint16_t version = head.u16();
    head.u16();
    uint32_t total = head.u32();
    uint32_t crc = head.u32();
    uint32_t count = head.u32();
    // Reported ahead of the size and checksum tests, so a block of another format is named as such
    // and not called corrupt.
    if (version != kResourceFormatVersion)
        throw ResourceError("resource data of unknown format version " + std::to_string(version));
    if (total != block.size())
        throw ResourceError("resource data truncated or padded: header says " + std::to_string(total) +
                            " bytes, block has " + std::to_string(block.size()));
    if (Crc(block.data() + kResourceHeaderSize, block.size() - kResourceHeaderSize) != crc)
        throw ResourceError("resource data corrupt (checksum mismatch)");
    size_t directoryEnd = kResourceHeaderSize + static_cast<size_t>(count) * kResourceEntrySize;
    // Dividing avoids a product that could overflow. A block of 60 bytes has 36 after the header,
    // room for 2 whole entries, so a count of 3 is refused before `directoryEnd` is used.
    if (count > (block.size() - kResourceHeaderSize) / kResourceEntrySize)
        throw ResourceError("resource directory runs past the end of the data");

    ResourceSet set;
    std::set<std::pair<uint16_t, uint32_t>> seen;
    ByteReader dir(block.data() + kResourceHeaderSize, directoryEnd - kResourceHeaderSize);
    bool versionSeen = false;
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t type = dir.u16();
        dir.u16();
        uint32_t id = dir.u32();
        uint32_t offset = dir.u32();
        uint32_t size = dir.u32();
        std::string what = "resource " + std::to_string(type) + "/" + std::to_string(id);
        // Ids are held to 16 bits, so the later cast to int cannot turn one negative.
        if (id > 0xFFFF)
            throw ResourceError(what + ": id out of range");
        // The offset is compared with the block size first, so the subtraction cannot wrap. In a
        // block of 100 bytes, offset 90 with size 20 fails because only 10 bytes remain.
        if (offset < directoryEnd || offset > block.size() || size > block.size() - offset)
            throw ResourceError(what + ": payload outside the data block");
        // The same id may occur under different types, but a repeated pair would overwrite the
        // resource read earlier.
        if (!seen.insert({type, id}).second)
            throw ResourceError(what + ": listed twice");
        ByteReader r(block.data() + offset, size);
        // Both errors are thrown again with the resource's type and id in front, so callers see a
        // ResourceError that tells which entry failed.
        try {
            ReadPayload(set, static_cast<ResourceType>(type), static_cast<int>(id), r);
        } catch (const TruncatedInput& e) {
            throw ResourceError(what + ": payload truncated (" + e.what() + ")");
        } catch (const ResourceError& e) {
            throw ResourceError(what + ": " + e.what());
        }
        // Bytes left over mean that the payload and its reader disagree about the layout, even
        // though no read failed.
        if (!r.atEnd())
            throw ResourceError(what + ": payload longer than its content");
        versionSeen = versionSeen || type == static_cast<uint16_t>(ResourceType::Version);
    }
    // Also refuses a block with an empty directory, for which the loop does not run.
    if (!versionSeen)
        throw ResourceError("resource data without a version block");
    return set;
}

} // namespace platform::res
