/*
 * Checks the byte record of a range list from both sides: lists are written and compared byte for
 * byte with a predicted size, then read back, and damaged records must be refused. A record is a
 * 32-bit count followed, for each range, by its first word, its last word and one 16-bit value per
 * word, all little-endian. Both ends of a range are inclusive, so 5 to 7 takes three values.
 */
#include <gtest/gtest.h>

#include "editor/project/PfwRangeList.h"
#include "editor/project/RecordError.h"
#include "platform/Bytes.h"

namespace {

std::vector<uint8_t> SaveBytes(const PfwRangeList& ranges)
{
    platform::ByteWriter out;
    WritePfwRanges(out, ranges);
    return out.take();
}

TEST(PfwRangeList, RecordByteForByte)
{
    const PfwRangeList ranges{{5, 7, {1, 2, 3}}, {100, 100, {9}}};
    const std::vector<uint8_t> expected = {
        2, 0, 0, 0,                    // two ranges
        5, 0, 0, 0, 7, 0, 0, 0,        // words 5 to 7
        1, 0, 2, 0, 3, 0,              // their values
        100, 0, 0, 0, 100, 0, 0, 0,    // word 100 alone
        9, 0,                          // its value
    };
    const std::vector<uint8_t> bytes = SaveBytes(ranges);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(PfwRangesSaveSize(ranges), bytes.size());
    platform::ByteReader in(bytes);
    EXPECT_EQ(ReadPfwRanges(in), ranges);
    EXPECT_TRUE(in.atEnd());

    EXPECT_EQ(SaveBytes({}), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(PfwRangesSaveSize({}), 4u);
}

TEST(PfwRangeList, RangeWithFewerValuesIsPaddedWithZeros)
{
    const PfwRangeList ranges{{1, 3, {4}}};
    const std::vector<uint8_t> bytes = SaveBytes(ranges);
    // Three words but one value: 4 bytes of count, 8 of bounds and 6 of values make 18, and the
    // last six hold 4, 0, 0.
    EXPECT_EQ(bytes.size(), PfwRangesSaveSize(ranges));
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 6, bytes.end()), (std::vector<uint8_t>{4, 0, 0, 0, 0, 0}));
    platform::ByteWriter out;
    EXPECT_THROW(WritePfwRanges(out, {{3, 1, {}}}), std::length_error);
}

TEST(PfwRangeList, BadRecordsFailCleanly)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool reversed; // RecordError; else a truncation
    };
    // In the last case 0 to 0xFFFFFFFF spans 2^32 words, a length that wraps to 0 in 32 bits, yet
    // a truncation is expected.
    const Case cases[] = {
        {"no count", {2, 0}, false},
        {"more ranges than bytes", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 1, 0, 0, 0}, false},
        {"range ending before it starts", {1, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0}, true},
        {"values cut short", {1, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0, 1, 0, 2, 0}, false},
        {"the whole address space claimed", {1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ByteReader in(c.bytes);
        if (c.reversed)
            EXPECT_THROW(ReadPfwRanges(in), RecordError);
        else
            EXPECT_THROW(ReadPfwRanges(in), platform::TruncatedInput);
    }
}

} // namespace
