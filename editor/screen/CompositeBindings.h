// Walks over a composite part and the bindings it holds: every unit of its
// tree, every link record of a unit (geometry links, port links, the own
// links of its attributes), and whether a unit lies in a part's subtree.
#pragma once

#include <functional>

#include "editor/model/Unit.h"

// The unit, then the units of its attached and member lists, depth first.
void ForEachUnitOf(CUnit& unit, const std::function<void(CUnit&)>& f);
// Each link record the unit holds, once.
void ForEachLinkRecord(CUnit& unit, const std::function<void(LinkRecord&)>& f);
// True for the part itself and every unit inside it.
bool IsWithin(const CUnit* unit, const CUnit& part);
// True when a link, variable or attribute link of a unit of `top` crosses
// the border of `part`'s subtree (from outside into it or out of it).
bool IsBoundAcross(CUnit& top, const CUnit& part);
// Empties every such crossing binding: link parts and variables are
// cleared, attribute links removed.
void CutBindingsAcross(CUnit& top, const CUnit& part);
// Clears every link of `top` that names the attribute, and removes every
// attribute link to it.
void ClearLinksTo(CUnit& top, const UnitAttr* attr);
