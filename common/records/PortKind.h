// PortKind: what a port's caption stands for, answered beside each caption
// (the composite-part editor types its attributes by it; the colour-group
// dialog offers only colour ports). A numbering of its own, apart from the
// value kinds. Codes 2, 5, 6 and 12 to 14 are not used.
#pragma once

#include "platform/Export.h"

VELT_API_BEGIN

namespace records {

namespace PortKind {
inline constexpr int Color = 0;
inline constexpr int Coordinate = 1;  // coordinate or size
inline constexpr int LineStyle = 3;
inline constexpr int LineWidth = 4;
inline constexpr int Choice = 7;      // choice index
inline constexpr int OwnType = 8;     // value of the linked variable's own type (texts too)
inline constexpr int Bit = 9;         // bit signal, flag
inline constexpr int Integer = 10;
inline constexpr int Character = 11;  // character code
inline constexpr int Screen = 15;     // screen number
} // namespace PortKind

} // namespace records

VELT_API_END
