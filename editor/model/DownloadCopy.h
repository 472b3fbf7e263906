// The steps that turn a copy of a part into the part a download carries:
// constant folding over the whole tree, and the hand-over of what a part's
// Optimize or OptimizeInto answers. The steps themselves are virtual
// operations of CUnit (DownloadCopy.cpp holds the base forms of those the
// record code does not).
//
// Who owns what Optimize and OptimizeInto answer: the caller owns the part
// it asks. A unit of the answer that is the part itself stays the caller's;
// one that still lies inside the part is taken out of it; any other was
// handed over by the part (taken from its lists, or made new, such as a
// placeholder) and becomes the caller's. A part that is not in its own
// answer is deleted.
#pragma once

#include <memory>
#include <optional>
#include <vector>

class CUnit;
struct DownloadBuild;

// Folds the constant links of the unit's tree: each member, then each
// attached unit, with its own children first, then the unit itself.
void FoldUnitConstants(CUnit& unit);

// Takes `unit` out of the child list that holds it, anywhere below `root`;
// none when it is not below `root`.
std::unique_ptr<CUnit> TakeUnitFromTree(CUnit& root, const CUnit* unit);

// The template groups of the units merged into pictures: each unit's
// MergeTemplateGroups, a unit that is such a group itself replaced in
// `units`; the links that named a replaced unit are emptied before it is
// deleted.
void MergeUnitTemplateGroups(std::vector<std::unique_ptr<CUnit>>& units);

// What stands in the download copy in place of `part`: with `intoList` the
// units that OptimizeInto lists, else the unit Optimize gives (none when it
// gives none), each owned as the header says.
std::vector<std::unique_ptr<CUnit>> OptimizeCopy(std::unique_ptr<CUnit> part, bool intoList);

// What stands in the download copy in place of one part: a clone (through
// its unit record) with its constant links folded (children first), its
// attribute links resolved, the dead units collected and unlinked, the
// linked variables collected and the unused attached variables pruned; then
// what OptimizeInto lists when the clone has named attributes, else what
// Optimize gives; with `mergeTemplateGroups` each result merges its
// template groups. The clone is the copy of `build` (CloneUnit), when one is
// given. None when the part cannot be cloned. The download and the screen
// view's preview of it both take their copies from here.
std::optional<std::vector<std::unique_ptr<CUnit>>> PartDownloadCopy(const CUnit& part, bool mergeTemplateGroups,
                                                                    DownloadBuild* build = nullptr);
