// Picture services: fitting a picture into a preview, reading BMP and JPEG
// files, and moving a colour onto the panel's palette.
#include "outside/function/DibReader.h"
#include "outside/function/LibrarySupport.h"

#include "platform/Files.h"
#include "platform/Library.h"

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

namespace {

// Frees with the same kind of delete that LoadJPG's new calls need; callers reach it through the
// picture's release pointer.
void ReleasePicture(FunctionPicture* picture)
{
    if (picture == nullptr)
        return;
    delete[] picture->pixels;
    delete picture;
}

// A new malloc'd copy for a caller that frees it with free().
void* CopyOut(const std::vector<uint8_t>& bytes)
{
    // At least one byte is requested, since malloc(0) may return null and null must mean only that
    // memory ran out.
    void* block = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (block && !bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

} // namespace

VELT_STDCALL(int32_t, GetMaxRect, 12, (FunctionRect * rect, int32_t width, int32_t height))
{
    if (rect == nullptr || width <= 0 || height <= 0)
        return 0;
    // Widened before subtracting, because the difference of two 32-bit edges may not fit in 32
    // bits.
    int64_t w = int64_t(rect->right) - rect->left;
    int64_t h = int64_t(rect->bottom) - rect->top;
    if (w <= 0 || h <= 0)
        return 0;
    int64_t fitW, fitH;
    // Compares width/height with w/h by cross-multiplying, which avoids fractions. A 400x100
    // picture in a 200x100 rectangle gives 40000 >= 20000, so it takes the full width of 200.
    if (int64_t(width) * h >= int64_t(height) * w) {
        // Wider than the rectangle: full width, height rounded to the nearest pixel.
        fitW = w;
        // Adding half the divisor rounds to nearest: (2 * 200 * 100 + 400) / 800 = 50. The minimum
        // of 1 keeps a very flat picture from vanishing.
        fitH = std::max<int64_t>(1, (2 * w * height + width) / (2 * int64_t(width)));
    } else {
        fitH = h;
        fitW = std::max<int64_t>(1, (2 * h * width + height) / (2 * int64_t(height)));
    }
    // Centres the result: height 50 within 100 moves the top down by 25. Right and bottom are
    // computed from the moved left and top, so these lines must come first.
    rect->left += static_cast<int32_t>((w - fitW) / 2);
    rect->top += static_cast<int32_t>((h - fitH) / 2);
    rect->right = rect->left + static_cast<int32_t>(fitW);
    rect->bottom = rect->top + static_cast<int32_t>(fitH);
    return 1;
}

VELT_STDCALL(int32_t, LoadDib, 20,
             (const char* path, int32_t* infoSize, FunctionBitmapInfoHeader** info, int32_t* bitsSize,
              uint8_t** bits))
{
    if (infoSize == nullptr || info == nullptr || bitsSize == nullptr || bits == nullptr)
        return 0;
    std::string native = function_lib::NativePath(path);
    if (native.empty())
        return 0;
    auto file = platform::ReadWholeFile(native);
    if (!file)
        return 0;
    std::optional<function_lib::Dib> dib;
    // Running out of memory while decoding becomes a refusal, so the exception does not leave
    // through the C entry point.
    try {
        dib = function_lib::ReadDib(*file);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!dib)
        return 0;
    void* infoBlock = CopyOut(dib->info);
    void* bitsBlock = CopyOut(dib->bits);
    // The outputs are written only once both blocks exist, so a failure leaves the caller's values
    // untouched. One block may have been allocated; free() ignores the null one.
    if (infoBlock == nullptr || bitsBlock == nullptr) {
        std::free(infoBlock);
        std::free(bitsBlock);
        return 0;
    }
    *infoSize = static_cast<int32_t>(dib->info.size());
    *info = static_cast<FunctionBitmapInfoHeader*>(infoBlock);
    *bitsSize = static_cast<int32_t>(dib->bits.size());
    *bits = static_cast<uint8_t*>(bitsBlock);
    return 1;
}

VELT_STDCALL(int32_t, LoadJPG, 8, (const char* path, FunctionPicture** picture))
{
    if (picture == nullptr)
        return 0;
    std::string native = function_lib::NativePath(path);
    if (native.empty())
        return 0;
    auto file = platform::ReadWholeFile(native);
    if (!file || file->size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return 0;
    QImage image = QImage::fromData(file->data(), static_cast<int>(file->size()), "JPEG");
    if (image.isNull())
        return 0;
    // Four bytes per pixel whatever the JPEG held, which is what the stride of width * 4 below
    // counts on.
    image = image.convertToFormat(QImage::Format_RGB32); // blue, green, red, 255 in memory
    auto* held = new (std::nothrow) FunctionPicture{};
    if (held == nullptr)
        return 0;
    held->width = image.width();
    held->height = image.height();
    held->stride = image.width() * 4;
    held->pixels = new (std::nothrow) uint8_t[size_t(held->stride) * size_t(held->height)];
    if (held->pixels == nullptr) {
        delete held;
        return 0;
    }
    // Copied row by row, because QImage places its rows by its own stride, while the picture's
    // rows follow each other without gaps.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(held->pixels + size_t(y) * size_t(held->stride), image.constScanLine(y), size_t(held->stride));
    held->release = &ReleasePicture;
    // The old picture goes only now that the new one is complete; every earlier return leaves the
    // caller's picture usable. A picture without a release function is replaced but not freed.
    if (*picture && (*picture)->release)
        (*picture)->release(*picture);
    *picture = held;
    return 1;
}

VELT_STDCALL(int32_t, TransformPixel, 16,
             (uint8_t * red, uint8_t* green, uint8_t* blue, const FunctionPalette* palette))
{
    if (red == nullptr || green == nullptr || blue == nullptr || palette == nullptr || palette->colors == nullptr
        || palette->count <= 0)
        return 0;
    int best = -1;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < palette->count; ++i) {
        // Red sits in the lowest byte, then green, then blue: 0x0000FF is pure red.
        uint32_t c = palette->colors[i];
        int dr = int(c & 0xFF) - *red;
        int dg = int((c >> 8) & 0xFF) - *green;
        int db = int((c >> 16) & 0xFF) - *blue;
        int64_t d = int64_t(dr) * dr + int64_t(dg) * dg + int64_t(db) * db;
        // Squared distance orders the colours just as the real distance would, without a root. The
        // strict comparison keeps the first of equally near entries, and since count is above
        // zero, best is always set after the loop.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    uint32_t c = palette->colors[best];
    *red = static_cast<uint8_t>(c & 0xFF);
    *green = static_cast<uint8_t>((c >> 8) & 0xFF);
    *blue = static_cast<uint8_t>((c >> 16) & 0xFF);
    return 1;
}
