// Registers the statement classes with the unit registry, so that the part
// factory and the project reader create them by class type.
#pragma once

class UnitRegistry;

void RegisterStatementClasses(UnitRegistry& registry);

// The password, spell and COM send statements (part of the above).
void RegisterPasswordStatements(UnitRegistry& registry);
// The buzzer, LCD, set-clock, For and Benchmark statements (part of the above).
void RegisterDeviceStatements(UnitRegistry& registry);
