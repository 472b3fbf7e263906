/*
 * Draws a scrolling list of alarm lines for the entries whose condition is on. Load hands the
 * unit's children out to the entries as the parts of their lines. Each Execute first brings
 * m_active up to date, then takes a pending scroll request, corrects the first visible line and
 * draws from there. m_active keeps the order in which the conditions came on, not the record's
 * order, and points into the entries that m_entries owns.
 */
#include "runtime/RunAlarm.h"

#include <algorithm>
#include <string>

#include "common/RunValue.h"
#include "common/records/RecordError.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"

namespace gui = platform::gui;

namespace {

// The entries follow the four fixed attributes, so attribute 6 is entry 2.
enum AlarmAttribute { kAttrX, kAttrY, kAttrScrollUp, kAttrScrollDown, kAttrFirstEntry };

enum Alignment { kAlignLeft, kAlignCentre, kAlignRight };

// The least bytes of an entry: its condition and its u16 part count.
constexpr size_t kLeastEntry = 3;

// The current width and height of a line part; 0 for a unit without a position.
int PartWidth(RunContext* ctx, CRunUnit& part)
{
    const auto* positioned = dynamic_cast<const CRunPosUnit*>(&part);
    return positioned ? positioned->GetWidth(ctx) : 0;
}

int PartHeight(RunContext* ctx, CRunUnit& part)
{
    const auto* positioned = dynamic_cast<const CRunPosUnit*>(&part);
    return positioned ? positioned->GetHeight(ctx) : 0;
}

// Moves the part by the difference between (x, y) and its attributes 0 and 1.
void MovePartTo(CRunUnit& part, int x, int y)
{
    // Move takes distances: a part at (10, 5) bound for (50, 20) moves by (40, 15). A part that
    // does not answer both attributes stays where it is.
    CRunValue px, py;
    if (part.GetProperty(kAttrX, &px) && part.GetProperty(kAttrY, &py))
        part.Move(x - px.GetLong(), y - py.GetLong());
}

} // namespace

void CRunAlarm::Load(RunLoad& load)
{
    CRunUnit::Load(load);                                         // head
    LoadCoord(load, m_nX, m_opX);                                 // x
    LoadCoord(load, m_nY, m_opY);                                 // y
    m_nHeight = load.ReadCoord();                                 // height
    m_nWidth = load.ReadCoord();                                  // width
    platform::ByteReader& in = load.in;
    m_nVisible = in.u16();                                        // V
    m_byAlign = in.u8();                                          // alignment
    // The two scroll flags from the record last until the first Execute, which works them out from
    // the list.
    m_bCanScrollUp = in.u8() != 0;                                // can scroll up
    if (IsLinked())
        m_opScrollUp.Load(load);
    m_bCanScrollDown = in.u8() != 0;                              // can scroll down
    if (IsLinked())
        m_opScrollDown.Load(load);
    LoadEntries(load);
}

// Children are dealt out in order by one running index: entries of 2, 0 and 3 parts take children
// 0 and 1, none, and 2 to 4. The two checks ensure that every child belongs to exactly one entry.
void CRunAlarm::LoadEntries(RunLoad& load)
{
    platform::ByteReader& in = load.in;
    const size_t count = in.count(in.u16(), kLeastEntry, "alarm entries");
    size_t next = 0;
    for (size_t i = 0; i < count; ++i) {
        // Each entry has its own allocation, so its address holds when m_entries grows; m_active
        // stores such addresses.
        auto entry = std::make_unique<Entry>();
        entry->condition = in.u8();                               // condition
        if (IsLinked())
            entry->op.Load(load);
        const size_t parts = in.u16();                            // parts of its line
        // Since next never exceeds the number of children, this unsigned subtraction cannot wrap,
        // as a sum of next and parts might.
        if (parts > m_children.size() - next)
            throw records::RecordFormatError("the alarm entries name more line parts than the "
                                             + std::to_string(m_children.size()) + " children of the list");
        for (size_t p = 0; p < parts; ++p)
            entry->parts.push_back(m_children[next++].get());
        m_entries.push_back(std::move(entry));
    }
    if (next != m_children.size())
        throw records::RecordFormatError("the alarm entries name " + std::to_string(next) + " line parts of the "
                                         + std::to_string(m_children.size()) + " children of the list");
}

