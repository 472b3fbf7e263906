/*
 * Holds a picture record obtained from the shared function library, reports its size and copies
 * its pixels into a bitmap.
 */
#include "editor/parts/JpgPicture.h"

#include <cstring>

#include "editor/model/SharedFunctionLibrary.h"

CJpgPicture::~CJpgPicture()
{
    // The record brings its own release function, so it is not deleted here.
    if (m_picture && m_picture->release)
        m_picture->release(m_picture);
}

bool CJpgPicture::Load(const std::string& path)
{
    return SharedFunctionLibrary().LoadJPG(path, m_picture);
}

platform::gui::Size CJpgPicture::GetSize() const
{
    if (!m_picture)
        return {0, 0};
    return {m_picture->width, m_picture->height};
}

platform::gui::Bitmap CJpgPicture::CopyBitmap() const
{
    // A stride below 4 bytes per pixel would make the row copy read beyond its row.
    if (!m_picture || !m_picture->pixels || m_picture->width <= 0 || m_picture->height <= 0
        || m_picture->stride < 4 * m_picture->width)
        return {};
    platform::gui::Bitmap out(m_picture->width, m_picture->height, 32);
    if (out.IsNull())
        return out;
    // Rows top-down, blue, green, red and one unused byte per pixel, as ours.
    const size_t row = 4 * static_cast<size_t>(m_picture->width);
    // Source rows are stepped by the record's stride, which may exceed the bytes copied.
    for (int y = 0; y < m_picture->height; ++y)
        std::memcpy(out.Row(y), m_picture->pixels + static_cast<size_t>(y) * static_cast<size_t>(m_picture->stride),
                    row);
    return out;
}
