/*
 * Keeps the ends of a ring as position numbers and steps them; the only record contents handled
 * are those a pick gets from its source operand. Each ring statement begins its execution with
 * TakeEnds, so a linked record works on its operands' current numbers, and then moves a head, a
 * window or a search position with the shared ring steps. The results of those moves stay in the
 * members, where GetProperty reads them. The location input and the locate meet only in the run
 * context: one stores a command, the other takes it.
 */
#include "runtime/RunActQueue.h"

#include <algorithm>
#include <string>

#include "common/RunValue.h"
#include "common/records/RecordError.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"
#include "runtime/RunLoad.h"

namespace {

// The element codes of a pick, as the editor writes them: the type index + 1.
enum ElementCode : uint8_t { kElementBool = 1, kElementByte, kElementWord, kElementDWord, kElementString };

// Commands of the location input at and above this one put the cursor at
// the index they pass it.
constexpr uint32_t kCursorToIndex = 0x7FFFFFFF;

enum LocateCommand { kPageToTail = 1, kPageToHead, kCursorToTail, kCursorToHead };

int32_t Narrow(int64_t v)
{
    // Keeps the low 32 bits, so a position past the long range wraps: 2147483648 becomes
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

} // namespace

// ---- CRunActQueueRecord ----------------------------------------------------------------

bool CRunActQueueRecord::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 0: out->SetLong(m_nCount); return true;
    case 1: out->SetLong(m_nLength); return true;
    case 2: out->SetLong(m_nBase); return true;
    case 3: out->SetLong(m_nHead); return true;
    case 4: out->SetLong(m_nTail); return true;
    default: return false;
    }
}

void CRunActQueueRecord::Load(RunLoad& load)
{
    LoadHead(load);
    LoadRing(load, 1);
}

// Reads N alone because a pick has fields of its own between N and the ring, and a search has a
// wider L. No operand follows N, so it is copied into the value by hand.
void CRunActQueueRecord::LoadHead(RunLoad& load)
{
    CRunUnit::Load(load);
    m_nCount = static_cast<int32_t>(load.in.u32());                      // N
    m_dwValue = static_cast<uint32_t>(m_nCount);
}

void CRunActQueueRecord::LoadRing(RunLoad& load, int lengthWidth)
{
    m_nLength = static_cast<int32_t>(lengthWidth == 1 ? load.in.u8() : load.in.u32()); // L
    m_nBase = static_cast<int32_t>(load.in.u32());                       // base
    // The stored number is read only to move the stream on; its operand follows directly, before
    // the tail's number, so this order must stay. Both ends start equal, which means an empty
    // ring.
    load.in.u32();                                                        // head, replaced
    if (IsLinked())
        m_opHead.Load(load);                                              // head operand
    load.in.u32();                                                        // tail, replaced
    if (IsLinked())
        m_opTail.Load(load);                                              // tail operand
    m_nHead = m_nTail = First();
}

int32_t CRunActQueueRecord::Last() const
{
    // With base 100, L 10 and N 5 the positions run from 104 to 100 + 4 + 4 * 10 = 144.
    return Narrow(int64_t{m_nBase} + 4 + (int64_t{m_nCount} - 1) * m_nLength);
}

int32_t CRunActQueueRecord::Forward(int32_t position) const
{
    // Added in 64 bits so that the comparison sees the true sum: with positions 104 to 144 and L
    // 10, 144 gives 154, which is past the last, and the step lands on 104.
    const int64_t next = int64_t{position} + m_nLength;
    return next > Last() ? First() : Narrow(next);
}

int32_t CRunActQueueRecord::Backward(int32_t position) const
{
    const int64_t previous = int64_t{position} - m_nLength;
    return previous < First() ? Last() : Narrow(previous);
}

void CRunActQueueRecord::TakeEnds(RunContext* ctx)
{
    if (!IsLinked())
        return;
    CRunValue v;
    // An end whose operand does not evaluate keeps the number it had after the previous execution.
    if (m_opHead.Evaluate(ctx, &v))
        m_nHead = v.GetLong();
    CRunValue w;
    if (m_opTail.Evaluate(ctx, &w))
        m_nTail = w.GetLong();
}

