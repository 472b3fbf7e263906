// Registers the read and the write part with the unit registry, so that the
// part factory and the project reader create them by class type, and gives
// the address page its access to them.
#pragma once

class UnitRegistry;

// The drawing tool whose part holds a PLC address: the read part.
inline constexpr int kVarTool = 28;

void RegisterVarClasses(UnitRegistry& registry);
