// The COM send statement: the encoding of its content, its records worked
// out by hand with nothing and with the content linked, its saved block and
// damaged blocks, its ports, folding a linked text, and its page.
#include "editor/statements/UnitActComSend.h"

#include <gtest/gtest.h>

#include "SheetRunFixture.h"
#include "RecordCheck.h"
#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/PageComsend.h"
#include "platform/gui/testing/Drive.h"
#include "platform/resources/ResourceModule.h"

namespace {

using namespace record_check;
using platform::gui::PropertyPage;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;


// Encodes twice, into a buffer and with a null buffer, as a caller may ask for the count alone
// before writing. The 0xEE fill makes a byte that was counted but not written stand out in the
// result.
Bytes Encoded(const std::string& content)
{
    CUnitActComSend c;
    c.m_strContent = content;
    Bytes out(CUnitActComSend::kMaxBytes, 0xEE);
    const size_t n = c.EncodeContent(out.data());
    EXPECT_EQ(c.EncodeContent(nullptr), n) << "the count without a buffer";
    out.resize(n);
    return out;
}

TEST(UnitActComSend, EncodingTable)
{
    struct Case {
        const char* name;
        std::string content;
        Bytes bytes;
    };
    // The content is split at its commas. An item that begins with 0x or 0X becomes one byte, and
    // any other item is sent character by character. Hex digits are read up to the first character
    // that is none, and the low byte is kept: "0x4G" gives 4 and "0x141" gives 0x41. The prefix
    // must come first in the item, so a leading blank turns " 0x41" into five bytes of text.
    const Case cases[] = {
        {"hex items and text", "0x02,AB,0x03", {0x02, 0x41, 0x42, 0x03}},
        {"a trailing comma adds nothing", "0x41,", {0x41}},
        {"two commas give an empty item", "A,,B", {0x41, 0x42}},
        {"empty content", "", {}},
        {"a comma alone", ",", {}},
        {"upper-case prefix", "0X4a", {0x4A}},
        {"0x without digits", "0x", {0x00}},
        {"0x with no hex digit", "0xZ7", {0x00}},
        {"the low byte", "0x141", {0x41}},
        {"digits up to the first that is none", "0x4G", {0x04}},
        {"blanks are literal", " 0x41", {0x20, 0x30, 0x78, 0x34, 0x31}},
        {"0 alone is text", "0,x", {0x30, 0x78}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Encoded(c.content), c.bytes);
    }
}

TEST(UnitActComSend, TheEncodingStopsAt255Bytes)
{
    const std::string long300(300, 'a');
    EXPECT_EQ(Encoded(long300), Bytes(255, 'a'));
    // The length is reported uncut, which lets a caller notice that a content is too long, whereas
    // the encoding just stops at 255.
    EXPECT_EQ(ComContentLength(long300), 300u);
    // The item that does not fit is cut; nothing after it is sent.
    EXPECT_EQ(Encoded(std::string(254, 'a') + ",BC,0x41"), Join({Bytes(254, 'a'), {'B'}}));
    EXPECT_EQ(Encoded(std::string(255, 'a') + ",0x41"), Bytes(255, 'a'));
    // 254 bytes leave room for exactly one more: 0x41 becomes byte 255 and 0x42 is dropped.
    EXPECT_EQ(Encoded(std::string(254, 'a') + ",0x41,0x42"), Join({Bytes(254, 'a'), {0x41}}));

    CUnitActComSend c;
    c.m_strContent = long300;
    TestDownload d;
    const Bytes record = d.Write(c);
    // Two bytes of opcode and mode, three more before the fields, the port, the count and 255
    // bytes of content. The count thus sits at index 2 + 3 + 1 = 6. It is a single byte, so 255 is
    // also the most it can express.
    ASSERT_EQ(record.size(), 2u + 3u + 1u + 1u + 255u);
    EXPECT_EQ(record[6], 255);
}

TEST(UnitActComSend, RecordsByHandWithNothingAndWithTheContentLinked)
{
    CUnitActComSend c;
    EXPECT_EQ(c.m_nValue, 1); // COM2
    c.m_strContent = "0x02,AB,0x03";
    ExpectRecord(c, 2, {0x4C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x04, 0x02, 0x41, 0x42, 0x03});
    // With the link bound, the fixed content is still encoded into the record and the reference to
    // the variable follows it. The link adds to the content and doesn't replace it.
    c.m_linkContent.var = c.AppendAttached(std::make_unique<TestVar>());
    ExpectRecord(c, 2, Join({{0x4C, 0xFF}, kOneVar, {0x01, 0x00}, {0x04, 0x02, 0x41, 0x42, 0x03}, kVarRef}));
}

TEST(UnitActComSend, ItsBlockRoundTripsAndDamagedBlocksFailTheLoad)
{
    CUnitActComSend c;
    c.m_nValue = 15;
    c.m_strContent = "0x41,B";
    // Version 0, count 7, the content and its NUL, an unbound link (8 x 0xFF).
    const Bytes block = Join({{0x00, 0x00, 0x07, 0x00, '0', 'x', '4', '1', ',', 'B', 0x00}, Bytes(8, 0xFF)});
    auto back = SavedAndLoaded(c, block);
    ASSERT_NE(back, nullptr);
    auto& loaded = static_cast<CUnitActComSend&>(*back);
    EXPECT_EQ(loaded.m_nValue, 15);
    EXPECT_EQ(loaded.m_strContent, "0x41,B");

    const Bytes bytes = UnitToBytes(c);
    size_t position = 0;
    std::string error;

    // A content without its NUL inside its count.
    Bytes noNul = bytes;
    // The last 8 bytes are the link, so the byte just before them is the NUL of the content.
    // Replacing it keeps the count right but leaves the text without an end.
    noNul[noNul.size() - 8 - 1] = 'C';
    position = 0;
    EXPECT_EQ(BytesToUnit(noNul, position, &error), nullptr);
    EXPECT_EQ(position, 0u);
    EXPECT_NE(error.find("content of a COM send statement"), std::string::npos) << error;
    // A count past the end.
    Bytes pastEnd = bytes;
    // The count starts two bytes into the block, after the version. 0xFF asks for 255 bytes where
    // only the 7 of the content and the 8 of the link remain.
    pastEnd[pastEnd.size() - block.size() + 2] = 0xFF;
    position = 0;
    EXPECT_EQ(BytesToUnit(pastEnd, position, &error), nullptr);
    EXPECT_EQ(position, 0u);

    // A content over the limit makes the save throw, so it is not silently shortened on disk.
    c.m_strContent.assign(CUnitActComSend::kMaxContent + 1, 'a');
    EXPECT_THROW(UnitToBytes(c), UnitSaveError);
}

TEST(UnitActComSend, PortsNameTheContentAndTakeAnIntAsItsText)
{
    CUnitActComSend c;
    EXPECT_EQ(c.GetName(), "Com Send");
    std::vector<PortInfo> infos;
    c.GetPortInfo(infos);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].captionId, 57888);
    EXPECT_EQ(infos[1].captionId, 57889);
    EXPECT_EQ(platform::res::ResString(57888), "COM ID");
    EXPECT_EQ(platform::res::ResString(57889), "Content");
    int* slot = nullptr;
    // Port 1 has a text behind it, yet `GetPort` still hands out an int slot. Its address is what
    // `PortIndexOf` maps back to 1. Null is accepted for the link when the caller doesn't want it.
    ASSERT_TRUE(c.GetPort(1, &slot, nullptr));
    EXPECT_EQ(c.PortIndexOf(slot), 1);
    EXPECT_EQ(c.PortIndexOf(&c.m_nValue), 0);

    // An int given to the content port is stored as its decimal text, sign included, and reads
    // back as a String value. The same call on port 0 stores the number itself.
    c.SetPortValue(1, -42);
    EXPECT_EQ(c.m_strContent, "-42");
    const Value v = c.GetPortValue(1);
    EXPECT_EQ(v.kind, ValueKind::String);
    ASSERT_NE(v.AsText(), nullptr);
    EXPECT_EQ(*v.AsText(), "-42");
    c.SetPortValue(0, 3);
    EXPECT_EQ(c.m_nValue, 3);
    EXPECT_EQ(c.GetPortValue(2).kind, ValueKind::Invalid);
}

