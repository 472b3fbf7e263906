// The packed data block: round trip, a fixed byte vector, and the refusal of
// truncated and corrupt blocks.
#include "platform/resources/ResourceModule.h"
#include "platform/resources/ResourcePack.h"

#include <gtest/gtest.h>
#include <zlib.h>

using namespace platform::res;

namespace {

// Packs resources into one byte block, then checks that the block unpacks to the same content and
// that damaged blocks are refused. SmallSet supplies a small mixed set, tests damage a copy of its
// packed form, Recrc makes the checksum right again where the damage has to get past it, and
// Refusal returns the message from FromData. Other tests rely on its contents: string 1 must be
// the first directory entry with a 16-byte payload, and a second string must follow it.
ResourceSet SmallSet()
{
    ResourceSet set;
    set.strings[1] = "Name Is Empty!";
    set.strings[57922] = "None";
    // The fields are text, id, separator flag, child items and pop-up flag, so the second child is
    // a separator.
    MenuItem file{"&File", 0, false, {{"&New\tCtrl+N", 57600, false, {}, false}, {"", 0, true, {}, false}}, true};
    set.menus[127] = Menu{127, {file}};
    set.accelerators[127] = {{mod::Ctrl, 'M', 32874}, {mod::Alt, key::Backspace, 57643}};
    set.toolbars[194] = Toolbar{194, 16, 15, {32866, 0, 32864}};
    // One pixel with full alpha and one with none, so that alpha has to survive packing as well as
    // colour.
    set.bitmaps[194] = Bitmap{2, 1, {0xFF000000u, 0x00FFFFFFu}};
    set.icons[2] = Bitmap{1, 1, {0xFF123456u}};
    set.iconGroups[127] = IconGroup{127, {2}};
    DialogEntry dialog;
    dialog.dialog.id = 198;
    dialog.dialog.caption = "Window";
    dialog.dialog.style = style::Popup | style::Caption;
    dialog.dialog.cx = 210;
    dialog.dialog.cy = 137;
    dialog.dialog.fontName = "Microsoft Sans Serif";
    dialog.dialog.controls.push_back({ControlKind::ComboBox, 17011, "", "", style::Child, 7, 7, 100, 80, true});
    // Deliberately more than the one control present: the declared number and the actual list are
    // packed separately, and completed stays false.
    dialog.declaredControls = 16;
    set.dialogs[198] = dialog;
    set.comboLists[198] = {{17011, {"None", "Single", ""}}};
    set.version.fileVersion[0] = 1;
    set.version.translation = 0x080404B0;
    set.version.values["ProductName"] = "Velt";
    return set;
}

// Writes a fresh checksum into bytes 16 to 19, lowest byte first. The block must be at least as
// long as the header, or the size passed to crc32 would wrap.
void Recrc(std::vector<uint8_t>& block)
{
    // Only the bytes after the header are summed; the inner call gives zlib's starting value.
    // Header fields can therefore be changed without touching the checksum.
    uint32_t crc = static_cast<uint32_t>(::crc32(::crc32(0L, Z_NULL, 0), block.data() + kResourceHeaderSize,
                                                 static_cast<uInt>(block.size() - kResourceHeaderSize)));
    for (int i = 0; i < 4; ++i)
        block[16 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

std::string Refusal(const std::vector<uint8_t>& block)
{
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function must return a string.
    EXPECT_EQ(ResourceModule::FromData(block, &error), nullptr);
    return error;
}

} // namespace

TEST(ResourcePack, RoundTripKeepsEveryResource)
{
    ResourceSet in = SmallSet();
    ResourceSet out = UnpackResources(PackResources(in));
    // Strings compare as a whole map; the nested structures below are compared field by field.
    EXPECT_EQ(out.strings, in.strings);
    ASSERT_EQ(out.menus.at(127).items.size(), 1u);
    const MenuItem& file = out.menus.at(127).items[0];
    EXPECT_TRUE(file.popup);
    EXPECT_EQ(file.text, "&File");
    ASSERT_EQ(file.items.size(), 2u);
    EXPECT_EQ(file.items[0].id, 57600);
    EXPECT_EQ(file.items[0].text, "&New\tCtrl+N");
    EXPECT_TRUE(file.items[1].separator);
    ASSERT_EQ(out.accelerators.at(127).size(), 2u);
    EXPECT_EQ(out.accelerators.at(127)[1].key, key::Backspace);
    EXPECT_EQ(out.accelerators.at(127)[1].command, 57643);
    EXPECT_EQ(out.toolbars.at(194).buttons, (std::vector<int>{32866, 0, 32864}));
    EXPECT_EQ(out.bitmaps.at(194).pixels, in.bitmaps.at(194).pixels);
    EXPECT_EQ(out.iconGroups.at(127).icons, std::vector<int>{2});
    const DialogEntry& d = out.dialogs.at(198);
    EXPECT_EQ(d.dialog.id, 198);
    EXPECT_EQ(d.dialog.caption, "Window");
    EXPECT_EQ(d.dialog.style, in.dialogs.at(198).dialog.style);
    EXPECT_EQ(d.declaredControls, 16);
    EXPECT_FALSE(d.completed);
    ASSERT_EQ(d.dialog.controls.size(), 1u);
    EXPECT_TRUE(d.dialog.controls[0].dropList);
    EXPECT_EQ(d.dialog.controls[0].cy, 80);
    EXPECT_EQ(out.comboLists.at(198)[0].items, (std::vector<std::string>{"None", "Single", ""}));
    EXPECT_EQ(out.version.values, in.version.values);
    EXPECT_EQ(out.version.translation, 0x080404B0u);
}

TEST(ResourcePack, OneStringBlockByteForByte)
{
    ResourceSet set;
    set.strings[1] = "Hi";
    // A set holding just one string still yields two entries, because the version is written as
    // well. The total is 24 + 32 + 4 + 22 = 82, the number in the header, and the first payload
    // starts at 24 + 32 = 56.
    std::vector<uint8_t> block = PackResources(set);
    // header 24, directory 2 x 16, string payload 4, version payload 22
    std::vector<uint8_t> expected = {
        'V', 'E', 'L', 'T', 'R', 'E', 'S', 0, 1, 0, 0, 0, 82, 0, 0, 0, /* crc */ 0, 0, 0, 0, 2, 0, 0, 0,
        1, 0, 0, 0, 1, 0, 0, 0, 56, 0, 0, 0, 4, 0, 0, 0,  // string 1 at 56, 4 bytes
        10, 0, 0, 0, 1, 0, 0, 0, 60, 0, 0, 0, 22, 0, 0, 0, // version at 60, 22 bytes
        2, 0, 'H', 'i',                                    // u16 length, text
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    // file and product version
        0, 0, 0, 0, 0, 0,                                  // translation, value count
    };
    // Fills the four checksum bytes left at 0 in the literal, so the comparison also shows that
    // the packer sums the same range.
    Recrc(expected);
    EXPECT_EQ(block, expected);
}

TEST(ResourcePack, TruncatedOrCorruptBlocksAreRefused)
{
    std::vector<uint8_t> good = PackResources(SmallSet());
    // Shows that the undamaged block loads, so the refusals below come from the damage alone.
    ASSERT_NE(ResourceModule::FromData(good), nullptr);

    EXPECT_NE(Refusal({}).find("truncated"), std::string::npos);
    // Ten bytes do not even hold the header; the next case has a full header but is one byte
    // shorter than the size it states.
    EXPECT_NE(Refusal({good.begin(), good.begin() + 10}).find("truncated"), std::string::npos);
    EXPECT_NE(Refusal({good.begin(), good.end() - 1}).find("truncated"), std::string::npos);

    std::vector<uint8_t> flipped = good;
    // Flips a single bit past the header and leaves the checksum alone, so the checksum has to
    // catch it.
    flipped[flipped.size() / 2] ^= 0x40;
    EXPECT_NE(Refusal(flipped).find("corrupt"), std::string::npos);

    std::vector<uint8_t> magic = good;
    // Lies in the header, outside the checksum, so it must be reported as a wrong magic and not as
    // corruption. The same holds for the format version at byte 8.
    magic[0] = 'X';
    EXPECT_NE(Refusal(magic).find("magic"), std::string::npos);

    std::vector<uint8_t> version = good;
    version[8] = 9;
    EXPECT_NE(Refusal(version).find("format version"), std::string::npos);
}

TEST(ResourcePack, EveryOffsetAndCountIsChecked)
{
    // Blocks with a correct checksum whose directory or payloads lie.
    const std::vector<uint8_t> good = PackResources(SmallSet());
    // Copies the good block, overwrites four bytes with a little-endian value and renews the
    // checksum, so that the directory checks are reached instead of the corruption check.
    auto patched = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> b = good;
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<uint8_t>(value >> (8 * i));
        Recrc(b);
        return b;
    };
    // Each entry is 16 bytes: type at +0, id at +4, payload offset at +8 and payload size at +12.
    // The second entry's id is thus at first + 16 + 4.
    const size_t first = kResourceHeaderSize; // first directory entry
    // Some values would overflow 32-bit sums: 0x10000000 entries of 16 bytes come to exactly 2^32,
    // which wraps to 0, and a size of 0xFFFFFFF0 added to a real payload offset wraps to a small
    // number. String 1 takes 2 length bytes and 14 of text, so 3 is too short and 17 is one too
    // many.
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
        const char* error;
    } cases[] = {
        {"entry count beyond the block", patched(20, 0x10000000u), "directory"},
        {"payload offset past the end", patched(first + 8, static_cast<uint32_t>(good.size())), "outside"},
        {"payload offset inside the directory", patched(first + 8, 8), "outside"},
        {"payload size past the end", patched(first + 12, 0xFFFFFFF0u), "outside"},
        {"payload shorter than its content", patched(first + 12, 3), "truncated"},
        {"payload longer than its content", patched(first + 12, 17), "longer"},
        {"unknown type", patched(first, 77), "unknown type"},
        {"id beyond 16 bits", patched(first + 4, 0x10000u), "range"},
        {"the same entry twice", patched(first + 16 + 4, 1), "twice"}, // the second string becomes string 1 too
    };
    for (const Case& c : cases) {
        std::string error = Refusal(c.block);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ResourcePack, ImpossiblePicturesAndCountsAreRefused)
{
    ResourceSet set;
    set.bitmaps[5] = Bitmap{2, 2, {1, 2, 3, 4}};
    std::vector<uint8_t> block = PackResources(set);
    // the bitmap is the only entry before the version: its payload starts with u16 width
    size_t payload = kResourceHeaderSize + 2 * kResourceEntrySize;
    // Both bytes of the width become 0, an empty picture.
    block[payload] = 0;
    block[payload + 1] = 0;
    Recrc(block);
    EXPECT_NE(Refusal(block).find("impossible size"), std::string::npos);

    // Packed again so that the zero width from the first case does not carry over.
    block = PackResources(set);
    // Only the low byte changes; the high byte is already 0, so the width reads as 255 and 510
    // pixels would be needed.
    block[payload] = 0xFF; // 255 x 2 pixels claimed, 4 present
    Recrc(block);
    EXPECT_NE(Refusal(block).find("cannot fit"), std::string::npos);
}
