/*
 * Turns a dialog template into a Qt window with its controls and routes the user's actions to
 * handlers. DoModal, Create and CreateInside all go through Build, which measures the template's
 * font, places the controls in pixels and calls OnInitDialog last. Enter, Escape and, by default,
 * the close box meet the controls' notifications in Dispatch, where registered handlers take
 * precedence over OnOK and OnCancel. Destroy undoes Build and puts back the handlers registered
 * before it, so one Dialog object can be built again.
 */
#include "platform/gui/Dialog.h"

#include <algorithm>
#include <cstdlib>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QHideEvent>

#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LogFont.h"

namespace platform::gui {

using res::ControlKind;

namespace {

// a * b / c rounded to the nearest.
int MulDiv(int a, int b, int c)
{
    // The product is formed in 64 bits so that it cannot overflow. Half of c is added away from
    // zero, which needs a positive c: 8 points give (768 + 36) / 72 = 11 pixels.
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>((p >= 0 ? p + c / 2 : p - c / 2) / c);
}

int PointsToPixels(int points)
{
    return MulDiv(points, 96, 72);
}

QFont TemplateFont(const res::DialogTemplate& t)
{
    // A missing font size counts as 8 points. Build applies the same fallback when it asks for the
    // base units, so the layout fits the font shown.
    return ToQFont(LogFont::Make(t.fontName, PointsToPixels(t.fontSize > 0 ? t.fontSize : 8)), 1.0, true);
}

// The dialog's Qt window: Escape and Enter reach the dialog as Cancel and
// OK, the close box as OnClose; the dialog decides whether it ends.
class DialogWidget : public QDialog {
public:
    DialogWidget(Dialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
    // Neither override calls QDialog's own version, which would end the dialog at once. It stays
    // open until a handler or OnOK/OnCancel calls EndDialog.
    void reject() override { m_owner.Dispatch(kIdCancel, Notify::Click); }
    void accept() override { m_owner.Dispatch(kIdOk, Notify::Click); }
    void done(int result) override
    {
        // QDialog::done may close the window and so send a close event; the flag keeps closeEvent
        // from taking that for the user's close box and calling OnClose again.
        m_ending = true;
        QDialog::done(result);
        m_ending = false;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_owner.HasPainter()) {
            QDialog::paintEvent(event);
            return;
        }
        QPainter p(this);
        p.drawImage(0, 0, m_owner.Render().ToImage());
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        m_owner.OnSize(width(), height());
    }

    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // Spontaneous events come from the window system, for example when the user minimizes or
        // restores the window. Only shows and hides made by the program reach OnShowWindow.
        if (!event->spontaneous())
            m_owner.OnShowWindow(true);
    }

    void hideEvent(QHideEvent* event) override
    {
        QDialog::hideEvent(event);
        if (!event->spontaneous())
            m_owner.OnShowWindow(false);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (m_ending)
            return; // the dialog ends itself
        // Ignoring the event keeps the window open, so an OnClose override that does nothing
        // refuses to close.
        event->ignore();
        m_owner.OnClose();
    }

private:
    Dialog& m_owner;
    bool m_ending = false;
};

} // namespace

Size DialogBaseUnits(const std::string& face, int points)
{
    EnsureApplication();
    res::DialogTemplate t;
    t.fontName = face;
    t.fontSize = points;
    const QFontMetrics m(TemplateFont(t));
    const int letters = m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average width of the 52 letters, rounded: 338 pixels give 338 / 26 = 13, then (13 + 1) /
    // 2 = 7.
    return {(letters / 26 + 1) / 2, m.height()};
}

Dialog::Dialog(res::DialogTemplate dialogTemplate, Window* parent)
    : m_template(std::move(dialogTemplate)), m_parent(parent), m_timers([this](int id) { OnTimer(id); })
{
}

