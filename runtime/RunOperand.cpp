#include "runtime/RunOperand.h"

#include "platform/Bytes.h"
#include "runtime/RunUnit.h"

void CRunOperand::Load(RunLoad& load)
{
    Bind(load, records::ReadOperandRef(load.in));
}

void CRunOperand::Bind(RunLoad& load, const records::OperandRef& ref)
{
    m_byKind = ref.tag;
    m_pUnit = nullptr;
    m_byAttribute = ref.port;
    if (IsBound())
        load.fixups.push_back(RunFixup{&m_pUnit, ref.index});
}

namespace {

// Run data whose operands lead back to their own unit would otherwise run
// until the stack is gone; no statement tree the editor writes comes near.
constexpr int kMaxOperandDepth = 64;
thread_local int t_operandDepth = 0;

struct OperandDepth {
    OperandDepth() { ++t_operandDepth; }
    ~OperandDepth() { --t_operandDepth; }
    OperandDepth(const OperandDepth&) = delete;
    OperandDepth& operator=(const OperandDepth&) = delete;
};

} // namespace

bool CRunOperand::Evaluate(RunContext* ctx, CRunValue* out) const
{
    if (!out || !m_pUnit || t_operandDepth >= kMaxOperandDepth)
        return false;
    const OperandDepth depth;
    switch (m_byKind) {
    case records::kOperandVariable: m_pUnit->Execute(ctx, nullptr, out); return true;
    case records::kOperandUnit: m_pUnit->GetProperty(m_byAttribute, out); return true;
    default: return false;
    }
}

bool CRunOperand::Assign(int value) const
{
    if (m_byKind != records::kOperandUnit || !m_pUnit)
        return false;
    m_pUnit->SetProperty(value, m_byAttribute);
    return true;
}
