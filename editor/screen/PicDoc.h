// The screen document, its view and the child frame that holds them: the
// document keeps the screen and its tree item, the view shows the screen,
// the child frame is the view's window in the main frame's client area.
// They reach the shell through their template's host.
#pragma once

#include <memory>

#include <QWidget>

#include "editor/model/Unit.h"
#include "editor/project/PicView.h"
#include "platform/gui/CommandRouter.h"
#include "platform/gui/Messages.h"

class CPic;
class CPicView;
class CChildFrame;
class CDocTemplate;
class ScreenHost;
class QMdiSubWindow;

// The child window of one screen view.
class CChildFrame {
public:
    explicit CChildFrame(QMdiSubWindow* window) : m_window(window) {}
    QMdiSubWindow* Window() const { return m_window; }
    void Close();

private:
    QMdiSubWindow* m_window;
};

class CPicDoc : public PicViewLink, public platform::gui::CommandTarget {
public:
    CPicDoc(CPic& pic, void* treeItem);
    ~CPicDoc() override;

    CPic& GetPic() const { return m_pic; }
    void* TreeItem() const { return m_treeItem; }
    void SetTreeItem(void* item) { m_treeItem = item; }
    CPicView* GetView() const { return m_view; }
    CChildFrame* GetFrame() const { return m_frame.get(); }
    // The template that made the document, and the shell behind it; none
    // for a document no template made.
    CDocTemplate* GetDocTemplate() const { return m_template; }
    ScreenHost* Host() const;
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true) { m_modified = modified; }

    // Edit commands with the screen view as the focus owner. Base: the
    // document has no selection and the commands do nothing.
    virtual bool HasSelection() const { return false; }
    virtual void CopyParts() {}
    virtual void CutParts() {}
    virtual void PasteParts() {}

    // PicViewLink
    void CloseFrame() override;
    void SetScrollSizes(int width, int height) override;
    void ClearSelection() override {}
    void Repaint() override;
    void ClearModified() override { m_modified = false; }

private:
    friend class CDocTemplate;
    friend class CPicView;
    CPic& m_pic;
    void* m_treeItem;
    CPicView* m_view = nullptr;    // owned by its window
    std::unique_ptr<CChildFrame> m_frame;
    CDocTemplate* m_template = nullptr;
    bool m_modified = false;
};

// Shows the screen: its background and its parts at 100 %. It answers the
// messages of the frame's combos and, while its child window is active,
// the commands registered on it.
class CPicView : public QWidget,
                 public UnitView,
                 public platform::gui::MessageTarget,
                 public platform::gui::CommandTarget {
public:
    explicit CPicView(CPicDoc& doc);
    ~CPicView() override;

    CPicDoc* GetDocument() const { return m_doc; }
    // The shell, through the document's template; none without one.
    ScreenHost* Host() const { return m_host; }
    void SetScrollSizes(int width, int height);

    // UnitView
    void InvalidateRect(const UnitRect& rect) override;
    void SetCursor(int cursorId) override;
    // In the font of the editor's main window; a canvas's default font once
    // that window is gone.
    TextExtent MeasureText(const std::string& utf8) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class CPicDoc;
    friend class CDocTemplate;
    CPicDoc* m_doc;
    ScreenHost* m_host;
};

