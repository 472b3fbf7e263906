// A plain top-level window without a frame that shows one picture: placed
// and moved in screen pixels, it reports mouse presses and releases of
// either button (OnMouse) and its closing (OnClose). The picture is set on
// the UI thread; a thread that draws hands its pictures over with
// PostToUiThread.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/Window.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

class PictureWindow : public Window {
public:
    PictureWindow();
    ~PictureWindow() override;

    // Creates the window at `rect` (screen pixels) with `title`, not shown yet.
    void Create(const Rect& rect, const std::string& title);
    void Destroy();
    // Shows `picture` from the window's top-left corner (a copy is kept).
    void SetPicture(const Bitmap& picture);
    const Bitmap& Picture() const { return m_picture; }
    // The top-left corner on the screen, and moving it there.
    Point Position() const;
    void MoveTo(Point topLeft);
    // Called when the window is asked to close (the window stays until the handler destroys it).
    void OnClose(std::function<void()> handler) { m_onClose = std::move(handler); }
    // Asks the window to close as its close box does (the OnClose handler
    // runs); called outside the window's own event handling.
    void RequestClose();

private:
    class Surface;
    friend class Surface;

    Bitmap m_picture;
    std::function<void()> m_onClose;
};

} // namespace platform::gui

VELT_API_END
