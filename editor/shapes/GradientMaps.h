// The positions the gradient editors compute: where a middle stop of the
// linear editor's colour bar sits and how far a drag may take it, and the
// centre editor's sliders, value to marker x and back.
#pragma once

#include <string>

#include "platform/gui/Geometry.h"

namespace gradient {

// The usable width of a colour bar: 3 pixels stay free at each end.
int BarSpan(const platform::gui::Rect& bar);
// The x of a stop at fraction `f` of the bar, and the fraction at `x`.
int StopX(const platform::gui::Rect& bar, float f);
float StopFraction(const platform::gui::Rect& bar, int x);
// The x a drag of middle stop `stop` (0..2) to `x` reaches: kept 6 pixels
// inside the bar and 6 pixels from its enabled neighbours. `count` is the
// colour count (3..5), `stops` the three stop fractions.
int ClampStopX(const platform::gui::Rect& bar, int stop, int count, const float stops[3], int x);

// The centre sliders (centre X and Y, -9..9): the middle half of the track
// covers -1..1, each outer quarter 8 widths more. `originX` is the slider's
// origin; the track runs from originX + 6 to originX + 294.
int CenterToX(int originX, float value);
float CenterFromX(int originX, int x);
// The focus sliders (0..1) over the same track.
int FocusToX(int originX, float value);
float FocusFromX(int originX, int x);
// A slider's label: its caption and the value in per cent ("% 2d%%").
std::string SliderLabel(const std::string& caption, float value);

} // namespace gradient
