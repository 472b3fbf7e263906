// COM send (0x4C): u8 serial port [op] (the value), u8 count, the bytes the
// editor encoded from its content, [the content's op]. The bytes have no
// road through the PC's port engine, which speaks only the device
// protocols: the statement is read and sends nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/RunAct.h"

class CRunActComSend final : public CRunAct {
public:
    CRunActComSend() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // Nothing; the list runs on.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    std::vector<uint8_t> m_bytes;
    CRunOperand m_content;
};
