/*
 * Finds the data parts on the PickSave screen that belong to a trend or data-display part. The
 * template kind chooses the rule: a real trend is matched through the trend number held as a width
 * in nested parts, the other kinds through an equal link id. FindPartner gives one match and
 * FindAllPartners collects them without repeats, falling back on FindPartner for kinds with a
 * single partner. The pointers returned are borrowed from the PickSave screen's list and last only
 * as long as those parts.
 */
#include "editor/project/PickSavePartners.h"

#include <algorithm>

#include "editor/project/Pic.h"

namespace {

// The first part of the list, or none.
CUnit* FrontOf(const UnitList& list)
{
    return list.empty() ? nullptr : list.front().get();
}

// Where several parts share the kind and link id, the earliest in list order wins, so reordering
// m_units can change the pairing.
CUnit* FirstOfKindWithLinkId(const CPic& pickSave, int kind, int linkId)
{
    for (const auto& unit : pickSave.m_units)
        if (TemplateKindOf(*unit) == kind && unit->m_nLinkId == linkId)
            return unit.get();
    return nullptr;
}

} // namespace

int TemplateKindOf(const CUnit& unit)
{
    // The sign is tested before masking, since -1 & 0xFFFF would give 65535 instead of "no kind".
    // A value of 0x1001F gives 31.
    return unit.m_nKind < 0 ? -1 : (unit.m_nKind & 0xFFFF);
}

CUnit* TrendNumberHolder(const CUnit& trendMap)
{
    return FrontOf(trendMap.m_attachList);
}

CUnit* PartnerNumberHolder(const CUnit& dataPart)
{
    const CUnit* member = FrontOf(dataPart.m_memberList);
    return member ? FrontOf(member->m_attachList) : nullptr;
}

CUnit* FindPickSavePartner(const CUnit& trendMap, const CPic& pickSave)
{
    // Without a number part there is nothing to compare, so no partner is guessed. The width
    // serves as a plain number here: a width of 5 pairs with the first part whose holder is also 5
    // wide.
    const CUnit* number = TrendNumberHolder(trendMap);
    if (!number)
        return nullptr;
    for (const auto& unit : pickSave.m_units) {
        const CUnit* theirs = PartnerNumberHolder(*unit);
        if (theirs && theirs->m_rect.w == number->m_rect.w)
            return unit.get();
    }
    return nullptr;
}

CUnit* FindPartner(const CUnit& part, const CPic& pickSave)
{
    switch (TemplateKindOf(part)) {
    case kKindRealTrend:
        // The first trend-map member settles the answer, even when it has no partner; later
        // members are not tried. FindAllPartners does visit them.
        for (const auto& member : part.m_memberList)
            if (member->GetType() == kTypeTrendMap)
                return FindPickSavePartner(*member, pickSave);
        return nullptr;
    case kKindHistoryEvent:
        return FirstOfKindWithLinkId(pickSave, kKindEventData, part.m_nLinkId);
    case kKindHistoryData:
        return FirstOfKindWithLinkId(pickSave, kKindTrendData, part.m_nLinkId);
    case kKindXYCurve:
        return FirstOfKindWithLinkId(pickSave, kKindXYData, part.m_nLinkId);
    case kKindTimeTrend: {
        const CUnit* first = FrontOf(part.m_memberList);
        // The mark is read from the first member alone. A part without members is not marked and
        // is looked up by its link id.
        if (first && first->MarksNoPickSavePartner())
            return nullptr;
        return FirstOfKindWithLinkId(pickSave, kKindTrendData, part.m_nLinkId);
    }
    default:
        return nullptr;
    }
}

std::vector<CUnit*> FindAllPartners(const CUnit& part, const CPic& pickSave)
{
    std::vector<CUnit*> partners;
    // Two trend maps with the same number find the same part, which must be listed once; a null
    // result is dropped here, so callers get no empty entries.
    const auto add = [&partners](CUnit* partner) {
        if (partner && std::find(partners.begin(), partners.end(), partner) == partners.end())
            partners.push_back(partner);
    };
    switch (TemplateKindOf(part)) {
    case kKindRealTrend:
        for (const auto& member : part.m_memberList)
            if (member->GetType() == kTypeTrendMap)
                add(FindPickSavePartner(*member, pickSave));
        break;
    case kKindXYCurve:
        for (const auto& unit : pickSave.m_units)
            if (TemplateKindOf(*unit) == kKindXYData && unit->m_nLinkId == part.m_nLinkId)
                add(unit.get());
        break;
    default:
        add(FindPartner(part, pickSave));
    }
    return partners;
}

int NextXYCurveLinkId(const CPic& pickSave)
{
    // Link ids 1, 2 and 5 give 6: gaps are not filled. With no XY data part the answer is 1.
    int n = 1;
    for (const auto& unit : pickSave.m_units)
        if (TemplateKindOf(*unit) == kKindXYData && unit->m_nLinkId >= n)
            n = unit->m_nLinkId + 1;
    return n;
}
