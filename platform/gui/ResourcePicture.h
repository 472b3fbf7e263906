// A picture of the resource library as a Qt image, for icons and item images.
#pragma once

#include <QImage>

#include "platform/resources/Resources.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

// The picture's pixels (0xAARRGGBB) as a 32-bit image with alpha.
QImage PictureImage(const res::Bitmap& picture);

} // namespace platform::gui

VELT_API_END
