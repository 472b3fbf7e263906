// The mapping from logical coordinates (what parts draw in) to device
// pixels: window origin and extent against viewport origin and extent.
// The screen view zooms with the anisotropic mode.
#pragma once

#include "platform/gui/Geometry.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

enum class MapMode : int {
    Text = 1,         // one logical unit is one pixel; only the origins apply
    Isotropic = 7,    // equal scale on both axes (the smaller of the two)
    Anisotropic = 8,  // each axis its own scale
};

class Mapping {
public:
    MapMode mode = MapMode::Text;
    Point windowOrg;
    Point viewportOrg;
    Size windowExt{1, 1};
    Size viewportExt{1, 1};

    Point ToDevice(Point logical) const;
    Point ToLogical(Point device) const;
    Rect RectToDevice(const Rect& logical) const;
    Rect RectToLogical(const Rect& device) const;
    // Device pixels per logical unit (signed).
    double ScaleX() const;
    double ScaleY() const;
    // A length along x or y in device pixels (unsigned, rounded).
    int LengthToDevice(int logical, bool vertical = false) const;
    int LengthToLogical(int device, bool vertical = false) const;
    bool IsIdentity() const;

private:
    Size EffectiveViewportExt() const;
};

} // namespace platform::gui

VELT_API_END
