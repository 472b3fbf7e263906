// The panel's own memory areas, as the address records name them (object
// numbers of the panel's device-object table) and as the run data sizes them.
#pragma once

#include <cstdint>
#include <span>

#include "platform/Export.h"

VELT_API_BEGIN

// Object numbers of the panel's own table.
inline constexpr uint8_t kObjectPSB = 0; // bits
inline constexpr uint8_t kObjectPSW = 1; // words
inline constexpr uint8_t kObjectPFW = 2; // retentive words

namespace records {

struct PanelArea {
    uint8_t object;       // object number in the panel's table
    const char* name;     // the object's name there
    int elementBits;      // bits of one element
    uint32_t defaultSize; // elements when the panel template names no size
};

// PSB, PSW and PFW, in object order.
std::span<const PanelArea> PanelAreas();
// The area of an object number; none for another object.
const PanelArea* FindPanelArea(uint8_t object);
// The highest element index an area of `size` elements allows (0 for an empty one).
constexpr uint32_t UpperIndexOf(uint32_t size) { return size ? size - 1 : 0; }

} // namespace records

VELT_API_END
