// Blits and stretches of the canvas with the raster-operation codes.
#include <algorithm>
#include <cstdlib>

#include "platform/gui/Canvas.h"

namespace platform::gui {

namespace {

// Destination index i of n (n > 0) onto the source range of m pixels: the
// first source index and one past the last.
void SourceSpan(int i, int n, int m, int& first, int& last)
{
    // The product is formed in 64 bits so that large extents don't overflow before the division.
    // Shrinking 10 pixels to 3, index 1 gets first = 10 / 3 = 3 and last = 20 / 3 = 6, so source
    // pixels 3 to 5 meet in it.
    first = static_cast<int>(static_cast<long long>(i) * m / n);
    // When the stretch grows, the two quotients can be equal; the max keeps the span at one pixel.
    // Growing 3 to 10, index 4 gives 12 / 10 = 1 and 15 / 10 = 1, and last becomes 2.
    last = std::max(first + 1, static_cast<int>(static_cast<long long>(i + 1) * m / n));
}

} // namespace

// Width and height are logical units on both sides, each taken through its own canvas's mapping,
// so two canvases with different scales make this a stretch.
void Canvas::BitBlt(int x, int y, int width, int height, const Canvas& source, int sx, int sy, uint32_t code)
{
    Blit(x, y, width, height, *source.m_target, &source.m_state.mapping, sx, sy, width, height, code,
         source.m_state.bkColor);
}

void Canvas::BitBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy, uint32_t code,
                    ColorRef sourceBackground)
{
    Blit(x, y, width, height, source, nullptr, sx, sy, width, height, code, sourceBackground);
}

void Canvas::PatBlt(int x, int y, int width, int height, uint32_t code)
{
    // The target itself fills the source parameter, for codes that combine only the brush and the
    // destination.
    Blit(x, y, width, height, *m_target, nullptr, 0, 0, width, height, code, kWhite);
}

void Canvas::StretchBlt(int x, int y, int width, int height, const Canvas& source, int sx, int sy, int sw, int sh,
                        uint32_t code)
{
    Blit(x, y, width, height, *source.m_target, &source.m_state.mapping, sx, sy, sw, sh, code, source.m_state.bkColor);
}

void Canvas::StretchBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy, int sw, int sh,
                        uint32_t code, ColorRef sourceBackground)
{
    Blit(x, y, width, height, source, nullptr, sx, sy, sw, sh, code, sourceBackground);
}