int CRunActQueueRecord::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue*)
{
    TakeEnds(ctx);
    // Equal ends mean an empty ring, so a full one must give up a record. With positions 104 to
    // 144, L 10, head 144 and tail 104, the head moves to 104, meets the tail and pushes it to
    // 114; four of the five places then hold records. In a linked record the next execution takes
    // the ends from the operands again.
    m_nHead = Forward(m_nHead);
    if (m_nHead == m_nTail)
        m_nTail = Forward(m_nTail);
    return 1;
}

// ---- CRunActQueuePick ------------------------------------------------------------------

bool CRunActQueuePick::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 5: out->SetLong(m_wPickCount); return true;
    case 6: out->SetLong(m_nPicked); return true;
    case 7: out->SetLong(0); return true;
    case 8: out->SetBool(m_condition.m_dwValue != 0); return true;
    default: return CRunActQueueRecord::GetProperty(attribute, out);
    }
}

void CRunActQueuePick::Load(RunLoad& load)
{
    LoadHead(load);
    m_wPickCount = load.in.u16();                                         // M
    load.in.u16();                                                        // picked count
    m_byElement = load.in.u8();                                           // element code
    switch (m_byElement) {
    case kElementBool:
    case kElementByte: m_nElementLength = 1; break;
    case kElementWord: m_nElementLength = 2; break;
    case kElementDWord: m_nElementLength = 4; break;
    // Only a string carries its size in the record, and it comes right after the code, before the
    // pick byte.
    case kElementString: m_nElementLength = load.in.u16(); break;        // element size
    default:
        // With an unknown code the layout of the rest cannot be told, so loading ends here.
        throw records::RecordFormatError("a queue pick names the element code " + std::to_string(m_byElement)
                                         + "; the codes are 1 to 5");
    }
    load.in.u8();                                                         // pick byte
    if (IsLinked())
        m_source.Load(load);                                              // source operand
    LoadRing(load, 1);
    m_condition.Load(load, IsLinked(), 1);                                // ready [op]
}

int CRunActQueuePick::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    TakeEnds(ctx);
    const size_t length = static_cast<size_t>(m_nElementLength);
    std::vector<std::vector<uint8_t>> picked;
    // A ring holds at most N records: more rounds would only go round it
    // again (or never end for ends off its grid).
    for (int64_t round = 0; round < m_nCount && m_nHead != m_nTail && picked.size() < m_wPickCount; ++round) {
        // The head moves only after the condition and the source have been evaluated, so an
        // operand that asks for attribute 3 gets the position of the record under test.
        if (FieldBool(ctx, m_condition)) {
            const std::vector<uint8_t> zeros(length, 0);
            CRunValue v;
            v.SetData(static_cast<int>(length), zeros.data());
            m_source.Evaluate(ctx, &v);
            // The element always has the full length: with a length of 4, a source of two bytes is
            // followed by two zero bytes, a longer one is cut, and one without data gives zeros.
            std::vector<uint8_t> element(length, 0);
            if (const BYTE* data = v.GetData())
                std::copy_n(data, std::min(length, static_cast<size_t>(std::max(v.GetSize(), 0))), element.begin());
            picked.push_back(std::move(element));
        }
        // A refused record is stepped over too; it uses up a round but does not count toward M.
        m_nHead = Backward(m_nHead);
    }
    m_nPicked = static_cast<int>(picked.size());
    if (result) {
        // The walk goes from the newest record back, so the reversed copy puts the oldest first:
        // picks at 144, 134 and 124 come out as 124, 134, 144.
        std::vector<uint8_t> bytes;
        for (auto it = picked.rbegin(); it != picked.rend(); ++it)
            bytes.insert(bytes.end(), it->begin(), it->end());
        result->SetData(static_cast<int>(bytes.size()), bytes.data());
    }
    return 1;
}

// ---- CRunActQueueLocate ----------------------------------------------------------------

bool CRunActQueueLocate::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 5: out->SetLong(m_nCommand); return true;
    // The window's start is the place before its first record, hence the extra step: with start
    // 104 and L 10, index 0 is the record at 114.
    case 6: out->SetLong(Ahead(m_nStart, m_nIndex + 1)); return true;
    case 7: out->SetLong(Narrow(m_nIndex)); return true;
    case 8: out->SetLong(static_cast<int32_t>(m_dwPage)); return true;
    case 9: out->SetLong(Ahead(m_nStart, m_nSize)); return true;
    case 10: out->SetLong(m_nStart); return true;
    case 11: out->SetBool(m_bAtHead); return true;
    case 12: out->SetBool(m_bAtTail); return true;
    case 13: out->SetLong(Forward(m_nStart)); return true;
    default: return CRunActQueueRecord::GetProperty(attribute, out);
    }
}

