/*
 * Draws a key through its first child and lets that child's rectangle take the touches. Execute
 * draws and registers the key, HitTest answers for the rectangle, and a press sends the key code
 * on. OnPress and OnRelease keep the pressed flag and the context's pressed unit in step.
 */
#include "runtime/RunEnterKey.h"

#include "common/RunValue.h"
#include "runtime/RunActInput.h"
#include "runtime/RunContext.h"
#include "runtime/RunLoad.h"

namespace gui = platform::gui;

bool CRunEnterKey::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 4: out->SetLong(m_nPressed.load()); return true;
    // This is the constant even when an operand is bound; OnPress prefers the operand.
    case 5: out->SetLong(static_cast<int32_t>(m_keyCode.m_dwValue)); return true;
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

void CRunEnterKey::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    // Each read moves the reader on, so these three must stay in record order.
    LoadCoord(load, m_nX, m_opX);                                         // x [op]
    LoadCoord(load, m_nY, m_opY);                                         // y [op]
    m_keyCode.Load(load, IsLinked(), 1);                                  // key code [op]
}

CRunPosUnit* CRunEnterKey::TouchArea() const
{
    return m_children.empty() ? nullptr : dynamic_cast<CRunPosUnit*>(m_children.front().get());
}

int CRunEnterKey::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    if (result)
        result->Empty();
    const int answer = m_children.empty() ? 1 : m_children.front()->Execute(ctx, dc, result);
    // The base gets no result to write, and its answer is dropped, so the look's own result and
    // answer reach the caller.
    if (TouchArea())
        CRunTouchUnit::Execute(ctx, dc, nullptr);
    return answer;
}

void CRunEnterKey::OnPress(RunContext* ctx, const gui::Point* hit)
{
    CRunTouchUnit::OnPress(ctx, hit);
    if (!ctx)
        return;
    ctx->pressedUnit = this;
    m_nPressed = 1;
    HandKeyToKeypad(ctx, FieldLong(ctx, m_keyCode));
}

void CRunEnterKey::OnRelease(RunContext* ctx)
{
    // The flag is cleared even without a context.
    m_nPressed = 0;
    if (ctx)
        ctx->pressedUnit = nullptr;
}

void CRunEnterKey::ReleaseNow(RunContext* ctx)
{
    OnRelease(ctx);
}

gui::Point CRunEnterKey::HitTest(RunContext* ctx, int x, int y)
{
    const CRunPosUnit* area = TouchArea();
    return area ? HitInside(ctx, *area, x, y) : gui::Point{-1, -1};
}