// Both rectangles are brought to device pixels and normalised to a top-left corner with positive
// sizes plus mirror flags. The fast routines are then offered the blit, and what they decline is
// done pixel by pixel with colour conversion, stretching, brush and clip.
void Canvas::Blit(int x, int y, int w, int h, const Bitmap& sourceBitmap, const Mapping* srcMapping, int sx, int sy,
                  int sw, int sh, uint32_t code, ColorRef srcBackground)
{
    // Device rectangles of both sides; a negative extent mirrors.
    const Rect dest = m_state.mapping.RectToDevice(Rect{x, y, x + w, y + h});
    Rect src{sx, sy, sx + sw, sy + sh};
    if (srcMapping)
        src = srcMapping->RectToDevice(src);
    const int dw = dest.Width(), dh = dest.Height(), srcW = src.Width(), srcH = src.Height();
    // Leaves before any division: SourceSpan needs a destination extent above zero.
    if (dw == 0 || dh == 0 || srcW == 0 || srcH == 0)
        return;
    // Mirroring on both sides cancels out: widths of -10 and -10 give no flip, -10 and 10 give
    // one.
    const bool flipX = (dw < 0) != (srcW < 0);
    const bool flipY = (dh < 0) != (srcH < 0);
    const int dLeft = std::min(dest.left, dest.right), dTop = std::min(dest.top, dest.bottom);
    const int sLeft = std::min(src.left, src.right), sTop = std::min(src.top, src.bottom);
    const int nx = std::abs(dw), ny = std::abs(dh), mx = std::abs(srcW), my = std::abs(srcH);

    // A blit from the bitmap onto itself reads the pixels as they were before it.
    Bitmap copy;
    // Without the copy, an overlapping blit would read back pixels it has already written.
    if (&sourceBitmap == m_target)
        copy = sourceBitmap.Copy();
    const Bitmap& snapshot = &sourceBitmap == m_target ? copy : sourceBitmap;
    // Both fast routines return false before writing anything, so the general loop below can still
    // start from an untouched target. They know nothing of mirroring, hence the flip test.
    if (!flipX && !flipY
        && (FastCopy(Rect{dLeft, dTop, dLeft + nx, dTop + ny}, snapshot, Rect{sLeft, sTop, sLeft + mx, sTop + my}, code)
            || FastRaster(Rect{dLeft, dTop, dLeft + nx, dTop + ny}, snapshot, Rect{sLeft, sTop, sLeft + mx, sTop + my},
                          code)))
        return;
    const bool usesSource = BlitUsesSource(code);
    const bool monoTarget = m_target->BitsPerPixel() == 1;
    const bool monoSource = snapshot.BitsPerPixel() == 1;
    const bool opaque = m_state.bkMode == BackgroundMode::Opaque;

    auto sourceAt = [&](int px, int py) -> uint32_t {
        const ColorRef c = snapshot.GetPixel(px, py);
        if (monoSource && !monoTarget)
            return c == kWhite ? m_state.bkColor : m_state.textColor;
        if (!monoSource && monoTarget)
            return c == srcBackground ? kWhite : kBlack;
        return c;
    };
    auto combinedSource = [&](int i, int j) -> uint32_t {
        int x0, x1, y0, y1;
        // Mirroring turns the index round before the span is computed: with nx = 4, destination
        // column 0 takes the span of column 3.
        SourceSpan(flipX ? nx - 1 - i : i, nx, mx, x0, x1);
        SourceSpan(flipY ? ny - 1 - j : j, ny, my, y0, y1);
        if (m_state.stretchMode == StretchMode::ColorOnColor || (x1 - x0 == 1 && y1 - y0 == 1))
            return sourceAt(sLeft + x0, sTop + y0);
        const bool keepDark = m_state.stretchMode == StretchMode::BlackOnWhite;
        // The start value is neutral for its operator: all colour bits set for and, none for or.
        // The operators work on bits, so red 0xFF0000 and green 0x00FF00 combine to 0 under and, a
        // colour neither pixel had.
        uint32_t v = keepDark ? 0xFFFFFF : 0;
        for (int yy = y0; yy < y1; ++yy)
            for (int xx = x0; xx < x1; ++xx)
                v = keepDark ? (v & sourceAt(sLeft + xx, sTop + yy)) : (v | sourceAt(sLeft + xx, sTop + yy));
        return v;
    };

    for (int j = 0; j < ny; ++j) {
        const int py = dTop + j;
        if (py < 0 || py >= m_target->Height())
            continue;
        for (int i = 0; i < nx; ++i) {
            const int px = dLeft + i;
            // Skipped pixels still advance i and j, so the visible ones keep their place in the
            // stretch.
            if (px < 0 || px >= m_target->Width() || (m_state.clip && !m_state.clip->Contains({px, py})))
                continue;
            uint32_t p = 0;
            if (BlitUsesPattern(code)) {
                ColorRef c = kBlack;
                // The brush is looked up relative to the brush origin, not the blit's corner, so
                // patterns of neighbouring blits join up.
                m_state.brush.ColorAt(px - m_state.brushOrigin.x, py - m_state.brushOrigin.y, m_state.textColor,
                                      m_state.bkColor, opaque, c);
                p = monoTarget ? (IsWhiteBit(c) ? kWhite : kBlack) : c;
            }
            const uint32_t s = usesSource ? combinedSource(i, j) : 0;
            m_target->SetPixel(px, py, ApplyBlitCode(code, p, s, m_target->GetPixel(px, py)));
        }
    }
}