bool CRunAlarm::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case kAttrX: out->SetLong(m_nX); return true;
    case kAttrY: out->SetLong(m_nY); return true;
    case kAttrScrollUp: out->SetBool(m_bCanScrollUp ? 1 : 0); return true;
    case kAttrScrollDown: out->SetBool(m_bCanScrollDown ? 1 : 0); return true;
    default: break;
    }
    const int entry = attribute - kAttrFirstEntry;
    if (entry < 0 || entry >= static_cast<int>(m_entries.size()))
        return false;
    // This is the constant from the record; whether the entry is active now is not told here.
    out->SetBool(m_entries[static_cast<size_t>(entry)]->condition != 0 ? 1 : 0);
    return true;
}

// Returns true when at least one entry came on in this pass, which makes Execute jump to the end
// of the list.
bool CRunAlarm::UpdateActive(RunContext* ctx)
{
    bool added = false;
    for (const auto& entry : m_entries) {
        bool on = entry->condition != 0;
        CRunValue value;
        // The operand overrides the constant condition only when it evaluates.
        if (IsLinked() && entry->op.Evaluate(ctx, &value))
            on = value.GetBool() != 0;
        // The active flag mirrors membership in m_active, so the search below finds its entry and
        // erase gets a valid iterator. Change the two together.
        if (entry->active && !on) {
            m_active.erase(std::find(m_active.begin(), m_active.end(), entry.get()));
            entry->active = false;
        } else if (!entry->active && on) {
            // New alarms go to the end; one that goes off and comes on again loses its old place.
            m_active.push_back(entry.get());
            entry->active = true;
            added = true;
        }
    }
    return added;
}

void CRunAlarm::TakeScroll(RunContext* ctx)
{
    if (!ctx)
        return;
    // The exchange takes and clears the request in one step, so it is served once and one that
    // arrives later waits for the next run.
    const int request = ctx->scrollRequest.exchange(kScrollNone);
    // With 10 active and 4 visible this is 6, so a page down from 3 stops at 6, not 7. It is
    // negative when the lines do not fill the list; Execute raises the outcome to 0.
    const int last = static_cast<int>(m_active.size()) - m_nVisible;
    switch (request) {
    case kScrollPageUp: m_nFirst = std::max(0, m_nFirst - m_nVisible); break;
    case kScrollPageDown: m_nFirst = std::min(last, m_nFirst + m_nVisible); break;
    case kScrollLineUp: m_nFirst = std::max(0, m_nFirst - 1); break;
    case kScrollLineDown: m_nFirst = std::min(last, m_nFirst + 1); break;
    default: break;
    }
}

int CRunAlarm::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    if (result)
        result->Empty();
    const bool added = UpdateActive(ctx);
    const int n = static_cast<int>(m_active.size());
    TakeScroll(ctx);
    if (added || (m_nFirst > 0 && n < m_nFirst + m_nVisible))
        m_nFirst = n - m_nVisible;
    m_nFirst = std::max(m_nFirst, 0);
    // Set before the exit below, so the flags are right even when no line is visible.
    m_bCanScrollUp = m_nFirst > 0;
    m_bCanScrollDown = m_nFirst + m_nVisible < n;
    // DrawLine divides by the visible count and relies on it not being 0.
    if (m_nVisible == 0)
        return 1;
    for (int line = 0; line < m_nVisible && m_nFirst + line < n; ++line)
        if (DrawLine(*m_active[static_cast<size_t>(m_nFirst + line)], line, ctx, dc) == 0)
            return 0;
    return 1;
}

// Goes over the parts twice, because the total width must be known before alignment can place the
// first one. A part that returns 0 ends the drawing and makes Execute return 0.
int CRunAlarm::DrawLine(const Entry& entry, int line, RunContext* ctx, gui::Canvas* dc)
{
    const gui::Point at = GetPos(ctx);
    const double lineHeight = static_cast<double>(m_nHeight) / m_nVisible;
    int sum = 0;
    for (CRunUnit* part : entry.parts)
        sum += PartWidth(ctx, *part);
    int x = at.x;
    // With a width of 200 and parts totalling 120, centring shifts by 40 and right alignment by
    // 80. Parts wider than the list give a negative shift and start left of it.
    if (m_byAlign == kAlignCentre)
        x += (m_nWidth - sum) / 2;
    else if (m_byAlign == kAlignRight)
        x += m_nWidth - sum;
    const int top = at.y + static_cast<int>(line * lineHeight);
    for (CRunUnit* part : entry.parts) {
        // Centres each part in its line by its own height; a part taller than the line starts
        // above it.
        const int y = top + static_cast<int>((lineHeight - PartHeight(ctx, *part)) / 2);
        MovePartTo(*part, x, y);
        if (part->Execute(ctx, dc, nullptr) == 0)
            return 0;
        x += PartWidth(ctx, *part);
    }
    return 1;
}
