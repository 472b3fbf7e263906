#include "editor/shapes/GradientMaps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gradient {

namespace {

constexpr int kTrackStart = 6;     // from the slider's origin
constexpr int kTrackLength = 288;
constexpr int kTrackMiddle = 150;
constexpr int kUnit = 72;          // one width of the centre: a quarter of the track

int Trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

} // namespace

int BarSpan(const platform::gui::Rect& bar)
{
    return bar.Width() - 6;
}

int StopX(const platform::gui::Rect& bar, float f)
{
    return bar.left + 3 + Trunc(double{f} * BarSpan(bar));
}

float StopFraction(const platform::gui::Rect& bar, int x)
{
    return static_cast<float>(x - bar.left - 3) / static_cast<float>(BarSpan(bar));
}

int ClampStopX(const platform::gui::Rect& bar, int stop, int count, const float stops[3], int x)
{
    const int d = BarSpan(bar);
    const auto at = [&](int i) { return bar.left + Trunc(double{stops[i]} * d); };
    switch (stop) {
    case 0:
        x = std::max(x, bar.left + 6);
        return std::min(x, count > 3 ? at(1) - 6 : bar.right - 6);
    case 1:
        x = std::max(x, at(0) + 6);
        return std::min(x, count > 4 ? at(2) - 6 : bar.right - 6);
    default:
        x = std::min(x, bar.right - 6);
        return std::max(x, at(1) + 6);
    }
}

int CenterToX(int originX, float value)
{
    const double v = value;
    if (v > 1)
        return originX + kTrackMiddle + kUnit + Trunc((v - 1) * 9);
    if (v < -1)
        return originX + kTrackMiddle - kUnit + Trunc((v + 1) * 9);
    return originX + kTrackMiddle + Trunc(v * kUnit);
}

float CenterFromX(int originX, int x)
{
    const int middle = originX + kTrackMiddle;
    x = std::clamp(x, middle - 2 * kUnit, middle + 2 * kUnit);
    const int d = x - middle;
    if (d > kUnit)
        return 1.0f + static_cast<float>(d - kUnit) * 8 / kUnit;
    if (d < -kUnit)
        return -1.0f - static_cast<float>(-d - kUnit) * 8 / kUnit;
    return static_cast<float>(d) / kUnit;
}

int FocusToX(int originX, float value)
{
    return originX + kTrackStart + Trunc(double{value} * kTrackLength);
}

float FocusFromX(int originX, int x)
{
    x = std::clamp(x, originX + kTrackStart, originX + kTrackStart + kTrackLength);
    return static_cast<float>(x - originX - kTrackStart) / kTrackLength;
}

std::string SliderLabel(const std::string& caption, float value)
{
    char text[24];
    std::snprintf(text, sizeof text, "% 2d%%", Trunc(double{value} * 100));
    return caption + text;
}

} // namespace gradient
