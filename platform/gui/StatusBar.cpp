/*
 * Presents a QStatusBar as an indexed list of label panes. Create has to succeed first, since it
 * attaches the Qt bar that SetIndicators fills; SetIndicators then replaces all panes at once. The
 * other methods address a pane by index and tolerate a bad one: setters do nothing, getters return
 * 0 or an empty string.
 */
#include "platform/gui/StatusBar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/gui/FrameWindow.h"

namespace platform::gui {

namespace {

// Indicator panes of the keyboard locks and their captions.
constexpr int kIndicatorCaps = 59137, kIndicatorNum = 59138, kIndicatorScroll = 59139;

// An empty caption also tells DefaultPaneWidth that the pane is a text pane.
const char* IndicatorCaption(int id)
{
    switch (id) {
    case kIndicatorCaps: return "CAP";
    case kIndicatorNum: return "NUM";
    case kIndicatorScroll: return "SCRL";
    default: return "";
    }
}

} // namespace

StatusBar::StatusBar() = default;
StatusBar::~StatusBar() = default;

bool StatusBar::Create(FrameWindow& frame)
{
    if (!frame.MainWindow())
        return false;
    m_frame = &frame;
    auto* bar = new QStatusBar(frame.MainWindow());
    // The main window takes ownership of the bar and deletes one set earlier.
    frame.MainWindow()->setStatusBar(bar);
    Attach(bar);
    frame.SetStatusBar(this);
    return true;
}

bool StatusBar::SetIndicators(const std::vector<int>& ids)
{
    auto* bar = static_cast<QStatusBar*>(Widget());
    // An empty list is refused before anything is removed, so the existing panes stay.
    if (!bar || ids.empty())
        return false;
    for (Pane& p : m_panes) {
        // Qt's removeWidget only hides the label, so it is deleted separately.
        bar->removeWidget(p.label);
        delete p.label;
    }
    m_panes.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        auto* label = new QLabel(bar);
        Pane pane{ids[i], 0, label};
        if (i == 0) {
            // Only this pane is a normal widget, which Qt may cover with a temporary message;
            // permanent widgets stay visible.
            bar->addWidget(label, 1);
        } else {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setText(QString::fromLatin1(IndicatorCaption(ids[i])));
            label->setEnabled(false); // the lock states are not read
            bar->addPermanentWidget(label, 0);
        }
        // The pane must be in the list before its width is set, because SetPaneInfo and
        // DefaultPaneWidth look it up by index and would reject it otherwise.
        m_panes.push_back(pane);
        if (i > 0)
            SetPaneInfo(static_cast<int>(i), ids[i], DefaultPaneWidth(static_cast<int>(i)));
    }
    return true;
}

int StatusBar::PaneId(int index) const
{
    return index >= 0 && index < PaneCount() ? m_panes[static_cast<size_t>(index)].id : 0;
}

int StatusBar::DefaultPaneWidth(int index) const
{
    if (index < 0 || index >= PaneCount())
        return 0;
    const Pane& pane = m_panes[static_cast<size_t>(index)];
    const QFontMetrics metrics(pane.label->font());
    const char* caption = IndicatorCaption(pane.id);
    // A text pane without a caption gets four average characters.
    return *caption ? metrics.horizontalAdvance(QString::fromLatin1(caption)) + 8
                    : metrics.averageCharWidth() * 4;
}

void StatusBar::SetPaneInfo(int index, int id, int width)
{
    if (index < 0 || index >= PaneCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    // Changing the id leaves the label's text as it was.
    pane.id = id;
    pane.width = width;
    // Pane 0 keeps stretching; its width is merely stored, and PaneWidth reports that number
    // rather than the size on screen.
    if (index > 0)
        pane.label->setFixedWidth(width);
}

int StatusBar::PaneWidth(int index) const
{
    return index >= 0 && index < PaneCount() ? m_panes[static_cast<size_t>(index)].width : 0;
}

void StatusBar::SetPaneText(int index, std::string_view utf8)
{
    if (index < 0 || index >= PaneCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    // A string_view need not end in a null character, so the length is passed along.
    pane.label->setText(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

std::string StatusBar::PaneText(int index) const
{
    if (index < 0 || index >= PaneCount())
        return {};
    return m_panes[static_cast<size_t>(index)].label->text().toStdString();
}

} // namespace platform::gui
