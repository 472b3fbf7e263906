// A device context over a memory bitmap. The GDI-style calls (pens,
// brushes, line modes, text) draw without antialiasing, pixel for pixel as
// panels expect; the smooth calls (paths, gradients, alpha) antialias.
// Coordinates are logical and go through the canvas's mapping.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/LogFont.h"
#include "platform/gui/Mapping.h"
#include "platform/gui/Path.h"
#include "platform/gui/Pen.h"
#include "platform/gui/RasterOp.h"
#include "platform/gui/Region.h"
#include "platform/gui/SmoothBrush.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QPainterPath;

namespace platform::gui {

namespace detail {
struct Mask;
}

enum class BackgroundMode : int { Transparent = 1, Opaque = 2 };
enum class ArcDirection : int { CounterClockwise = 1, Clockwise = 2 };
// How a shrinking stretch combines the source pixels that meet in one
// destination pixel: keep the darker (and), the lighter (or), or drop all
// but one (colours stay as they are).
enum class StretchMode : int { BlackOnWhite = 1, WhiteOnBlack = 2, ColorOnColor = 3 };

// Text alignment of TextOut: one horizontal and one vertical flag.
namespace text_align {
constexpr uint32_t Left = 0, Right = 2, Center = 6;
constexpr uint32_t Top = 0, Bottom = 8, Baseline = 24;
} // namespace text_align

// Flags of DrawText.
namespace draw_text {
constexpr uint32_t Left = 0x0, Center = 0x1, Right = 0x2;
constexpr uint32_t VCenter = 0x4, Bottom = 0x8;  // only with SingleLine
constexpr uint32_t WordBreak = 0x10, SingleLine = 0x20;
constexpr uint32_t NoClip = 0x100, CalcRect = 0x400, NoPrefix = 0x800;
} // namespace draw_text

struct TextMetrics {
    int height = 0, ascent = 0, descent = 0;
    int internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0;
};

class Canvas {
public:
    explicit Canvas(Bitmap& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Bitmap& Target() { return *m_target; }
    const Bitmap& Target() const { return *m_target; }
    // Draws into another bitmap from now on; returns the previous one.
    Bitmap& SelectBitmap(Bitmap& target);

    // Drawing state; each setter returns the previous value.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    LogFont SelectFont(const LogFont& font);
    const Pen& GetPen() const { return m_state.pen; }
    const Brush& GetBrush() const { return m_state.brush; }
    const LogFont& GetFont() const { return m_state.font; }
    ColorRef SetTextColor(ColorRef c);
    ColorRef SetBkColor(ColorRef c);
    BackgroundMode SetBkMode(BackgroundMode m);
    LineMode SetLineMode(LineMode m);
    ArcDirection SetArcDirection(ArcDirection d);
    FillMode SetPolyFillMode(FillMode m);
    StretchMode SetStretchMode(StretchMode m);
    uint32_t SetTextAlign(uint32_t flags);
    Point SetBrushOrigin(Point p);
    ColorRef GetTextColor() const { return m_state.textColor; }
    ColorRef GetBkColor() const { return m_state.bkColor; }

    // Saves every piece of state above with the mapping and the clip; Restore
    // goes back to the state of the matching Save.
    int Save();
    void Restore(int saved);

    // Mapping between logical and device coordinates.
    const Mapping& GetMapping() const { return m_state.mapping; }
    void SetMapping(const Mapping& m) { m_state.mapping = m; }
    MapMode SetMapMode(MapMode mode);
    void SetWindowOrg(Point p) { m_state.mapping.windowOrg = p; }
    void SetWindowExt(Size s) { m_state.mapping.windowExt = s; }
    void SetViewportOrg(Point p) { m_state.mapping.viewportOrg = p; }
    void SetViewportExt(Size s) { m_state.mapping.viewportExt = s; }
    Point LogicalToDevice(Point p) const { return m_state.mapping.ToDevice(p); }
    Point DeviceToLogical(Point p) const { return m_state.mapping.ToLogical(p); }

    // Clipping: a region in device pixels (none: the whole bitmap), and a
    // logical rectangle intersected with the current clip.
    void SelectClipRegion(const Region* deviceRegion);
    void IntersectClipRect(const Rect& logical);

    // Lines: LineTo leaves out its end point and moves the current position.
    Point MoveTo(int x, int y);
    void LineTo(int x, int y);
    Point CurrentPosition() const { return m_state.position; }
    void Polyline(const std::vector<Point>& points);
    void Polygon(const std::vector<Point>& points);

    // Shapes inside a rectangle whose right and bottom edges stay outside;
    // filled with the brush and outlined with the pen.
    void Rectangle(const Rect& r);
    void RoundRect(const Rect& r, int cornerWidth, int cornerHeight);
    void Ellipse(const Rect& r);
    // An arc of the ellipse in r from the ray towards `start` to the ray
    // towards `end`, in the canvas's arc direction.
    void Arc(const Rect& r, Point start, Point end);
    void Pie(const Rect& r, Point start, Point end);

    void FillRect(const Rect& r, const Brush& brush);
    void FrameRect(const Rect& r, const Brush& brush);
    void InvertRect(const Rect& r);
    // Regions are in logical units here (mapped like the shapes).
    void FillRegion(const Region& region, const Brush& brush);
    void PaintRegion(const Region& region);

    ColorRef GetPixel(int x, int y) const;
    void SetPixel(int x, int y, ColorRef c);

    // Text in UTF-8 with the selected font and the text colour; an opaque
    // background fills the text's cells with the background colour.
    void TextOut(int x, int y, std::string_view utf8);
    // Lines of text inside `rect` by the draw_text flags; returns the text's
    // height. With CalcRect nothing is drawn and rect grows or shrinks to the
    // text (its right edge to the widest line unless WordBreak is set).
    int DrawText(std::string_view utf8, Rect& rect, uint32_t flags);
    Size GetTextExtent(std::string_view utf8) const;
    TextMetrics GetTextMetrics() const;

    // Blits: `code` is a raster-operation code (see namespace blit). A 1-bit
    // source becomes this canvas's text colour (0) and background colour (1);
    // a colour source drawn into a 1-bit target gives 1 where it equals the
    // source's background colour. Source coordinates are in the source's
    // logical units (raw pixels for a bitmap).
    void BitBlt(int x, int y, int width, int height, const Canvas& source, int sx, int sy, uint32_t code);
    void BitBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy, uint32_t code,
                ColorRef sourceBackground = kWhite);
    void PatBlt(int x, int y, int width, int height, uint32_t code);
    // Negative sizes mirror.
    void StretchBlt(int x, int y, int width, int height, const Canvas& source, int sx, int sy, int sw, int sh,
                    uint32_t code);
    void StretchBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy, int sw, int sh,
                    uint32_t code, ColorRef sourceBackground = kWhite);

