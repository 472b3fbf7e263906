/*
 * Turns selected parts, with the data parts that belong to them on the PickSave screen, into one
 * byte block and back. PartnerCountOf is the agreement between both directions: WritePartCopy
 * collects partners through PartnersToCopy, which refuses any other number, and ReadPartCopy reads
 * that many after each part. A part read back then goes through AppendPastedPartners, which
 * renumbers it together with its partners and hands the partners over to the PickSave screen.
 * Copying and reading report failure by throwing PartClipboardError, so a caller gets a whole
 * result or none.
 */
#include "editor/screen/PartClipboard.h"

#include <algorithm>
#include <string>

#include "editor/model/UnitServices.h"
#include "editor/project/NodeClipboard.h"
#include "editor/project/Pic.h"
#include "editor/project/PickSavePartners.h"
#include "platform/Bytes.h"
#include "platform/Text.h"

namespace {

// A time trend has a partner unless its first member marks that it has none; one without any
// members therefore counts as partnered.
bool IsPartnered(const CUnit& timeTrend)
{
    const CUnit* first = timeTrend.m_memberList.empty() ? nullptr : timeTrend.m_memberList.front().get();
    return !(first && first->MarksNoPickSavePartner());
}

// Keeps the order of the member list, because the position in the result pairs a trend with its
// partner when copying, reading and renumbering. The pointers are borrowed from the part.
std::vector<const CUnit*> TrendMembers(const CUnit& part)
{
    std::vector<const CUnit*> members;
    for (const auto& member : part.m_memberList)
        if (member->GetType() == kTypeTrendMap)
            members.push_back(member.get());
    return members;
}

std::string PartText(const CUnit& part)
{
    return "the part \"" + platform::GbkToUtf8(part.m_strName) + "\" (template kind "
           + std::to_string(TemplateKindOf(part)) + ")";
}

platform::gui::Rect NormalRect(const UnitRect& r)
{
    return platform::gui::Rect{r.x, r.y, r.x + r.w, r.y + r.h}.Normalized();
}

void ReadPartners(std::span<const uint8_t> block, size_t& position, const ProjectContext* project,
                  PastedPart& pasted)
{
    // For a real trend the count is the size of the same list as members, so members[i] below
    // stays in range.
    const size_t count = PartnerCountOf(*pasted.part);
    const std::vector<const CUnit*> members = TrendMembers(*pasted.part);
    const bool trend = TemplateKindOf(*pasted.part) == kKindRealTrend;
    for (size_t i = 0; i < count; ++i) {
        std::string error;
        std::unique_ptr<CUnit> partner = BytesToUnit(block, position, project, &error);
        if (!partner)
            throw PartClipboardError("a data part of " + PartText(*pasted.part) + " cannot be read: " + error);
        // Both number holders are checked at reading time because AppendPastedPartners writes
        // through them without a test of its own.
        if (trend && (!TrendNumberHolder(*members[i]) || !PartnerNumberHolder(*partner)))
            throw PartClipboardError("the data part of " + PartText(*pasted.part) + " carries no trend number");
        pasted.partners.push_back(std::move(partner));
    }
}

// The largest (link id + 1) of the PickSave parts of `kind`, from -1.
int LargestLinkIdPlusOne(const CPic& pickSave, int kind)
{
    int largest = -1;
    for (const auto& unit : pickSave.m_units)
        if (TemplateKindOf(*unit) == kind)
            largest = std::max(largest, unit->m_nLinkId + 1);
    return largest;
}

} // namespace

// Looks only at the part and its members, not at the PickSave screen, so that reading can ask it
// about a part that has just come out of the block.
size_t PartnerCountOf(const CUnit& part)
{
    switch (TemplateKindOf(part)) {
    case kKindRealTrend: return TrendMembers(part).size();
    case kKindHistoryEvent:
    case kKindHistoryData: return 1;
    case kKindTimeTrend: return IsPartnered(part) ? 1 : 0;
    case kKindXYCurve: return part.m_memberList.empty() ? 0 : part.m_memberList.back()->m_memberList.size();
    default: return 0;
    }
}

std::vector<const CUnit*> PartnersToCopy(const CUnit& part, const CPic* pickSave)
{
    const size_t count = PartnerCountOf(part);
    std::vector<const CUnit*> partners;
    // A part that needs no partners can be copied even in a project without a PickSave screen, so
    // this comes before the test for one.
    if (count == 0)
        return partners;
    if (!pickSave)
        throw PartClipboardError(PartText(part) + " has no data part: the project has no PickSave screen");
    if (TemplateKindOf(part) == kKindRealTrend) {
        // Each trend is looked up by itself, so the partners come out in member order and a single
        // missing one stops the copy.
        for (const CUnit* member : TrendMembers(part)) {
            const CUnit* partner = FindPickSavePartner(*member, *pickSave);
            if (!partner)
                throw PartClipboardError(PartText(part) + " has a trend without its data part on the PickSave screen");
            partners.push_back(partner);
        }
        return partners;
    }
    for (const CUnit* partner : FindAllPartners(part, *pickSave))
        partners.push_back(partner);
    // An XY curve whose last member holds three members needs three data parts. With two, paste
    // would take the next part's record for the third partner, and with four it would take the
    // last one for a part.
    if (partners.size() != count)
        throw PartClipboardError(PartText(part) + " has " + std::to_string(partners.size())
                                 + " data parts on the PickSave screen where it needs " + std::to_string(count));
    return partners;
}

