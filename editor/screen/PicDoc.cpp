#include "editor/screen/PicDoc.h"

#include <QFontMetrics>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QString>

#include "editor/project/Pic.h"
#include "editor/screen/DocTemplate.h"
#include "editor/screen/ScreenHost.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"

// ---- Child frame ---------------------------------------------------------------

void CChildFrame::Close()
{
    if (m_window)
        m_window->close();
}

// ---- Document --------------------------------------------------------------------

CPicDoc::CPicDoc(CPic& pic, void* treeItem) : m_pic(pic), m_treeItem(treeItem)
{
    MapCommands();
}

CPicDoc::~CPicDoc()
{
    if (m_view)
        m_view->m_doc = nullptr;
}

ScreenHost* CPicDoc::Host() const
{
    return m_template ? &m_template->Host() : nullptr;
}

void CPicDoc::CloseFrame()
{
    // The screen may be going away: cut the view off from it at once, and
    // let the window go when the event loop next runs.
    if (m_view) {
        m_view->m_doc = nullptr;
        m_view = nullptr;
    }
    if (m_frame && m_frame->Window()) {
        m_frame->Window()->hide();
        m_frame->Window()->deleteLater();
    }
    m_frame.reset();
    if (m_template)
        m_template->Retire(*this); // the last thing: it may free this document
}

void CPicDoc::SetScrollSizes(int width, int height)
{
    if (m_view)
        m_view->SetScrollSizes(width, height);
}

void CPicDoc::Repaint()
{
    if (m_view)
        m_view->update();
}

// ---- View ------------------------------------------------------------------------

CPicView::CPicView(CPicDoc& doc) : m_doc(&doc), m_host(doc.Host())
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CPicView::~CPicView()
{
    if (m_doc) {
        CPicDoc* doc = m_doc;
        m_doc = nullptr;
        doc->m_view = nullptr;
        if (doc->m_template)
            doc->m_template->ViewGone(*doc);
    }
}

void CPicView::SetScrollSizes(int width, int height)
{
    setMinimumSize(std::max(width, 1), std::max(height, 1));
    resize(std::max(width, 1), std::max(height, 1));
}

void CPicView::InvalidateRect(const UnitRect& rect)
{
    update(rect.x, rect.y, rect.w + 1, rect.h + 1);
}

void CPicView::SetCursor(int) {}

TextExtent CPicView::MeasureText(const std::string& utf8) const
{
    if (const std::optional<QFont> font = m_host ? m_host->TextFont() : std::nullopt) {
        const QFontMetrics metrics(*font);
        return {metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()))),
                metrics.height()};
    }
    return MeasureTextOnCanvas(utf8);
}

void CPicView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    if (!m_doc)
        return;
    CPic& pic = m_doc->GetPic();
    if (pic.m_nWidth <= 0 || pic.m_nHeight <= 0)
        return;
    platform::gui::Bitmap bitmap(pic.m_nWidth, pic.m_nHeight, 32);
    bitmap.Fill(pic.m_crBack);
    {
        platform::gui::Canvas dc(bitmap);
        const ViewState* state = m_doc->GetViewState();
        for (const auto& unit : pic.m_units)
            unit->DrawInView(dc, 0, state ? *state : ViewState{});
    }
    painter.drawImage(0, 0, bitmap.ToImage());
}

void CPicView::focusInEvent(QFocusEvent* event)
{
    if (m_host)
        m_host->EditFocusOwner() = EditFocus::ScreenView;
    QWidget::focusInEvent(event);
}
