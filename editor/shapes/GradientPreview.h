// What the two gradient editors share: the preview copy of the sheet's part,
// the preview of that copy fitted into a rectangle, the sunken frames and the
// face colour their areas are painted on.
#pragma once

#include <memory>

#include "platform/gui/Color.h"
#include "platform/gui/Geometry.h"

class CUnit;
class CUnitPaint;
namespace platform::gui {
class Canvas;
}

inline constexpr platform::gui::ColorRef kGradientEditorFace = platform::gui::Rgb(212, 208, 200);

// A copy of `part` made through its record, owned by the caller; none when
// there is no part, it is no shape or its record does not read back.
std::unique_ptr<CUnitPaint> MakePreviewCopy(const CUnit* part);

// The part drawn by its own Draw (flag 1) on a white 1024 x 768 bitmap at
// its own place; its rectangle fitted into `preview` less a 2-pixel margin
// (FitRectKeepAspect) and stretched there.
void DrawPartPreview(platform::gui::Canvas& dc, CUnitPaint& part, const platform::gui::Rect& preview);

// A sunken frame on the edges of `r`: grey and white outside, dark grey and
// the face colour inside.
void DrawSunkenFrame(platform::gui::Canvas& dc, const platform::gui::Rect& r);
