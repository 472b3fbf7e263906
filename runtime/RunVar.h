// The reads and writes of panel memory (0x1B and 0x1E). Their record after
// the head is the panel address block of the editor's variable parts: u8
// data type code (the access kind: 1 bit, 3 word, 4 dword, 5 block), u8 area
// (the panel object: 0 PSB, 1 PSW, 2 PFW), two u32 field slots A and B
// [op each], u16 count; the write goes on with u16 data length L, the data
// operand in a linked record and L bytes of constant data. Another area
// stops the list with the result flag.
#pragma once

#include <vector>

#include "common/records/AddressBlock.h"
#include "runtime/RunAct.h"
#include "runtime/RunField.h"
#include "runtime/RunWriteData.h"

class CRegister;

class CRunVarPanel : public CRunAct {
public:
    void Load(RunLoad& load) override;

    uint8_t m_byAccess = 0;
    uint8_t m_byArea = 0;
    RunField m_a;
    RunField m_b;
    uint16_t m_wCount = 0;

protected:
    // The area of the record; none for another.
    CRegister* Area(RunContext* ctx) const;
    // The bit A x 16 + B of a word area, or A of PSB; -1 past every area.
    int BitIndex(RunContext* ctx) const;
};

class CRunVarRead : public CRunVarPanel {
public:
    // Asked for a result: word areas give bit A x 16 + B (1), nothing (2),
    // the word A (3), the dword at word A (4), count words from word A as
    // bytes (5, zeros when they do not lie in the area); PSB the bit A (1)
    // and the word (3) and dword (4) that start at bit A, nothing for 2 and 5.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

class CRunVarWrite : public CRunVarPanel {
public:
    void Load(RunLoad& load) override;
    // Writes the data (the operand's value where it evaluates, else the
    // constant bytes) as the access kind says, at bit A (PSB) or at word A
    // (bit A x 16 + B for a bit) of a word area; empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunWriteData m_data;
};
