// CUnitMap: the display bitmap, the mask from the corner colour, the
// colour-table ports, the watermark and the drawing in the editor.
#include <algorithm>

#include "editor/model/ProjectContext.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/parts/DibPicture.h"
#include "editor/parts/UnitMap.h"
#include "platform/gui/Canvas.h"

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::Rect;
using platform::gui::RectF;
using platform::gui::Size;

namespace {

namespace blit = platform::gui::blit;

constexpr const char* kWatermark = "HMI";
constexpr const char* kWatermarkFace = "Microsoft Sans Serif";
constexpr int kWatermarkShift = 15; // each row further right by this many pixels

// The font "HMI" is measured in: 9 pixels, regular, variable pitch, Swiss.
platform::gui::LogFont MeasureFont()
{
    // A negative height asks for the character height without internal leading, as in the Windows
    // font structure; a positive one would mean the cell height.
    platform::gui::LogFont f;
    f.height = -9;
    f.weight = 400;
    f.pitchAndFamily = 0x22;
    f.SetFace(kWatermarkFace);
    return f;
}

// The watermark's cell: the text's size and 20 by 10 pixels more.
Size WatermarkCell()
{
    // Text can only be measured on a canvas, so a one-pixel bitmap serves. CalcRect fills in r and
    // draws nothing.
    Bitmap scratch(1, 1, 32);
    Canvas dc(scratch);
    dc.SelectFont(MeasureFont());
    Rect r{0, 0, 0, 0};
    dc.DrawText(kWatermark, r, platform::gui::draw_text::CalcRect | platform::gui::draw_text::Center);
    return {r.Width() + 20, r.Height() + 10};
}

} // namespace

Bitmap CUnitMap::RenderPicture() const
{
    return dib::Render(m_info, m_bits);
}

Bitmap CUnitMap::MaskBitmap() const
{
    // The empty bitmap stands for "no mask": Draw tests it with IsNull and then copies the picture
    // opaquely.
    if (!m_mask)
        return {};
    return dib::MaskToBitmap(*m_mask, PictureWidth(), PictureHeight());
}

int CUnitMap::RebuildBitmap()
{
    Bitmap picture = RenderPicture();
    // On either early return m_bmpShow keeps the bitmap it had, since it is replaced only after
    // everything has succeeded.
    if (picture.IsNull())
        return 0;
    const Size size = PartSize();
    // At the picture's own size stretching and tiling both copy it as it is.
    const bool ownSize = picture.GetSize() == size;
    auto show = ownSize ? std::make_shared<Bitmap>(picture) : std::make_shared<Bitmap>(size.cx, size.cy, 32);
    if (show->IsNull())
        return 0;
    if (!ownSize) {
        Canvas dc(*show);
        const Size own = picture.GetSize();
        if (m_bTile) {
            // Tiles start at the top left. What a last tile has beyond the right or bottom edge is
            // clipped by the target bitmap.
            const Size tiles = TileCount(size, own);
            for (int row = 0; row < tiles.cy; ++row)
                for (int column = 0; column < tiles.cx; ++column)
                    dc.BitBlt(column * own.cx, row * own.cy, own.cx, own.cy, picture, 0, 0, blit::SourceCopy);
        } else {
            // ColorOnColor drops or repeats pixels instead of mixing them, so scaling adds no
            // colours that the picture lacks.
            dc.SetStretchMode(platform::gui::StretchMode::ColorOnColor);
            dc.StretchBlt(0, 0, size.cx, size.cy, picture, 0, 0, own.cx, own.cy, blit::SourceCopy);
        }
    }
    // Dithering comes last, at the final size; scaling a dithered bitmap would break up its
    // pattern.
    panel::DitherBitmap(Project().panel, dib::PixelView(*show));
    m_bmpShow = std::move(show);
    return 1;
}

void CUnitMap::BuildMask()
{
    const Bitmap picture = RenderPicture();
    if (picture.IsNull() || !HasPicture())
        return;
    // Copying to one bit per pixel compares each pixel with the colour at 0, 0: equal ones become
    // white, the others black. White is the see-through side, which is what the AND step in Draw
    // relies on.
    Bitmap mono(picture.Width(), picture.Height(), 1);
    {
        // The inner scope ends the canvas on mono before the bitmap is read back.
        Canvas dc(mono);
        dc.BitBlt(0, 0, picture.Width(), picture.Height(), picture, 0, 0, blit::SourceCopy, picture.GetPixel(0, 0));
    }
    m_mask = dib::MaskFromBitmap(mono);
    // The part turns transparent only once a mask exists; the early return above leaves both
    // fields as they were.
    m_bTransparent = 1;
}

