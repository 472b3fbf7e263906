/*
 * Checks the run-length coder in both directions against a hand-written table, then with generated
 * data, then with damaged data. One table drives the two coding tests: compressing the input must
 * give the coded bytes, and expanding those must give the input back, less an odd trailing byte in
 * 16-bit mode. The random tests pass the coder's own output to the expander, so they check that
 * the two agree, while the table pins the format itself. The corrupt cases expect the expander to
 * throw TruncatedInput rather than return a partial result.
 */
#include "editor/image/RunLength.h"

#include "platform/Bytes.h"

#include <numeric>
#include <random>

#include <gtest/gtest.h>

using Bytes = std::vector<uint8_t>;

namespace {

// The parentheses matter: they ask for count copies of value, where braces would ask for a list of
// two bytes.
Bytes Repeat(uint8_t value, size_t count) { return Bytes(count, value); }

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// 0, 1, 2 ... : no two neighbours equal.
Bytes Distinct(size_t count, uint8_t first = 0)
{
    Bytes b(count);
    std::iota(b.begin(), b.end(), first);
    return b;
}

// In coded, a control byte of 0x80 or more starts a run of (control - 0x80) + 2 equal elements and
// is followed by one element. A smaller one starts a literal of control + 1 elements, all of which
// follow. So 0x81 repeats three times and 0x02 copies three.
struct CodingCase {
    const char* name;
    int bits;
    Bytes input;
    Bytes coded;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CodingCase; a failure then shows the case name.
void PrintTo(const CodingCase& c, std::ostream* os) { *os << c.name; }

// The rows around 129 equal bytes pin what follows a full run: 130 leave one byte, coded as a
// literal (0x00), and 131 leave two, coded as a new run (0x80).
const CodingCase kCases[] = {
    {"empty input", 8, {}, {}},
    {"empty input, 16-bit", 16, {}, {}},
    {"one byte", 8, {0x5A}, {0x00, 0x5A}},
    {"two equal bytes", 8, {7, 7}, {0x80, 7}},
    {"three equal then one other", 8, {5, 5, 5, 9}, {0x81, 5, 0x00, 9}},
    {"129 equal bytes", 8, Repeat(0x33, 129), {0xFF, 0x33}},
    {"130 equal bytes", 8, Repeat(0x33, 130), {0xFF, 0x33, 0x00, 0x33}},
    {"131 equal bytes", 8, Repeat(0x33, 131), {0xFF, 0x33, 0x80, 0x33}},
    {"literal stops before an equal pair", 8, {1, 2, 3, 3}, {0x01, 1, 2, 0x80, 3}},
    {"one literal byte before an equal pair", 8, {1, 2, 2}, {0x00, 1, 0x80, 2}},
    {"literal to the end", 8, {1, 2, 3}, {0x02, 1, 2, 3}},
    {"two runs", 8, {1, 1, 2, 2}, {0x80, 1, 0x80, 2}},
    {"run, then a literal", 8, {4, 4, 4, 1, 2, 3}, {0x81, 4, 0x02, 1, 2, 3}},
    {"128 distinct bytes", 8, Distinct(128), Concat({{0x7F}, Distinct(128)})},
    {"129 distinct bytes", 8, Distinct(129), Concat({{0x7F}, Distinct(128), {0x00, 128}})},
    // The literal fills up at 128 elements with the first of an equal pair;
    // the second is left alone.
    {"equal pair split by the literal's limit", 8, Concat({Distinct(127, 1), {0, 0}}),
     Concat({{0x7F}, Distinct(127, 1), {0}, {0x00, 0}})},
    {"odd byte in 16-bit mode", 16, {0x10, 0x20, 0x30}, {0x00, 0x10, 0x20}},
    {"one byte in 16-bit mode", 16, {0x10}, {}},
    {"equal elements in 16-bit mode", 16, {0x12, 0x34, 0x12, 0x34}, {0x80, 0x12, 0x34}},
    // Four equal bytes are two equal elements; three equal bytes and one other
    // are two different elements.
    {"16-bit elements, not bytes, are compared", 16, {0x11, 0x11, 0x11, 0x22}, {0x01, 0x11, 0x11, 0x11, 0x22}},
    {"16-bit run of 129 then one", 16, Concat({Repeat(0xAB, 2 * 130), {0xCD}}), {0xFF, 0xAB, 0xAB, 0x00, 0xAB, 0xAB}},
    {"any depth but 16 codes bytes", 24, {0x11, 0x11, 0x11, 0x22}, {0x81, 0x11, 0x00, 0x22}},
};

class RleCoding : public testing::TestWithParam<CodingCase> {};

} // namespace

TEST_P(RleCoding, CodesAsThePacketRulesGive)
{
    const CodingCase& c = GetParam();
    EXPECT_EQ(RleCompress(c.input, c.bits), c.coded);
}

TEST_P(RleCoding, ExpandsToTheCodedElements)
{
    const CodingCase& c = GetParam();
    Bytes expected = c.input;
    // The integer division drops an incomplete last element: 3 bytes at 16 bits give 3 / 2 * 2 =
    // 2.
    expected.resize(expected.size() / RleElementSize(c.bits) * RleElementSize(c.bits));
    EXPECT_EQ(RleExpand(c.coded, c.bits), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RleCoding, testing::ValuesIn(kCases));

// Random images made of runs and literals of every length, with element
// values from a small alphabet so that equal neighbours and pairs turn up.
TEST(RleRoundTrip, RandomInputsComeBackInBothModes)
{
    // The fixed seed repeats the same inputs on each run with one standard library; the
    // distributions may give other values with another.
    std::mt19937 rng(19);
    for (int bits : {8, 16}) {
        for (int round = 0; round < 300; ++round) {
            Bytes input;
            const size_t target = std::uniform_int_distribution<size_t>(0, 3000)(rng);
            const int alphabet = std::uniform_int_distribution<int>(1, 256)(rng);
            while (input.size() < target) {
                const uint8_t value = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, alphabet - 1)(rng));
                // Every third round allows lengths up to 300, past the 129 elements one run can
                // hold; the others stay at 4 or less to mix short runs with literals.
                const size_t length = std::uniform_int_distribution<size_t>(1, round % 3 == 0 ? 300 : 4)(rng);
                input.insert(input.end(), length, value);
            }
            const Bytes coded = RleCompress(input, bits);
            // The worst growth is a lone byte coded as a one-byte literal, two bytes for one.
            ASSERT_LE(coded.size(), 2 * input.size());
            Bytes expected = input;
            if (bits == 16)
                expected.resize(input.size() & ~size_t{1});
            ASSERT_EQ(RleExpand(coded, bits), expected) << "bits " << bits << " round " << round;
        }
    }
}