bool Canvas::FastCopy(const Rect& dest, const Bitmap& source, const Rect& src, uint32_t code)
{
    const int nx = dest.Width(), ny = dest.Height(), mx = src.Width(), my = src.Height();
    // When neither direction shrinks, each span holds exactly one source pixel and the stretch
    // modes agree; ColorOnColor takes the span's first pixel even when shrinking.
    const bool onePixelEach = m_state.stretchMode == StretchMode::ColorOnColor || (nx >= mx && ny >= my);
    // The source rectangle has to lie wholly inside the bitmap because the loops below index its
    // rows directly.
    if (code != blit::SourceCopy || m_state.clip || !onePixelEach || m_target->BitsPerPixel() != 32
        || source.BitsPerPixel() != 32 || src.left < 0 || src.top < 0 || src.right > source.Width()
        || src.bottom > source.Height())
        return false;
    // The destination columns inside the target, each with its source column.
    const int i0 = std::max(0, -dest.left), i1 = std::min(nx, m_target->Width() - dest.left);
    // The column mapping is the same for every row, so it is worked out once.
    std::vector<int> column;
    // A rectangle entirely beside the target makes i1 - i0 negative; cast to size_t unguarded, it
    // would ask for an enormous reservation.
    column.reserve(static_cast<size_t>(std::max(0, i1 - i0)));
    for (int i = i0; i < i1; ++i) {
        int first = 0, last = 0;
        SourceSpan(i, nx, mx, first, last);
        column.push_back(src.left + first);
    }
    for (int j = std::max(0, -dest.top); j < ny && dest.top + j < m_target->Height(); ++j) {
        int first = 0, last = 0;
        SourceSpan(j, ny, my, first, last);
        const auto* in = reinterpret_cast<const uint32_t*>(source.Row(src.top + first));
        auto* out = reinterpret_cast<uint32_t*>(m_target->Row(dest.top + j)) + dest.left + i0;
        for (const int c : column)
            *out++ = in[c];
    }
    return true;
}

namespace {

// A blit code over raw 32-bit pixels (the colour bits only), the common
// codes without the truth table's walk.
uint32_t RasterOf(uint32_t code, uint32_t s, uint32_t d)
{
    switch (code) {
    case blit::SourceCopy: return s;
    case blit::SourceInvert: return s ^ d;
    case blit::SourceAnd: return s & d;
    case blit::SourcePaint: return s | d;
    case blit::SourceErase: return s & ~d;
    case blit::NotSourceCopy: return ~s;
    case blit::MergePaint: return ~s | d;
    // The pattern operand can be 0 because FastRaster turns away codes that use one.
    default: return ApplyBlitCode(code, 0, s, d);
    }
}

} // namespace

bool Canvas::FastRaster(const Rect& dest, const Bitmap& source, const Rect& src, uint32_t code)
{
    const int nx = dest.Width(), ny = dest.Height();
    // Equal sizes mean offset i is the same column on both sides, so no spans are needed and the
    // stretch mode has no effect.
    if (nx != src.Width() || ny != src.Height() || BlitUsesPattern(code) || m_state.clip
        || m_target->BitsPerPixel() != 32 || source.BitsPerPixel() != 32 || src.left < 0 || src.top < 0
        || src.right > source.Width() || src.bottom > source.Height())
        return false;
    // Offsets are cut to the target: dest.left = -3 starts at i = 3, which is target column 0.
    const int i0 = std::max(0, -dest.left), i1 = std::min(nx, m_target->Width() - dest.left);
    const int j0 = std::max(0, -dest.top), j1 = std::min(ny, m_target->Height() - dest.top);
    const auto rows = [&](auto op) {
        for (int j = j0; j < j1; ++j) {
            const auto* in = reinterpret_cast<const uint32_t*>(source.Row(src.top + j)) + src.left;
            auto* out = reinterpret_cast<uint32_t*>(m_target->Row(dest.top + j)) + dest.left;
            // The operators also change the top byte, for instance 0xFF ^ 0xFF = 0, so only the
            // colour bits are kept and the top byte is set to 0xFF.
            for (int i = i0; i < i1; ++i)
                out[i] = 0xFF000000u | (op(in[i], out[i]) & 0xFFFFFFu);
        }
    };
    // The common codes each get a loop of their own, the rest the general one.
    switch (code) {
    // Each lambda has its own type, so rows is instantiated per operator and the code isn't tested
    // again for each pixel; the default case does go through RasterOf's switch every time.
    case blit::SourceInvert: rows([](uint32_t s, uint32_t d) { return s ^ d; }); break;
    case blit::SourceAnd: rows([](uint32_t s, uint32_t d) { return s & d; }); break;
    case blit::SourcePaint: rows([](uint32_t s, uint32_t d) { return s | d; }); break;
    default: rows([code](uint32_t s, uint32_t d) { return RasterOf(code, s, d); }); break;
    }
    return true;
}

} // namespace platform::gui