Dialog::~Dialog()
{
    // In a destructor virtual calls no longer reach derived classes, so an OnDestroy override runs
    // only if Destroy was called earlier.
    Destroy();
}

Rect Dialog::MapDialogRect(const Rect& r) const
{
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height. With base units 6 x 13, x = 50 becomes 75 and y = 14 becomes 23. Edges are converted
    // rather than sizes, so controls that touch in the template also touch in pixels.
    return {MulDiv(r.left, m_baseUnits.cx, 4), MulDiv(r.top, m_baseUnits.cy, 8), MulDiv(r.right, m_baseUnits.cx, 4),
            MulDiv(r.bottom, m_baseUnits.cy, 8)};
}

int Dialog::DoModal()
{
    m_startingModal = true;
    m_endedWhileStarting.reset();
    const bool built = Build(m_parent ? m_parent->Widget() : nullptr, false);
    m_startingModal = false;
    if (!built)
        return -1;
    // EndDialog called from OnInitDialog finds no modal loop to end yet. It leaves its result in
    // m_endedWhileStarting, and the loop is then never entered.
    const int r = m_endedWhileStarting ? *m_endedWhileStarting : RunModal(*static_cast<QDialog*>(Widget()));
    m_endedWhileStarting.reset();
    Destroy();
    return r;
}

bool Dialog::Create(Window* parent)
{
    if (parent)
        m_parent = parent;
    // The child style counts only with a parent to lie in; otherwise the dialog becomes a window
    // of its own.
    const bool child = (m_template.style & res::style::Child) && m_parent;
    return Build(m_parent ? m_parent->Widget() : nullptr, child);
}

bool Dialog::CreateInside(QWidget* parent)
{
    return Build(parent, true);
}

bool Dialog::Build(QWidget* parent, bool child)
{
    if (IsCreated())
        return true;
    EnsureApplication();
    // This copy is what Destroy restores. It is taken after the IsCreated check, so a second call
    // on a built dialog cannot replace it with a list that holds OnInitDialog's handlers.
    m_handlersBeforeBuild = m_handlers;
    auto* w = new DialogWidget(*this, parent);
    if (child)
        w->setWindowFlags(Qt::Widget);
    else if (m_borderless)
        w->setWindowFlags(w->windowFlags() | Qt::FramelessWindowHint);
    const QFont font = TemplateFont(m_template);
    w->setFont(font);
    m_baseUnits = DialogBaseUnits(m_template.fontName, m_template.fontSize > 0 ? m_template.fontSize : 8);
    const Rect size = MapDialogRect({0, 0, m_template.cx, m_template.cy});
    if (IsResizable()) {
        w->resize(size.Width(), size.Height());
        w->setSizeGripEnabled(true);
    } else {
        w->setFixedSize(size.Width(), size.Height());
    }
    w->setWindowTitle(QString::fromStdString(m_template.caption));
    w->setAttribute(Qt::WA_OpaquePaintEvent, HasPainter());
    Attach(w);

    // Templates that record no visibility bits at all show every control.
    bool recordsVisibility = false;
    for (const auto& c : m_template.controls)
        recordsVisibility |= (c.style & res::style::Visible) != 0;
    for (const auto& tmpl : m_template.controls) {
        const Rect pixels = MapDialogRect({tmpl.x, tmpl.y, tmpl.x + tmpl.cx, tmpl.y + tmpl.cy});
        auto control = Control::Create(*this, w, tmpl, pixels);
        if (recordsVisibility && !(tmpl.style & res::style::Visible))
            control->Show(false);
        if (tmpl.style & res::style::Disabled)
            control->Enable(false);
        m_order.push_back(control.get());
        // Controls with id -1 or 0xFFFF are reachable only through Controls(). When an id occurs
        // twice, emplace keeps the first control, so lookups by id find that one.
        if (tmpl.id != -1 && tmpl.id != 0xFFFF)
            m_byId.emplace(tmpl.id, control.get());
        m_controls.push_back(std::move(control));
    }
    BuildRadioGroups();
    OnInitDialog();
    return true;
}

