// Numbers as text are read and written with a full stop whatever the
// process locale is.
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/DecimalCommaLocale.h"

namespace {

void ExpectCForm()
{
    char* end = nullptr;
    const char* text = " 2.5x";
    EXPECT_EQ(platform::ParseDouble(text, &end), 2.5);
    EXPECT_EQ(end, text + 4);
    EXPECT_EQ(platform::ParseFloat("-1.25e1"), -12.5f);
    EXPECT_EQ(platform::ParseDouble("3,75"), 3.0);
    EXPECT_EQ(platform::FormatNumber("%f", 2.5), "2.500000");
    EXPECT_EQ(platform::FormatNumber("%08.3f|%d", -1.5, 7), "-001.500|7");
    EXPECT_EQ(platform::FormatNumber("%.0f", 1e300).size(), 301u);
}

TEST(NumberText, TheCLocaleReadsAndWritesAFullStop)
{
    ExpectCForm();
}

TEST(NumberText, ADecimalCommaLocaleChangesNothing)
{
    USE_DECIMAL_COMMA_LOCALE(locale);
    ExpectCForm();
    // The process locale itself is left as it was.
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
}

} // namespace
