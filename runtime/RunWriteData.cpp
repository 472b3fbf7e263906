#include "runtime/RunWriteData.h"

#include <bit>

#include "common/RequestRecord.h"
#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "runtime/RunLoad.h"

namespace {

uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t width)
{
    uint32_t v = 0;
    for (size_t i = 0; i < width && i < bytes.size(); ++i)
        v |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return v;
}

} // namespace

void RunWriteData::Load(RunLoad& load, bool linked)
{
    const uint16_t length = load.in.u16();                                // data length
    if (linked)
        m_data.Load(load);                                                // data operand
    m_constant = load.in.bytes(length);                                   // constant data
}

std::vector<uint8_t> RunWriteData::Block(const CRunValue* linked) const
{
    if (!linked)
        return m_constant;
    std::vector<uint8_t> bytes;
    if (linked->GetKind() == kValueBuffer && linked->GetData()) {
        bytes.assign(linked->GetData(), linked->GetData() + linked->GetSize());
    } else {
        const uint32_t v = linked->GetDWord();
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    if (bytes.size() > m_constant.size())
        bytes.resize(m_constant.size());
    return bytes;
}

uint32_t RunWriteData::Number(int access, const CRunValue* linked) const
{
    switch (access) {
    case kAccessBit: return linked ? (linked->GetBool() ? 1 : 0) : LittleEndian(m_constant, 1);
    case kAccessByte: return linked ? linked->GetByte() : LittleEndian(m_constant, 1);
    case kAccessWord: return linked ? linked->GetWord() : LittleEndian(m_constant, 2);
    default:
        if (!linked)
            return LittleEndian(m_constant, 4);
        return linked->GetKind() == kValueFloat ? std::bit_cast<uint32_t>(linked->GetFloat()) : linked->GetDWord();
    }
}