TEST(UnitActComSend, ALinkedTextFoldsIntoOneItemPerCharacter)
{
    struct Case {
        const char* name;
        Value linked;
        bool folds;
        std::string content;
        Bytes sent;
    };
    // A folded text must be sent exactly as it reads, so each character becomes an item of its
    // own. Copied whole, "0x7F" would be sent as the single byte 7F; split into "0,x,7,F" it goes
    // out as four characters. A comma would vanish as a separator, so it is written as the hex
    // item 0x2c. Values that are not text leave both the link and the old content "x" alone.
    const Case cases[] = {
        {"a text that looks like a hex item", Value::Text("0x7F"), true, "0,x,7,F", {'0', 'x', '7', 'F'}},
        {"a comma is sent as itself", Value::Text("a,b"), true, "a,0x2c,b", {'a', ',', 'b'}},
        {"an empty text", Value::Text(""), true, "", {}},
        {"a panel-only value keeps its link", Value::None(ValueKind::NoValue), false, "x", {'x'}},
        {"an int keeps its link", Value::Integer(ValueKind::Int, 5), false, "x", {'x'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitActComSend unit;
        unit.m_strContent = "x";
        TestVar var;
        var.value = c.linked;
        unit.m_linkContent.var = &var;
        unit.FoldConstantLinks();
        EXPECT_EQ(unit.m_linkContent.IsBound(), !c.folds);
        EXPECT_EQ(unit.m_strContent, c.content);
        // Encoding the folded content again closes the circle: the bytes sent must equal the
        // characters of the linked text.
        Bytes sent(CUnitActComSend::kMaxBytes);
        sent.resize(unit.EncodeContent(sent.data()));
        EXPECT_EQ(sent, c.sent);
    }
    // A link that names nothing is cleared.
    CUnitActComSend unit;
    CUnitActComSend other;
    // This statement has only ports 0 and 1, so port 7 names nothing and there is no value to
    // fold.
    LinkToPort(unit.m_linkContent, other, 7);
    unit.FoldConstantLinks();
    EXPECT_FALSE(unit.m_linkContent.IsBound());
}

// Adds nothing to its base and only gives these page tests their own suite name; `Run` and the
// results it leaves behind come from there.
class ComSendPage : public StatementPages {};

TEST_F(ComSendPage, ANewStatementShowsCom2AndApplyStoresPortAndContent)
{
    CUnitActComSend c;
    Run(c, [](PropertyPage& page) {
        auto* list = page.GetCombo(CPageComsend::kIdPort);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 16);
        EXPECT_EQ(list->GetLBText(0), "COM1");
        EXPECT_EQ(list->GetLBText(15), "COM16");
        // The row index is the stored port value: a new statement holds 1 and shows the second
        // row, COM2, and selecting row 4 below stores 4.
        EXPECT_EQ(list->GetCurSel(), 1);
        EXPECT_EQ(page.GetItemText(CPageComsend::kIdContent), "");
        Select(page, CPageComsend::kIdPort, 4);
        SetText(page, CPageComsend::kIdContent, "0x41,hello");
    });
    EXPECT_EQ(caption, "Com Send");
    EXPECT_TRUE(modifiedAfter);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(c.m_nValue, 4);
    EXPECT_EQ(c.m_strContent, "0x41,hello");
}

TEST_F(ComSendPage, AContentBeyondTheLimitsIsRefused)
{
    struct Case {
        std::string content;
        const char* limit;
    };
    // Two separate limits. 256 letters encode to 256 bytes, one too many for the record. The
    // commas encode to nothing, so they pass that test however many there are, and are stopped by
    // the limit on the characters of the saved text.
    const Case cases[] = {
        {std::string(256, 'a'), "255"},
        {std::string(CUnitActComSend::kMaxContent + 1, ','), "65534"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.limit);
        CUnitActComSend c;
        c.m_strContent = "old";
        // The messages add up over the rows, so the count is taken first to show that each refusal
        // brings up exactly one.
        const size_t before = prompts.Messages().size();
        Run(c, [&](PropertyPage& page) { SetText(page, CPageComsend::kIdContent, k.content); });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(c.m_strContent, "old");
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_NE(prompts.Messages().back().text.find(k.limit), std::string::npos) << prompts.Messages().back().text;
    }
    // 255 bytes exactly pass.
    CUnitActComSend c;
    // 256 characters but only 255 bytes, since the trailing comma adds none. The page must
    // therefore measure the encoded length, not the length of the text.
    Run(c, [](PropertyPage& page) { SetText(page, CPageComsend::kIdContent, std::string(255, 'a') + ","); });
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(c.m_strContent.size(), 256u);
}

} // namespace
