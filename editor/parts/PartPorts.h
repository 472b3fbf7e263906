// What the parts share for the ports of their own (the folding of one port
// link into its field is CUnit's FoldIntLink and FoldColorLink).
#pragma once

#include "editor/model/Unit.h"

// The value of port `port` of the unit's table: its link's value, else (the
// link unbound or giving no value) the field with the entry's value kind.
Value LinkedOrOwnValue(CUnit& unit, int port);
// The same, but a port whose entry answers ValueKind 17 has its value only
// on the panel: none of that kind, whatever its link.
Value PanelOrLinkedValue(CUnit& unit, int port);