platform::gui::Rect UnionOfParts(const std::vector<CUnit*>& parts)
{
    platform::gui::Rect box;
    for (const CUnit* part : parts) {
        const platform::gui::Rect r = NormalRect(part->m_rect);
        if (r.IsEmpty())
            continue;
        // A box that is still empty is replaced and not widened, so its starting corner does not
        // count. The rectangles (10, 20, 40, 50) and (30, 5, 60, 25) give (10, 5, 60, 50).
        box = box.IsEmpty() ? r
                            : platform::gui::Rect{std::min(box.left, r.left), std::min(box.top, r.top),
                                                  std::max(box.right, r.right), std::max(box.bottom, r.bottom)};
    }
    return box;
}

std::vector<uint8_t> WritePartCopy(const std::vector<CUnit*>& parts, const CPic* pickSave)
{
    if (parts.size() > kMaxCopiedParts)
        throw PartClipboardError(std::to_string(parts.size()) + " parts are selected; at most "
                                 + std::to_string(kMaxCopiedParts) + " can be copied at once");
    std::vector<std::vector<const CUnit*>> partners;
    // The partners of all parts are collected before the first byte is written; partners[i]
    // belongs to parts[i] in the loop below.
    for (const CUnit* part : parts)
        partners.push_back(PartnersToCopy(*part, pickSave));
    const platform::gui::Rect box = UnionOfParts(parts);
    platform::ByteWriter out;
    out.i32(box.left);
    out.i32(box.top);
    out.u8(static_cast<uint8_t>(parts.size()));
    try {
        for (size_t i = 0; i < parts.size(); ++i) {
            out.bytes(UnitToBytes(*parts[i]));
            for (const CUnit* partner : partners[i])
                out.bytes(UnitToBytes(*partner));
        }
    } catch (const UnitSaveError& e) {
        // Callers need to handle one error type only; the block written so far is dropped with the
        // local writer.
        throw PartClipboardError(e.what());
    }
    return out.take();
}

PartCopy ReadPartCopy(std::span<const uint8_t> block, const ProjectContext* project)
{
    if (block.size() < kPartCopyHeaderSize)
        throw PartClipboardError("the block is shorter than its header");
    PartCopy copy;
    platform::ByteReader in(block);
    copy.origin.x = in.i32();
    copy.origin.y = in.i32();
    const size_t count = in.u8();
    // The records start after the two i32 values and the count byte, 4 + 4 + 1 = 9. From here on
    // position alone tracks the reading, not the ByteReader.
    size_t position = kPartCopyHeaderSize;
    for (size_t i = 0; i < count; ++i) {
        std::string error;
        PastedPart pasted;
        pasted.part = BytesToUnit(block, position, project, &error);
        if (!pasted.part)
            throw PartClipboardError("part " + std::to_string(i + 1) + " of " + std::to_string(count)
                                     + " cannot be read: " + error);
        ReadPartners(block, position, project, pasted);
        copy.parts.push_back(std::move(pasted));
    }
    if (position != block.size())
        throw PartClipboardError("the block has " + std::to_string(block.size() - position)
                                 + " bytes more than its records");
    return copy;
}

void AppendPastedPartners(PastedPart& pasted, CPic& pickSave)
{
    CUnit& part = *pasted.part;
    const int kind = TemplateKindOf(part);
    const std::vector<const CUnit*> members = TrendMembers(part);
    if (kind == kKindRealTrend) {
        for (size_t i = 0; i < pasted.partners.size(); ++i) {
            // Asked again for each trend, after the previous partner has joined the screen, so
            // that the number just given is taken into account.
            const int number = NextTrendNumber(pickSave);
            // The trend number is stored in the width of the holder's rectangle, and trend and
            // partner must get the same one.
            TrendNumberHolder(*members[i])->m_rect.w = number;
            PartnerNumberHolder(*pasted.partners[i])->m_rect.w = number;
            pickSave.m_units.push_back(std::move(pasted.partners[i]));
        }
        // The pointers were moved to the screen and are null now; clearing keeps the caller from
        // meeting empty entries.
        pasted.partners.clear();
        return;
    }
    if (kind == kKindTimeTrend && pasted.partners.empty())
        return; // partnerless: its link id stays
    int linkId = 0;
    switch (kind) {
    // With link ids 4 and 7 among the trend data parts the helper gives 8 and the part gets 9;
    // with no such part it gives -1 and the part gets 0.
    case kKindTimeTrend: linkId = LargestLinkIdPlusOne(pickSave, kKindTrendData) + 1; break;
    case kKindHistoryEvent: linkId = NextLinkId(pickSave, kKindEventData); break;
    case kKindHistoryData: linkId = NextLinkId(pickSave, kKindTrendData); break;
    // An XY curve's link id is kept at 1 or above.
    case kKindXYCurve: linkId = std::max(1, NextLinkId(pickSave, kKindXYData)); break;
    default: return; // no partners
    }
    part.m_nLinkId = linkId;
    // The part and all its partners share one link id, however many data parts an XY curve has.
    for (std::unique_ptr<CUnit>& partner : pasted.partners) {
        partner->m_nLinkId = linkId;
        pickSave.m_units.push_back(std::move(partner));
    }
    pasted.partners.clear();
}

platform::gui::Point PasteOffset(const UnitRect& rect, int step, int screenWidth, int screenHeight)
{
    const platform::gui::Rect r = NormalRect(rect);
    // With a step of 10 on a screen 800 wide, a right edge at 795 moves by 5, and one at 810 moves
    // by -10, back onto the edge.
    return {std::min(step, screenWidth - r.right), std::min(step, screenHeight - r.bottom)};
}
