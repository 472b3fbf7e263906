#include "editor/model/UnitRegistry.h"

#include "editor/model/Unit.h"

UnitRegistry& UnitRegistry::Global()
{
    static UnitRegistry registry;
    return registry;
}

void UnitRegistry::Register(UnitClassDescriptor descriptor)
{
    if (descriptor.toolIndex >= 0)
        RegisterTool(descriptor.toolIndex, descriptor.classType);
    const int classType = descriptor.classType;
    m_classes[classType] = std::move(descriptor);
}

void UnitRegistry::Register(int classType, Factory factory)
{
    UnitClassDescriptor descriptor;
    descriptor.classType = classType;
    descriptor.factory = std::move(factory);
    m_classes[classType] = std::move(descriptor);
}

const UnitClassDescriptor* UnitRegistry::Find(int classType) const
{
    auto it = m_classes.find(classType);
    return it == m_classes.end() ? nullptr : &it->second;
}

std::vector<const UnitClassDescriptor*> UnitRegistry::Classes() const
{
    std::vector<const UnitClassDescriptor*> out;
    for (const auto& [type, descriptor] : m_classes)
        out.push_back(&descriptor);
    return out;
}

std::unique_ptr<CUnit> UnitRegistry::Create(int classType) const
{
    const UnitClassDescriptor* descriptor = Find(classType);
    if (!descriptor || !descriptor->factory)
        return nullptr;
    return descriptor->factory();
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
