// What the parts share for the ports of their own. Constant folding of one
// port link into its field: a constant is stored and its link cleared, a
// link that gives no value (unlinked, invalid) is cleared, and a link of any
// other kind is kept for the panel to read.
#pragma once

#include "editor/model/Unit.h"

// An int constant (kind 10) is stored.
void FoldIntLink(CUnit& unit, int& field, LinkRecord& link);
// A colour (kind 5) is stored.
void FoldColorLink(CUnit& unit, ColorRef& field, LinkRecord& link);

// The value of port `port` of the unit's table: its link's value, else (the
// link unbound or giving no value) the field with the entry's value kind.
Value LinkedOrOwnValue(CUnit& unit, int port);
