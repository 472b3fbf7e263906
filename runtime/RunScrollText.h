// CRunScrollText (type 0x4E): scrolls a queue of messages across its
// screen from right to left, each message a run of its display units (the
// unit's children, taken in order, n per message). Record after the head:
// u8 enable [op], the gap after each message (a coordinate), u8 speed flag
// (0 one pixel, else two pixels per execution), u16 message count, and for
// each message u8 condition [op], u16 n and n widths (coordinates) of its
// units.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/RunField.h"
#include "runtime/RunUnit.h"

class CRunScrollText : public CRunUnit {
public:
    struct Message {
        RunField condition;
        std::vector<int> widths;
        // Its display units, one per width; none where the children ran out.
        std::vector<CRunUnit*> units;

        // The widths added up.
        int Length() const;
    };

    // 0 the enable constant, 1 to count the condition constants of the
    // messages (BOOL), numbered as the editor numbers its ports; false for
    // any other.
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    // With no message running, takes every message whose condition holds
    // (they start at the right edge); moves the running ones left while
    // enabled and draws their units from the offset on; drops a message
    // whose end has passed the left edge, the next one keeping its place.
    // 0 when a unit answers 0, else 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    // The running messages, first the leftmost.
    const std::vector<const Message*>& Running() const { return m_running; }
    // Where the first running message starts.
    int Offset() const { return m_nOffset; }

    RunField m_enable;
    int m_nGap = 0;
    uint8_t m_bySpeed = 0;
    std::vector<std::unique_ptr<Message>> m_messages;

private:
    // The right edge: the width of the screen that holds the unit (the
    // LCD's without one).
    int RightEdge(RunContext* ctx) const;
    void TakeMessages(RunContext* ctx);
    // Draws the running messages from the offset on; false when a unit answered 0.
    bool DrawRunning(RunContext* ctx, platform::gui::Canvas* dc, int right);
    void DropPassed();

    int m_nOffset = 0;
    std::vector<const Message*> m_running;
};
