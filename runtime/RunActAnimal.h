// CRunActAnimalRotate (0x56): cycles a frame number through a range or a
// list, one frame per execution or by the time within a period; a picture
// part binds its image to the result. Record after the head: u8 enable [op]
// (the value), u8 restart [op], u8 loop flag, u8 wrap flag (only when the
// loop flag is set), u16 period in tenths of a second (0: one frame per
// execution), u8 frame form; form 1: u16 first and u16 last frame; any
// other form: u8 n and n u16 frame numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/RunAct.h"
#include "runtime/RunField.h"

class CRunActAnimalRotate : public CRunAct {
public:
    static constexpr uint8_t kFormRange = 1;

    CRunActAnimalRotate() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // 0 enable and 1 restart constants (BOOL); false for any other.
    bool GetProperty(int attribute, CRunValue* out) override;
    // Steps or times the frame index and answers the frame as a long (also
    // while disabled); without a result nothing moves. 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    // How many frames the rotation has: form 1 the distance between first
    // and last plus 1, else the listed ones.
    int FrameCount() const;
    // The frame number of an index.
    int FrameAt(int index) const;

    RunField m_restart;
    uint8_t m_byLoop = 0;
    uint8_t m_byWrap = 0;
    int m_nPeriodMs = 0;   // the record's tenths of a second as milliseconds
    uint8_t m_byForm = 0;
    uint16_t m_wFirst = 0; // form 1
    uint16_t m_wLast = 0;
    std::vector<uint16_t> m_frames; // other forms
    int m_nIndex = 0;

private:
    void Step(bool restart);
    void Time(bool restart, uint32_t now);

    bool m_bForward = true;
    bool m_bStarted = false;
    uint32_t m_dwPeriodStart = 0;
};
