// The container parts: the group (type 19) runs all its children, the
// conditional container (type 21) one of two by its condition, the switch
// container (type 20) the one its index names. All three move and scale
// their children with themselves, and in a linked record carry them along
// when the linked position or size changes.
#pragma once

#include <cstdint>

#include "runtime/RunPosUnit.h"

class CRunGroup : public CRunPosUnit {
public:
    // The container, then every child with the same offsets.
    void Move(int dx, int dy) override;
    // The container, then every child with the same factors.
    void Scale(double sx, double sy) override;
    // Follows a linked position and size, then runs every child in order;
    // a child answering 0 stops the list and the group answers 0. Empties
    // the result value.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

protected:
    // In a linked record: a changed position moves the children by the
    // difference, a changed size scales them by the ratio (a stored width or
    // height of 0 scales nothing and takes the new size); the new position
    // and size are kept.
    void FollowLinks(RunContext* ctx);
    // Runs the child at `index` when there is one; its answer, else 1.
    int RunChild(size_t index, RunContext* ctx, platform::gui::Canvas* dc);
};

class CRunAlterIf final : public CRunGroup {
public:
    // Attribute 4: the negation of the loaded condition.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The position, then the u8 condition with its operand.
    void Load(RunLoad& load) override;
    // True: the first child; false: the second when there are exactly two.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byCondition = 0;
    CRunOperand m_opCondition;
};

class CRunAlterSwitch final : public CRunGroup {
public:
    // Attribute 4: the loaded index.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The position, then the u16 index with its operand.
    void Load(RunLoad& load) override;
    // Runs the child at the index when there is one, whatever it answers; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint16_t m_wIndex = 0;
    CRunOperand m_opIndex;
};
