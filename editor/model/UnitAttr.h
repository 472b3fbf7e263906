// Named attributes of a unit and the links through which they fan out to
// the ports and attributes of the unit's children.
#pragma once

#include <list>
#include <string>

#include "editor/model/LinkRecord.h"

class CUnit;

// One place a named attribute feeds: a port of a unit, or a named attribute
// of a unit. The targets are borrowed.
struct AttrLink {
    bool isPort = false;          // true port link, false attribute link
    CUnit* portUnit = nullptr;    // unit of a port link
    int* portValue = nullptr;     // the linked port's value, as GetPort gives it
    CUnit* attrUnit = nullptr;    // unit of an attribute link
    UnitAttr* attr = nullptr;     // the linked attribute in that unit

    static AttrLink Port(CUnit* unit, int* value) { return AttrLink{true, unit, value, nullptr, nullptr}; }
    static AttrLink Attribute(CUnit* unit, UnitAttr* target) { return AttrLink{false, nullptr, nullptr, unit, target}; }
    CUnit* Target() const { return isPort ? portUnit : attrUnit; }
};

// A named attribute. Its position in the owning unit's list is its identity;
// the attribute owns its AttrLink list, and a copy holds a list of its own.
struct UnitAttr {
    std::string name;
    int value = 0;                // the constant value (editors keep a PortKind here)
    std::list<AttrLink> links;    // where the attribute fans out to, in order
    LinkRecord own;               // the attribute's own binding (var, unit, byIndex, index, attr)
};
