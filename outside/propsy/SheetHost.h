// SheetHost: how the pages of a part sheet reach the part and the project it
// belongs to. The sheet (CProperty) carries one beside the part and the view;
// a page asks CProperty::HostOf for it and never touches the part's fields
// itself. The family that owns the part implements it: it writes a position
// and flags into the part, finds the colours of a container's members, reads
// and writes the addresses of variable parts against the project's
// device-object tables, and knows the panel folder whose hmi.ini holds the
// palette.
//
// The base answers nothing and writes nothing: a page on a sheet without a
// host of its own shows its values and leaves the part alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records/AddressBlock.h"
#include "outside/devopt/DeviceObject.h"
#include "platform/Export.h"

VELT_API_BEGIN

class CUnit;
class CUnitVar;
class UnitView;

// What the position page of parts with a size edits.
struct SheetPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool locked = false;
    bool anchor = false; // proportional layout: the part follows its parent (layout mode 0)
};

// What the position page of statements and of parts without a size edits.
struct SheetActionPlace {
    int x = 0;
    int y = 0;
    bool locked = false;
    bool shown = true;
};

// One colour of a container's member: its caption and the colour it edits.
struct SheetColorItem {
    std::string caption;
    uint32_t* color = nullptr;
};

// The address the address page edits, as the host hands it over and takes
// it back: the shared PlcAddress and the value a write part writes (UTF-8
// on the page).
struct SheetAddress : PlcAddress {
    std::string value;
    bool operator==(const SheetAddress&) const = default;
};

// The device-object tables of the project.
enum class SheetTable { Panel, Main, Slave };

class SheetHost {
public:
    virtual ~SheetHost() = default;

    // ---- Position and flags ---------------------------------------------------------

    // The position page's values into the part; `view` repaints, or none.
    virtual void WritePlacement(CUnit&, UnitView*, const SheetPlacement&) {}
    virtual void WriteActionPlace(CUnit&, UnitView*, const SheetActionPlace&) {}

    // ---- Colours ----------------------------------------------------------------------

    // Appends the colours of the container's members, in order.
    virtual void CollectMemberColors(CUnit&, std::vector<SheetColorItem>&) {}
    // The project's panel folder, whose hmi.ini holds the palette; empty when
    // the host knows none (the page then reads the path its caller gave).
    virtual std::string PanelFolder() const { return {}; }

    // ---- Variable parts -----------------------------------------------------------------

    // Appends the variable parts inside the container, in order.
    virtual void CollectVarParts(CUnit&, std::vector<CUnit*>&) {}
    // The name and the address text shown for a variable part (UTF-8).
    virtual std::string VarName(const CUnit&) const { return {}; }
    virtual std::string VarAddressText(const CUnit&) const { return {}; }
    // True when the host sets addresses from their text.
    virtual bool EditsVarAddresses() const { return false; }
    // Sets the address from its text, checked against the project's tables
    // (the page's main device ini path and panel folder are passed on); false,
    // the part untouched, when refused.
    virtual bool SetVarAddressText(CUnit&, const std::string&, const std::string& /*deviceIniPath*/,
                                   const std::string& /*panelFolder*/)
    {
        return false;
    }
    // The address of a variable part; none when the host cannot read it.
    virtual std::optional<SheetAddress> ReadAddress(const CUnitVar&) const { return std::nullopt; }
    // Stores an edited address in the part (its field links follow the
    // number of field values).
    virtual void WriteAddress(CUnitVar&, const SheetAddress&) {}
    // A device-object table of the project; none when it has none.
    virtual const devopt::DeviceObjectList* AddressTable(SheetTable) const { return nullptr; }

    // The host of a sheet that was given none: it answers and writes nothing.
    static SheetHost& None()
    {
        static SheetHost none;
        return none;
    }
};

VELT_API_END
