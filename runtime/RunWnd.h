// CRunWnd: the window position (0x34). It shows nothing; linked to as a
// variable it answers the coordinate at which a window of its width opens
// beside its rectangle on a screen line of its total length (WindowPlace):
// an x coordinate, or a y coordinate when its direction is not 0. The run
// data carries no window or margin spaces of the panel, so both are 0.
// The record goes on after the position with the total length and the
// window width (coordinates, each with its operand in a linked record) and
// the direction byte.
#pragma once

#include <cstdint>

#include "runtime/RunPosUnit.h"

class CRunWnd final : public CRunPosUnit {
public:
    // 4 the total length and 5 the window width as loaded; 0 to 3 the base's.
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    // Draws nothing; the window coordinate into a result value when given.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    // The coordinate for the current position, size, total length and width.
    int WindowCoordinate(RunContext* ctx) const;

    int m_nTotalLength = 0;
    int m_nWindowWidth = 0;
    CRunOperand m_opTotal;
    CRunOperand m_opWindow;
    uint8_t m_byDirection = 0; // 0 horizontal, else vertical
};
