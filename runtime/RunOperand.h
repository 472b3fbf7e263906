// CRunOperand: a field bound to another unit of the same top-level unit,
// either to the whole unit (which computes the value when executed) or to
// one of its attributes, numbered as the editor numbers the target's ports.
#pragma once

#include <cstdint>

#include "runtime/RunLoad.h"

class CRunUnit;
class CRunValue;
struct RunContext;

class CRunOperand {
public:
    CRunOperand() = default;
    // The load leaves the address of m_pUnit in the fix-up list: an operand
    // stays where it was loaded.
    CRunOperand(const CRunOperand&) = delete;
    CRunOperand& operator=(const CRunOperand&) = delete;

    // Reads an operand reference; a reference to a unit leaves a fix-up that
    // replaces its index by the unit.
    void Load(RunLoad& load);
    // Takes a reference another reader has read (the address block's
    // operands), with its fix-up as Load leaves it.
    void Bind(RunLoad& load, const records::OperandRef& ref);
    // A whole unit: its Execute (no drawing) into `out`; an attribute: the
    // unit's GetProperty into `out`. False for a constant, an unresolved
    // unit or no value, and the caller keeps its constant field.
    bool Evaluate(RunContext* ctx, CRunValue* out) const;
    // An attribute only: the unit's SetProperty with the value; false otherwise.
    bool Assign(int value) const;

    bool IsBound() const { return m_byKind == records::kOperandVariable || m_byKind == records::kOperandUnit; }

    uint8_t m_byKind = records::kOperandUnbound; // 0 constant, 1 a whole unit, 2 an attribute of a unit
    CRunUnit* m_pUnit = nullptr;                 // resolved from its index after the load
    uint8_t m_byAttribute = 0;                   // kind 2: the target's port number in the editor
};
