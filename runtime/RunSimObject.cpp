#include "runtime/RunSimObject.h"

#include <charconv>
#include <optional>

#include "platform/IniFile.h"
#include "runtime/RunData.h"

namespace {

constexpr size_t kNumberChars = 20;
// More objects than a device ini lists; a damaged count stops here.
constexpr int kMaxObjects = 4096;

// A register number in the object's radix, as the private-profile reader and
// "%x", "%o" or "%d" take it: leading blanks, a "0x" before hexadecimal
// digits, the leading digits. None for a missing key or no digits.
std::optional<int> ReadNumber(const platform::IniFile& ini, const std::string& section, const char* key, int radix)
{
    if (!ini.HasKey(section, key))
        return std::nullopt;
    std::string text = ini.GetString(section, key).substr(0, kNumberChars);
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return std::nullopt;
    const bool hexPrefix = text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0;
    if (radix == 16 && hexPrefix)
        at += 2;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value, radix);
    if (error != std::errc())
        return std::nullopt;
    return value;
}

int RadixOf(int format)
{
    return format == 16 ? 16 : format == 8 ? 8 : 10;
}

} // namespace

bool CRunSimObject::Create()
{
    m_pMemory.reset();
    if (m_nBitLength <= 0 || m_nMinNumber < 0 || m_nMaxNumber < 0 || m_nMaxNumber < m_nMinNumber)
        return false;
    const int64_t count = int64_t{m_nMaxNumber} - m_nMinNumber + 1;
    if (count > kMaxRegisterElements || m_nBitLength > 32)
        return false;
    auto memory = std::make_unique<CRegister>(m_nBitLength);
    if (!memory->Create(static_cast<int>(count)))
        return false;
    m_pMemory = std::move(memory);
    return true;
}

std::vector<std::unique_ptr<CRunSimObject>> LoadSimObjects(const std::string& path)
{
    std::vector<std::unique_ptr<CRunSimObject>> objects;
    const platform::IniFile ini(path);
    const int count = ini.GetInt("Object", "ObjectNumber", 0);
    for (int i = 1; i <= count && i <= kMaxObjects; ++i) {
        const std::string section = "Object" + std::to_string(i);
        auto object = std::make_unique<CRunSimObject>();
        object->m_nObjectID = ini.GetInt(section, "ObjectID", 0);
        object->m_nBitLength = ini.GetInt(section, "bitlength", -1);
        const int radix = RadixOf(ini.GetInt(section + "Descrip1", "format", 10));
        object->m_nMinNumber = ReadNumber(ini, section, "MinNumber", radix).value_or(-1);
        object->m_nMaxNumber = ReadNumber(ini, section, "MaxNumber", radix).value_or(-1);
        object->Create();
        objects.push_back(std::move(object));
    }
    return objects;
}

bool CRunSimObject::Serves(int bits)
{
    return bits == 1 || bits == 8 || bits == 16 || bits == 32;
}

// Element reached by access kind and bit length, with i the register's index
// in the object and b the request's bit number:
//   bit    1: bit i            other: bit b + i x bit length
//   byte   1, 8: byte i        16: byte b + 2i       32: byte b + 4i
//   word   1, 8, 16: word i    32: word b + 2i
//   dword  any: dword i
//   block  1, 8: block at i    16: at 2i             32: at b + 4i;  count x bit length / 8 bytes
// (indices in the units of the register operations of the object's width).
std::optional<CRunSimObject::Element> CRunSimObject::Locate(int access, int count, int reg, int bit) const
{
    const int bits = m_nBitLength;
    if (!m_pMemory || !Serves(bits))
        return std::nullopt;
    const int i = reg - m_nMinNumber;
    switch (access) {
    case kAccessBit: return Element{bits == 1 ? i : bit + i * bits, 0};
    case kAccessByte: return Element{bits <= 8 ? i : bit + (bits / 8) * i, 1};
    case kAccessWord: return Element{bits <= 16 ? i : bit + 2 * i, 2};
    case kAccessDWord: return Element{i, 4};
    case kAccessBlock: {
        const int64_t length = int64_t{count} * bits / 8;
        if (length <= 0 || length > m_pMemory->GetSize())
            return std::nullopt;
        return Element{bits == 16 ? 2 * i : bits == 32 ? bit + 4 * i : i, static_cast<int>(length)};
    }
    default: return std::nullopt;
    }
}

BOOL CRunSimObject::Read(int access, int count, int reg, int bit, CRunValue& value) const
{
    const std::optional<Element> at = Locate(access, count, reg, bit);
    if (!at)
        return TRUE;
    const CRegister& m = *m_pMemory;
    switch (access) {
    case kAccessBit: value.SetBool(m.GetBit(at->index)); break;
    case kAccessByte: value.SetByte(m.GetByte(at->index)); break;
    case kAccessWord: value.SetWord(m.GetWord(at->index)); break;
    case kAccessDWord: value.SetDWord(m.GetDWord(at->index)); break;
    default: {
        std::vector<BYTE> bytes(static_cast<size_t>(at->length));
        if (m.ReadBlock(at->index, bytes.data(), at->length))
            value.SetData(at->length, bytes.data());
    }
    }
    return TRUE;
}

BOOL CRunSimObject::Write(int access, int count, int reg, int bit, const CRunValue& value)
{
    const std::optional<Element> at = Locate(access, count, reg, bit);
    if (!at)
        return TRUE;
    CRegister& m = *m_pMemory;
    switch (access) {
    case kAccessBit: m.SetBit(at->index, value.GetBool()); break;
    case kAccessByte: m.SetByte(at->index, value.GetByte()); break;
    case kAccessWord: m.SetWord(at->index, value.GetWord()); break;
    case kAccessDWord: m.SetDWord(at->index, value.GetDWord()); break;
    default:
        // Only what the value holds is written.
        if (at->length <= value.GetSize() && value.GetData())
            m.WriteBlock(at->index, value.GetData(), at->length);
    }
    return TRUE;
}
