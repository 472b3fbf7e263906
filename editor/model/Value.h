// Typed values that ports, links and named attributes evaluate to.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The type code of an evaluated value. A byte array carries its length in
// bits 16..31 of the kind word, so kinds are compared by their low word.
namespace ValueKind {
inline constexpr int None = 0;      // no value
inline constexpr int Byte = 1;
inline constexpr int Word = 2;
inline constexpr int String = 3;
inline constexpr int Bytes = 4;     // length in bits 16..31 of the kind word
inline constexpr int Color = 5;
inline constexpr int DWord = 6;
inline constexpr int Float = 9;
inline constexpr int Int = 10;
inline constexpr int Char = 11;     // signed char
inline constexpr int Short = 12;
inline constexpr int Invalid = 14;  // no such port or attribute
inline constexpr int Own = 15;      // a port's own unlinked value
inline constexpr int Input = 16;    // an int given by a statement
inline constexpr int NoValue = 17;  // an output that has a value only on the panel

// The kind without the length word.
constexpr int Base(int kindWord) { return kindWord & 0xFFFF; }
// True for the kinds that carry a number (the float kind included).
bool IsNumeric(int kindWord);
} // namespace ValueKind

using ColorRef = uint32_t;
inline constexpr ColorRef kNoColor = 0xFFFFFFFFu;

// An evaluated value: its kind word and, unless it is none, the value itself.
class Value {
public:
    using Data = std::variant<std::monostate, int64_t, float, std::string, std::vector<uint8_t>>;

    // No value, with a kind that says why (0 unlinked, 14 invalid, 17 panel only).
    static Value None(int kind = ValueKind::None);
    // An integer of one of the integer kinds, cut to that kind's width.
    static Value Integer(int kind, int64_t v);
    static Value Real(float v);
    static Value Text(std::string text);
    static Value Bytes(std::vector<uint8_t> bytes);

    int kind = ValueKind::None;
    Data data;

    bool HasValue() const { return !std::holds_alternative<std::monostate>(data); }
    int BaseKind() const { return ValueKind::Base(kind); }
    const int64_t* AsInteger() const { return std::get_if<int64_t>(&data); }
    const float* AsFloat() const { return std::get_if<float>(&data); }
    const std::string* AsText() const { return std::get_if<std::string>(&data); }
};
