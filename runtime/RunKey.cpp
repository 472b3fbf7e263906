#include "runtime/RunKey.h"

#include <string>

#include "common/RunValue.h"
#include "common/records/RecordError.h"
#include "runtime/RunContext.h"
#include "runtime/RunMainWnd.h"

namespace gui = platform::gui;

bool CRunKey::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 2: out->SetLong(m_nX + m_nWidth); return true;
    case 3: out->SetLong(m_nY + m_nHeight); return true;
    case 4: out->SetLong(m_nPressed.load()); return true;
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

void CRunKey::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);
    if (m_children.size() != kChildCount)
        throw records::RecordFormatError("a touch key holds " + std::to_string(m_children.size())
                                         + " members instead of its two looks and two actions");
}

int CRunKey::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    CRunTouchUnit::Execute(ctx, dc, result);
    if (result)
        result->Empty();
    CRunUnit* look = m_children[m_nPressed.load() ? kPressedLook : kReleasedLook].get();
    return look->Execute(ctx, dc, result);
}

void CRunKey::OnPress(RunContext* ctx, const gui::Point* hit)
{
    CRunTouchUnit::OnPress(ctx, hit);
    if (!ctx)
        return;
    ctx->pressedUnit = this;
    m_nPressed = 1;
    DispatchToWorker(m_children[kPressAction].get(), ctx, 0);
}

void CRunKey::EndPress(RunContext* ctx)
{
    m_nPressed = 0;
    if (ctx)
        ctx->pressedUnit = nullptr;
}

void CRunKey::OnRelease(RunContext* ctx)
{
    EndPress(ctx);
    DispatchToWorker(m_children[kReleaseAction].get(), ctx, 0);
}

void CRunKey::ReleaseNow(RunContext* ctx)
{
    EndPress(ctx);
    m_nReleaseResult = m_children[kReleaseAction]->Execute(ctx, nullptr, nullptr);
}

gui::Point CRunKey::HitTest(RunContext* ctx, int x, int y)
{
    return HitInside(ctx, *this, x, y);
}
