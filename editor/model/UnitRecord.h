// The saved form of every part and statement: the unit record, read back
// through the class-type registry.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/model/FixupList.h"

class CUnit;

namespace platform {
class ByteReader;
}

inline constexpr uint16_t kUnitRecordVersion = 7;

// Reads the u32 class type, creates the unit through the context's registry,
// appends it to the loaded list and lets its Load read the rest. Throws
// UnitLoadError or platform::TruncatedInput; nothing of the unit survives a throw.
std::unique_ptr<CUnit> LoadUnit(platform::ByteReader& in, LoadContext& ctx);
