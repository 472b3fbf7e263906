/*
 * Opens screens as a document, a view and a child frame, and owns the documents of the open ones.
 * OpenPicView builds the three and ties them together, or hands back the document that already
 * shows the screen. A document leaves by one of two ways: ViewGone frees it at once, while Retire
 * parks it so that a call still running in it can finish. Both tell the screen first and end in
 * Closed, which runs the handlers.
 */
#include "editor/screen/DocTemplate.h"

#include <QMdiSubWindow>

#include "editor/project/Pic.h"
#include "editor/project/TreeNode.h"
#include "editor/screen/PicDoc.h"
#include "platform/Text.h"

CDocTemplate::CDocTemplate(int resourceId, ScreenHost& host)
    : m_resourceId(resourceId),
      m_host(host),
      m_makeDocument([](CPic& pic, void* item) { return std::make_unique<CPicDoc>(pic, item); }),
      m_makeView([](CPicDoc& doc) { return new CPicView(doc); })
{
}

CDocTemplate::~CDocTemplate()
{
    // The handlers are dropped first, so that the closing below notifies nobody while the template
    // is being destroyed.
    m_closed = nullptr;
    m_lastClosed = nullptr;
    CloseAllDocuments();
}

void CDocTemplate::SetFactories(DocumentFactory document, ViewFactory view)
{
    if (document)
        m_makeDocument = std::move(document);
    if (view)
        m_makeView = std::move(view);
}

PicViewLink* CDocTemplate::OpenPicView(CPic& pic, void* treeItem)
{
    // Retire is reached from inside a document's own CloseFrame, so the parked documents are freed
    // here, on a later call from outside.
    m_retired.clear();
    if (CPicDoc* open = FindDocument(pic))
        return open;
    if (!CanAddChildWindow())
        return nullptr;
    std::unique_ptr<CPicDoc> doc = m_makeDocument(pic, treeItem);
    if (!doc)
        return nullptr;
    doc->m_template = this;
    CPicView* view = m_makeView(*doc);
    doc->m_view = view;
    view->SetScrollSizes(pic.m_nWidth, pic.m_nHeight);
    std::string title = std::to_string(pic.m_nId);
    if (pic.m_pNode && pic.m_pNode->m_name)
        title += ": " + platform::GbkToUtf8(*pic.m_pNode->m_name);
    QMdiSubWindow* window = AddChildWindow(view, title);
    if (!window) {
        // The document's destructor writes through m_view when it is set, and it runs on return,
        // so the pointer is cleared before the view is deleted.
        doc->m_view = nullptr;
        view->m_doc = nullptr;
        delete view;
        return nullptr;
    }
    doc->m_frame = std::make_unique<CChildFrame>(window);
    m_documents.push_back(std::move(doc));
    view->setFocus(); // the view of the new active window takes the keys
    return m_documents.back().get();
}

std::vector<CPicDoc*> CDocTemplate::Documents() const
{
    std::vector<CPicDoc*> out;
    for (const auto& doc : m_documents)
        out.push_back(doc.get());
    return out;
}

CPicDoc* CDocTemplate::FindDocument(const CPic& pic) const
{
    for (const auto& doc : m_documents)
        if (&doc->GetPic() == &pic)
            return doc.get();
    return nullptr;
}

void CDocTemplate::CloseAllDocuments()
{
    // CPicDoc::CloseFrame takes its document off the list through Retire, which is what brings
    // this loop to its end.
    while (!m_documents.empty())
        m_documents.back()->CloseFrame();
    m_retired.clear();
}

std::unique_ptr<CPicDoc> CDocTemplate::TakeDocument(CPicDoc& doc)
{
    for (auto it = m_documents.begin(); it != m_documents.end(); ++it) {
        if (it->get() == &doc) {
            std::unique_ptr<CPicDoc> taken = std::move(*it);
            m_documents.erase(it);
            return taken;
        }
    }
    return nullptr;
}

void CDocTemplate::ViewGone(CPicDoc& doc)
{
    // The screen is reached through the document, so it is told before the document is freed.
    doc.GetPic().ViewClosed();
    std::unique_ptr<CPicDoc> gone = TakeDocument(doc);
    gone.reset();
    Closed();
}

void CDocTemplate::Retire(CPicDoc& doc)
{
    doc.GetPic().ViewClosed();
    if (std::unique_ptr<CPicDoc> taken = TakeDocument(doc))
        m_retired.push_back(std::move(taken));
    Closed();
}

void CDocTemplate::Closed()
{
    if (m_closed)
        m_closed();
    // Tested after m_closed has run: a document opened by that handler keeps this one from being
    // called.
    if (m_documents.empty() && m_lastClosed)
        m_lastClosed();
}
