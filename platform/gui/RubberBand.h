// The rubber band a press on empty space starts: tracked in a local loop
// until the left button comes up, each move showing the band anew, Esc
// cancelling. The tracker takes the release itself: the widget never sees it.
#pragma once

#include <functional>

#include "platform/gui/Geometry.h"
#include "platform/Export.h"

class QWidget;

VELT_API_BEGIN

namespace platform::gui {

class RubberBandTracker {
public:
    // Shows the band (in the widget's pixels, normalised), or none once the
    // tracking ends; the widget draws it inverted.
    using ShowBand = std::function<void(const Rect* band)>;

    // Tracks from `start` on `widget` (which holds the mouse meanwhile).
    // True with the band from the start to the release point; false when
    // Esc cancelled it.
    static bool Track(QWidget& widget, Point start, Rect* band, const ShowBand& show);
};

// What a test does while a band is tracked: it sends the moves and the
// release (or Esc) to the widget. A band the hook leaves open is cancelled.
using RubberBandHook = std::function<void(QWidget& widget)>;
// Sets the hook (empty: none) and returns the previous one.
RubberBandHook SetRubberBandHook(RubberBandHook hook);

} // namespace platform::gui

VELT_API_END