void CRunActQueueLocate::Load(RunLoad& load)
{
    CRunActQueueRecord::Load(load);
    m_dwPage = load.in.u32();                                             // P
    m_nStart = m_nPlacedHead = m_nHead;
}

int64_t CRunActQueueLocate::StepsFromTail(int32_t position) const
{
    // Checked before the grid, so that a tail off the grid still counts as 0 steps from itself.
    if (position == m_nTail)
        return 0;
    const auto index = [this](int32_t p) -> int64_t {
        const int64_t offset = int64_t{p} - First();
        if (m_nLength <= 0 || offset < 0 || p > Last() || offset % m_nLength != 0)
            return -1;
        return offset / m_nLength;
    };
    const int64_t to = index(position), from = index(m_nTail);
    if (to < 0 || from < 0)
        return -1;
    // The remainder can be negative, so N is added before the second modulo: with N 5, from index
    // 3 to index 1 is -2, which becomes 3 forward steps.
    return ((to - from) % m_nCount + m_nCount) % m_nCount;
}

int64_t CRunActQueueLocate::Records() const
{
    // A head off the grid counts as no records.
    return std::max<int64_t>(StepsFromTail(m_nHead), 0);
}

int32_t CRunActQueueLocate::Ahead(int32_t position, int64_t steps) const
{
    const int64_t offset = int64_t{position} - First();
    // On the grid the target is computed directly: with first position 104, L 10 and N 5, four
    // steps from 134 are index (3 + 4) % 5 = 2, position 124.
    if (m_nLength > 0 && m_nCount > 0 && offset >= 0 && position <= Last() && offset % m_nLength == 0)
        return Narrow(First() + (offset / m_nLength + steps) % m_nCount * m_nLength);
    // Off the grid: step by step, at most once round the ring.
    for (int64_t i = 0; i < std::min<int64_t>(steps, std::max(m_nCount, 1)); ++i)
        position = Forward(position);
    return position;
}

void CRunActQueueLocate::Place(int64_t stepsFromTail)
{
    m_nStart = Ahead(m_nTail, stepsFromTail);
    // The window's size must be set before this call, since it limits the cursor; an empty window
    // puts the cursor at 0.
    m_nIndex = std::clamp<int64_t>(m_nIndex, 0, std::max<int64_t>(m_nSize - 1, 0));
}

void CRunActQueueLocate::PlaceAtHead()
{
    const int64_t records = Records();
    m_nSize = std::min<int64_t>(m_dwPage, records);
    // With 4 records and a page of 3 the window starts one step from the tail; with 2 records it
    // shrinks to 2 and starts at the tail.
    Place(records - m_nSize);
}

void CRunActQueueLocate::Follow()
{
    if (m_nHead != m_nPlacedHead) {
        // The flags still describe the previous execution, because Flags() runs last, and so tell
        // which end the window has to stay at. A window that was at both ends follows the head.
        if (m_bAtHead) {
            PlaceAtHead();
        } else if (m_bAtTail) {
            // The size is taken anew, so a window shorter than the page grows as records arrive.
            m_nSize = std::min<int64_t>(m_dwPage, Records());
            Place(0);
        }
    }
    const int64_t start = StepsFromTail(m_nStart);
    // Catches a window that the tail has overtaken. With N 5, 4 records, size 2 and start 1, two
    // new records move the tail past the start, which then counts as 4 steps; 4 + 2 exceeds 4, so
    // the window goes to the head.
    if (start < 0 || start + m_nSize > Records())
        PlaceAtHead();
    m_nPlacedHead = m_nHead;
}

