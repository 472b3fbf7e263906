// CRunValue: the one value type of the PC runtime. Units return their result
// in it, operands and attributes are read into it, requests carry it, and the
// device driver libraries receive pointers to it and fill or read it through
// its virtual operations. The order of those 26 operations and the object
// layout below are the interface with the driver libraries and must not
// change; drivers are compiled against this header, so the slot table is the
// compiler's (on x86-64 every slot is 8 bytes and the virtual destructor
// takes two).
//
// Layout, little-endian, in pointer-sized fields (16 bytes on 32-bit
// systems, 32 on 64-bit ones):
//   0       pointer to the table of virtual operations
//   1 x P   kind (int)
//   2 x P   the value itself, low bytes first (1- and 2-byte kinds use the
//           low bytes, a pointer all of them), or for kind 10 the buffer
//           length (int)
//   3 x P   buffer pointer (kind 10 only)
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "common/Register.h"

// Kinds of a value. "long" is 32 bits.
enum RunValueKind {
    kValueEmpty,
    kValueChar,    // signed 8
    kValueByte,
    kValueShort,   // signed 16
    kValueWord,
    kValueLong,    // signed 32
    kValueDWord,
    kValueBool,    // stored as 0 or 1
    kValuePointer, // colours at run time, pointers for drivers
    kValueFloat,   // 4-byte IEEE
    kValueBuffer,  // bytes owned by the value; length 0 goes with no buffer
};

class CRunValue {
public:
    CRunValue() = default;
    // Copies as Copy does: a buffer is copied, never shared.
    CRunValue(const CRunValue& other);
    CRunValue& operator=(const CRunValue& other);

    // 0: frees a buffer.
    virtual ~CRunValue();
    // 1: the pointer of kind 8, else null.
    virtual void* GetPointer() const;
    // 2 to 9: the value converted; a kind without a sensible conversion gives 0.
    virtual BOOL GetBool() const;
    virtual float GetFloat() const;
    virtual DWORD GetDWord() const;
    virtual int32_t GetLong() const;
    virtual WORD GetWord() const;
    virtual int16_t GetShort() const;
    virtual BYTE GetByte() const;
    virtual char GetChar() const;
    // 10: the value's bytes: the inline value of kinds 1 to 9, the buffer of
    // kind 10 (null without one), null when empty.
    virtual BYTE* GetData() const;
    // 11: the size in bytes (a pointer counts 4, the bytes of a colour).
    virtual int GetSize() const;
    // 12: frees a buffer; kind 0.
    virtual void Empty();
    // 13 to 21: empty the value first, then store.
    virtual void SetChar(char value);
    virtual void SetByte(BYTE value);
    virtual void SetShort(int16_t value);
    virtual void SetWord(WORD value);
    virtual void SetLong(int32_t value);
    virtual void SetDWord(DWORD value);
    virtual void SetBool(int value);
    virtual void SetPointer(void* value);
    virtual void SetFloat(float value);
    // 22: kind 10 with a new buffer of `length` bytes from `source` (zeros
    // without one); a length of 0 or less gives no buffer.
    virtual void SetData(int length, const void* source);
    // 23: a new empty value on the heap; the caller deletes it.
    virtual CRunValue* CreateNew() const;
    // 24: this value becomes `other`, with a buffer of its own.
    virtual void Copy(const CRunValue& other);
    // 25
    virtual int GetKind() const;

private:
    template <class T> void Put(int kind, T value);
    template <class T> T Take() const;
    int BufferLength() const { return Take<int32_t>(); }

    int m_nKind = kValueEmpty;
    alignas(void*) BYTE m_value[sizeof(void*)] = {};
    BYTE* m_pBuffer = nullptr;

    friend struct RunValueLayout;
};

// Where the fields lie, for driver libraries that reach them directly.
struct RunValueLayout {
    static constexpr size_t kKind = sizeof(void*);
    static constexpr size_t kValue = 2 * sizeof(void*);
    static constexpr size_t kBuffer = 3 * sizeof(void*);
    static constexpr size_t kSize = 4 * sizeof(void*);
    static constexpr bool Holds();
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr bool RunValueLayout::Holds()
{
    return offsetof(CRunValue, m_nKind) == kKind && offsetof(CRunValue, m_value) == kValue
           && offsetof(CRunValue, m_pBuffer) == kBuffer && sizeof(CRunValue) == kSize;
}
#pragma GCC diagnostic pop
static_assert(RunValueLayout::Holds(), "the value layout the driver libraries rely on");
