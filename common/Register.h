// The panel's own register areas: PSB (bits), PSW (16-bit words) and PFW
// (retentive 16-bit words), as the PC runtime keeps them and as the user
// functions of the screen library reach them.
//
// A user function is "void f<n>(CRegister&psb,CRegister&psw,CRegister&pfw)"
// and reaches the three areas only through the virtual operations of
// CRegister and CRegisterBit, usually through the macros at the end. The
// order of those operations is the interface between the runtime and every
// compiled user function and must not change. This one declaration is what
// the runtime is built from and what user code is compiled against; the slot
// table is the one the compiler makes of it, not a fixed binary table (on
// x86-64 every slot is 8 bytes and the virtual destructor takes two), so both
// sides must be compiled from this header.
//
// Index units: an element operation of S bits (byte 8, word 16, dword 32)
// places index i at byte i x min(width, S) / 8. On PSW and PFW a byte index is
// a byte number and a word or dword index a word number; on PSB every index
// of the byte, word and dword operations is a bit number. The subscripts
// count their own elements on every area: [int] words (byte 2 x index) and
// [double] dwords (byte (int)(x x 4)), so dPSW(a) is the dword at word a and
// wPSB(a), dPSB(a) are the word and the dword that hold bit a.
//
// Every element operation checks that the whole element lies inside the area:
// getters answer 0 outside, setters FALSE and change nothing. The call
// operators and the non-const subscripts never fail: they move the index into
// the area (an area too small for one element answers a spare element that
// reads 0 and keeps nothing).
#pragma once

#include <stdint.h>

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int BOOL;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// The subscripts hand out words and dwords at any even byte of the area, so
// their references carry no alignment of their own.
typedef WORD __attribute__((aligned(1), may_alias)) REGWORD;
typedef DWORD __attribute__((aligned(1), may_alias)) REGDWORD;

class CRegisterBit;
// The runtime's register lock, which guards bit toggles.
class CRegisterLock;

class CRegister {
public:
    // An empty area of elements of `width` bits (1 for PSB, 16 for PSW and PFW).
    explicit CRegister(int width = 16, CRegisterLock* lock = nullptr);
    CRegister(const CRegister&) = delete;
    CRegister& operator=(const CRegister&) = delete;

    // 0: the bit, 0 or 1.
    virtual int GetBit(int bit) const;
    // 1 to 3: the element at index x min(width, S) / 8.
    virtual BYTE GetByte(int index) const;
    virtual WORD GetWord(int index) const;
    virtual DWORD GetDWord(int index) const;
    // 4: sets the bit when `value` is non-zero, else clears it.
    virtual BOOL SetBit(int bit, int value);
    // 5 to 7: placed as the getters.
    virtual BOOL SetByte(int index, BYTE value);
    virtual BOOL SetWord(int index, WORD value);
    virtual BOOL SetDWord(int index, DWORD value);
    // 8: the bit, clamped to 0 .. 8 x byte size - 1.
    virtual int operator()(int bit) const;
    // 9: a new one-shot reference to the clamped bit.
    virtual CRegisterBit& operator()(int bit);
    // 10: the dword at byte (int)(x x 4), moved back to the last whole dword
    // of the area when it would pass the end.
    virtual REGDWORD& operator[](double x);
    // 11: the dword at byte (int)(x x 4); 0 outside.
    virtual DWORD operator[](double x) const;
    // 12: the word at byte 2 x index, moved back to the last whole word.
    virtual REGWORD& operator[](int index);
    // 13: the word at byte 2 x index; 0 outside.
    virtual WORD operator[](int index) const;
    // 14: frees the area.
    virtual ~CRegister();

    // Sizes the area for `count` elements, zero-filled on the heap, or mapped
    // on the file `fileName` (created owner-only when missing, grown to the
    // size, its contents kept). FALSE when the area cannot be had: a file
    // area that cannot be mapped keeps its byte size and has no data.
    BOOL Create(int count, const char* fileName = nullptr);
    // Writes a file area back and unmaps it, or frees the heap block; size 0.
    void Free();
    // Inverts the bit under the register lock; nothing outside the area.
    void ToggleBit(int bit);
    // Copy `length` bytes out of or into the area from index x min(width, 8) / 8;
    // FALSE when the block does not lie inside.
    BOOL ReadBlock(int index, void* destination, int length) const;
    BOOL WriteBlock(int index, const void* source, int length);

    void SetLock(CRegisterLock* lock) { m_pLock = lock; }
    int GetWidth() const { return m_nWidth; }
    int GetSize() const { return m_nSize; }
    BYTE* GetData() const { return m_pData; }
    BOOL IsMapped() const { return m_bMapped; }

private:
    BYTE* Element(int index, int elementBits, int bytes) const;
    BYTE* Spare();
    BOOL MapFile(const char* fileName);

    int m_nWidth;
    int m_nSize = 0;
    BYTE* m_pData = nullptr;
    BOOL m_bMapped = FALSE;
    CRegisterLock* m_pLock;
    DWORD m_dwSpare = 0;
};

// A one-shot reference to one bit of an area. Each use consumes it: the
// assignment and the conversion delete the object, so exactly one of them is
// applied to every reference CRegister::operator() hands out.
class CRegisterBit {
public:
    CRegisterBit(BYTE* byte, int bit);
    // 0
    virtual ~CRegisterBit();
    // 1: sets the bit when `value` is non-zero, else clears it; answers `value`.
    virtual int operator=(int value);
    // 2: the bit, 0 or 1.
    virtual operator int();
    // One bit from another: the right one is read, then this one is set.
    int operator=(CRegisterBit& other) { return operator=(static_cast<int>(other)); }

private:
    BYTE* m_pByte;
    int m_nBit;
};

#define PSB(a)		psb(a)
#define wPSB(a)		psb[a>>4]
#define dPSB(a)		psb[double(a>>5)]
#define PSW(a)		psw[a]
#define dPSW(a)		psw[a/2.0]
#define bPSW(a,b)	psw((a<<4)+b)
#define PFW(a)		pfw[a]
#define dPFW(a)		pfw[a/2.0]
#define bPFW(a,b)	pfw((a<<4)+b)
