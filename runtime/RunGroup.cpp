#include "runtime/RunGroup.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"

namespace gui = platform::gui;

namespace {

constexpr int kAttrOwn = 4;

} // namespace

void CRunGroup::Move(int dx, int dy)
{
    CRunPosUnit::Move(dx, dy);
    for (auto& child : m_children)
        child->Move(dx, dy);
}

void CRunGroup::Scale(double sx, double sy)
{
    CRunPosUnit::Scale(sx, sy);
    for (auto& child : m_children)
        child->Scale(sx, sy);
}

void CRunGroup::FollowLinks(RunContext* ctx)
{
    if (!IsLinked())
        return;
    const gui::Point at = GetPos(ctx);
    if (at.x != m_nX || at.y != m_nY) {
        for (auto& child : m_children)
            child->Move(at.x - m_nX, at.y - m_nY);
        m_nX = at.x;
        m_nY = at.y;
    }
    const int width = GetWidth(ctx);
    const int height = GetHeight(ctx);
    if (width == m_nWidth && height == m_nHeight)
        return;
    if (m_nWidth != 0 && m_nHeight != 0) {
        const double sx = static_cast<double>(width) / m_nWidth;
        const double sy = static_cast<double>(height) / m_nHeight;
        for (auto& child : m_children)
            child->Scale(sx, sy);
    }
    m_nWidth = width;
    m_nHeight = height;
}

int CRunGroup::RunChild(size_t index, RunContext* ctx, gui::Canvas* dc)
{
    return index < m_children.size() ? m_children[index]->Execute(ctx, dc, nullptr) : 1;
}

int CRunGroup::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    FollowLinks(ctx);
    if (result)
        result->Empty();
    for (size_t i = 0; i < m_children.size(); ++i)
        if (RunChild(i, ctx, dc) == 0)
            return 0;
    return 1;
}

// ---- Conditional ------------------------------------------------------------------------

bool CRunAlterIf::GetProperty(int attribute, CRunValue* out)
{
    if (attribute != kAttrOwn)
        return CRunPosUnit::GetProperty(attribute, out);
    if (!out)
        return false;
    out->SetBool(m_byCondition == 0);
    return true;
}

void CRunAlterIf::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);
    m_byCondition = load.in.u8();                                  // condition
    if (IsLinked())
        m_opCondition.Load(load);
}

int CRunAlterIf::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    FollowLinks(ctx);
    if (result)
        result->Empty();
    bool condition = m_byCondition != 0;
    CRunValue value;
    if (IsLinked() && m_opCondition.Evaluate(ctx, &value))
        condition = value.GetBool() != 0;
    if (condition)
        return RunChild(0, ctx, dc) == 0 ? 0 : 1;
    if (m_children.size() == 2)
        return RunChild(1, ctx, dc) == 0 ? 0 : 1;
    return 1;
}

// ---- Switch -------------------------------------------------------------------------------

bool CRunAlterSwitch::GetProperty(int attribute, CRunValue* out)
{
    if (attribute != kAttrOwn)
        return CRunPosUnit::GetProperty(attribute, out);
    if (!out)
        return false;
    out->SetLong(m_wIndex);
    return true;
}

void CRunAlterSwitch::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);
    m_wIndex = load.in.u16();                                      // index
    if (IsLinked())
        m_opIndex.Load(load);
}

int CRunAlterSwitch::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    FollowLinks(ctx);
    if (result)
        result->Empty();
    int index = m_wIndex;
    CRunValue value;
    if (IsLinked() && m_opIndex.Evaluate(ctx, &value))
        index = value.GetLong();
    if (index >= 0)
        RunChild(static_cast<size_t>(index), ctx, dc);
    return 1;
}
