/*
 * Both edges read their input through Step, which swaps it for the kept one, and differ in the
 * change they report.
 */
#include "runtime/RunActEdge.h"

#include "common/RunValue.h"
#include "runtime/RunField.h"

bool CRunActEdge::Step(RunContext* ctx, bool& previous)
{
    const bool input = FieldBool(ctx, m_value, m_dwValue) != 0;
    previous = m_nPrevious != 0;
    m_nPrevious = input ? 1 : 0;
    return input;
}

int CRunActEdgeRise::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    // Leaving ahead of Step keeps the old input, so an execution without a result uses up no edge.
    if (!result)
        return 1;
    bool previous = false;
    const bool input = Step(ctx, previous);
    result->SetBool(!previous && input);
    return 1;
}

int CRunActEdgeFall::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    bool previous = false;
    const bool input = Step(ctx, previous);
    result->SetLong(previous && !input ? 1 : 0);
    return 1;
}