// No two neighbouring elements are equal, so only full literals occur: 1280 / 128 = 10 control
// bytes for bytes, 640 / 128 = 5 for 16-bit elements.
TEST(RleRoundTrip, AlternatingElementsNeedOneControlBytePer128)
{
    Bytes bytes(1280);
    Bytes elements(1280);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i & 1);
        elements[i] = static_cast<uint8_t>((i >> 1) & 1);
    }
    EXPECT_EQ(RleCompress(bytes, 8).size(), bytes.size() + 10);
    EXPECT_EQ(RleCompress(elements, 16).size(), elements.size() + 5);
}

struct CorruptCase {
    const char* name;
    int bits;
    Bytes coded;
};

void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class RleCorrupt : public testing::TestWithParam<CorruptCase> {};

TEST_P(RleCorrupt, FailsCleanly)
{
    const CorruptCase& c = GetParam();
    EXPECT_THROW(RleExpand(c.coded, c.bits), platform::TruncatedInput);
}

// In the second case 0x05 announces six elements and two follow. The last case shows that a
// complete first packet does not hide a cut second one.
INSTANTIATE_TEST_SUITE_P(Cases, RleCorrupt,
                         testing::Values(CorruptCase{"run without its element", 8, {0x80}},
                                         CorruptCase{"literal cut short", 8, {0x05, 1, 2}},
                                         CorruptCase{"control byte alone", 8, {0x00}},
                                         CorruptCase{"16-bit run with one byte", 16, {0x80, 0x12}},
                                         CorruptCase{"16-bit literal with an odd byte", 16, {0x00, 0x12}},
                                         CorruptCase{"good packet, then a cut one", 8, {0x80, 1, 0x02, 1, 2}}));

TEST(RleCorrupt, CodedImageWithoutItsLastByteFails)
{
    std::mt19937 rng(7);
    for (int bits : {8, 16}) {
        for (int round = 0; round < 50; ++round) {
            // At least two bytes make one whole element in either mode, so coded is not empty and
            // pop_back is valid.
            Bytes input(std::uniform_int_distribution<size_t>(2, 600)(rng));
            for (uint8_t& b : input)
                b = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 2)(rng));
            Bytes coded = RleCompress(input, bits);
            coded.pop_back();
            EXPECT_THROW(RleExpand(coded, bits), platform::TruncatedInput);
        }
    }
}

// The limit counts output bytes, not elements, in both modes, and output of exactly that size is
// still accepted.
TEST(RleCorrupt, ExpansionPastTheLimitFails)
{
    const Bytes coded{0xFF, 1, 0xFF, 1}; // 258 bytes
    EXPECT_EQ(RleExpand(coded, 8, 258).size(), 258u);
    EXPECT_THROW(RleExpand(coded, 8, 257), platform::TruncatedInput);
    const Bytes coded16{0xFF, 1, 2}; // 129 elements, 258 bytes
    EXPECT_EQ(RleExpand(coded16, 16, 258).size(), 258u);
    EXPECT_THROW(RleExpand(coded16, 16, 257), platform::TruncatedInput);
}
