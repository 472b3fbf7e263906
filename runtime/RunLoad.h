// What the loaders of one top-level unit share: the reader over the run
// data, the run data's panel (its record form and the colour model that
// turns colour codes into colours), the classes by type byte, the unit list
// in load order and the fix-ups of the operands that name those units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/records/RecordFields.h"
#include "common/records/RecordForm.h"
#include "platform/gui/Color.h"

namespace platform {
class ByteReader;
}

class CRunData;
class CRunUnit;
class RunUnitRegistry;

// An operand's unit pointer that still holds the index of its unit; the
// index counts the units of the top-level unit's tree in load order.
struct RunFixup {
    CRunUnit** slot;
    uint16_t index;
};

// Children and sub-units nested deeper than this fail the load, so that a
// damaged record cannot exhaust the stack (the editor reads no deeper).
inline constexpr int kMaxRunUnitDepth = 512;

struct RunLoad {
    RunLoad(platform::ByteReader& reader, const RunUnitRegistry& classes, const CRunData& runData);

    // A coordinate and a colour of the record, as the run data reads them.
    int ReadCoord() const;
    platform::gui::ColorRef ReadColor() const;

    platform::ByteReader& in;
    const RunUnitRegistry& registry;
    const CRunData& data;
    const records::RecordForm& form;
    // Every unit loaded, each before its children: a unit's index is its place here.
    std::vector<CRunUnit*> units;
    std::vector<RunFixup> fixups;
    // Units being loaded, one inside the other.
    int depth = 0;
};
