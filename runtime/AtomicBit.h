// The bits of PSB that a poll thread and the display thread both read and
// write without the register lock (PSB16, print data ready): each read and
// write of such a bit is one atomic access to the byte that holds it.
#pragma once

#include <atomic>

#include "common/Register.h"

inline constexpr int kPrintReadyBit = 16; // PSB16

// The bit of a bit area; 0 outside it.
inline int GetBitAtomic(const CRegister& area, int bit)
{
    if (bit < 0 || !area.GetData() || bit / 8 >= area.GetSize())
        return 0;
    const BYTE byte = std::atomic_ref<BYTE>(area.GetData()[bit / 8]).load();
    return (byte >> (bit & 7)) & 1;
}

// Sets the bit of a bit area when `value` is non-zero, else clears it; nothing outside it.
inline void SetBitAtomic(CRegister& area, int bit, int value)
{
    if (bit < 0 || !area.GetData() || bit / 8 >= area.GetSize())
        return;
    std::atomic_ref<BYTE> byte(area.GetData()[bit / 8]);
    const BYTE mask = static_cast<BYTE>(1u << (bit & 7));
    if (value)
        byte.fetch_or(mask);
    else
        byte.fetch_and(static_cast<BYTE>(~mask));
}
