// The screen document, its view and the child frame that holds them, as far
// as the shell needs them: the document keeps the screen and its tree item,
// the view shows the screen, the child frame is the view's window in the
// main frame's client area. The screen editor gives them their editing.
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
class CMultiDocTemplate;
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
    friend class CMultiDocTemplate;
    friend class CPicView;
    CPic& m_pic;
    void* m_treeItem;
    CPicView* m_view = nullptr;    // owned by its window
    std::unique_ptr<CChildFrame> m_frame;
    CMultiDocTemplate* m_template = nullptr;
    bool m_modified = false;
};

// Shows the screen: its background and its parts at 100 %. It answers the
// messages of the frame's combos.
class CPicView : public QWidget, public UnitView, public platform::gui::MessageTarget {
public:
    explicit CPicView(CPicDoc& doc);
    ~CPicView() override;

    CPicDoc* GetDocument() const { return m_doc; }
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
    friend class CMultiDocTemplate;
    CPicDoc* m_doc;
};

