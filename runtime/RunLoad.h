// What the loaders of one top-level unit share: the reader over the run
// data, the record form of the panel, the classes by type byte, the unit
// list in load order and the fix-ups of the operands that name those units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/records/RecordFields.h"
#include "common/records/RecordForm.h"

namespace platform {
class ByteReader;
}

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
    RunLoad(platform::ByteReader& reader, const RunUnitRegistry& classes, const records::RecordForm& recordForm)
        : in(reader), registry(classes), form(recordForm)
    {
    }

    platform::ByteReader& in;
    const RunUnitRegistry& registry;
    const records::RecordForm& form;
    // Every unit loaded, each before its children: a unit's index is its place here.
    std::vector<CRunUnit*> units;
    std::vector<RunFixup> fixups;
    // Units being loaded, one inside the other.
    int depth = 0;
};
