// The data parts on the PickSave screen that five template kinds of trend and
// data-display parts are paired with.
#pragma once

#include <vector>

#include "editor/model/Unit.h"

class CPic;

// Template kinds with a PickSave partner, and the kinds of the partners.
inline constexpr int kKindRealTrend = 31;       // partner through its trend-map member
inline constexpr int kKindHistoryEvent = 68;    // partner kind 69
inline constexpr int kKindHistoryData = 80;     // partner kind 30
inline constexpr int kKindXYCurve = 138;        // partner kind 139
inline constexpr int kKindTimeTrend = 144;      // partner kind 30 unless partnerless
inline constexpr int kKindTrendData = 30;
inline constexpr int kKindEventData = 69;
inline constexpr int kKindXYData = 139;
inline constexpr int kKindOldHistoryData = 79;  // read as 80
inline constexpr int kTypeTrendMap = records::PartType::TrendMap;

// The low 16 bits of the part's template kind; -1 while it has none.
int TemplateKindOf(const CUnit& unit);

// The parts that carry a trend map's trend number (in their width): the
// trend map's first attached part, and the first attached part of a PickSave
// data part's first member. None when the part lacks it.
CUnit* TrendNumberHolder(const CUnit& trendMap);
CUnit* PartnerNumberHolder(const CUnit& dataPart);

// The PickSave part paired with a trend-map member: the first whose first
// member's first attached part has the width (the trend number) of the
// member's first attached part. None when either side lacks that part.
CUnit* FindPickSavePartner(const CUnit& trendMap, const CPic& pickSave);

// The PickSave partner of a top-level part by its template kind, or none;
// the first one for a kind with several.
CUnit* FindPartner(const CUnit& part, const CPic& pickSave);

// Every PickSave partner of a top-level part by its template kind, each
// once, in the order the kind finds them: the partner of each trend-map
// member of a real trend map, the first part of the partner kind with the
// part's link id for a history event display, a history data map and a time
// trend control that has one, every part of kind 139 with the link id for an
// XY curve.
std::vector<CUnit*> FindAllPartners(const CUnit& part, const CPic& pickSave);

// The link id of a new XY curve: from 1, raised past the link id of every
// XY data part in list order that has it or a greater one.
int NextXYCurveLinkId(const CPic& pickSave);
