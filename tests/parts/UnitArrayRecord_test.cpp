// The array part's saved record (versions 2 and 1) and its download record
// (code 0x16), byte for byte as worked out from their layouts.
#include <gtest/gtest.h>

#include "PartRecords.h"
#include "editor/model/FixupList.h"
#include "editor/parts/UnitArray.h"
#include "editor/variables/UnitVarRead.h"

namespace {

// Low byte first, so 3 becomes 03 00.
inline Bytes Le16(uint16_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

std::unique_ptr<CUnitArray> IntArray(std::initializer_list<int> values, int type = CUnitArray::kTypeInt)
{
    auto array = std::make_unique<CUnitArray>();
    // The size is set before the values, since there must be elements to receive them. The type
    // can be overridden because colours are handed over as ints too.
    array->SetSizeAndType(static_cast<int>(values.size()), type);
    int i = 0;
    for (int v : values)
        array->SetElementValue(i++, &v);
    return array;
}

std::unique_ptr<CUnitArray> TextArray(std::initializer_list<const char*> texts)
{
    auto array = std::make_unique<CUnitArray>();
    // The text size is not given here; the array works it out from the texts as they are set.
    // "abc" and "xy" end up with 4, the longest text and its terminating zero.
    array->SetSizeAndType(static_cast<int>(texts.size()), CUnitArray::kTypeText);
    int i = 0;
    for (const char* t : texts)
        array->SetElementValue(i++, t);
    return array;
}

TEST(ArrayDownload, AnUnboundIntArrayOfThreeElements)
{
    auto array = IntArray({1, -2, 0x01020304});
    array->m_nIndex = 1;
    // Receives the size counted for the record, which is compared with the bytes really written at
    // the end of the test.
    int counted = 0;
    const Bytes bytes = DownloadOn(*array, RecordPanel(16, 24), &counted);
    // The fixed part is 2 + 3 + 1 + 2 + 2 + 2 + 1 = 13 bytes, and three elements of four bytes
    // bring it to 25. The value -2 appears as FFFFFFFE.
    EXPECT_EQ(bytes, Concat({
        {0x16, 0x00},            // code, mode 0
        {0x00, 0x00, 0x00},      // no members, no attached units
        {0x04},                  // width code: 4 bytes
        Le16(0),                 // text size
        Le16(3),                 // element count
        Le16(1),                 // current index
        {0x00},                  // value
        Le32(1), Le32(0xFFFFFFFE), Le32(0x01020304),
    }));
    EXPECT_EQ(counted, static_cast<int>(bytes.size()));
}

TEST(ArrayDownload, AColourArrayTakesOneByteAnElement)
{
    auto array = IntArray({0x0000FF, 0x123456}, CUnitArray::kTypeColor);
    int counted = 0;
    const Bytes bytes = DownloadOn(*array, RecordPanel(8, 8), &counted);
    // Each colour is cut to its low byte: 0x0000FF gives FF and 0x123456 gives 56, so two elements
    // add just two bytes to the fixed 13.
    EXPECT_EQ(bytes, Concat({
        {0x16, 0x00, 0x00, 0x00, 0x00},
        {0x01},                  // width code: the low byte
        Le16(0), Le16(2), Le16(0), {0x00},
        {0xFF, 0x56},
    }));
    EXPECT_EQ(counted, static_cast<int>(bytes.size()));
}

TEST(ArrayDownload, ATextArrayWithOneBoundElementCarriesEveryReference)
{
    auto array = TextArray({"abc", "xy"});
    // Only the second element is bound. The array owns the variable, and the element's link merely
    // points at it.
    array->m_aElements[1]->link.var = array->AppendAttached(std::make_unique<TestVar>());
    int counted = 0;
    const Bytes bytes = DownloadOn(*array, RecordPanel(16, 24), &counted);
    // That one link is enough to give the index, the value and both elements a reference each,
    // unbound ones included. Every text fills the text size of 4, so "xy" is followed by two
    // zeros.
    EXPECT_EQ(bytes, Concat({
        {0x16, 0xFF},                        // mode 0xFF: an element is bound
        {0x00, 0x00, 0x01}, kTestVarRecord,  // the attached variable
        {0x05},                              // width code: the text size
        Le16(4), Le16(2),
        Le16(0), kUnboundRef,                // index and its reference
        {0x00}, kUnboundRef,                 // value and its reference
        {'a', 'b', 'c', 0}, kUnboundRef,
        {'x', 'y', 0, 0}, kVarRef,
    }));
    EXPECT_EQ(counted, static_cast<int>(bytes.size()));
}

TEST(ArrayDownload, AnArrayBeyondTheRecordsCountsIsRefused)
{
    auto array = std::make_unique<CUnitArray>();
    // 0x10000 is 65536, one more than the record's two-byte element count can hold; the download
    // must throw rather than write a count of 0.
    array->SetSizeAndType(0x10000, CUnitArray::kTypeColor);
    EXPECT_THROW(DownloadOn(*array, RecordPanel(16, 24)), DownloadError);
}

TEST(ArrayRecord, AnIntArraySavesVersion2AsWorkedOut)
{
    auto array = IntArray({5, 6});
    array->m_nIndex = 1;
    // The saved index and count take four bytes each, against two in the download record, and
    // every element carries its link even when it is unbound.
    const Bytes expected = Concat({
        DefaultBaseRecord(CUnitArray::kClassType),
        {0x02, 0x00},                // class version 2
        Le32(1),                     // current index
        kUnboundLink, kUnboundLink,  // index and value links
        {0x0A},                      // element type INT
        Le32(2),                     // element count
        Le32(5), kUnboundLink, Le32(6), kUnboundLink,
    });
    EXPECT_EQ(UnitToBytes(*array), expected);
    // The size worked out in advance must agree with the bytes written.
    EXPECT_EQ(array->GetSaveSize(SaveScope(*array)), static_cast<int>(expected.size()));
}

TEST(ArrayRecord, Version2RoundTripsValuesTextsAndLinks)
{
    auto array = TextArray({"one", "three"});
    auto var = std::make_unique<CUnitVarRead>();
    CUnit* attached = array->AppendAttached(std::move(var));
    // Two kinds of link are covered: this element points at an attached variable, while the index
    // link further down names a port of a member array.
    array->m_aElements[0]->link.var = attached;
    CUnit* member = array->AppendMember(IntArray({1}));
    array->m_linkIndex = LinkRecord{member, true, CUnitArray::kFirstElementPort, nullptr, nullptr};
    array->m_nIndex = 1;
    const Bytes bytes = UnitToBytes(*array);
    EXPECT_EQ(array->GetSaveSize(SaveScope(*array)), static_cast<int>(bytes.size()));

    auto back = ReadPart<CUnitArray>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nType, CUnitArray::kTypeText);
    // "three" needs five characters and a terminating zero; "one" is stored in the same width and
    // still reads back without its padding.
    EXPECT_EQ(back->m_nTextSize, 6);
    EXPECT_EQ(back->m_nIndex, 1);
    ASSERT_EQ(back->GetElementCount(), 2);
    EXPECT_EQ(back->ElementText(0), "one");
    EXPECT_EQ(back->ElementText(1), "three");
    // The links must lead to the units of the array read back, in its own lists, and not to those
    // of the original.
    EXPECT_EQ(back->m_aElements[0]->link.var, CUnit::UnitAt(back->m_attachList, 0));
    EXPECT_FALSE(back->m_aElements[1]->link.IsBound());
    EXPECT_EQ(back->m_linkIndex.unit, CUnit::UnitAt(back->m_memberList, 0));
    EXPECT_EQ(back->m_linkIndex.index, CUnitArray::kFirstElementPort);
    // Saving the copy again covers whatever the single checks above leave out.
    EXPECT_EQ(UnitToBytes(*back), bytes);
}

TEST(ArrayRecord, AVersion1RecordLoadsWithUnboundElementLinks)
{
    struct Case {
        const char* name;
        int type;
        Bytes body;
        int textSize;
        std::vector<std::string> texts;
        std::vector<int> values;
    };
    // The dropped link names a unit; its fix-up must not outlive it.
    const Bytes unitLink = Concat({Le32(0xFFFFFFFF), Le32(1), {0x01}, Le32(2)});
    // Version 1 stores the count before the index, the reverse of version 2, and has one link at
    // the end instead of one per element. TEXT puts its text size after the type: with size 3 the
    // six bytes split into "ab" and "c".
    const Case cases[] = {
        {"INT", CUnitArray::kTypeInt,
         Concat({{0x01, 0x00}, Le32(2), Le32(1), {0x0A}, Le32(7), Le32(8), unitLink}), 0, {}, {7, 8}},
        {"TEXT", CUnitArray::kTypeText,
         Concat({{0x01, 0x00}, Le32(2), Le32(0), {0x08}, Le32(3), {'a', 'b', 0, 'c', 0, 0}, kUnboundLink}), 3,
         {"ab", "c"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = Concat({DefaultBaseRecord(CUnitArray::kClassType), c.body});
        std::string error;
        auto back = ReadPart<CUnitArray>(bytes, &error);
        ASSERT_NE(back, nullptr) << error;
        EXPECT_EQ(back->m_nType, c.type);
        EXPECT_EQ(back->m_nTextSize, c.textSize);
        // Stops the test on a wrong count, because the loop indexes two elements.
        ASSERT_EQ(back->GetElementCount(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(back->m_aElements[static_cast<size_t>(i)]->link.IsBound());
            if (!c.texts.empty())
                EXPECT_EQ(back->ElementText(i), c.texts[static_cast<size_t>(i)]);
            else
                EXPECT_EQ(back->m_aElements[static_cast<size_t>(i)]->value, c.values[static_cast<size_t>(i)]);
        }
        // The link at the end of the version 1 record is read past but kept nowhere, so neither
        // the index nor the value is bound.
        EXPECT_FALSE(back->m_linkIndex.IsBound());
        EXPECT_FALSE(back->m_linkValue.IsBound());
    }
}

TEST(ArrayRecord, CountsBeyondTheRecordAndNewerVersionsAreRefused)
{
    const Bytes head = DefaultBaseRecord(CUnitArray::kClassType);
    struct Case {
        const char* name;
        Bytes body;
        const char* message;
    };
    // Each body asks for more than the record or the type can hold. 0x80000000 is one above the
    // largest 32-bit int. Two texts of 0x100000 bytes would need 2 MiB where 16 bytes follow, and
    // 1000 ints would need 4000 bytes where four follow. The version 3 body ends after the
    // version, which is all it takes to refuse it.
    const Case cases[] = {
        {"version 3", {0x03, 0x00}, "array part"},
        {"a count of 2^32 - 1", Concat({{0x02, 0x00}, Le32(0), kUnboundLink, kUnboundLink, {0x0A}, Le32(0xFFFFFFFF)}),
         "count"},
        {"a text size beyond an int", Concat({{0x02, 0x00}, Le32(0), kUnboundLink, kUnboundLink, {0x08}, Le32(0),
                                              Le32(0x80000000)}),
         "text size"},
        {"texts beyond the record", Concat({{0x02, 0x00}, Le32(0), kUnboundLink, kUnboundLink, {0x08}, Le32(2),
                                            Le32(0x100000), Bytes(16, 0)}),
         "count"},
        {"a version 1 count beyond the record", Concat({{0x01, 0x00}, Le32(1000), Le32(0), {0x0A}, Le32(1)}),
         "count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(ReadPart<CUnitArray>(Concat({head, c.body}), &error), nullptr);
        // The message must name the cause, so a case refused for some other reason does not pass.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Whatever the type and count changes, the records hold the text size of
// every text and write nothing they did not count (run under the
// sanitizer, no read past a buffer).
TEST(ArrayRecord, RecordsStayWholeAfterAnyTypeAndCountChanges)
{
    // One array goes through every step, so anything left over from the previous type or count
    // would show up in the next record.
    CUnitArray array;
    // Each pair is a count and a type. The steps go from text to int and back, shrink from five
    // texts to two, and return to text by way of colours.
    const std::pair<int, int> steps[] = {{3, CUnitArray::kTypeText}, {3, CUnitArray::kTypeInt}, {5, CUnitArray::kTypeText},
                                         {2, CUnitArray::kTypeText}, {4, CUnitArray::kTypeColor}, {6, CUnitArray::kTypeText}};
    const char* texts[] = {"", "a", "much longer text", "xy"};
    int step = 0;
    for (const auto& [count, type] : steps) {
        SCOPED_TRACE("step " + std::to_string(step));
        array.SetSizeAndType(count, type);
        // Element 1 exists at every step, as the smallest count is 2. The steps that hold text are
        // 0, 2, 3 and 5, which set "", the long text, "xy" and, since 5 % 4 is 1, "a".
        if (array.IsText())
            array.SetElementValue(1, texts[step % 4]);
        if (array.IsText()) {
            // Every text has to be as long as the common text size, not just the one set above.
            // With a text size of 0 the buffer still holds one byte, hence the max.
            for (const auto& e : array.m_aElements)
                EXPECT_EQ(e->text.size(), static_cast<size_t>(std::max(array.m_nTextSize, 1)));
        }
        const Bytes saved = UnitToBytes(array);
        auto back = ReadPart<CUnitArray>(saved);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(UnitToBytes(*back), saved);
        int counted = 0;
        const Bytes downloaded = DownloadOn(array, RecordPanel(16, 24), &counted);
        EXPECT_EQ(counted, static_cast<int>(downloaded.size()));
        // No link is bound, so no references are added to the 13 fixed bytes: three ints give 13 +
        // 12 = 25, and four colours 13 + 4 = 17.
        EXPECT_EQ(downloaded.size(), 13u + static_cast<size_t>(count * array.DownloadValueSize()));
        ++step;
    }
}

} // namespace
