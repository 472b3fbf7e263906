// Registers the statement classes with the unit registry, so that the part
// factory and the project reader create them by class type. The editor's
// start-up also calls RegisterStatementPageSeams (StatementSheet.h).
#pragma once

class UnitRegistry;

void RegisterStatementClasses(UnitRegistry& registry);
