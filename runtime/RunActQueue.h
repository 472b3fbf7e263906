// The data queue statements: a ring of N records of L bytes each from
// base + 4 on, whose head (the newest record) and tail (the place before
// the oldest) the statements keep as numbers; the program reads and writes
// the records at those positions through statements bound to them.
//
// Records after the head, each [op] an operand in a linked record:
//   record 0x3D: u32 N, u8 L, u32 base, u32 head [op], u32 tail [op]
//   pick 0x3C: u32 N, u16 pick count M, u16 picked count (not used), u8
//     element code (1 Bool and 2 Byte one byte, 3 Word two, 4 DWord four,
//     5 String: its u16 size follows), u8 pick byte (not used) [op: the
//     source], u8 L, u32 base, u32 head [op], u32 tail [op], u8 ready [op:
//     the pick condition]
//   locate 0x46: the fields of 0x3D, then u32 page size P
//   search 0x52: u32 N, u32 L, u32 base, u32 head [op], u32 tail [op], u32
//     current and u32 next position (replaced at load), u8 direction (0
//     toward higher positions), u8 flag [op, not evaluated]
//   location command input 0x47: u32 command [op] (the value)
// At load every head, tail and position is base + 4.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/RunAct.h"
#include "runtime/RunField.h"

class CRunActQueueRecord : public CRunAct {
public:
    // 0 N, 1 L, 2 base, 3 head, 4 tail (longs).
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    // The head one step forward; when it meets the tail the tail follows
    // (the oldest record is dropped). The result is not touched.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    // The ring steps: position + L, past the last position back to base + 4;
    // position - L, below base + 4 on to the last position.
    int32_t Forward(int32_t position) const;
    int32_t Backward(int32_t position) const;

    int32_t m_nCount = 0;  // N
    int32_t m_nLength = 0; // L
    int32_t m_nBase = 0;
    int32_t m_nHead = 0;
    int32_t m_nTail = 0;
    CRunOperand m_opHead;
    CRunOperand m_opTail;

protected:
    // The head, then N (without an operand).
    void LoadHead(RunLoad& load);
    // L in `lengthWidth` bytes, base, head [op], tail [op]; the positions
    // then start at base + 4.
    void LoadRing(RunLoad& load, int lengthWidth);
    // In a linked record: head and tail from their operands where they evaluate.
    void TakeEnds(RunContext* ctx);
    int32_t First() const { return m_nBase + 4; }
    int32_t Last() const;
};

class CRunActQueuePick : public CRunActQueueRecord {
public:
    // 0 to 4 as the record; 5 M; 6 the records the last execution picked;
    // 7 the constant 0; 8 the pick condition's constant (BOOL).
    bool GetProperty(int attribute, CRunValue* out) override;
    // An element code other than 1 to 5 fails the load.
    void Load(RunLoad& load) override;
    // Picks at most M elements back from the head, one per round while the
    // head differs from the tail, each where the condition holds (the
    // source's first element-length bytes), the head one step back every
    // round; the result the picked elements, the last picked first.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint16_t m_wPickCount = 0;   // M
    uint8_t m_byElement = 0;     // the element code
    int m_nElementLength = 0;
    CRunOperand m_source;
    RunField m_condition;
    int m_nPicked = 0;
};

class CRunActQueueLocate : public CRunActQueueRecord {
public:
    // 0 to 4 as the record; 5 the last command taken; 6 the cursor; 7 the
    // cursor's index in the page; 8 P; 9 the window's end; 10 its start; 11
    // at-head and 12 at-tail (BOOL); 13 the first record of the window.
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    // Keeps a window of at most P records between tail and head: placed at
    // the tail at the first execution, then moved by the command taken from
    // the run context (1 a page toward the tail, 2 a page toward the head,
    // 3 and 4 the cursor one record toward the tail or the head, 0x7FFFFFFF
    // + k the cursor to index k). Empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint32_t m_dwPage = 0; // P

private:
    // The window starts at a position of the ring (kept while the ends
    // move) and holds `m_nSize` records after it, the cursor at `m_nIndex`.
    int64_t Records() const;
    // Forward steps from the tail to a position of the ring; -1 for one off
    // the ring's grid (other than the tail).
    int64_t StepsFromTail(int32_t position) const;
    int32_t Ahead(int32_t position, int64_t steps) const;
    void Place(int64_t stepsFromTail);
    void PlaceAtHead();
    // After the ends moved: again at the end it was at, or at the head when
    // it would leave the records.
    void Follow();
    void Command(int32_t command);
    void Flags();

    bool m_bPlaced = false;
    int32_t m_nPlacedHead = 0;
    int32_t m_nStart = 0;
    int64_t m_nSize = 0;
    int64_t m_nIndex = 0;
    bool m_bAtHead = false;
    bool m_bAtTail = false;
    int32_t m_nCommand = 0;
};

class CRunActQueueSearch : public CRunActQueueRecord {
public:
    // 0 to 4 as the record; 5 the current, 6 the next position; 7 the flag (BOOL).
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    // One record per execution from the head on in its direction: FALSE
    // while the current position is a record to read, TRUE when it has
    // reached the tail (at once for an empty ring); 0 stops the list when
    // the position has left the ring.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    int32_t m_nCurrent = 0;
    int32_t m_nNext = 0;
    uint8_t m_byDirection = 0;
    RunField m_flag;
    bool m_bSearching = false;

private:
    int32_t Step(int32_t position) const;
};

class CRunActDatalocationInput : public CRunAct {
public:
    // The command (the operand's long, else the constant) into the run
    // context, for the next locate; empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
