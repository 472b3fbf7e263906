// The screen document's clipboard block "UnitCopy": i32 left and i32 top of
// the union of the copied parts' rectangles, a u8 count, then per part in
// selection order its unit record followed by the records of its PickSave
// partners. The block has no length field and no count of partners: paste
// reads as many partners as the part's kind asks for, so copy writes exactly
// those records or nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "editor/model/ProjectContext.h"
#include "editor/model/Unit.h"
#include "platform/gui/Geometry.h"

class CPic;

inline constexpr const char* kPartCopyFormat = "UnitCopy";
inline constexpr size_t kPartCopyHeaderSize = 9;
inline constexpr size_t kMaxCopiedParts = 255; // the count is one byte

// Why parts cannot be copied or a block cannot be pasted.
class PartClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number of PickSave partners paste reads after a part of this kind: one
// per trend-map member of a real trend map, one for a history event display,
// a history data map and a partnered time trend control, one per member of
// the last member of an XY curve, none for any other part.
size_t PartnerCountOf(const CUnit& part);

// The partners copy writes after the part, in the order paste reads them.
// Throws PartClipboardError when they are not exactly PartnerCountOf(part):
// a partner is missing, or an XY curve has another number of data parts.
std::vector<const CUnit*> PartnersToCopy(const CUnit& part, const CPic* pickSave);

// The union of the parts' rectangles, each taken whichever way it was drawn.
platform::gui::Rect UnionOfParts(const std::vector<CUnit*>& parts);

// The block of `parts` with their partners on `pickSave`. Throws
// PartClipboardError for more than kMaxCopiedParts parts, for a part whose
// partners do not match its kind, or for a record that cannot be written.
std::vector<uint8_t> WritePartCopy(const std::vector<CUnit*>& parts, const CPic* pickSave);

// One part read back with its partners, in block order.
struct PastedPart {
    std::unique_ptr<CUnit> part;
    std::vector<std::unique_ptr<CUnit>> partners;
};
struct PartCopy {
    platform::gui::Point origin; // the header's point; not used for placing
    std::vector<PastedPart> parts;
};

// Reads the whole block over exactly its bytes, the parts read as parts of
// `project`. Throws PartClipboardError for a short header, a record that
// cannot be read (short, unknown class), too few partners, a trend partner
// without the part that holds its number, or bytes left over; nothing read is
// kept then.
PartCopy ReadPartCopy(std::span<const uint8_t> block, const ProjectContext* project);

// Numbers the part's partners by its kind and appends them to the PickSave
// screen one after the other, each numbered over the PickSave parts present
// before it goes in; the part takes the same numbers.
void AppendPastedPartners(PastedPart& pasted, CPic& pickSave);

// How far a pasted part moves: `step` each way, less (or back) where its
// rectangle would pass the screen's right or bottom edge.
platform::gui::Point PasteOffset(const UnitRect& rect, int step, int screenWidth, int screenHeight);
