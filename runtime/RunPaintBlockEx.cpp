/*
 * Draws a polygon as a gauge: the whole shape in a background colour, then a part of it, cut by
 * the level and direction, in the level colour. Loading stores the points as offsets from the
 * position; Execute turns them into screen points for the background polygon. DrawLevel uses the
 * raw offsets in off-screen bitmaps of the unit's size and blits the outcome to the same place.
 */
#include "runtime/RunPaintBlockEx.h"

#include "platform/Bytes.h"
#include "runtime/MonoBitmap.h"
#include "runtime/RunPaintFold.h"

namespace gui = platform::gui;

namespace {

// A picture of `mask`'s size: `color` where the mask is white, black elsewhere.
gui::Bitmap PolygonImage(const gui::Bitmap& mask, gui::ColorRef color)
{
    gui::Bitmap image(mask.Width(), mask.Height());
    // Packs the colour as alpha, red, green, blue from the top byte down: red 12, green 34 and
    // blue 56 (hex) give FF123456.
    const uint32_t pixel = 0xFF000000u | (static_cast<uint32_t>(gui::RedOf(color)) << 16)
                         | (static_cast<uint32_t>(gui::GreenOf(color)) << 8) | gui::BlueOf(color);
    const int width = mask.Width(), height = mask.Height();
    for (int y = 0; y < height; ++y) {
        // Rows are walked as 32-bit pixels. The test for white ignores the top byte, and pixels
        // that fail it keep what the new bitmap held.
        const auto* in = reinterpret_cast<const uint32_t*>(mask.Row(y));
        auto* out = reinterpret_cast<uint32_t*>(image.Row(y));
        for (int x = 0; x < width; ++x)
            if ((in[x] & 0xFFFFFFu) == 0xFFFFFFu)
                out[x] = pixel;
    }
    return image;
}

} // namespace

void CRunPaintBlockEx::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, position
    m_byDirection = load.in.u8();                                 // direction
    LoadCoordField(load, m_level);                                // level
    LoadColor(load, m_outline);                                   // outline colour
    LoadColor(load, m_background);                                // background colour
    LoadColor(load, m_levelColor);                                // level colour
    LoadShapePoints(load, load.in.u16(), m_offsets);              // n, the points
    // Execute writes m_points by the index of m_offsets, so the two must keep the same size.
    m_points.resize(m_offsets.size());
}

bool CRunPaintBlockEx::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 4: return AnswerLong(out, m_level.value);
    case 5: return AnswerColor(out, m_outline.value);
    case 6: return AnswerColor(out, m_background.value);
    case 7: return AnswerColor(out, m_levelColor.value);
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

int CRunPaintBlockEx::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    const int level = IntNow(ctx, m_level);
    const gui::ColorRef outline = ColorNow(ctx, m_outline);
    const gui::ColorRef background = ColorNow(ctx, m_background);
    const gui::ColorRef levelColor = ColorNow(ctx, m_levelColor);
    // The direction is used as an index into the four areas of DrawLevel, so larger values must
    // stop here.
    if (!dc || m_byDirection > 3)
        return Done(result);
    const gui::Point o = Origin();
    const gui::Point at{o.x + p.x, o.y + p.y};
    for (size_t i = 0; i < m_offsets.size(); ++i)
        m_points[i] = {at.x + m_offsets[i].x, at.y + m_offsets[i].y};
    {
        // The inner scope ends the use of this pen and brush before DrawLevel draws.
        const ShapeTools tools(*dc, gui::Pen::Solid(outline), gui::Brush::Solid(background));
        dc->Polygon(m_points);
    }
    // The level needs bitmaps of this size; without a positive width and height the background
    // polygon stands alone.
    if (width > 0 && height > 0)
        DrawLevel(*dc, at, width, height, level, levelColor);
    return Done(result);
}

void CRunPaintBlockEx::DrawLevel(gui::Canvas& dc, gui::Point at, int width, int height, int level,
                                 gui::ColorRef color) const
{
    // The mask: black where the level colour shows, white elsewhere.
    const gui::Rect areas[] = {
        {0, level, width, height}, {0, 0, width, height - level}, {level, 0, width, height}, {0, 0, width - level, height}};
    // The offsets serve as bitmap coordinates here, so parts of the polygon left of or above the
    // position, or beyond width and height, get no level colour.
    gui::Bitmap mask(width, height);
    gui::Canvas c(mask);
    c.SelectBrush(gui::Brush::Solid(gui::kWhite));
    c.Polygon(m_offsets);
    // The image: the polygon of the offsets in the level colour, on black. Drawn
    // with the same pen, it covers the pixels the white polygon covers.
    const gui::Bitmap image = PolygonImage(mask, color);
    // Blackens the part without level colour, which is why the image had to be taken from the full
    // polygon first. With width 100, height 80 and level 30, direction 0 blackens rows 30 to 79
    // and leaves the top 30, direction 1 leaves the bottom 30 rows, 2 the left 30 columns and 3
    // the right 30. Level 0 blackens everything.
    c.FillRect(areas[m_byDirection], gui::Brush::Solid(gui::kBlack));
    // Until now white marks the level part; the blit needs black there to clear the target and
    // white where the target stays.
    c.InvertRect({0, 0, width, height});
    BlitThroughMask(dc, at.x, at.y, width, height, image, mask);
}
