// The document template of the screen editor: it joins the screen
// document, the child frame and the screen view, opens a screen in a new
// trio and keeps the open documents. Where the child windows live is the
// shell's business (CMultiDocTemplate); the documents and views reach the
// shell through the template's host.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/ViewState.h"
#include "editor/project/PicView.h"

class CPic;
class CPicDoc;
class CPicView;
class QMdiSubWindow;
class QWidget;
class ScreenHost;

class CDocTemplate : public PicViewOpener {
public:
    // Makes the document and the view of a screen; the screen editor puts
    // its own classes in place of the minimal ones.
    using DocumentFactory = std::function<std::unique_ptr<CPicDoc>(CPic& pic, void* treeItem)>;
    using ViewFactory = std::function<CPicView*(CPicDoc& doc)>;

    CDocTemplate(int resourceId, ScreenHost& host);
    ~CDocTemplate() override;
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    int ResourceId() const { return m_resourceId; }
    ScreenHost& Host() const { return m_host; }
    // What every open screen's parts are shown in.
    ViewState& GetViewState() { return m_viewState; }
    void SetFactories(DocumentFactory document, ViewFactory view);
    // Called whenever a document has closed, and when the last one has.
    void OnDocumentClosed(std::function<void()> handler) { m_closed = std::move(handler); }
    void OnLastDocumentClosed(std::function<void()> handler) { m_lastClosed = std::move(handler); }

    PicViewLink* OpenPicView(CPic& pic, void* treeItem) override;

    std::vector<CPicDoc*> Documents() const;
    CPicDoc* FindDocument(const CPic& pic) const;
    // Closes every child frame; their documents go with them.
    void CloseAllDocuments();

protected:
    // Whether a child window can be made at all (checked before a document is).
    virtual bool CanAddChildWindow() const = 0;
    // Puts `view` into a new, active child window titled `title`; none when
    // no window can take it.
    virtual QMdiSubWindow* AddChildWindow(QWidget* view, const std::string& title) = 0;

private:
    friend class CPicView;
    friend class CPicDoc;
    // The user closed the view's window: the document goes now.
    void ViewGone(CPicDoc& doc);
    // The document closed its frame itself: it goes once its call is over.
    void Retire(CPicDoc& doc);
    std::unique_ptr<CPicDoc> TakeDocument(CPicDoc& doc);
    void Closed();

    int m_resourceId;
    ScreenHost& m_host;
    DocumentFactory m_makeDocument;
    ViewFactory m_makeView;
    std::vector<std::unique_ptr<CPicDoc>> m_documents;
    // Documents whose frame was closed from code, freed at the next safe point.
    std::vector<std::unique_ptr<CPicDoc>> m_retired;
    std::function<void()> m_closed;
    std::function<void()> m_lastClosed;
    ViewState m_viewState;
};
