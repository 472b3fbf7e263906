#include "editor/shapes/ShapeParts.h"

#include "editor/model/UnitRegistry.h"

void RegisterShapeParts(UnitRegistry& /*registry*/) {}