    // What the drawing code above the platform hands to what it draws along
    // with the canvas (the screen editor's view state, for one); empty
    // unless set. Not part of the saved drawing state.
    void SetContext(std::any context) { m_context = std::move(context); }
    const std::any& Context() const { return m_context; }

    // Smooth drawing, antialiased, blending by alpha.
    void FillPath(const SmoothBrush& brush, const Path& path);
    void DrawPath(const SmoothPen& pen, const Path& path);
    void FillRectangle(const SmoothBrush& brush, const RectF& r);
    void FillEllipse(const SmoothBrush& brush, const RectF& r);
    void DrawLineSmooth(const SmoothPen& pen, PointF a, PointF b);
    // Text in the rectangle, aligned by the draw_text horizontal flags and
    // VCenter/Bottom.
    void DrawSmoothText(std::string_view utf8, const LogFont& font, const RectF& layout, const SmoothBrush& brush,
                        uint32_t align = draw_text::Left);

private:
    struct State {
        Pen pen;
        Brush brush = Brush::Solid(kWhite);
        LogFont font;
        ColorRef textColor = kBlack;
        ColorRef bkColor = kWhite;
        BackgroundMode bkMode = BackgroundMode::Opaque;
        LineMode lineMode = LineMode::CopyPen;
        ArcDirection arcDirection = ArcDirection::CounterClockwise;
        FillMode polyFillMode = FillMode::Alternate;
        StretchMode stretchMode = StretchMode::BlackOnWhite;
        uint32_t textAlign = 0;
        Point brushOrigin;
        Point position;
        Mapping mapping;
        std::optional<Region> clip;
    };

    // Device geometry and the painting of a filled and outlined figure.
    QPointF Dev(Point p) const;
    int DevicePenWidth() const;
    void PaintFigure(const QPainterPath& fillPath, const QPainterPath& strokePath, bool fill);
    void StrokeOnly(const QPainterPath& path);
    // A straight stroke of a solid one-pixel pen in the copy mode on a
    // 32-bit bitmap without a clip, point by point on the rows as the thin
    // stroke's mask has them; false when the stroke is not of that kind.
    bool FastThinStroke(const QPainterPath& path);
    void ApplyBrush(const detail::Mask& mask, const Brush& brush, const detail::Mask* exclude);
    void ApplyPen(const detail::Mask& dashes, const detail::Mask* gaps);
    void ApplySmooth(const detail::Mask& mask, const SmoothBrush& brush);
    // Calls fn(x, y, coverage) for each covered pixel inside the bitmap and the clip.
    template <class Fn>
    void ForEachPixel(const detail::Mask& mask, Fn&& fn);
    QPainterPath ArcPath(const Rect& r, Point start, Point end, bool pie) const;
    Region DeviceRegion(const Region& logical) const;
    void Blit(int x, int y, int w, int h, const Bitmap& src, const Mapping* srcMapping, int sx, int sy, int sw,
              int sh, uint32_t code, ColorRef srcBackground);
    void DrawTextLine(const QString& line, int x, int y, bool opaque);
    void SmoothFill(const QPainterPath& logicalPath, const SmoothBrush& brush);

    // A rectangle of two pixels or more each way, in device pixels, with a
    // solid one-pixel pen in the copy mode and a solid or hollow brush on a
    // 32-bit bitmap without a clip, filled row by row to the pixels the
    // figure's masks give; false when the rectangle is not of that kind.
    bool FastRectangle(const Rect& device);
    // A plain copy between 32-bit bitmaps whose destination pixels each take
    // one source pixel; false when the blit is not of that kind.
    bool FastCopy(const Rect& dest, const Bitmap& source, const Rect& src, uint32_t code);
    // A blit without a stretch, a pattern or a clip between 32-bit bitmaps,
    // pixel by pixel on the rows; false when the blit is not of that kind.
    bool FastRaster(const Rect& dest, const Bitmap& source, const Rect& src, uint32_t code);
    // Paints the covered pixels of a mask in one colour on a 32-bit bitmap
    // in the copy mode, those that `exclude` covers left out; false when the
    // drawing is not of that kind.
    bool FastPaint(const detail::Mask& mask, ColorRef color, const detail::Mask* exclude);

    Bitmap* m_target;
    State m_state;
    std::vector<State> m_saved;
    std::any m_context;
};

} // namespace platform::gui

VELT_API_END
