// The array (0x16): u8 element kind, u16 element size (strings), u16
// element count n, u16 index [op] (the value), u8 skipped [block operand],
// then n elements, each a constant of the kind [its operand].
#pragma once

#include <vector>

#include "runtime/RunAct.h"
#include "runtime/RunBlockItem.h"

class CRunArray : public CRunAct {
public:
    CRunArray() : CRunAct(2) {}
    // An element kind outside 1 to 5 fails the load when there are elements.
    void Load(RunLoad& load) override;
    // 0 the index (long), 1 the whole block (a byte string), 2 to n + 1 the
    // elements from the block.
    bool GetProperty(int attribute, CRunValue* out) override;
    // Linked: the index from its operand (kept), the elements refreshed into
    // the block, the block operand copied over its start. An index outside
    // stops the list with the result flag; else the element at the index.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byKind = 0;
    uint16_t m_wSize = 0;
    int32_t m_nIndex = 0;
    CRunOperand m_block;
    std::vector<RunBlockItem> m_items;
    std::vector<uint8_t> m_data; // the elements packed in order; zeros at load
};
