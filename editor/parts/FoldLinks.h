// Folding one port's link before a download, as the parts of this family
// fold theirs: a link that gives a constant of the port's kind stores it in
// the field and is cleared; one that gives nothing or names no port is
// cleared; any other (a value only the panel knows) stays.
#pragma once

#include "editor/model/Unit.h"

// An int port: kind 10 folds.
void FoldIntLink(CUnit& unit, int& field, LinkRecord& link);
// A colour port: kind 5 folds.
void FoldColorLink(CUnit& unit, ColorRef& field, LinkRecord& link);
