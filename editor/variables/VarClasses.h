// Registers the read and the write part with the unit registry, so that the
// part factory and the project reader create them by class type.
#pragma once

class UnitRegistry;

void RegisterVarClasses(UnitRegistry& registry);
