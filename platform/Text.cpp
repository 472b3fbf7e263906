#include "platform/Text.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace platform {

namespace {
// One open conversion, reset before each text.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(::iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
    }
    ~Converter() { ::iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; at each input the table lacks, appends `mark` and skips
    // the bytes `skip` says the bad sequence takes (at least one).
    template <class Skip> std::string Run(std::string_view in, std::string_view mark, Skip skip)
    {
        ::iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char buffer[1024];
        size_t pos = 0;
        while (pos < in.size()) {
            char* src = const_cast<char*>(in.data() + pos);
            size_t srcLeft = in.size() - pos;
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t r = ::iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            int err = errno;
            out.append(buffer, static_cast<size_t>(dst - buffer));
            pos = in.size() - srcLeft;
            if (r != static_cast<size_t>(-1) || err == E2BIG)
                continue;
            // EILSEQ (not in the table) or EINVAL (cut off at the end).
            out.append(mark);
            pos += std::max<size_t>(1, std::min(skip(in.substr(pos)), in.size() - pos));
        }
        return out;
    }

private:
    iconv_t m_cd;
};

// A GBK lead byte takes its trail byte with it, so that an undefined pair
// gives one mark and the trail is not read as a character of its own.
size_t GbkBadLength(std::string_view s)
{
    auto lead = static_cast<unsigned char>(s[0]);
    if (lead >= 0x81 && lead <= 0xFE && s.size() >= 2) {
        auto trail = static_cast<unsigned char>(s[1]);
        if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F)
            return 2;
    }
    return 1;
}

// A malformed or unconvertible UTF-8 sequence: its lead byte and the
// continuation bytes that follow it, up to the length the lead announces.
size_t Utf8BadLength(std::string_view s)
{
    auto lead = static_cast<unsigned char>(s[0]);
    size_t want = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 1;
    if (lead > 0xF4)
        want = 1;
    size_t n = 1;
    while (n < want && n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}
} // namespace

std::string GbkToUtf8(std::string_view gbk)
{
    thread_local Converter converter("UTF-8", "GBK");
    return converter.Run(gbk, "\xEF\xBF\xBD", GbkBadLength);
}

std::string Utf8ToGbk(std::string_view utf8)
{
    thread_local Converter converter("GBK", "UTF-8");
    return converter.Run(utf8, "?", Utf8BadLength);
}

} // namespace platform
