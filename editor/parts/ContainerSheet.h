// The property sheet of the containers (IF, SWITCH, group, key): the
// container's own page, the sub-variable page when the container holds
// variable parts, the colour page when its members have colours of their
// own, and a position page. Every page writes back itself on OK or Apply.
#pragma once

#include <string>

#include "editor/statements/StatementSheet.h"
#include "platform/gui/PropertySheet.h"

class CUnit;
class UnitView;

// The position page the sheet ends with: CPlacardCommon with the size, the
// lock and the layout mode, or CPlacmoveCommon with the place, the lock and
// the shown flag.
enum class ContainerPosition { Placard, Placmove };

// Builds the sheet captioned `caption` for the container and the view that
// asked, with `own` first (none: no page of its own), and runs it modally.
// The outside pages take the paths of the container's project. The result
// of the run.
int RunContainerSheet(CUnit& container, UnitView* view, const std::string& caption,
                      platform::gui::PropertyPage* own, ContainerPosition position,
                      SheetParent parent = SheetParent::None);
