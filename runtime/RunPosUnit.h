// CRunPosUnit: the base of every part with a position. Its record goes on
// after the head with x, y, height and width (the height before the width),
// each a coordinate followed, in a linked record, by its operand; drawing
// takes an operand's value where it evaluates and the loaded field
// elsewhere. Attributes 0 x, 1 y, 2 height and 3 width answer the loaded
// fields as longs; a part adds its own from 4 on.
#pragma once

#include "platform/gui/Geometry.h"
#include "runtime/RunOperand.h"
#include "runtime/RunUnit.h"

class CRunPosUnit : public CRunUnit {
public:
    // Scales the width and the height, rounding half away from zero; the
    // position and every other field stay.
    void Scale(double sx, double sy) override;
    // Moves the loaded position.
    void Move(int dx, int dy) override;
    // Attributes 0 to 3; false for any other (a part answers its own first).
    bool GetProperty(int attribute, CRunValue* out) override;
    // The head, then the position (LoadPosition).
    void Load(RunLoad& load) override;

    // The current position and size: each operand's value where it evaluates.
    platform::gui::Point GetPos(RunContext* ctx) const;
    int GetWidth(RunContext* ctx) const;
    int GetHeight(RunContext* ctx) const;

    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CRunOperand m_opX;
    CRunOperand m_opY;
    CRunOperand m_opHeight;
    CRunOperand m_opWidth;

protected:
    // The origin of the screen or window that holds the part.
    platform::gui::Point Origin() const;
    // x, y, height, width, each with its operand in a linked record; not the head.
    void LoadPosition(RunLoad& load);
    // A coordinate and, in a linked record, its operand.
    void LoadCoord(RunLoad& load, int& field, CRunOperand& operand);
    // The operand's value as a long where it evaluates, else the field.
    static int Current(RunContext* ctx, int field, const CRunOperand& operand);
};
