// Runs a test under a locale whose decimal point is a comma, and puts the
// "C" locale back afterwards. scripts/install-deps.sh generates de_DE.UTF-8.
#pragma once

#include <clocale>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

class DecimalCommaLocale {
public:
    DecimalCommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                m_name = name;
                return;
            }
        }
        std::setlocale(LC_ALL, "C");
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, "C"); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // Empty when no such locale is installed.
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

} // namespace testing_support

// Sets a decimal-comma locale for the rest of the test, or skips the test
// with a message when the machine has none.
#define USE_DECIMAL_COMMA_LOCALE(guard)                                                                      \
    const testing_support::DecimalCommaLocale guard;                                                         \
    if (guard.name().empty())                                                                                \
        GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/install-deps.sh generates "    \
                        "de_DE.UTF-8 with localedef)"
