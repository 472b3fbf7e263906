// CRunAct: the base of statements and of the other units without a
// position: the head, one value and, in a linked record, its operand.
#pragma once

#include <cstdint>

#include "runtime/RunOperand.h"
#include "runtime/RunUnit.h"

class CRunAct : public CRunUnit {
public:
    // The value's width in the record: 4 bytes, or 1 or 2 where the class's
    // record writes it narrower.
    explicit CRunAct(int valueWidth = 4);

    // Attribute 0 (and any below) is the value as a long; any other fails.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The head, then the value and its operand (LoadValue). A class with
    // more fields calls it first and reads them after.
    void Load(RunLoad& load) override;

    int ValueWidth() const { return m_nValueWidth; }

    uint32_t m_dwValue = 0; // the constant value, unsigned as the record holds it
    CRunOperand m_value;    // what the value is bound to in a linked record

protected:
    // The value in the class's width and, in a linked record, its operand;
    // not the head.
    void LoadValue(RunLoad& load);

private:
    int m_nValueWidth;
};
