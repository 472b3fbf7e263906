#include "runtime/RunLog.h"

#include <algorithm>
#include <cstdio>

#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "runtime/OperateLog.h"

namespace {

// The bytes up to the first NUL.
std::string UpToNul(const uint8_t* data, size_t size)
{
    size_t n = 0;
    while (n < size && data[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(data), n);
}

std::string TextOf(const CRunValue& v)
{
    if (v.GetKind() == kValueBuffer)
        return v.GetData() ? UpToNul(v.GetData(), static_cast<size_t>(v.GetSize())) : std::string();
    const DWORD bits = v.GetDWord();
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    return UpToNul(bytes, static_cast<size_t>(std::min(v.GetSize(), 4)));
}

} // namespace

std::string EscapeLogText(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out;
}

bool CRunLog::GetProperty(int, CRunValue*)
{
    return false;
}

void CRunLog::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    const uint16_t length = load.in.u16();                                // text length, its NUL included
    const std::vector<uint8_t> text = load.in.bytes(length);              // text
    m_strText = UpToNul(text.data(), text.size());
    if (IsLinked())
        m_text.Load(load);                                                // text operand
}

int CRunLog::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    CRunValue v;
    WriteOperateLog(EscapeLogText(m_text.Evaluate(ctx, &v) ? TextOf(v) : m_strText));
    return 1;
}
