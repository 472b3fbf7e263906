// The data statements: the data variable (0x31, u32 value [op]) and the
// assignment (0x39, u8 size kind, u8 format code, u8 string length L, the
// target constant of the size kind [target reference], the source constant
// of the size kind [source operand]).
#pragma once

#include <vector>

#include "runtime/RunAct.h"

// Keeps its value from one execution to the next; an assignment sets it.
class CRunActDataValue : public CRunAct {
public:
    // Attribute 0 takes the value; others are ignored.
    void SetProperty(int value, int attribute) override;
    // The operand's long, where it evaluates, becomes the value kept; the
    // result gets the value kept.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

class CRunActDataAssign : public CRunAct {
public:
    // Size kinds.
    static constexpr uint8_t kByte = 0;
    static constexpr uint8_t kWord = 1;
    static constexpr uint8_t kDWord = 2;
    static constexpr uint8_t kString = 3;

    void Load(RunLoad& load) override;
    // The source operand converted by the size kind and the unsigned flag
    // (a byte string gives 0), or the source constant's bytes as written, to
    // the target reference's attribute; a size kind above 3 assigns 0. The
    // result is not touched.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_bySize = 0;
    uint8_t m_byFormat = 0;                    // the editor's format code; not 0 reads unsigned
    uint8_t m_byLength = 0;
    std::vector<uint8_t> m_target;             // the target constant, kept and not used
    std::vector<uint8_t> m_source;             // the source constant as written
    CRunOperand m_sourceOp;

private:
    int ConstantWidth() const;
    int32_t Source(RunContext* ctx) const;
};
