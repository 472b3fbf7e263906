// The class registry: per class type (the id that heads every unit record)
// the descriptor of its class, and the drawing tools that create them. The
// part families register their classes; generic code (loading, the screen
// editor's tools, the download copy) reads a descriptor instead of asking
// each class.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "editor/model/PortTable.h"

class CUnit;

// A part or statement class as the registry knows it.
struct UnitClassDescriptor {
    using Factory = std::function<std::unique_ptr<CUnit>()>;

    int classType = 0;
    const char* runtimeClassName = ""; // the PC runtime's class of its default record
    int nameStringId = 0;              // string-table id of its name (0: the class names itself)
    Factory factory;                   // a new instance with the class's constructor defaults
    Factory sample;                    // an instance as the editor makes one, for checks over every
                                       // class (none: the factory's); for classes whose constructor
                                       // defaults are not yet a part (a path before its first point)
    int toolIndex = -1;                // the drawing tool that creates it; -1 none
    int defaultWidth = 0;              // the size a new instance takes (0: the class sizes itself)
    int defaultHeight = 0;
    PortTable ports;                   // its port table (ports 0 up)
    bool fieldPorts = false;           // more ports follow the table, one per field of the instance
};

// The descriptor of class T, its port table taken from a default instance.
template <class T>
UnitClassDescriptor DescribeClass(int classType, const char* runtimeClassName, int nameStringId,
                                  bool fieldPorts = false)
{
    UnitClassDescriptor d;
    d.classType = classType;
    d.runtimeClassName = runtimeClassName;
    d.nameStringId = nameStringId;
    d.factory = [] { return std::unique_ptr<CUnit>(new T()); };
    d.ports = T().GetPortTable();
    d.fieldPorts = fieldPorts;
    return d;
}

class UnitRegistry {
public:
    using Factory = UnitClassDescriptor::Factory;

    // The registry that loading and the part factory use.
    static UnitRegistry& Global();

    // Registers (or replaces) the class of the descriptor's class type, and
    // its drawing tool when it has one.
    void Register(UnitClassDescriptor descriptor);
    // A class known only by its factory (test doubles, plug-in stand-ins).
    void Register(int classType, Factory factory);
    template <class T>
    void Register(int classType)
    {
        Register(classType, [] { return std::unique_ptr<CUnit>(new T()); });
    }
    bool Knows(int classType) const { return m_classes.count(classType) != 0; }
    // The descriptor of a class type; none for an unknown type.
    const UnitClassDescriptor* Find(int classType) const;
    // Every registered class, in class-type order.
    std::vector<const UnitClassDescriptor*> Classes() const;
    // A new unit with its class's constructor defaults; none for an unknown type.
    std::unique_ptr<CUnit> Create(int classType) const;

    // Drawing tools: a tool index names the class type it creates.
    void RegisterTool(int toolIndex, int classType);
    std::unique_ptr<CUnit> CreateForTool(int toolIndex) const;

private:
    std::map<int, UnitClassDescriptor> m_classes;
    std::map<int, int> m_tools;
};
