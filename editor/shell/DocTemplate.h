// The one multi-document template of the editor: the screen editor's
// template with its child frames inside the main frame's client area.
// Screens are opened only through it.
#pragma once

#include "editor/screen/DocTemplate.h"
#include "editor/screen/PicDoc.h"

namespace platform::gui {
class FrameWindow;
}

class CMultiDocTemplate : public CDocTemplate {
public:
    CMultiDocTemplate(int resourceId, ScreenHost& host) : CDocTemplate(resourceId, host) {}

    // The frame whose client area takes the child frames.
    void SetFrame(platform::gui::FrameWindow* frame) { m_frame = frame; }

protected:
    bool CanAddChildWindow() const override { return m_frame != nullptr; }
    QMdiSubWindow* AddChildWindow(QWidget* view, const std::string& title) override;

private:
    platform::gui::FrameWindow* m_frame = nullptr;
};
