#include "common/RunValue.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A float truncated toward zero, as the integer getters take it; one past the
// 64-bit range or not a number gives 0.
int64_t Truncated(float value)
{
    const double whole = std::trunc(static_cast<double>(value));
    if (!(std::fabs(whole) < 9.2e18))
        return 0;
    return static_cast<int64_t>(whole);
}

template <class T> T LoadFrom(const BYTE* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace

template <class T> void CRunValue::Put(int kind, T value)
{
    Empty();
    m_nKind = kind;
    std::memcpy(m_value, &value, sizeof value);
}

template <class T> T CRunValue::Take() const
{
    return LoadFrom<T>(m_value);
}

CRunValue::CRunValue(const CRunValue& other)
{
    Copy(other);
}

CRunValue& CRunValue::operator=(const CRunValue& other)
{
    Copy(other);
    return *this;
}

CRunValue::~CRunValue()
{
    Empty();
}

void* CRunValue::GetPointer() const
{
    return m_nKind == kValuePointer ? Take<void*>() : nullptr;
}

BOOL CRunValue::GetBool() const
{
    switch (m_nKind) {
    case kValueChar:
    case kValueByte: return Take<BYTE>() != 0;
    case kValueShort:
    case kValueWord: return Take<WORD>() != 0;
    case kValueLong:
    case kValueDWord:
    case kValueBool: return Take<DWORD>() != 0;
    case kValueFloat: return Take<float>() != 0.0f;
    case kValueBuffer: return m_pBuffer && m_pBuffer[0] != 0;
    default: return FALSE;
    }
}

float CRunValue::GetFloat() const
{
    switch (m_nKind) {
    case kValueChar: return Take<int8_t>();
    case kValueByte: return Take<BYTE>();
    case kValueShort: return Take<int16_t>();
    case kValueWord: return Take<WORD>();
    case kValueLong:
    case kValueBool: return static_cast<float>(Take<int32_t>());
    case kValueDWord: return static_cast<float>(Take<DWORD>());
    case kValueFloat: return Take<float>();
    case kValueBuffer: return BufferLength() == 4 ? LoadFrom<float>(m_pBuffer) : 0.0f;
    default: return 0.0f;
    }
}

DWORD CRunValue::GetDWord() const
{
    switch (m_nKind) {
    case kValueChar: return static_cast<DWORD>(int32_t{Take<int8_t>()});
    case kValueByte: return Take<BYTE>();
    case kValueShort: return static_cast<DWORD>(int32_t{Take<int16_t>()});
    case kValueWord: return Take<WORD>();
    case kValueLong:
    case kValueDWord:
    case kValueBool: return Take<DWORD>();
    case kValueFloat: return static_cast<DWORD>(Truncated(Take<float>()));
    case kValueBuffer: {
        const int length = BufferLength();
        if (length == 1)
            return m_pBuffer[0];
        if (length == 2)
            return LoadFrom<WORD>(m_pBuffer);
        return length >= 4 ? LoadFrom<DWORD>(m_pBuffer) : 0;
    }
    default: return 0;
    }
}

int32_t CRunValue::GetLong() const
{
    if (m_nKind == kValueWord)
        return Take<int16_t>();
    return static_cast<int32_t>(GetDWord());
}

WORD CRunValue::GetWord() const
{
    switch (m_nKind) {
    case kValueChar: return static_cast<WORD>(Take<int8_t>());
    case kValueByte: return Take<BYTE>();
    case kValueShort:
    case kValueWord:
    case kValueLong:
    case kValueDWord:
    case kValueBool: return Take<WORD>();
    case kValueFloat: return static_cast<WORD>(Truncated(Take<float>()));
    case kValueBuffer:
        if (!m_pBuffer)
            return 0;
        return BufferLength() == 1 ? m_pBuffer[0] : LoadFrom<WORD>(m_pBuffer);
    default: return 0;
    }
}

int16_t CRunValue::GetShort() const
{
    return static_cast<int16_t>(GetWord());
}

BYTE CRunValue::GetByte() const
{
    switch (m_nKind) {
    case kValueChar:
    case kValueByte:
    case kValueShort:
    case kValueWord:
    case kValueLong:
    case kValueDWord:
    case kValueBool: return Take<BYTE>();
    case kValueFloat: return static_cast<BYTE>(Truncated(Take<float>()));
    case kValueBuffer: return m_pBuffer ? m_pBuffer[0] : 0;
    default: return 0;
    }
}

char CRunValue::GetChar() const
{
    return static_cast<char>(GetByte());
}

BYTE* CRunValue::GetData() const
{
    if (m_nKind == kValueEmpty)
        return nullptr;
    if (m_nKind == kValueBuffer)
        return m_pBuffer;
    return const_cast<BYTE*>(m_value);
}

int CRunValue::GetSize() const
{
    switch (m_nKind) {
    case kValueChar:
    case kValueByte:
    case kValueBool: return 1;
    case kValueShort:
    case kValueWord: return 2;
    case kValueLong:
    case kValueDWord:
    case kValuePointer:
    case kValueFloat: return 4;
    case kValueBuffer: return BufferLength();
    default: return 0;
    }
}

void CRunValue::Empty()
{
    if (m_nKind == kValueBuffer && BufferLength() > 0)
        delete[] m_pBuffer;
    m_pBuffer = nullptr;
    std::memset(m_value, 0, sizeof m_value);
    m_nKind = kValueEmpty;
}

void CRunValue::SetChar(char value)
{
    Put(kValueChar, static_cast<int8_t>(value));
}

void CRunValue::SetByte(BYTE value)
{
    Put(kValueByte, value);
}

void CRunValue::SetShort(int16_t value)
{
    Put(kValueShort, value);
}

void CRunValue::SetWord(WORD value)
{
    Put(kValueWord, value);
}

void CRunValue::SetLong(int32_t value)
{
    Put(kValueLong, value);
}

void CRunValue::SetDWord(DWORD value)
{
    Put(kValueDWord, value);
}

void CRunValue::SetBool(int value)
{
    Put(kValueBool, DWORD{value != 0});
}

void CRunValue::SetPointer(void* value)
{
    Put(kValuePointer, value);
}

void CRunValue::SetFloat(float value)
{
    Put(kValueFloat, value);
}

void CRunValue::SetData(int length, const void* source)
{
    Put(kValueBuffer, int32_t{length > 0 ? length : 0});
    if (length <= 0)
        return;
    m_pBuffer = new BYTE[static_cast<size_t>(length)];
    if (source)
        std::memcpy(m_pBuffer, source, static_cast<size_t>(length));
    else
        std::memset(m_pBuffer, 0, static_cast<size_t>(length));
}

CRunValue* CRunValue::CreateNew() const
{
    return new CRunValue;
}

void CRunValue::Copy(const CRunValue& other)
{
    if (&other == this)
        return;
    if (other.m_nKind == kValueBuffer && other.m_pBuffer) {
        SetData(other.BufferLength(), other.m_pBuffer);
        return;
    }
    Empty();
    m_nKind = other.m_nKind;
    std::memcpy(m_value, other.m_value, sizeof m_value);
}

int CRunValue::GetKind() const
{
    return m_nKind;
}
