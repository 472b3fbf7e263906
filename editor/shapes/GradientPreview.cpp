#include "editor/shapes/GradientPreview.h"

#include <vector>

#include "editor/model/UnitServices.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"

using platform::gui::Brush;
using platform::gui::Rect;

namespace {

constexpr int kPreviewWidth = 1024;
constexpr int kPreviewHeight = 768;
constexpr platform::gui::ColorRef kShadow = 0x808080;
constexpr platform::gui::ColorRef kDarkShadow = 0x404040;

// The top and left edges of `r` in one colour, the bottom and right in another.
void Edges(platform::gui::Canvas& dc, const Rect& r, platform::gui::ColorRef topLeft,
           platform::gui::ColorRef bottomRight)
{
    dc.FillRect({r.left, r.top, r.right - 1, r.top + 1}, Brush::Solid(topLeft));
    dc.FillRect({r.left, r.top, r.left + 1, r.bottom - 1}, Brush::Solid(topLeft));
    dc.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, Brush::Solid(bottomRight));
    dc.FillRect({r.right - 1, r.top, r.right, r.bottom}, Brush::Solid(bottomRight));
}

} // namespace

std::unique_ptr<CUnitPaint> MakePreviewCopy(const CUnit* part)
{
    if (!dynamic_cast<const CUnitPaint*>(part))
        return nullptr;
    std::vector<uint8_t> bytes;
    try {
        bytes = UnitToBytes(*part);
    } catch (const UnitSaveError&) {
        return nullptr;
    }
    size_t position = 0;
    std::unique_ptr<CUnit> copy = BytesToUnit(bytes, position, &part->Project());
    if (!dynamic_cast<CUnitPaint*>(copy.get()))
        return nullptr;
    return std::unique_ptr<CUnitPaint>(static_cast<CUnitPaint*>(copy.release()));
}

void DrawPartPreview(platform::gui::Canvas& dc, CUnitPaint& part, const Rect& preview)
{
    platform::gui::Bitmap picture(kPreviewWidth, kPreviewHeight, 32);
    picture.Fill(platform::gui::kWhite);
    {
        platform::gui::Canvas canvas(picture);
        part.Draw(canvas, 1);
    }
    const UnitRect shown = part.GetShowRect();
    const Rect fitted = platform::gui::FitRectKeepAspect(preview.Inflate(-2, -2), shown.w, shown.h);
    if (fitted.IsEmpty())
        return;
    dc.StretchBlt(fitted.left, fitted.top, fitted.Width(), fitted.Height(), picture, shown.x, shown.y, shown.w,
                  shown.h, platform::gui::blit::SourceCopy);
}

void DrawSunkenFrame(platform::gui::Canvas& dc, const Rect& r)
{
    Edges(dc, r, kShadow, platform::gui::kWhite);
    Edges(dc, r.Inflate(-1, -1), kDarkShadow, kGradientEditorFace);
}
