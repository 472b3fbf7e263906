// Turning a part into bytes and back, and deep copies: the services the
// application object offers the editor and its plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CUnit;
class UnitRegistry;

// The unit record of one top-level part, every reference local to it (a
// reference to a unit outside the part is saved unbound).
std::vector<uint8_t> UnitToBytes(const CUnit& unit);

// The part whose record starts at `position`; the position advances past it.
// On a bad or truncated record: none, the position unchanged, the reason in
// `error` when given. Classes come from `registry` (the global one by default).
std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position,
                                   std::string* error = nullptr);
std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position,
                                   const UnitRegistry& registry, std::string* error = nullptr);

// A deep copy through the record: references inside the part point inside
// the copy. None when the part's class cannot be read back.
std::unique_ptr<CUnit> CloneUnit(const CUnit& unit);