void CUnitMap::ApplyPaletteColors()
{
    const int count = PalettePortCount();
    if (count == 0)
        return;
    // Port i and entry i of the picture's colour table belong together. The bitmap is rebuilt
    // afterwards because m_bmpShow still holds pixels rendered with the earlier table.
    for (int i = 0; i < count; ++i)
        dib::SetTableColor(m_info, i, m_crPalette[i]);
    RebuildBitmap();
}

void CUnitMap::DrawWatermark(Canvas& dc, int x, int y) const
{
    const Size cell = WatermarkCell();
    const Size part = PartSize();
    // The work area is one cell wider than the part, on the left. Shifted rows begin at a point
    // above 0 and leave a gap there; as the shift is below one cell width, the gap stays inside
    // this margin and is not copied back.
    Bitmap area(part.cx + cell.cx, part.cy, 32);
    // The divisions and the modulo below need a cell width and height above zero.
    if (area.IsNull() || cell.cx <= 0 || cell.cy <= 0)
        return;
    Canvas mem(area);
    // The half-transparent text blends with what lies beneath it, so the current drawing is
    // fetched first.
    mem.BitBlt(cell.cx, 0, part.cx, part.cy, dc, x, y, blit::SourceCopy);
    const platform::gui::LogFont font = platform::gui::LogFont::Make(kWatermarkFace, 12); // 9 points
    const auto brush = platform::gui::SmoothBrush::Solid({platform::gui::Rgb(96, 96, 96), 128});
    // Both counts round up: a part 45 high with cells 20 high gives (45 + 19) / 20 = 3 rows, the
    // last cut to 5 pixels.
    const int rows = (part.cy + cell.cy - 1) / cell.cy;
    const int columns = (part.cx + cell.cx - 1) / cell.cx;
    for (int row = 0; row < rows; ++row) {
        // With a cell 50 wide the rows start at 0, 15, 30, 45 and then 60 % 50 = 10, so the shift
        // wraps within one cell.
        const int shift = (row * kWatermarkShift) % cell.cx;
        // One column more than the part needs covers the added margin: for a part 100 wide and
        // cells of 50, columns is 2 and three cells fill the area of 150.
        for (int column = 0; column <= columns; ++column) {
            const int left = column * cell.cx + shift;
            const int top = row * cell.cy;
            const int right = std::min(left + cell.cx, area.Width());
            const int bottom = std::min(top + cell.cy, part.cy);
            if (right <= left || bottom <= top)
                continue;
            mem.DrawSmoothText(kWatermark, font,
                               RectF{static_cast<float>(left), static_cast<float>(top),
                                     static_cast<float>(right - left), static_cast<float>(bottom - top)},
                               brush);
        }
    }
    dc.BitBlt(x, y, part.cx, part.cy, area, cell.cx, 0, blit::SourceCopy);
}

void CUnitMap::Draw(Canvas& dc, int flag)
{
    if (!m_bShow)
        return;
    // The bitmap is built at the first drawing. If that fails, the picture is left out, but the
    // watermark is still drawn when flag is set.
    if (!m_bmpShow)
        RebuildBitmap();
    int x = 0;
    int y = 0;
    GetShowPos(&x, &y);
    const Size size = PartSize();
    if (m_bmpShow) {
        const Bitmap& show = *m_bmpShow;
        const Bitmap mask = IsTransparent() ? MaskBitmap() : Bitmap();
        if (mask.IsNull()) {
            dc.BitBlt(x, y, size.cx, size.cy, show, 0, 0, blit::SourceCopy);
        } else {
            const int saved = dc.Save();
            // A one-bit source takes its colours from the canvas: 0 bits the text colour, 1 bits
            // the background colour. Black and white make the AND below clear or keep whole
            // pixels.
            dc.SetTextColor(platform::gui::kBlack);
            dc.SetBkColor(platform::gui::kWhite);
            dc.SetStretchMode(platform::gui::StretchMode::ColorOnColor);
            // XOR, AND, XOR shows the picture only where the mask is black. With a background of
            // 0xF0 and a picture value of 0x3C the first step gives 0xCC; a white mask keeps it
            // and the last step returns 0xF0, while a black one clears it and the last step gives
            // 0x3C.
            dc.BitBlt(x, y, size.cx, size.cy, show, 0, 0, blit::SourceInvert);
            dc.StretchBlt(x, y, size.cx, size.cy, mask, 0, 0, mask.Width(), mask.Height(), blit::SourceAnd);
            dc.BitBlt(x, y, size.cx, size.cy, show, 0, 0, blit::SourceInvert);
            dc.Restore(saved);
        }
    }
    // The watermark must follow the picture, as it reads the canvas back and blends with it.
    if (flag)
        DrawWatermark(dc, x, y);
}
