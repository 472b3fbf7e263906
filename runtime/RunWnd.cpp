#include "runtime/RunWnd.h"

#include "common/RunValue.h"
#include "common/WindowPlace.h"
#include "platform/Bytes.h"

namespace {

enum WndAttribute { kAttrTotal = 4, kAttrWindow = 5 };

} // namespace

bool CRunWnd::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case kAttrTotal: out->SetLong(m_nTotalLength); return true;
    case kAttrWindow: out->SetLong(m_nWindowWidth); return true;
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

void CRunWnd::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);
    LoadCoord(load, m_nTotalLength, m_opTotal);                           // total length
    LoadCoord(load, m_nWindowWidth, m_opWindow);                          // window width
    m_byDirection = load.in.u8();                                         // direction
}

int CRunWnd::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        result->SetLong(WindowCoordinate(ctx));
    return 1;
}

int CRunWnd::WindowCoordinate(RunContext* ctx) const
{
    const platform::gui::Point at = GetPos(ctx);
    const int total = Current(ctx, m_nTotalLength, m_opTotal);
    const int window = Current(ctx, m_nWindowWidth, m_opWindow);
    if (m_byDirection == 0)
        return WindowPlace(at.x, at.x + GetWidth(ctx), total, window, 0, 0);
    return WindowPlace(at.y, at.y + GetHeight(ctx), total, window, 0, 0);
}
