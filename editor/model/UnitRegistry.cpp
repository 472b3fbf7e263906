#include "editor/model/UnitRegistry.h"

#include "editor/model/Unit.h"

UnitRegistry& UnitRegistry::Global()
{
    static UnitRegistry registry;
    return registry;
}

void UnitRegistry::Register(int classType, Factory factory)
{
    m_factories[classType] = std::move(factory);
}

std::unique_ptr<CUnit> UnitRegistry::Create(int classType) const
{
    auto it = m_factories.find(classType);
    if (it == m_factories.end() || !it->second)
        return nullptr;
    return it->second();
}

void UnitRegistry::RegisterTool(int toolIndex, int classType)
{
    m_tools[toolIndex] = classType;
}

std::unique_ptr<CUnit> UnitRegistry::CreateForTool(int toolIndex) const
{
    auto it = m_tools.find(toolIndex);
    if (it == m_tools.end())
        return nullptr;
    return Create(it->second);
}