void Dialog::BuildRadioGroups()
{
    m_radioGroups.clear();
    bool inGroup = false;
    for (Control* c : m_order) {
        if (c->Kind() != ControlKind::RadioButton) {
            inGroup = false;
            continue;
        }
        // A group is an unbroken run of radio buttons in template order; another kind of control
        // ends it, and the Group style starts a new one inside a run. Radio, radio, radio with
        // Group, edit, radio gives groups of 2, 1 and 1.
        if (!inGroup || (c->Template().style & res::style::Group))
            m_radioGroups.emplace_back();
        inGroup = true;
        m_radioGroups.back().push_back(c->Id());
    }
    for (const auto& group : m_radioGroups) {
        auto* buttons = new QButtonGroup(Widget());
        buttons->setExclusive(true);
        for (int id : group) {
            if (auto* radio = qobject_cast<QRadioButton*>(GetControl(id) ? GetControl(id)->Widget() : nullptr)) {
                // Qt's automatic exclusivity spans all radio buttons under one parent, which would
                // join the separate groups; the QButtonGroup takes its place.
                radio->setAutoExclusive(false);
                buttons->addButton(radio);
            }
        }
    }
}

void Dialog::Destroy()
{
    // OnDestroy comes first because overrides may still read the controls. After it the raw
    // pointers in m_byId and m_order go before the controls they point to, and the window goes
    // last.
    if (IsCreated())
        OnDestroy();
    m_timers.KillAll();
    m_byId.clear();
    m_order.clear();
    m_controls.clear();
    m_radioGroups.clear();
    DestroyWidget();
    if (m_handlersBeforeBuild) {
        m_handlers = std::move(*m_handlersBeforeBuild);
        m_handlersBeforeBuild.reset();
    }
}

void Dialog::SetPainter(std::function<void(Canvas&)> painter)
{
    m_painter = std::move(painter);
    if (Widget())
        Widget()->setAttribute(Qt::WA_OpaquePaintEvent, HasPainter());
    Invalidate();
}

Bitmap Dialog::Render() const
{
    if (!m_painter || !Widget())
        return {};
    // The bitmap takes the widget's present size on each call, so a painter must not rely on an
    // earlier size.
    Bitmap b(Widget()->width(), Widget()->height(), 32);
    if (b.IsNull())
        return b;
    Canvas canvas(b);
    m_painter(canvas);
    return b;
}

void Dialog::Place(const Rect& screenRect)
{
    if (!Widget())
        return;
    // A fixed size also stops the user from resizing the window, even with a thick frame. An empty
    // rectangle gives 1 x 1.
    Widget()->setFixedSize(std::max(screenRect.Width(), 1), std::max(screenRect.Height(), 1));
    Widget()->move(screenRect.left, screenRect.top);
}

bool Dialog::IsResizable() const
{
    return (m_template.style & res::style::ThickFrame) != 0;
}

