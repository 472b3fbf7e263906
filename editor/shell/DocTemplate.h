// The one multi-document template of the editor: it joins the screen
// document, the child frame and the screen view, and opens a screen in a
// new trio inside the main frame's client area. Screens are opened only
// through it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "editor/shell/PicDoc.h"

namespace platform::gui {
class FrameWindow;
}

class CMultiDocTemplate : public PicViewOpener {
public:
    // Makes the document and the view of a screen; the screen editor puts
    // its own classes in place of the minimal ones.
    using DocumentFactory = std::function<std::unique_ptr<CPicDoc>(CPic& pic, void* treeItem)>;
    using ViewFactory = std::function<CPicView*(CPicDoc& doc)>;

    explicit CMultiDocTemplate(int resourceId);
    ~CMultiDocTemplate() override;
    CMultiDocTemplate(const CMultiDocTemplate&) = delete;
    CMultiDocTemplate& operator=(const CMultiDocTemplate&) = delete;

    int ResourceId() const { return m_resourceId; }
    void SetFactories(DocumentFactory document, ViewFactory view);
    // The frame whose client area takes the child frames.
    void SetFrame(platform::gui::FrameWindow* frame) { m_frame = frame; }
    // Called when the last open document has closed.
    void OnLastDocumentClosed(std::function<void()> handler) { m_lastClosed = std::move(handler); }

    PicViewLink* OpenPicView(CPic& pic, void* treeItem) override;

    std::vector<CPicDoc*> Documents() const;
    CPicDoc* FindDocument(const CPic& pic) const;
    // Closes every child frame; their documents go with them.
    void CloseAllDocuments();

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
    platform::gui::FrameWindow* m_frame = nullptr;
    DocumentFactory m_makeDocument;
    ViewFactory m_makeView;
    std::vector<std::unique_ptr<CPicDoc>> m_documents;
    // Documents whose frame was closed from code, freed at the next safe point.
    std::vector<std::unique_ptr<CPicDoc>> m_retired;
    std::function<void()> m_lastClosed;
};
