// Creates a unit from its class type (the id that heads every unit record)
// and from a drawing-tool index. The part families register their classes.
#pragma once

#include <functional>
#include <map>
#include <memory>

class CUnit;

class UnitRegistry {
public:
    using Factory = std::function<std::unique_ptr<CUnit>()>;

    // The registry that loading and the part factory use.
    static UnitRegistry& Global();

    // Registers (or replaces) the class of a class type.
    void Register(int classType, Factory factory);
    template <class T>
    void Register(int classType)
    {
        Register(classType, [] { return std::unique_ptr<CUnit>(new T()); });
    }
    bool Knows(int classType) const { return m_factories.count(classType) != 0; }
    // A new unit with its class's constructor defaults; none for an unknown type.
    std::unique_ptr<CUnit> Create(int classType) const;

    // Drawing tools: a tool index names the class type it creates.
    void RegisterTool(int toolIndex, int classType);
    std::unique_ptr<CUnit> CreateForTool(int toolIndex) const;

private:
    std::map<int, Factory> m_factories;
    std::map<int, int> m_tools;
};
