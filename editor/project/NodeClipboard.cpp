/*
 * Flattens a screen leaf and its PickSave partners into one byte block, rebuilds them from such a
 * block, and merges the rebuilt partners into a PickSave screen. PartnerSlots fixes the order for
 * all three steps: a partner is tied to its slot by position in the list alone. ReadNodeCopy gives
 * a detached NodeCopy, and AppendPartners then renumbers both halves of each pair and hands the
 * partners over. AppendPartners reads the slots from the copy's leaf, so it has to run while the
 * leaf is still in the NodeCopy.
 */
#include "editor/project/NodeClipboard.h"

#include <algorithm>

#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/project/PickSavePartners.h"
#include "editor/project/ProjectSettings.h"
#include "editor/project/RecordError.h"
#include "editor/project/TreeNode.h"
#include "platform/Bytes.h"
#include "platform/Text.h"

namespace {

void AddSlotsOfKind(const CPic& pic, int kind, std::vector<PartnerSlot>& slots)
{
    for (const auto& part : pic.m_units) {
        if (TemplateKindOf(*part) != kind)
            continue;
        // A real trend map gets one slot per trend-map member rather than one for itself: with
        // three such members it gives three slots, with none it gives no slot.
        if (kind != kKindRealTrend) {
            slots.push_back({part.get(), nullptr});
            continue;
        }
        for (const auto& member : part->m_memberList)
            if (member->GetType() == kTypeTrendMap)
                slots.push_back({part.get(), member.get()});
    }
}

std::string SlotText(const PartnerSlot& slot)
{
    return "the part \"" + platform::GbkToUtf8(slot.part->m_strName) + "\" (template kind " + std::to_string(TemplateKindOf(*slot.part))
           + ")";
}

// The partner records after the tree-node record, one per slot.
std::vector<std::unique_ptr<CUnit>> ReadPartners(std::span<const uint8_t> block, size_t& position, const CPic& pic,
                                                 const ProjectContext* project)
{
    std::vector<std::unique_ptr<CUnit>> partners;
    for (const PartnerSlot& slot : PartnerSlots(pic)) {
        // The number of partners follows from the screen just read, so a block that ends early
        // shows up here as a slot with no bytes left.
        if (position >= block.size())
            throw NodeClipboardError("a data part of " + SlotText(slot) + " is missing");
        std::string error;
        std::unique_ptr<CUnit> partner = BytesToUnit(block, position, project, &error);
        if (!partner)
            throw NodeClipboardError("the data part of " + SlotText(slot) + " cannot be read: " + error);
        // AppendPartners writes through both number holders without testing them, so a pair
        // lacking either one must be refused here.
        if (slot.trendMap && (!TrendNumberHolder(*slot.trendMap) || !PartnerNumberHolder(*partner)))
            throw NodeClipboardError("the data part of " + SlotText(slot) + " carries no trend number");
        partners.push_back(std::move(partner));
    }
    return partners;
}

} // namespace

std::vector<PartnerSlot> PartnerSlots(const CPic& pic)
{
    std::vector<PartnerSlot> slots;
    // One pass over the screen per kind groups the slots: a history data map standing before a
    // real trend map still comes after it. Changing this order changes the block layout.
    for (int kind : {kKindRealTrend, kKindHistoryEvent, kKindHistoryData})
        AddSlotsOfKind(pic, kind, slots);
    return slots;
}

CUnit* SlotPartner(const PartnerSlot& slot, const CPic* pickSave)
{
    if (!pickSave)
        return nullptr;
    return slot.trendMap ? FindPickSavePartner(*slot.trendMap, *pickSave) : FindPartner(*slot.part, *pickSave);
}

std::vector<uint8_t> WriteNodeCopy(const CTreeNode& leaf, const CPic* pickSave)
{
    if (!leaf.m_bLeaf || !leaf.m_pPic)
        throw NodeClipboardError("only a screen can be copied");
    // The partners are gathered before any byte is written. A screen without slots can be copied
    // even when there is no PickSave screen.
    std::vector<const CUnit*> partners;
    for (const PartnerSlot& slot : PartnerSlots(*leaf.m_pPic)) {
        const CUnit* partner = SlotPartner(slot, pickSave);
        if (!partner)
            throw NodeClipboardError(SlotText(slot) + " has no data part on the PickSave screen");
        partners.push_back(partner);
    }
    platform::ByteWriter out;
    try {
        out.u16(kProjectFormatVersion);   // project format version
        leaf.Save(out);                   // tree-node record with the screen
        for (const CUnit* partner : partners)
            out.bytes(UnitToBytes(*partner)); // partner records in slot order
    } catch (const std::exception& e) {
        throw NodeClipboardError(e.what());
    }
    return out.take();
}

