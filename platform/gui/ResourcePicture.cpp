/*
 * Copies a resource bitmap pixel by pixel into a new image of equal size, which the caller owns.
 */
#include "platform/gui/ResourcePicture.h"

namespace platform::gui {

QImage PictureImage(const res::Bitmap& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.setPixel(x, y, picture.pixel(x, y));
    return image;
}

} // namespace platform::gui
