/*
 * Runs messages leftwards as a train: a batch is taken when none is running, shifted by one offset
 * per execution, drawn from that offset on, and shortened from the front as messages pass the left
 * edge. Loading pairs the widths with the unit's children, and running entries point into the
 * loaded messages, which must therefore outlive them.
 */
#include "runtime/RunScrollText.h"

#include <numeric>

#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunScreen.h"

namespace {

constexpr int kFirstMessageAttribute = 1;
// The least bytes of a message: its condition and its count.
constexpr size_t kLeastMessage = 3;

// Moves a display unit so that its x (attribute 0) becomes `x`.
void MoveTo(CRunUnit& unit, int x)
{
    // Move takes a distance, so a unit at 30 wanted at 12 is moved by -18.
    CRunValue at;
    unit.GetProperty(0, &at);
    unit.Move(x - at.GetLong(), 0);
}

} // namespace

int CRunScrollText::Message::Length() const
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

bool CRunScrollText::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    if (attribute == 0) {
        out->SetBool(m_enable.m_dwValue != 0);
        return true;
    }
    // Attribute 1 is message 0; the answer is the stored constant, not the operand's current
    // value.
    const int message = attribute - kFirstMessageAttribute;
    if (message < 0 || message >= static_cast<int>(m_messages.size()))
        return false;
    out->SetBool(m_messages[static_cast<size_t>(message)]->condition.m_dwValue != 0);
    return true;
}

void CRunScrollText::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    platform::ByteReader& in = load.in;
    m_enable.Load(load, IsLinked(), 1);                                   // enable [op]
    m_nGap = load.ReadCoord();                                            // gap
    m_bySpeed = in.u8();                                                  // speed flag
    const size_t count = in.count(in.u16(), kLeastMessage, "messages");   // message count
    m_messages.reserve(count);
    const size_t coordBytes = static_cast<size_t>(load.form.coordBytes);
    // Runs on across messages: with 2 and 3 widths, the first takes children 0 and 1, the second 2
    // to 4.
    size_t child = 0;
    for (size_t i = 0; i < count; ++i) {
        m_messages.push_back(std::make_unique<Message>());
        Message& m = *m_messages.back();
        m.condition.Load(load, IsLinked(), 1);                            // condition [op]
        const size_t n = in.count(in.u16(), coordBytes, "widths");        // n
        for (size_t k = 0; k < n; ++k, ++child) {
            m.widths.push_back(load.ReadCoord());                         // widths
            m.units.push_back(child < m_children.size() ? m_children[child].get() : nullptr);
        }
    }
}

int CRunScrollText::RightEdge(RunContext* ctx) const
{
    if (m_pScreen)
        return m_pScreen->m_nWidth;
    return ctx && ctx->data ? ctx->data->GetLcdSize().cx : 0;
}

int CRunScrollText::Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue*)
{
    const int right = RightEdge(ctx);
    if (m_running.empty())
        TakeMessages(ctx);
    if (m_running.empty())
        return 1;
    // The step comes before the drawing, so with a right edge of 320 and the speed flag set a new
    // batch is first drawn at 318; while disabled it waits at 320, undrawn.
    if (FieldBool(ctx, m_enable))
        m_nOffset -= m_bySpeed ? 2 : 1;
    const bool drawn = DrawRunning(ctx, dc, right);
    DropPassed();
    return drawn ? 1 : 0;
}

void CRunScrollText::TakeMessages(RunContext* ctx)
{
    // Conditions are tested only here, so a message whose condition drops later still runs to its
    // end.
    for (const auto& m : m_messages)
        if (FieldBool(ctx, m->condition))
            m_running.push_back(m.get());
    m_nOffset = RightEdge(ctx);
}

bool CRunScrollText::DrawRunning(RunContext* ctx, platform::gui::Canvas* dc, int right)
{
    bool answer = true;
    int x = m_nOffset;
    for (const Message* m : m_running) {
        for (size_t i = 0; i < m->widths.size(); ++i) {
            // Positions beyond this point are not executed in this pass.
            if (x >= right)
                return answer;
            if (CRunUnit* unit = m->units[i]) {
                MoveTo(*unit, x);
                if (unit->Execute(ctx, dc, nullptr) == 0)
                    answer = false;
            }
            // A missing unit still takes up its width, which keeps the drawing in step with
            // Length().
            x += m->widths[i];
        }
        x += m_nGap;
    }
    return answer;
}

void CRunScrollText::DropPassed()
{
    while (!m_running.empty()) {
        const int length = m_running.front()->Length();
        if (m_nOffset + length > 0)
            return;
        // Same advance as in DrawRunning: offset -48, length 40 and gap 10 give 2, where the next
        // message was just drawn.
        m_nOffset += length + m_nGap;
        m_running.erase(m_running.begin());
    }
}