NodeCopy ReadNodeCopy(std::span<const uint8_t> block, const PicDefaults& defaults, const ProjectContext* project)
{
    NodeCopy copy;
    try {
        platform::ByteReader in(block);
        const uint16_t version = in.u16();
        if (version < 1 || version > kProjectFormatVersion)
            throw NodeClipboardError("the copy has the unknown format version " + std::to_string(version));
        auto leaf = std::make_unique<CTreeNode>();
        leaf->Load(in, version, defaults, project);
        if (!leaf->m_bLeaf || !leaf->m_pPic)
            throw NodeClipboardError("the copy holds no screen");
        // The partners are read by offset into the block, not through the reader: with 500 bytes
        // in the block and 120 remaining, they start at 380.
        size_t position = block.size() - in.remaining();
        copy.partners = ReadPartners(block, position, *leaf->m_pPic, project);
        if (position != block.size())
            throw NodeClipboardError("the copy has " + std::to_string(block.size() - position)
                                     + " bytes more than its records");
        copy.leaf = std::move(leaf);
    } catch (const platform::TruncatedInput& e) {
        throw NodeClipboardError(std::string("the copy is cut short: ") + e.what());
    } catch (const RecordError& e) {
        throw NodeClipboardError(std::string("the copy is damaged: ") + e.what());
    } catch (const UnitLoadError& e) {
        throw NodeClipboardError(std::string("the copy is damaged: ") + e.what());
    }
    return copy;
}

int NextTrendNumber(const CPic& pickSave)
{
    int largest = -1;
    // The trend number sits in the holder's m_rect.w. A highest number of 4 makes largest 5 and
    // the result 6.
    for (const auto& unit : pickSave.m_units)
        if (const CUnit* holder = PartnerNumberHolder(*unit))
            largest = std::max(largest, holder->m_rect.w + 1);
    return largest + 1;
}

int NextLinkId(const CPic& pickSave, int kind)
{
    int largest = -1;
    for (const auto& unit : pickSave.m_units)
        if (TemplateKindOf(*unit) == kind)
            largest = std::max(largest, unit->m_nLinkId);
    return largest + 1;
}

void AppendPartners(NodeCopy& copy, CPic& pickSave)
{
    // The slots point into the leaf's own parts, so the numbers set below land in the screen about
    // to be pasted.
    const std::vector<PartnerSlot> slots = PartnerSlots(*copy.leaf->m_pPic);
    for (size_t i = 0; i < slots.size() && i < copy.partners.size(); ++i) {
        const PartnerSlot& slot = slots[i];
        std::unique_ptr<CUnit>& partner = copy.partners[i];
        if (slot.trendMap) {
            // The number is taken anew in each round because the partner appended in the previous
            // round counts too: on a PickSave screen without numbers, the first pair gets 0 and
            // the second 2.
            const int number = NextTrendNumber(pickSave);
            TrendNumberHolder(*slot.trendMap)->m_rect.w = number;
            PartnerNumberHolder(*partner)->m_rect.w = number;
        } else {
            // Ids are counted among parts of the partner's kind, not of the display's own kind.
            const int kind = TemplateKindOf(*slot.part) == kKindHistoryEvent ? kKindEventData : kKindTrendData;
            const int id = NextLinkId(pickSave, kind);
            slot.part->m_nLinkId = id;
            partner->m_nLinkId = id;
        }
        pickSave.m_units.push_back(std::move(partner));
    }
    // Only moved-from pointers are left; clearing them makes a second call append nothing.
    copy.partners.clear();
}

std::optional<int> FreePasteId(int id, const CTreeNode& userFolder, const CTreeNode* systemFolder)
{
    id = std::max(id, 1);
    while (id <= kLastUserPicId && userFolder.HasPicId(id))
        ++id;
    // With 59999 and 60000 both taken by the user folder, an id of 59999 arrives here as 60001.
    // Without a system folder it is accepted as it is.
    if (id > kLastUserPicId)
        while (id <= kLastPicId && systemFolder && systemFolder->HasPicId(id))
            ++id;
    if (id > kLastPicId)
        return std::nullopt;
    return id;
}
