// CRunMoveAnimal (type 0x55): moves a point along a path of timed segments;
// the display parts beside it take their position from its attributes 0
// and 1. Record after the head: u16 current x, u16 current y, u8 enable
// [op], u8 reset [op], u8 loop flag, u16 current segment, u16 point count
// K, the start point (two coordinates), then K - 1 segments of dx, dy
// (coordinates) and a u16 duration in tenths of a second.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gui/Geometry.h"
#include "runtime/RunField.h"
#include "runtime/RunUnit.h"

class CRunMoveAnimal : public CRunUnit {
public:
    struct Segment {
        int dx = 0;
        int dy = 0;
        uint16_t tenths = 0; // the segment's duration
    };

    // Moves the start point and the segment's base point.
    void Move(int dx, int dy) override;
    // 0 current x, 1 current y (longs), 2 enable and 3 reset constants
    // (BOOL), 4 current segment (long); false for any other.
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    // One step of the motion at the context's tick count; the result is
    // not touched. 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    platform::gui::Point m_ptCurrent;
    RunField m_enable;
    RunField m_reset;
    uint8_t m_byLoop = 0;
    int m_nSegment = 0;
    platform::gui::Point m_ptStart;
    std::vector<Segment> m_segments;

private:
    // Segment 0 from the start point, timed from `now`.
    void Restart(uint32_t now);
    // Passes the segments of duration 0 at the current one.
    void PassEmptySegments(uint32_t now);
    // The next segment from the end of this one.
    void NextSegment(uint32_t now);

    platform::gui::Point m_ptBase;   // where the current segment begins
    int m_nElapsed = 0;              // tenths of a second into the segment
    uint32_t m_dwSegmentStart = 0;   // tick count at the segment's start
    bool m_bRestart = true;          // the first execution starts the motion
};
