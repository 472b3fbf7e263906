// Registers every shape class with its drawing tool.
#pragma once

class UnitRegistry;

void RegisterShapeParts(UnitRegistry& registry);