Rect Dialog::GetWindowRect() const
{
    if (!Widget())
        return {};
    const QRect frame = Widget()->frameGeometry();
    // Right and bottom lie one past the last pixel, unlike QRect::right() and bottom(), so Width()
    // equals the frame's width.
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void Dialog::SetWindowRect(const Rect& screen)
{
    QWidget* w = Widget();
    if (!w)
        return;
    // The frame's own share of the rectangle (none without a window manager).
    const QRect frame = w->frameGeometry();
    // Qt's resize takes the size without the frame. With a frame that adds 8 x 31, a 400 x 300
    // rectangle asks for a client area of 392 x 269.
    const int frameWidth = frame.width() - w->width();
    const int frameHeight = frame.height() - w->height();
    w->move(screen.left, screen.top);
    w->resize(std::max(1, screen.Width() - frameWidth), std::max(1, screen.Height() - frameHeight));
}

Rect Dialog::GetClientRect() const
{
    return Widget() ? Rect{0, 0, Widget()->width(), Widget()->height()} : Rect{};
}

void Dialog::EndDialog(int result)
{
    // A modeless dialog is only hidden: its controls and their contents stay until Destroy.
    if (IsRunningModal())
        EndModal(result);
    else if (m_startingModal)
        m_endedWhileStarting = result;
    else
        Show(false);
}

void Dialog::PressOK()
{
    // Going through the button lets a disabled OK block the action. Without such a button the
    // notification is dispatched directly, as PressCancel always does.
    if (Button* ok = GetButton(kIdOk))
        ok->Click();
    else
        Dispatch(kIdOk, Notify::Click);
}

void Dialog::PressCancel()
{
    Dispatch(kIdCancel, Notify::Click);
}

Control* Dialog::GetControl(int id) const
{
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

void Dialog::SetItemText(int id, std::string_view utf8)
{
    if (Control* c = GetControl(id))
        c->SetText(utf8);
}

std::string Dialog::GetItemText(int id) const
{
    const Control* c = GetControl(id);
    return c ? c->GetText() : std::string();
}

void Dialog::SetItemInt(int id, long long value)
{
    SetItemText(id, std::to_string(value));
}

std::optional<long long> Dialog::GetItemInt(int id) const
{
    const std::string text = GetItemText(id);
    const char* begin = text.c_str();
    while (*begin == ' ')
        ++begin;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    // Text without digits, and numbers outside the range of long long, give no value. Spaces may
    // surround the number but nothing else may follow it: " 42 " gives 42, "42x" gives nullopt.
    if (end == begin || errno != 0)
        return std::nullopt;
    while (*end == ' ')
        ++end;
    if (*end != '\0')
        return std::nullopt;
    return v;
}

void Dialog::CheckButton(int id, int state)
{
    if (Button* b = GetButton(id))
        b->SetCheck(state);
}

int Dialog::IsButtonChecked(int id) const
{
    const Button* b = GetButton(id);
    return b ? b->GetCheck() : 0;
}

void Dialog::EnableItem(int id, bool enable)
{
    if (Control* c = GetControl(id))
        c->Enable(enable);
}

void Dialog::ShowItem(int id, bool show)
{
    if (Control* c = GetControl(id))
        c->Show(show);
}

std::vector<int> Dialog::RadioGroup(int anyId) const
{
    for (const auto& group : m_radioGroups)
        if (std::find(group.begin(), group.end(), anyId) != group.end())
            return group;
    return {};
}

int Dialog::GetRadioIndex(int anyId) const
{
    // An id that belongs to no radio group gives an empty list, and so -1.
    const std::vector<int> group = RadioGroup(anyId);
    for (size_t i = 0; i < group.size(); ++i)
        if (IsButtonChecked(group[i]))
            return static_cast<int>(i);
    return -1;
}

void Dialog::SetRadioIndex(int anyId, int index)
{
    const std::vector<int> group = RadioGroup(anyId);
    for (size_t i = 0; i < group.size(); ++i)
        CheckButton(group[i], static_cast<int>(i) == index ? 1 : 0);
}

void Dialog::On(int id, Notify n, std::function<void()> handler)
{
    m_handlers[{id, n}].push_back(std::move(handler));
}

void Dialog::Dispatch(int id, Notify n)
{
    const auto it = m_handlers.find({id, n});
    if (it != m_handlers.end()) {
        // Handlers run in the order they were registered. A Click handler for OK or Cancel
        // replaces OnOK or OnCancel, so it must call EndDialog itself if the dialog is to end.
        const auto handlers = it->second; // a handler may register more
        for (const auto& h : handlers)
            h();
        return;
    }
    if (n != Notify::Click)
        return;
    if (id == kIdOk)
        OnOK();
    else if (id == kIdCancel)
        OnCancel();
}

} // namespace platform::gui
