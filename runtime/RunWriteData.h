// RunWriteData: the data of a write statement, of panel memory (0x1E) and of
// a device (0x1F) alike: u16 data length L, the data operand in a linked
// record, then L bytes of constant data. At run time the data is the
// operand's value where it evaluates, else the constant bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/RunOperand.h"

class CRunValue;
struct RunLoad;

struct RunWriteData {
    void Load(RunLoad& load, bool linked);

    // The bytes of a block: the operand's value (a buffer's bytes, else its
    // own four) cut to L, or the constant bytes.
    std::vector<uint8_t> Block(const CRunValue* linked) const;
    // A bit (the operand's BOOL), a byte, a word or a dword (a float's bits
    // where the operand gives a float): the operand's value where it
    // evaluates (`linked`), else the constant's first bytes.
    uint32_t Number(int access, const CRunValue* linked) const;

    CRunOperand m_data;
    std::vector<uint8_t> m_constant;
};
