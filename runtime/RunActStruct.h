// The structure (0x3E): u8 item count n, u8 index [op] (the value), then n
// items, each u8 item kind, its constant (kinds 1 to 4 in their width; a
// string a u16 length L and L bytes, skipped) [its operand]; then two
// bytes, skipped [block operand].
#pragma once

#include <vector>

#include "runtime/RunAct.h"
#include "runtime/RunBlockItem.h"

class CRunActStruct : public CRunAct {
public:
    CRunActStruct() : CRunAct(1) {}
    // An item kind outside 1 to 5 fails the load.
    void Load(RunLoad& load) override;
    // 0 the index constant (long), 1 to n the items from the block, n + 1
    // the whole block.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The items refreshed into the block (strings start as zeros and take
    // their operand's bytes), the block operand copied over its start; the
    // index read anew, one outside stopping the list with the result flag;
    // else the item at the index.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    std::vector<RunBlockItem> m_items;
    CRunOperand m_block;
    std::vector<uint8_t> m_data; // the items packed in order; zeros at load
};
