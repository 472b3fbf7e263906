// The project tree's clipboard block of one screen, window or alarm window:
// the u16 project format version, the leaf's TreeNodeRecord with its screen,
// then the unit records of the PickSave partners of its trend parts. The
// block carries no count of partners: copy and paste find the partnered parts
// by the same rules, so copy writes exactly the records paste reads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/model/ProjectContext.h"
#include "editor/model/Unit.h"

class CPic;
class CTreeNode;

// The clipboard formats of a screen, a window and an alarm window.
inline constexpr const char* kPicNodeFormat = "PicNodeCopy";
inline constexpr const char* kWinNodeFormat = "WinNodeCopy";
inline constexpr const char* kWarnNodeFormat = "WarnNodeCopy";

// Ids up to this one are the user's screens and windows; above it the
// system templates'. A download key is a u16: no id passes kLastPicId.
inline constexpr int kLastUserPicId = 60000;
inline constexpr int kLastPicId = 0xFFFF;

// Why a leaf cannot be copied or a block cannot be pasted; the text says so
// to the user.
class NodeClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One part of a screen that has a PickSave partner, as copy and paste take
// them, in their order: each trend-map member of every real trend map (kind
// 31), then every history event display (68), then every history data map
// (80), the parts in screen order.
struct PartnerSlot {
    CUnit* part = nullptr;     // the top-level part
    CUnit* trendMap = nullptr; // the trend-map member for kind 31; else none
};
std::vector<PartnerSlot> PartnerSlots(const CPic& pic);
// The slot's partner on the PickSave screen; none when there is none.
CUnit* SlotPartner(const PartnerSlot& slot, const CPic* pickSave);

// The block of `leaf` with its partners on `pickSave`. Throws
// NodeClipboardError when a partnered part has no partner (paste would read
// every later record as the wrong thing) or a record cannot be written.
std::vector<uint8_t> WriteNodeCopy(const CTreeNode& leaf, const CPic* pickSave);

// A block read back: the new leaf with its screen, and one partner per slot
// of that screen, in slot order.
struct NodeCopy {
    std::unique_ptr<CTreeNode> leaf;
    std::vector<std::unique_ptr<CUnit>> partners;
};
// Reads a block over exactly its bytes. The screen's parts belong to
// `project`; a screen record without the fields of an older version takes
// `defaults`. Throws NodeClipboardError for a truncated or corrupt block, one
// with an unknown version, a folder record, too few partner records, a
// trend partner without the part that holds its number, or bytes left over;
// nothing read is kept then.
NodeCopy ReadNodeCopy(std::span<const uint8_t> block, const PicDefaults& defaults, const ProjectContext* project);

// Appends the partners to the PickSave screen, pair after pair, each pair
// numbered over the PickSave parts present before its partner goes in: a
// trend map and its partner take NextTrendNumber, a history event display
// and its partner NextLinkId of kind 69, a history data map and its partner
// NextLinkId of kind 30. The partners then belong to the screen.
void AppendPartners(NodeCopy& copy, CPic& pickSave);

// One more than the largest (trend number + 1) of the PickSave parts, from
// -1: 0 while no part carries a number.
int NextTrendNumber(const CPic& pickSave);
// One more than the largest link id of the PickSave parts of template kind
// `kind`, from -1: 0 while there is none.
int NextLinkId(const CPic& pickSave, int kind);

// The id a pasted screen or window takes: from `id` (1 when below 1) up past
// the ids the user folder holds while it is at most kLastUserPicId; above
// that, past those the system-template folder holds. None when it would pass
// kLastPicId.
std::optional<int> FreePasteId(int id, const CTreeNode& userFolder, const CTreeNode* systemFolder);
