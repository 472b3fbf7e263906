// CreateRunUnit: the unit of a download record, by its type byte. The
// runtime's classes register under their bytes; a byte without a class, a
// record that ends early, one nested too deeply or an operand that names a
// unit outside its top-level unit fails the load with an error that says
// what and where.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/RunLoad.h"

class CRunUnit;

class RunUnitRegistry {
public:
    using Factory = std::function<std::unique_ptr<CRunUnit>()>;

    // Registers (or replaces) the class of a type byte.
    void Register(uint8_t typeByte, Factory factory);
    template <class T>
    void Register(uint8_t typeByte)
    {
        Register(typeByte, [] { return std::unique_ptr<CRunUnit>(new T()); });
    }
    bool Knows(uint8_t typeByte) const { return static_cast<bool>(m_factories[typeByte]); }
    // A new unit of the byte's class; none for a byte without one.
    std::unique_ptr<CRunUnit> Create(uint8_t typeByte) const;

private:
    std::array<Factory, 256> m_factories;
};

// Registers every class of the runtime under its type byte.
void RegisterRunUnitClasses(RunUnitRegistry& registry);
// The statements among them (and the reads and writes of panel memory).
void RegisterRunStatementClasses(RunUnitRegistry& registry);

// Reads a type byte and the unit record behind it. Raises
// records::RecordFormatError for a byte without a class (naming the byte
// and its offset) or nesting past kMaxRunUnitDepth, and whatever the class's
// load raises; the unit is then deleted.
std::unique_ptr<CRunUnit> CreateRunUnit(RunLoad& load);

// Points every fix-up's operand at the unit of its index. An index that is
// not below the unit count raises records::RecordFormatError.
void ResolveRunFixups(const std::vector<CRunUnit*>& units, const std::vector<RunFixup>& fixups);

// One top-level unit of a screen: its record read with fresh unit and
// fix-up lists, then its operands resolved.
std::unique_ptr<CRunUnit> LoadTopLevelUnit(platform::ByteReader& in, const RunUnitRegistry& registry,
                                           const CRunData& data);