void CRunActQueueLocate::Command(int32_t command)
{
    const int64_t records = Records();
    int64_t start = StepsFromTail(m_nStart);
    const int64_t after = records - start - m_nSize; // records between the window and the head
    const auto code = static_cast<uint32_t>(command);
    // Compared unsigned, because most of these codes are negative as longs: 0x80000001 means index
    // 2. An index outside the window is ignored.
    if (code >= kCursorToIndex) {
        if (code - kCursorToIndex < m_nSize)
            m_nIndex = code - kCursorToIndex;
        return;
    }
    switch (command) {
    // The smaller of page and remaining distance keeps the window among the records: with a page
    // of 3 and start 1 it moves back by 1 only.
    case kPageToTail: start -= std::min<int64_t>(m_dwPage, start); break;
    case kPageToHead: start += std::min<int64_t>(m_dwPage, after); break;
    case kCursorToTail:
        // The cursor moves inside the window first; only when it stands at the edge does the
        // window itself move by one record, with the index unchanged.
        if (m_nIndex > 0)
            --m_nIndex;
        else if (start > 0)
            --start;
        break;
    case kCursorToHead:
        if (m_nIndex < m_nSize - 1)
            ++m_nIndex;
        else if (after > 0)
            ++start;
        break;
    default: return;
    }
    m_nStart = Ahead(m_nTail, start);
}

void CRunActQueueLocate::Flags()
{
    const int64_t start = StepsFromTail(m_nStart);
    // Both flags are true when all records fit into the window, as they do for an empty ring.
    m_bAtTail = start == 0;
    m_bAtHead = start + m_nSize == Records();
}

int CRunActQueueLocate::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    TakeEnds(ctx);
    // The first execution only places the window; a command already waiting in the context stays
    // there for the next one.
    if (!m_bPlaced) {
        m_bPlaced = true;
        m_nSize = std::min<int64_t>(m_dwPage, Records());
        m_nIndex = 0;
        Place(0);
        m_nPlacedHead = m_nHead;
    } else {
        Follow();
        // Reading and clearing in one exchange makes a command act once and loses none that is
        // stored meanwhile; 0 stands for no command.
        const int command = ctx ? ctx->locationCommand.exchange(0) : 0;
        if (command != 0) {
            m_nCommand = command;
            Command(command);
        }
    }
    Flags();
    if (result)
        result->Empty();
    return 1;
}

// ---- CRunActQueueSearch ----------------------------------------------------------------

bool CRunActQueueSearch::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 5: out->SetLong(m_nCurrent); return true;
    case 6: out->SetLong(m_nNext); return true;
    case 7: out->SetBool(m_flag.m_dwValue != 0); return true;
    default: return CRunActQueueRecord::GetProperty(attribute, out);
    }
}

void CRunActQueueSearch::Load(RunLoad& load)
{
    LoadHead(load);
    LoadRing(load, 4);
    load.in.u32();                                                        // current position, replaced
    load.in.u32();                                                        // next position, replaced
    m_byDirection = load.in.u8();                                         // direction
    m_flag.Load(load, IsLinked(), 1);                                     // flag [op]
    m_nCurrent = m_nNext = First();
    // Only a record without operands starts from this position; a linked one sets the next
    // position to the head whenever a search begins.
    m_nNext = Step(m_nNext);
    m_bSearching = false;
}

int32_t CRunActQueueSearch::Step(int32_t position) const
{
    // Any direction other than 0 steps backward.
    return m_byDirection == 0 ? Forward(position) : Backward(position);
}

int CRunActQueueSearch::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    TakeEnds(ctx);
    // The flag lasts from one execution to the next, so the head is taken as the start once per
    // search, while the tail is read anew each time.
    if (IsLinked() && !m_bSearching) {
        m_bSearching = true;
        if (m_nHead == m_nTail) {
            m_bSearching = false;
            if (result)
                result->SetBool(TRUE);
            return 1;
        }
        m_nNext = m_nHead;
    }
    // With head 124, tail 104, L 10 and the backward direction, three executions give 124 FALSE,
    // 114 FALSE and 104 TRUE; the tail's place itself holds no record to read.
    m_nCurrent = m_nNext;
    m_nNext = Step(m_nNext);
    const int64_t distance = int64_t{m_nCurrent} - m_nTail;
    // More than L * N away from the tail, 50 for L 10 and N 5, the position cannot belong to the
    // ring; the list stops with the result untouched.
    if ((distance < 0 ? -distance : distance) > int64_t{m_nLength} * m_nCount)
        return 0;
    const bool atTail = m_nCurrent == m_nTail;
    // Ending the search here makes the next execution of a linked record start at the head again.
    if (atTail)
        m_bSearching = false;
    if (result)
        result->SetBool(atTail ? TRUE : FALSE);
    return 1;
}

// ---- CRunActDatalocationInput ----------------------------------------------------------

int CRunActDatalocationInput::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (ctx)
        ctx->locationCommand = FieldLong(ctx, m_value, m_dwValue);
    if (result)
        result->Empty();
    return 1;
}
