/*
 * Opens and closes windows by editing ctx.openWindows, a list of window pointers in order of
 * opening. Statements find their window by id through ctx->data; an unknown id changes nothing and
 * the list runs on. Opening appends without looking for an earlier entry and closing removes one
 * entry, so a window opened twice takes two closes. The call differs from the plain open and close
 * in acting only when its trigger changes.
 */
#include "runtime/RunActWnd.h"

#include <algorithm>

#include "common/RunValue.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunScreen.h"

namespace {

// A non-null answer proves that ctx and ctx->data are set; the callers rely on this when they
// dereference them unchecked.
CRunScreen* WindowOf(RunContext* ctx, WORD id)
{
    return ctx && ctx->data ? ctx->data->FindWindow(id) : nullptr;
}

// The coordinates are read when the window is opened, so a later change of their operands does not
// reach it from here.
void Place(CRunScreen& window, RunContext* ctx, const RunField& x, const RunField& y)
{
    window.m_nLeft = FieldLong(ctx, x);
    window.m_nTop = FieldLong(ctx, y);
}

} // namespace

bool CloseOpenWindow(RunContext& ctx, const CRunScreen* window)
{
    auto& open = ctx.openWindows;
    const auto it = std::find(open.begin(), open.end(), window);
    if (it == open.end())
        return false;
    // Takes out the pointer, not the window: from A, B, A, closing A leaves B, A.
    open.erase(it);
    return true;
}

// ---- CRunActWndOpen --------------------------------------------------------------------

void CRunActWndOpen::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_x.LoadCoord(load, IsLinked());                                      // x [op]
    m_y.LoadCoord(load, IsLinked());                                      // y [op]
    LoadValue(load);                                                      // u16 id [op]
    m_mode.Load(load, IsLinked(), 1);                                     // display mode [op]
}

bool CRunActWndOpen::GetProperty(int attribute, CRunValue* out)
{
    if (!out || attribute < 0 || attribute > 3)
        return false;
    const uint32_t fields[] = {m_x.m_dwValue, m_y.m_dwValue, m_dwValue, m_mode.m_dwValue};
    out->SetLong(static_cast<int32_t>(fields[attribute]));
    return true;
}

int CRunActWndOpen::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        result->Empty();
    CRunScreen* window = WindowOf(ctx, FieldWord(ctx, m_value, m_dwValue));
    if (!window)
        return 1;
    // A window opened for printing keeps its old position, yet joins the open windows like the
    // others.
    if (FieldLong(ctx, m_mode) == kWndModePrint)
        window->StartPrint(*ctx->data);
    else
        Place(*window, ctx, m_x, m_y);
    ctx->openWindows.push_back(window);
    return 1;
}

// ---- CRunActWndClose -------------------------------------------------------------------

int CRunActWndClose::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        result->Empty();
    if (const CRunScreen* window = WindowOf(ctx, FieldWord(ctx, m_value, m_dwValue)))
        CloseOpenWindow(*ctx, window);
    return 1;
}

// ---- CRunActWndIsOpen ------------------------------------------------------------------

int CRunActWndIsOpen::Execute(RunContext*, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        result->Empty();
    return 1;
}

// ---- CRunActCall -----------------------------------------------------------------------

void CRunActCall::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_x.LoadCoord(load, IsLinked());                                      // x [op]
    m_y.LoadCoord(load, IsLinked());                                      // y [op]
    LoadValue(load);                                                      // u16 id [op]
    m_pop.Load(load, IsLinked(), 1);                                      // pop byte [trigger op]
}

// A constant trigger is the pop byte: a call set to "Pop" opens its window
// once, at its first execution.
int CRunActCall::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        result->Empty();
    const int trigger = FieldBool(ctx, m_pop) ? 1 : 0;
    const int previous = m_nPrevious;
    // Stored before the exits below, so each change counts once even if no window is found; a rise
    // with an unknown id is not tried again until the trigger has fallen. Triggers 0, 1, 1, 0 give
    // nothing, open, nothing, close.
    m_nPrevious = trigger;
    if (trigger == previous || !ctx)
        return 1;
    // The id is read anew on both edges, so a fall closes the window the id names at that moment.
    CRunScreen* window = WindowOf(ctx, FieldWord(ctx, m_value, m_dwValue));
    if (!window)
        return 1;
    if (trigger) {
        Place(*window, ctx, m_x, m_y);
        window->m_pOpener = this;
        ctx->openWindows.push_back(window);
    } else {
        CloseOpenWindow(*ctx, window);
    }
    return 1;
}
