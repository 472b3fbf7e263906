#include "editor/image/RunLength.h"

#include "platform/Bytes.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace {

// One element of E bytes, compared and copied as a value.
template <size_t E>
struct Element {
    using Value = std::conditional_t<E == 1, uint8_t, uint16_t>;

    static Value Load(const uint8_t* p)
    {
        Value v;
        std::memcpy(&v, p, E);
        return v;
    }
    static uint8_t* Store(uint8_t* out, Value v)
    {
        std::memcpy(out, &v, E);
        return out + E;
    }
};

// The coder in the order of its steps. A and B are the first and second
// element in hand, n the number of elements in hand; `a` points at A in the
// input. Whenever the coder holds two elements, B is the element right after
// A in the input, so a literal is always a stretch of the input from `a` and
// needs no buffer of its own. The input ends when fewer than E bytes are left.
template <size_t E>
size_t Compress(const uint8_t* in, size_t length, uint8_t* out)
{
    using El = Element<E>;
    using Value = typename El::Value;
    const uint8_t* p = in;
    const uint8_t* const end = in + length / E * E;
    uint8_t* o = out;

    if (p == end)
        return 0;
    const uint8_t* a = p;
    Value A = El::Load(p);
    Value B = 0;
    p += E;
    unsigned n = 1;
    if (p != end) {
        B = El::Load(p);
        p += E;
        n = 2;
    }

    while (p != end || n >= 2) {
        if (A == B) {
            // A run: take equal elements up to 129.
            while (p != end && B == A && n < 129) {
                B = El::Load(p);
                p += E;
                ++n;
            }
            if (B == A) {
                *o++ = static_cast<uint8_t>(n + 126);
                o = El::Store(o, A);
                if (p == end) {
                    n = 0;
                } else {
                    a = p;
                    A = El::Load(p);
                    p += E;
                    n = 1;
                }
            } else {
                // B ends the run of n - 1 equal elements and starts the next packet.
                *o++ = static_cast<uint8_t>(n + 125);
                o = El::Store(o, A);
                A = B;
                a = p - E;
                n = 1;
            }
            if (p != end) {
                B = El::Load(p);
                p += E;
                n = 2;
            }
        } else {
            // A literal: take elements up to 128 until the last two are equal.
            Value prev = A;
            Value last = B;
            while (p != end && n < 128 && prev != last) {
                prev = last;
                last = El::Load(p);
                p += E;
                ++n;
            }
            if (prev == last) {
                // The equal pair is left out and starts a run.
                *o++ = static_cast<uint8_t>(n - 3);
                std::memcpy(o, a, (n - 2) * E);
                o += (n - 2) * E;
                A = B = last;
                a = p - 2 * E;
                n = 2;
            } else {
                *o++ = static_cast<uint8_t>(n - 1);
                std::memcpy(o, a, n * E);
                o += n * E;
                if (p == end) {
                    n = 0;
                } else {
                    a = p;
                    A = El::Load(p);
                    p += E;
                    n = 1;
                    if (p != end) {
                        B = El::Load(p);
                        p += E;
                        n = 2;
                    }
                }
            }
        }
    }
    if (n == 1) {
        *o++ = 0;
        o = El::Store(o, A);
    }
    return static_cast<size_t>(o - out);
}

[[noreturn]] void Corrupt(const char* what, size_t offset)
{
    throw platform::TruncatedInput(std::string("run-length image: ") + what + " at byte " + std::to_string(offset));
}

} // namespace

std::vector<uint8_t> RleCompress(std::span<const uint8_t> data, int bits)
{
    std::vector<uint8_t> out(2 * data.size());
    const size_t written = RleElementSize(bits) == 2 ? Compress<2>(data.data(), data.size(), out.data())
                                                     : Compress<1>(data.data(), data.size(), out.data());
    out.resize(written);
    return out;
}

// First pass: checks every packet and sums the expanded length; second pass:
// writes into an output of exactly that length.
std::vector<uint8_t> RleExpand(std::span<const uint8_t> coded, int bits, size_t maxLength)
{
    const size_t e = RleElementSize(bits);
    size_t length = 0;
    for (size_t pos = 0; pos < coded.size();) {
        const unsigned c = coded[pos];
        const bool run = c >= 128;
        const size_t count = run ? c - 126 : c + 1;
        const size_t take = run ? e : count * e;
        if (coded.size() - pos - 1 < take)
            Corrupt(run ? "run packet cut short" : "literal packet cut short", pos);
        if (maxLength - length < count * e)
            Corrupt("expansion longer than allowed", pos);
        length += count * e;
        pos += 1 + take;
    }

    std::vector<uint8_t> out(length);
    uint8_t* o = out.data();
    for (size_t pos = 0; pos < coded.size();) {
        const unsigned c = coded[pos++];
        const uint8_t* element = coded.data() + pos;
        if (c >= 128) {
            const size_t count = c - 126;
            if (e == 1) {
                std::memset(o, *element, count);
                o += count;
            } else {
                for (size_t i = 0; i < count; ++i, o += 2)
                    std::memcpy(o, element, 2);
            }
            pos += e;
        } else {
            const size_t take = (c + 1) * e;
            std::memcpy(o, element, take);
            o += take;
            pos += take;
        }
    }
    return out;
}
