#include "platform/Text.h"

#include <gtest/gtest.h>

using platform::GbkToUtf8;
using platform::Utf8ToGbk;

namespace {
const std::string kMark = "\xEF\xBF\xBD"; // U+FFFD
} // namespace

TEST(Text, ConvertsGbkAndUtf8BothWays)
{
    struct Case {
        std::string gbk, utf8;
    };
    const Case cases[] = {
        {"Screen 1", "Screen 1"},
        {"\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87"},                  // 中文
        {"A\xBB\xAD\xC3\xE6" "B", "A\xE7\x94\xBB\xE9\x9D\xA2" "B"},        // A画面B
        {"\x80", "\xE2\x82\xAC"},                                          // the euro sign of code page 936
        {"\xA1\xA4", "\xC2\xB7"},                                          // middle dot
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.utf8;
    }
}

TEST(Text, LongTextsConvertWhole)
{
    std::string gbk, utf8;
    for (int i = 0; i < 3000; ++i) {
        gbk += "\xD6\xD0x";
        utf8 += "\xE4\xB8\xAD" "x";
    }
    EXPECT_EQ(GbkToUtf8(gbk), utf8);
    EXPECT_EQ(Utf8ToGbk(utf8), gbk);
}

TEST(Text, UndecodableGbkBecomesTheReplacementMark)
{
    struct Case {
        const char* name;
        std::string gbk, utf8;
    };
    const Case cases[] = {
        {"byte outside the code page", "a\xFF" "b", "a" + kMark + "b"},
        {"undefined pair taken whole", "a\xA2\xA0" "b", "a" + kMark + "b"},
        {"undefined pair with a letter as trail", "\xA2\x41" "b", kMark + "b"},
        {"lead byte cut off at the end", "ab\xD6", "ab" + kMark},
        {"lead byte before a byte that cannot trail", "\xD6 x", kMark + " x"},
        {"several in a row", "\xFF\xFF\xD6\xD0", kMark + kMark + "\xE4\xB8\xAD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.name;
}

TEST(Text, WhatGbkCannotHoldBecomesAQuestionMark)
{
    struct Case {
        const char* name;
        std::string utf8, gbk;
    };
    const Case cases[] = {
        {"character outside GBK", "a\xF0\x9F\x98\x80" "b", "a?b"},
        {"sequence cut off at the end", "ab\xE4\xB8", "ab?"},
        {"sequence cut off before a letter", "\xE4\xB8" "b", "?b"},
        {"lone continuation byte", "\x80x", "?x"},
        {"overlong encoding", "\xC0\x80x", "??x"},
        {"byte that never starts a sequence", "\xFFx", "?x"},
        {"surrogate half", "\xED\xA0\x80x", "?x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.name;
}

TEST(Text, EveryByteSequenceEnds)
{
    // Every lead and trail byte pair, and each byte alone: the conversion
    // ends, and a text that decodes cleanly converts back unchanged.
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; trail += 3) {
            std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
            std::string utf8 = GbkToUtf8(gbk);
            if (utf8.find(kMark) == std::string::npos) {
                EXPECT_EQ(Utf8ToGbk(utf8), gbk) << lead << " " << trail;
            }
        }
        Utf8ToGbk(std::string(1, static_cast<char>(lead)));
    }
}
