// CJpgPicture: one decoded JPEG picture, held as the function library gave
// it. It is read through the library's JPEG loader on the editor's shared
// handle and released through the library's own release when the holder
// goes or loads another picture.
#pragma once

#include <string>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Geometry.h"

struct FunctionPicture;

class CJpgPicture {
public:
    CJpgPicture() = default;
    ~CJpgPicture();
    CJpgPicture(const CJpgPicture&) = delete;
    CJpgPicture& operator=(const CJpgPicture&) = delete;

    // Decodes the file; false (the picture held before kept) when the
    // library, its loader or the file fails.
    bool Load(const std::string& path);
    bool IsEmpty() const { return m_picture == nullptr; }
    // Width and height of the picture held; 0 x 0 without one.
    platform::gui::Size GetSize() const;
    // A new 32-bit bitmap of our canvas with the picture's pixels; empty
    // when nothing is held.
    platform::gui::Bitmap CopyBitmap() const;

private:
    FunctionPicture* m_picture = nullptr;
};
