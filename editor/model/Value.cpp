#include "editor/model/Value.h"

bool ValueKind::IsNumeric(int kindWord)
{
    switch (Base(kindWord)) {
    case Byte: case Word: case DWord: case Float: case Int: case Char: case Short: case Own: case Input:
        return true;
    default:
        return false;
    }
}

Value Value::None(int kind)
{
    Value v;
    v.kind = kind;
    return v;
}

Value Value::Integer(int kind, int64_t n)
{
    switch (ValueKind::Base(kind)) {
    case ValueKind::Byte: n = static_cast<uint8_t>(n); break;
    case ValueKind::Word: n = static_cast<uint16_t>(n); break;
    case ValueKind::DWord:
    case ValueKind::Color: n = static_cast<uint32_t>(n); break;
    case ValueKind::Char: n = static_cast<int8_t>(n); break;
    case ValueKind::Short: n = static_cast<int16_t>(n); break;
    default: n = static_cast<int32_t>(n); break;
    }
    Value v;
    v.kind = kind;
    v.data = n;
    return v;
}

Value Value::Real(float f)
{
    Value v;
    v.kind = ValueKind::Float;
    v.data = f;
    return v;
}

Value Value::Text(std::string text)
{
    Value v;
    v.kind = ValueKind::String;
    v.data = std::move(text);
    return v;
}

Value Value::Bytes(std::vector<uint8_t> bytes)
{
    Value v;
    v.kind = ValueKind::Bytes | static_cast<int>((bytes.size() & 0x7FFF) << 16);
    v.data = std::move(bytes);
    return v;
}
