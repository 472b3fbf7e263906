/*
 * Parsing passes the "C" locale straight to the C library, while formatting switches the calling
 * thread to it for the length of one call and then back. When that locale could not be made, both
 * fall back to the locale in force.
 */
#include "platform/NumberText.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace platform {

namespace {

// The "C" locale, made once; null only when the C library cannot make it.
locale_t CLocale()
{
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Makes the "C" locale this thread's for its lifetime.
class CLocaleScope {
public:
    // uselocale returns the thread's previous locale, which the destructor restores; m_old stays
    // null when nothing was switched.
    CLocaleScope() : m_old(CLocale() ? ::uselocale(CLocale()) : static_cast<locale_t>(nullptr)) {}
    ~CLocaleScope()
    {
        if (m_old)
            ::uselocale(m_old);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_old;
};

} // namespace

double ParseDouble(const char* text, char** end)
{
    if (!CLocale())
        return std::strtod(text, end);
    return ::strtod_l(text, end, CLocale());
}

float ParseFloat(const char* text, char** end)
{
    if (!CLocale())
        return std::strtof(text, end);
    return ::strtof_l(text, end, CLocale());
}

std::string FormatNumber(const char* format, ...)
{
    const CLocaleScope scope;
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up `args`, so the writing pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (n > 0) {
        // Room for the terminating null: "2.5" gives n = 3, a buffer of 4, then a text of 3.
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<size_t>(n));
    }
    va_end(again);
    return text;
}

} // namespace platform
