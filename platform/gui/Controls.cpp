/*
 * Wraps Qt widgets as dialog controls that speak UTF-8, integer indices and notifications.
 * Control::Create picks a class by the template's kind; the constructor makes the widget, connects
 * its signals to Send and hands it over with Attach, and Create then places it. Send forwards to
 * the owning dialog unless m_quiet is set. Setters whose Qt calls would raise signals mostly hold
 * a QuietScope, so changes by the program are not reported. Choose, Click, TypeText and MoveTo
 * stand for the user instead: they respect the disabled state and let the notifications out.
 */
#include "platform/gui/Controls.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextCursor>
#include <QTreeWidget>

#include "platform/gui/Canvas.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/TableControl.h"

namespace platform::gui {

using res::ControlKind;

namespace {

QString Q(std::string_view s)
{
    // Converted by length, because a string_view need not end in a zero.
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

std::string S(const QString& s)
{
    return s.toStdString();
}

// The caller's number is stored under this role, apart from the item's text and from the pictures
// under the next role.
constexpr int kDataRole = Qt::UserRole;

} // namespace

// ---- Control ---------------------------------------------------------------

std::unique_ptr<Control> Control::Create(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl,
                                         const Rect& pixels)
{
    std::unique_ptr<Control> c;
    // A new kind needs a case here, since the placement below uses the control it creates.
    switch (tmpl.kind) {
    case ControlKind::Static:
    case ControlKind::Picture: c = std::make_unique<StaticText>(owner, parent, tmpl); break;
    case ControlKind::GroupBox: c = std::make_unique<GroupBox>(owner, parent, tmpl); break;
    case ControlKind::Edit: c = std::make_unique<EditBox>(owner, parent, tmpl); break;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: c = std::make_unique<Button>(owner, parent, tmpl); break;
    case ControlKind::ComboBox: c = std::make_unique<ComboBox>(owner, parent, tmpl); break;
    case ControlKind::ListBox: c = std::make_unique<ListBox>(owner, parent, tmpl); break;
    case ControlKind::ListView: c = std::make_unique<ListView>(owner, parent, tmpl); break;
    case ControlKind::TreeView: c = std::make_unique<TreeView>(owner, parent, tmpl); break;
    case ControlKind::Slider:
    case ControlKind::Spin:
    case ControlKind::Progress:
    case ControlKind::ScrollBar: c = std::make_unique<RangeControl>(owner, parent, tmpl); break;
    case ControlKind::Tab: c = std::make_unique<TabControl>(owner, parent, tmpl); break;
    case ControlKind::Custom:
        // The class name in the template decides between the table and a control painted by a
        // callback.
        if (tmpl.className == kTableControlClass)
            c = std::make_unique<TableControl>(owner, parent, tmpl);
        else
            c = std::make_unique<CustomControl>(owner, parent, tmpl);
        break;
    }
    Rect r = pixels;
    if (tmpl.kind == ControlKind::ComboBox) // the template's height includes the drop-down list
        r.bottom = r.top + std::min(r.Height(), std::max(c->Widget()->sizeHint().height(), 20));
    c->Move(r);
    return c;
}

void Control::Send(Notify n)
{
    // A notification raised during a quiet scope is dropped, not kept for later.
    if (!m_quiet)
        m_owner.Dispatch(Id(), n);
}

void Control::FocusChanged(bool gained)
{
    Send(gained ? Notify::SetFocus : Notify::KillFocus);
}

// ---- StaticText and GroupBox -----------------------------------------------

StaticText::StaticText(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    auto* w = new QLabel(Q(tmpl.text), parent);
    // The low two style bits hold the alignment: 1 is centred, 2 is right, anything else left.
    const uint32_t align = tmpl.style & 0x3;
    w->setAlignment((align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    // Picture controls share this class, but do not wrap and get a sunken frame instead.
    w->setWordWrap(tmpl.kind == ControlKind::Static);
    if (tmpl.kind == ControlKind::Picture)
        w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Attach(w);
}

void StaticText::SetText(std::string_view utf8)
{
    if (auto* w = static_cast<QLabel*>(Widget()))
        w->setText(Q(utf8));
}

std::string StaticText::GetText() const
{
    auto* w = static_cast<QLabel*>(Widget());
    return w ? S(w->text()) : std::string();
}

void StaticText::SetBitmap(const Bitmap& bitmap)
{
    // A label shows either text or a picture, so this replaces the text.
    if (auto* w = static_cast<QLabel*>(Widget()))
        w->setPixmap(QPixmap::fromImage(bitmap.ToImage()));
}

GroupBox::GroupBox(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    Attach(new QGroupBox(Q(tmpl.text), parent));
}

void GroupBox::SetText(std::string_view utf8)
{
    if (auto* w = static_cast<QGroupBox*>(Widget()))
        w->setTitle(Q(utf8));
}

std::string GroupBox::GetText() const
{
    auto* w = static_cast<QGroupBox*>(Widget());
    return w ? S(w->title()) : std::string();
}

// ---- EditBox ---------------------------------------------------------------

EditBox::EditBox(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    // Multiline boxes use another widget class, and the methods below therefore ask which one they
    // have. Alignment, password and number styles are applied to single-line boxes only.
    if (tmpl.style & edit_style::Multiline) {
        auto* w = new QPlainTextEdit(Q(tmpl.text), parent);
        w->setReadOnly(tmpl.style & edit_style::ReadOnly);
        // The widget is also the context of the connection, which therefore ends when the widget
        // is destroyed.
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [this] { Send(Notify::Change); });
        Attach(w);
        return;
    }
    auto* w = new QLineEdit(Q(tmpl.text), parent);
    const uint32_t align = tmpl.style & 0x3;
    w->setAlignment(align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft);
    if (tmpl.style & edit_style::Password)
        w->setEchoMode(QLineEdit::Password);
    w->setReadOnly(tmpl.style & edit_style::ReadOnly);
    // The pattern accepts an empty field too, so a number can be deleted while typing. The
    // validator belongs to the line edit.
    if (tmpl.style & edit_style::Number)
        w->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), w));
    QObject::connect(w, &QLineEdit::textChanged, w, [this] { Send(Notify::Change); });
    Attach(w);
}

int EditBox::GetCaretLine() const
{
    if (auto* multi = qobject_cast<QPlainTextEdit*>(Widget()))
        return multi->textCursor().blockNumber();
    return 0;
}

void EditBox::SetText(std::string_view utf8)
{
    // Both widgets report textChanged for changes by the program as well, which would reach the
    // dialog as if the user had typed.
    QuietScope quiet(m_quiet);
    if (auto* line = qobject_cast<QLineEdit*>(Widget()))
        line->setText(Q(utf8));
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(Widget()))
        multi->setPlainText(Q(utf8).replace("\r\n", "\n"));
}

std::string EditBox::GetText() const
{
    if (auto* line = qobject_cast<QLineEdit*>(Widget()))
        return S(line->text());
    // Lines are separated by a bare line feed inside the widget and by "\r\n" outside; SetText
    // does the opposite conversion.
    if (auto* multi = qobject_cast<QPlainTextEdit*>(Widget()))
        return S(multi->toPlainText().replace("\n", "\r\n"));
    return {};
}

void EditBox::SetReadOnly(bool readOnly)
{
    if (auto* line = qobject_cast<QLineEdit*>(Widget()))
        line->setReadOnly(readOnly);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(Widget()))
        multi->setReadOnly(readOnly);
}

void EditBox::SetLimitText(int maxChars)
{
    // Zero or a negative number restores Qt's default limit of 32767. Multiline boxes are left
    // without a limit.
    if (auto* line = qobject_cast<QLineEdit*>(Widget()))
        line->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

void EditBox::SetSel(int start, int end)
{
    if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
        // Qt wants a length here, not an end: start 2 and end 5 select 3 characters. A negative
        // end selects up to the end of the text.
        line->setSelection(start, end < 0 ? line->text().size() - start : end - start);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(Widget())) {
        QTextCursor cursor = multi->textCursor();
        // Positions in the multiline widget count a line break as one character, unlike the two
        // that GetText returns.
        const int length = static_cast<int>(multi->toPlainText().size());
        // The first call sets the anchor and the second drags the caret away from it. Both are
        // clamped because Qt refuses a position outside the text.
        cursor.setPosition(std::clamp(start, 0, length));
        cursor.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
        multi->setTextCursor(cursor);
    }
}

void EditBox::TypeText(std::string_view utf8)
{
    // Replaces the whole text like SetText, but without a quiet scope, so Change is sent. Disabled
    // and read-only boxes ignore it.
    if (!IsEnabled())
        return;
    if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
        if (!line->isReadOnly())
            line->setText(Q(utf8));
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(Widget())) {
        if (!multi->isReadOnly())
            multi->setPlainText(Q(utf8).replace("\r\n", "\n"));
    }
}

// ---- Button ----------------------------------------------------------------

Button::Button(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    QAbstractButton* b = nullptr;
    switch (tmpl.kind) {
    case ControlKind::CheckBox: {
        auto* c = new QCheckBox(Q(tmpl.text), parent);
        // The low four style bits hold the button type; types 5 and 6 get the third, indeterminate
        // state.
        const uint32_t type = tmpl.style & 0xF;
        c->setTristate(type == 5 || type == 6);
        b = c;
        break;
    }
    case ControlKind::RadioButton: b = new QRadioButton(Q(tmpl.text), parent); break;
    default: {
        auto* p = new QPushButton(Q(tmpl.text), parent);
        p->setDefault(tmpl.kind == ControlKind::DefPushButton);
        // Qt would otherwise let a push button in a dialog become the default one when it gets the
        // focus, and Enter would no longer go to the button the template names.
        p->setAutoDefault(false);
        b = p;
        break;
    }
    }
    // The clicked signal is not raised by setting the check state, so only real clicks and Click
    // arrive here.
    QObject::connect(b, &QAbstractButton::clicked, b, [this] { Send(Notify::Click); });
    Attach(b);
}

void Button::SetText(std::string_view utf8)
{
    if (auto* b = static_cast<QAbstractButton*>(Widget()))
        b->setText(Q(utf8));
}

std::string Button::GetText() const
{
    auto* b = static_cast<QAbstractButton*>(Widget());
    return b ? S(b->text()) : std::string();
}

void Button::Click()
{
    // Goes through Qt's own click, so a check box or radio button changes its state before the
    // notification is sent.
    if (auto* b = static_cast<QAbstractButton*>(Widget()))
        b->click(); // does nothing while disabled
}

void Button::SetCheck(int state)
{
    QuietScope quiet(m_quiet);
    // For a check box 0 is clear, 2 is indeterminate and any other value is checked; the other
    // buttons know only clear and checked.
    if (auto* c = qobject_cast<QCheckBox*>(Widget()))
        c->setCheckState(state == 2 ? Qt::PartiallyChecked : state ? Qt::Checked : Qt::Unchecked);
    else if (auto* b = qobject_cast<QAbstractButton*>(Widget())) {
        // A radio of an exclusive group clears only while the group lets it.
        QButtonGroup* group = b->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive && state == 0)
            group->setExclusive(false);
        // Must run between the two changes of the group. Push buttons here are not checkable and
        // ignore it.
        b->setChecked(state != 0);
        if (exclusive && state == 0)
            group->setExclusive(true);
    }
}

int Button::GetCheck() const
{
    // Uses the same numbers as SetCheck. Only a check box can return 2.
    if (auto* c = qobject_cast<QCheckBox*>(Widget()))
        return c->checkState() == Qt::PartiallyChecked ? 2 : c->isChecked() ? 1 : 0;
    auto* b = qobject_cast<QAbstractButton*>(Widget());
    return b && b->isChecked() ? 1 : 0;
}

// ---- ComboBox --------------------------------------------------------------

ComboBox::ComboBox(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    auto* w = new QComboBox(parent);
    w->setEditable(!tmpl.dropList);
    // Pressing Enter in the text field must not add the typed text to the list.
    w->setInsertPolicy(QComboBox::NoInsert);
    // Also raised when the program changes the selection, which is why the setters below hold a
    // quiet scope.
    QObject::connect(w, &QComboBox::currentIndexChanged, w, [this] { Send(Notify::SelChange); });
    // A drop-down list has no line edit. The textEdited signal comes from typing only, not from
    // text set by the program.
    if (w->lineEdit())
        QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, [this] { Send(Notify::Change); });
    Attach(w);
}

namespace {
// The plain cast holds because ComboBox attaches a QComboBox in its constructor.
QComboBox* Combo(QWidget* w) { return static_cast<QComboBox*>(w); }
} // namespace

int ComboBox::AddString(std::string_view utf8)
{
    // Qt makes the first item added to an empty combo the current one, which would be reported as
    // a selection by the user.
    QuietScope quiet(m_quiet);
    Combo(Widget())->addItem(Q(utf8));
    return Combo(Widget())->count() - 1;
}

int ComboBox::InsertString(int index, std::string_view utf8)
{
    QuietScope quiet(m_quiet);
    // A negative index or one past the end appends, and the position really used is returned: with
    // 3 items, index 9 gives 3.
    const int at = index < 0 || index > GetCount() ? GetCount() : index;
    Combo(Widget())->insertItem(at, Q(utf8));
    return at;
}

void ComboBox::DeleteString(int index)
{
    // Removing an item can move the current index, which is not reported.
    QuietScope quiet(m_quiet);
    Combo(Widget())->removeItem(index);
}

void ComboBox::ResetContent()
{
    QuietScope quiet(m_quiet);
    Combo(Widget())->clear();
    // The text field is emptied along with the list.
    if (Combo(Widget())->lineEdit())
        Combo(Widget())->lineEdit()->clear();
}

int ComboBox::GetCount() const { return Combo(Widget())->count(); }
int ComboBox::GetCurSel() const { return Combo(Widget())->currentIndex(); }

void ComboBox::SetCurSel(int index)
{
    QuietScope quiet(m_quiet);
    // An index outside the list clears the selection.
    Combo(Widget())->setCurrentIndex(index >= 0 && index < GetCount() ? index : -1);
}

std::string ComboBox::GetLBText(int index) const
{
    return S(Combo(Widget())->itemText(index));
}

void ComboBox::SetItemData(int index, intptr_t data)
{
    // Stored as a 64-bit integer, which is wide enough for a pointer passed as a number.
    Combo(Widget())->setItemData(index, QVariant::fromValue<qlonglong>(data), kDataRole);
}

intptr_t ComboBox::GetItemData(int index) const
{
    // An item without data, or an index outside the list, reads as 0.
    return static_cast<intptr_t>(Combo(Widget())->itemData(index, kDataRole).toLongLong());
}

int ComboBox::FindStringExact(std::string_view utf8, int after) const
{
    const QString text = Q(utf8);
    // The search starts behind the given index and does not wrap round, so passing the last match
    // finds the next one; -1 searches the whole list. Case is ignored, but the full text must
    // match.
    for (int i = after + 1; i < GetCount(); ++i)
        if (Combo(Widget())->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return kNoItem;
}

int ComboBox::SelectString(std::string_view utf8)
{
    const QString text = Q(utf8);
    for (int i = 0; i < GetCount(); ++i) {
        // Unlike FindStringExact, the beginning of the item is enough, so an empty text matches
        // the first item. Without a match the selection stays as it was.
        if (Combo(Widget())->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            SetCurSel(i);
            return i;
        }
    }
    return kNoItem;
}

void ComboBox::SetText(std::string_view utf8)
{
    QuietScope quiet(m_quiet);
    // An editable combo takes any text; a drop-down list can only show one of its items, so the
    // one with this text is selected.
    if (Combo(Widget())->isEditable())
        Combo(Widget())->setEditText(Q(utf8));
    else
        SetCurSel(FindStringExact(utf8));
}

std::string ComboBox::GetText() const
{
    return S(Combo(Widget())->currentText());
}

void ComboBox::Choose(int index)
{
    // Without a quiet scope, so SelChange is sent. Choosing the current item again does nothing.
    if (IsEnabled() && index >= 0 && index < GetCount() && index != GetCurSel())
        Combo(Widget())->setCurrentIndex(index);
}

namespace {

// Holds the picture as it was given, next to the icon made from it, so it can be read back
// unchanged. Tree items use this role too.
constexpr int kPictureRole = Qt::UserRole + 1;

// Draws each item of a picture combo as its picture over the whole row,
// framed while it is the highlighted one.
class PictureItems : public QStyledItemDelegate {
public:
    PictureItems(QObject* parent, int height) : QStyledItemDelegate(parent), m_height(height) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QImage picture = index.data(kPictureRole).value<QImage>();
        painter->fillRect(option.rect, Qt::white);
        // The picture is stretched to the row, leaving a border of two pixels on each side for the
        // frame.
        if (!picture.isNull())
            painter->drawImage(option.rect.adjusted(2, 2, -2, -2), picture);
        if (option.state & QStyle::State_Selected) {
            painter->setPen(option.palette.highlight().color());
            // An outline drawn with a one pixel pen reaches one pixel past the rectangle's width
            // and height, so it is made smaller to stay inside the row.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // Qt takes the row height from here; the width is whatever the list offers.
        return {option.rect.width(), m_height};
    }

private:
    int m_height;
};

} // namespace

void ComboBox::SetItemHeight(int height)
{
    QComboBox* w = Combo(Widget());
    if (!w)
        return;
    // A height of zero or less goes back to ordinary text rows. The delegate is a child of the
    // combo and is freed with it.
    w->setItemDelegate(height > 0 ? new PictureItems(w, height) : new QStyledItemDelegate(w));
    // SetItemPicture reads this height for the icon size, so the height has to be set before the
    // pictures.
    m_itemHeight = std::max(0, height);
}

void ComboBox::SetItemPicture(int index, const Bitmap& picture)
{
    QComboBox* w = Combo(Widget());
    if (!w || index < 0 || index >= w->count())
        return;
    QuietScope quiet(m_quiet);
    const QImage image = picture.ToImage();
    w->setItemData(index, image, kPictureRole);
    // The closed combo shows the icon, while the rows of the open list are drawn by PictureItems
    // from the stored image.
    w->setItemIcon(index, QIcon(QPixmap::fromImage(image)));
    // Keeps the picture's proportions: 200 by 50 at item height 40 gives an icon box 160 wide and
    // 36 high. The size holds for the whole combo, so the last picture set decides it. The max
    // avoids dividing by a zero height.
    if (m_itemHeight > 0)
        w->setIconSize(QSize(picture.Width() * m_itemHeight / std::max(1, picture.Height()), m_itemHeight - 4));
}

Bitmap ComboBox::GetItemPicture(int index) const
{
    QComboBox* w = Combo(Widget());
    if (!w || index < 0 || index >= w->count())
        return {};
    // An item that never got a picture gives an empty bitmap.
    const QImage image = w->itemData(index, kPictureRole).value<QImage>();
    return image.isNull() ? Bitmap() : Bitmap::FromImage(image);
}

// ---- ListBox ---------------------------------------------------------------

namespace {
QListWidget* List(QWidget* w) { return static_cast<QListWidget*>(w); }
constexpr uint32_t kListMultiple = res::list_style::Multiple, kListExtended = res::list_style::Extended;

// Draws each row of an owner-drawn list box through the list's drawer, at
// the list's fixed item height.
class OwnerDrawnItems : public QStyledItemDelegate {
public:
    // Keeps a reference to the list, so the list must live as long as the widget that owns this
    // delegate.
    OwnerDrawnItems(QObject* parent, const ListBox& list) : QStyledItemDelegate(parent), m_list(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        unsigned action = draw_action::DrawEntire;
        if (option.state & QStyle::State_HasFocus)
            action |= draw_action::Focus;
        // The row comes from ListBox::RenderItem, so the screen shows what a direct call to it
        // returns.
        const Bitmap row = m_list.RenderItem(index.row(), action);
        if (!row.IsNull())
            painter->drawImage(option.rect.topLeft(), row.ToImage());
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // Must equal the height of the bitmap made by RenderItem, or rows would overlap or leave
        // gaps.
        return {option.rect.width(), ListBox::kOwnerItemHeight};
    }

private:
    const ListBox& m_list;
};
} // namespace

ListBox::ListBox(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    auto* w = new QListWidget(parent);
    // Extended wins when both bits are set; with neither, Qt's default of a single selection
    // stays.
    if (tmpl.style & (kListMultiple | kListExtended))
        w->setSelectionMode(tmpl.style & kListExtended ? QAbstractItemView::ExtendedSelection
                                                       : QAbstractItemView::MultiSelection);
    if (tmpl.style & res::list_style::OwnerDrawFixed) {
        w->setItemDelegate(new OwnerDrawnItems(w, *this));
        // All rows have the same height, so Qt can measure one instead of all of them.
        w->setUniformItemSizes(true);
    }
    // Follows the current row, so selecting or clearing another row through SetSel is not what
    // triggers it.
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this] { Send(Notify::SelChange); });
    QObject::connect(w, &QListWidget::itemDoubleClicked, w, [this] { Send(Notify::DoubleClick); });
    Attach(w);
}

void ListBox::SetItemDrawer(ItemDrawer drawer)
{
    m_drawer = std::move(drawer);
    // Rows already on screen have to be drawn again with the new drawer.
    Invalidate();
}

bool ListBox::IsOwnerDrawn() const { return (Template().style & res::list_style::OwnerDrawFixed) != 0; }

Bitmap ListBox::RenderItem(int index, unsigned action) const
{
    const QListWidget* w = List(Widget());
    if (!w)
        return {};
    // The width is at least 1, so a list without any visible width still gets a bitmap.
    Bitmap b(std::max(1, w->viewport()->width()), kOwnerItemHeight, 32);
    if (b.IsNull())
        return b;
    // The drawer paints over the list's normal background; without a drawer the row stays in that
    // plain colour.
    b.Fill(FromQRgb(w->palette().base().color().rgb()));
    if (m_drawer && IsOwnerDrawn()) {
        DrawItemInfo info;
        // An index outside the list still calls the drawer, with kNoItem, not selected and data 0,
        // so a drawer must check the item before using it.
        info.item = index >= 0 && index < GetCount() ? index : kNoItem;
        info.rect = Rect{0, 0, b.Width(), b.Height()};
        info.selected = info.item != kNoItem && GetSel(info.item);
        info.disabled = !IsEnabled();
        info.action = action;
        info.data = info.item != kNoItem ? GetItemData(info.item) : 0;
        Canvas canvas(b);
        m_drawer(canvas, info);
    }
    return b;
}

int ListBox::AddString(std::string_view utf8)
{
    QuietScope quiet(m_quiet);
    List(Widget())->addItem(Q(utf8));
    return GetCount() - 1;
}

int ListBox::InsertString(int index, std::string_view utf8)
{
    QuietScope quiet(m_quiet);
    // The same rule as in the combo box: an index out of range appends, and the real position is
    // returned.
    const int at = index < 0 || index > GetCount() ? GetCount() : index;
    List(Widget())->insertItem(at, Q(utf8));
    return at;
}

void ListBox::DeleteString(int index)
{
    QuietScope quiet(m_quiet);
    // Taking the item out passes its ownership to the caller, so it is deleted here. An index out
    // of range gives null, which delete ignores.
    delete List(Widget())->takeItem(index);
}

void ListBox::ResetContent()
{
    QuietScope quiet(m_quiet);
    List(Widget())->clear();
}

int ListBox::GetCount() const { return List(Widget())->count(); }
int ListBox::GetCurSel() const { return List(Widget())->currentRow(); }

void ListBox::SetCurSel(int index)
{
    QuietScope quiet(m_quiet);
    // An index outside the list leaves no current row.
    List(Widget())->setCurrentRow(index >= 0 && index < GetCount() ? index : -1);
}

std::string ListBox::GetItemText(int index) const
{
    const QListWidgetItem* item = List(Widget())->item(index);
    return item ? S(item->text()) : std::string();
}

Rect ListBox::GetItemRect(int index) const
{
    const QListWidgetItem* item = List(Widget())->item(index);
    if (!item)
        return {};
    const QRect r = List(Widget())->visualItemRect(item);
    // The right and bottom edges lie one past the last pixel, whereas QRect::right() is the last
    // pixel itself: left 0 and width 100 give 100, not 99. The coordinates are those of the list's
    // viewport.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void ListBox::SetItemData(int index, intptr_t data)
{
    if (QListWidgetItem* item = List(Widget())->item(index))
        item->setData(kDataRole, QVariant::fromValue<qlonglong>(data));
}

intptr_t ListBox::GetItemData(int index) const
{
    const QListWidgetItem* item = List(Widget())->item(index);
    // An unknown index and an item without data both read as 0.
    return item ? static_cast<intptr_t>(item->data(kDataRole).toLongLong()) : 0;
}

bool ListBox::GetSel(int index) const
{
    const QListWidgetItem* item = List(Widget())->item(index);
    return item && item->isSelected();
}

void ListBox::SetSel(int index, bool selected)
{
    QuietScope quiet(m_quiet);
    if (QListWidgetItem* item = List(Widget())->item(index))
        item->setSelected(selected);
}

std::vector<int> ListBox::GetSelItems() const
{
    std::vector<int> out;
    // The result is in ascending order, whatever the order of selection.
    for (int i = 0; i < GetCount(); ++i)
        if (GetSel(i))
            out.push_back(i);
    return out;
}

void ListBox::Choose(int index)
{
    // Without a quiet scope, so a change of row sends SelChange; Qt raises no signal when the row
    // is already current.
    if (IsEnabled() && index >= 0 && index < GetCount())
        List(Widget())->setCurrentRow(index);
}

// ---- ListView --------------------------------------------------------------

namespace {
// Shared by ListView and TreeView, which both attach a QTreeWidget.
QTreeWidget* Tree(QWidget* w) { return static_cast<QTreeWidget*>(w); }
constexpr uint32_t kListViewReport = 0x1, kListViewNoHeader = 0x4000;
} // namespace

ListView::ListView(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    auto* w = new QTreeWidget(parent);
    // Without branches at the root, the tree widget looks like a flat list; rows are its top-level
    // items.
    w->setRootIsDecorated(false);
    w->setColumnCount(1);
    // The header is shown only in the report style, and only if the template does not switch it
    // off.
    w->setHeaderHidden(!(tmpl.style & kListViewReport) || (tmpl.style & kListViewNoHeader));
    QObject::connect(w, &QTreeWidget::currentItemChanged, w, [this] { Send(Notify::SelChange); });
    QObject::connect(w, &QTreeWidget::itemClicked, w, [this] { Send(Notify::Click); });
    QObject::connect(w, &QTreeWidget::itemDoubleClicked, w, [this] { Send(Notify::DoubleClick); });
    w->setIconSize(QSize(16, 16));
    Attach(w);
}

void TreeView::SetItemImage(TreeItem item, const Bitmap& image)
{
    if (!item)
        return;
    QuietScope quiet(m_quiet);
    const QImage picture = image.ToImage();
    item.item->setIcon(0, QIcon(QPixmap::fromImage(picture)));
    // The image is kept beside the icon so that GetItemImage returns it as it was given.
    item.item->setData(0, kPictureRole, picture);
}

Bitmap TreeView::GetItemImage(TreeItem item) const
{
    if (!item)
        return {};
    const QImage picture = item.item->data(0, kPictureRole).value<QImage>();
    return picture.isNull() ? Bitmap() : Bitmap::FromImage(picture);
}

void ListView::InsertColumn(int column, std::string_view title, int width)
{
    QTreeWidget* w = Tree(Widget());
    // A column number outside the present range is moved to the nearest end.
    const int at = std::clamp(column, 0, static_cast<int>(m_titles.size()));
    m_titles.insert(m_titles.begin() + at, std::string(title));
    // Qt takes the header labels as one list, so all titles are kept in m_titles and set again
    // after each insertion.
    QStringList titles;
    for (const std::string& t : m_titles)
        titles << Q(t);
    w->setColumnCount(static_cast<int>(titles.size()));
    w->setHeaderLabels(titles);
    w->setColumnWidth(at, width);
}

// Counts the columns inserted here. The widget itself starts with one column, so asking it would
// give 1 where this gives 0.
int ListView::GetColumnCount() const { return static_cast<int>(m_titles.size()); }

int ListView::InsertItem(int index, std::string_view utf8)
{
    QuietScope quiet(m_quiet);
    QTreeWidget* w = Tree(Widget());
    const int at = index < 0 || index > w->topLevelItemCount() ? w->topLevelItemCount() : index;
    // The item is set up before it joins the list, so these steps raise no signals from the
    // widget.
    auto* item = new QTreeWidgetItem(QStringList{Q(utf8)});
    if (m_checkBoxes) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so it must be set even
        // when it is clear.
        item->setCheckState(0, Qt::Unchecked);
    }
    w->insertTopLevelItem(at, item);
    return at;
}

void ListView::SetItemText(int item, int column, std::string_view utf8)
{
    if (QTreeWidgetItem* i = Tree(Widget())->topLevelItem(item))
        i->setText(column, Q(utf8));
}

std::string ListView::GetItemText(int item, int column) const
{
    const QTreeWidgetItem* i = Tree(Widget())->topLevelItem(item);
    return i ? S(i->text(column)) : std::string();
}

void ListView::DeleteItem(int item)
{
    QuietScope quiet(m_quiet);
    // The row belongs to the caller once it is taken out; null for an unknown row is ignored by
    // delete.
    delete Tree(Widget())->takeTopLevelItem(item);
}

void ListView::DeleteAllItems()
{
    QuietScope quiet(m_quiet);
    Tree(Widget())->clear();
}

int ListView::GetItemCount() const { return Tree(Widget())->topLevelItemCount(); }

int ListView::GetSelectedItem() const
{
    QTreeWidget* w = Tree(Widget());
    QTreeWidgetItem* current = w->currentItem();
    // Qt knows the current item as a pointer, so its row number is looked up.
    return current ? w->indexOfTopLevelItem(current) : kNoItem;
}

void ListView::SetSelectedItem(int item)
{
    QuietScope quiet(m_quiet);
    QTreeWidget* w = Tree(Widget());
    // A row number outside the list gives null, which clears the current item.
    w->setCurrentItem(w->topLevelItem(item));
}

void ListView::SetItemData(int item, intptr_t data)
{
    if (QTreeWidgetItem* i = Tree(Widget())->topLevelItem(item))
        i->setData(0, kDataRole, QVariant::fromValue<qlonglong>(data));
}

intptr_t ListView::GetItemData(int item) const
{
    const QTreeWidgetItem* i = Tree(Widget())->topLevelItem(item);
    return i ? static_cast<intptr_t>(i->data(0, kDataRole).toLongLong()) : 0;
}

void ListView::SetItemIcon(int item, const Bitmap& icon)
{
    if (QTreeWidgetItem* i = Tree(Widget())->topLevelItem(item))
        i->setIcon(0, QIcon(QPixmap::fromImage(icon.ToImage())));
}

void ListView::EnableCheckBoxes(bool enable)
{
    // Affects rows inserted from now on; rows already in the list stay as they are, so this has to
    // be called first.
    m_checkBoxes = enable;
}

void ListView::SetCheck(int item, bool checked)
{
    QuietScope quiet(m_quiet);
    if (QTreeWidgetItem* i = Tree(Widget())->topLevelItem(item))
        i->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

bool ListView::GetCheck(int item) const
{
    const QTreeWidgetItem* i = Tree(Widget())->topLevelItem(item);
    return i && i->checkState(0) == Qt::Checked;
}

void ListView::Choose(int item)
{
    QTreeWidget* w = Tree(Widget());
    if (IsEnabled() && item >= 0 && item < GetItemCount()) {
        w->setCurrentItem(w->topLevelItem(item));
        // Making a row current does not raise itemClicked, so Click is sent by hand. It follows
        // SelChange and is sent even if the row was already current.
        Send(Notify::Click);
    }
}

// ---- TreeView --------------------------------------------------------------

TreeView::TreeView(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    auto* w = new QTreeWidget(parent);
    w->setHeaderHidden(true);
    w->setColumnCount(1);
    // A template that names the tree's lines and buttons decides whether
    // the root items have them too.
    namespace ts = res::tree_style;
    // Without any of these bits Qt's default stays, which shows branches at the root.
    if (tmpl.style & (ts::HasButtons | ts::HasLines | ts::LinesAtRoot))
        w->setRootIsDecorated((tmpl.style & ts::LinesAtRoot) != 0);
    QObject::connect(w, &QTreeWidget::currentItemChanged, w, [this] { Send(Notify::SelChange); });
    QObject::connect(w, &QTreeWidget::itemDoubleClicked, w, [this] { Send(Notify::DoubleClick); });
    Attach(w);
}

TreeItem TreeView::InsertItem(std::string_view utf8, TreeItem parent)
{
    QuietScope quiet(m_quiet);
    auto* item = new QTreeWidgetItem(QStringList{Q(utf8)});
    // From here on the tree owns the item; the returned handle is just a pointer to it. An empty
    // parent means the top level.
    if (parent)
        parent.item->addChild(item);
    else
        Tree(Widget())->addTopLevelItem(item);
    return {item};
}

TreeItem TreeView::InsertItemAfter(std::string_view utf8, TreeItem parent, TreeItem after)
{
    QuietScope quiet(m_quiet);
    auto* item = new QTreeWidgetItem(QStringList{Q(utf8)});
    QTreeWidget* tree = Tree(Widget());
    // An empty `after` puts the item first. If `after` is not a child of this parent its index is
    // -1 and the item goes to the end. Otherwise it goes right behind: after index 2 means
    // position 3.
    const int afterIndex = !after ? -1 : parent ? parent.item->indexOfChild(after.item) : tree->indexOfTopLevelItem(after.item);
    const int count = GetChildCount(parent);
    const int at = !after ? 0 : afterIndex < 0 ? count : afterIndex + 1;
    if (parent)
        parent.item->insertChild(at, item);
    else
        tree->insertTopLevelItem(at, item);
    return {item};
}

void TreeView::DeleteItem(TreeItem item)
{
    QuietScope quiet(m_quiet);
    // Deleting an item takes it out of the tree together with its children. Handles to any of them
    // must not be used afterwards.
    delete item.item;
}

void TreeView::DeleteAllItems()
{
    QuietScope quiet(m_quiet);
    // Leaves all handles to this tree's items dangling.
    Tree(Widget())->clear();
}

std::string TreeView::GetItemText(TreeItem item) const
{
    return item ? S(item.item->text(0)) : std::string();
}

void TreeView::SetItemText(TreeItem item, std::string_view utf8)
{
    if (item)
        item.item->setText(0, Q(utf8));
}

void TreeView::SetItemData(TreeItem item, intptr_t data)
{
    if (item)
        item.item->setData(0, kDataRole, QVariant::fromValue<qlonglong>(data));
}

intptr_t TreeView::GetItemData(TreeItem item) const
{
    return item ? static_cast<intptr_t>(item.item->data(0, kDataRole).toLongLong()) : 0;
}

TreeItem TreeView::GetParent(TreeItem item) const
{
    // A top-level item has no parent, so the result is an empty handle.
    return item ? TreeItem{item.item->parent()} : TreeItem{};
}

TreeItem TreeView::GetChild(TreeItem item, int index) const
{
    // An empty handle stands for the root. An index past the last child gives an empty handle,
    // which can end a loop over the children.
    if (!item)
        return {Tree(Widget())->topLevelItem(index)};
    return {item.item->child(index)};
}

int TreeView::GetChildCount(TreeItem item) const
{
    return item ? item.item->childCount() : Tree(Widget())->topLevelItemCount();
}

TreeItem TreeView::GetNextSibling(TreeItem item) const
{
    if (!item)
        return {};
    QTreeWidgetItem* parent = item.item->parent();
    // Behind the last sibling Qt returns null, so the handle comes back empty.
    if (parent)
        return {parent->child(parent->indexOfChild(item.item) + 1)};
    QTreeWidget* tree = Tree(Widget());
    return {tree->topLevelItem(tree->indexOfTopLevelItem(item.item) + 1)};
}

Rect TreeView::GetItemTextRect(TreeItem item) const
{
    QTreeWidget* tree = Tree(Widget());
    // The handle may belong to another tree or to none, where a position here would have no
    // meaning.
    if (!item || item.item->treeWidget() != tree)
        return {};
    QRect row = tree->visualItemRect(item.item);
    // Qt gives an empty rectangle for an item that is not laid out, such as one under a collapsed
    // parent.
    if (row.height() <= 0)
        return {};
    if (!item.item->icon(0).isNull())
        row.setLeft(row.left() + tree->iconSize().width() + 4);
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    // The margin counts on both sides: a text 50 wide with a margin of 3 takes 56.
    const int width = tree->fontMetrics().horizontalAdvance(item.item->text(0)) + 2 * margin;
    // Item rectangles are relative to the viewport; this converts to the coordinates of the tree
    // widget, which include its frame.
    const QPoint origin = tree->viewport()->mapTo(tree, row.topLeft());
    // A text longer than its row is cut at the row's right edge.
    return {origin.x(), origin.y(), origin.x() + std::min(width, row.width()), origin.y() + row.height()};
}

void TreeView::SetItemTextColor(TreeItem item, std::optional<ColorRef> colour)
{
    if (!item)
        return;
    // Without a colour the stored value is removed, so the text follows the widget's palette again
    // and GetItemTextColor returns nullopt.
    if (colour)
        item.item->setForeground(0, QBrush(ToQColor(*colour)));
    else
        item.item->setData(0, Qt::ForegroundRole, QVariant());
}

std::optional<ColorRef> TreeView::GetItemTextColor(TreeItem item) const
{
    if (!item)
        return std::nullopt;
    const QVariant v = item.item->data(0, Qt::ForegroundRole);
    if (!v.isValid())
        return std::nullopt;
    const QColor c = v.value<QBrush>().color();
    return FromQRgb(c.rgb());
}

TreeItem TreeView::GetSelected() const
{
    return {Tree(Widget())->currentItem()};
}

void TreeView::Select(TreeItem item)
{
    QuietScope quiet(m_quiet);
    // An empty handle clears the selection.
    Tree(Widget())->setCurrentItem(item.item);
}

void TreeView::Expand(TreeItem item, bool expand)
{
    if (item)
        item.item->setExpanded(expand);
}

bool TreeView::IsExpanded(TreeItem item) const
{
    return item && item.item->isExpanded();
}

void TreeView::Choose(TreeItem item)
{
    // Without a quiet scope, so SelChange is sent; an empty handle or the item already selected
    // does nothing.
    if (IsEnabled() && item && item != GetSelected())
        Tree(Widget())->setCurrentItem(item.item);
}

// ---- RangeControl ----------------------------------------------------------

namespace {
// These bits depend on the kind of control: 0x2 means vertical for a slider but a linked edit box
// for a spin, so the kind must be checked before the bit.
constexpr uint32_t kSliderVertical = 0x2, kScrollVertical = 0x1, kSpinHorizontal = 0x40, kSpinSetBuddyInt = 0x2;
} // namespace

RangeControl::RangeControl(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    switch (tmpl.kind) {
    case ControlKind::Slider: {
        auto* w = new QSlider(tmpl.style & kSliderVertical ? Qt::Vertical : Qt::Horizontal, parent);
        // The range is 0 to 100 until SetRange is called.
        w->setRange(0, 100);
        QObject::connect(w, &QSlider::valueChanged, w, [this] { Send(Notify::Change); });
        Attach(w);
        break;
    }
    // A progress bar cannot be moved by the user, so no signal is connected.
    case ControlKind::Progress: {
        auto* w = new QProgressBar(parent);
        w->setRange(0, 100);
        w->setValue(0);
        w->setTextVisible(false);
        Attach(w);
        break;
    }
    default: {
        // The defaults are opposite: a spin is vertical unless its bit is set, a scroll bar
        // horizontal unless its bit is set.
        const bool vertical = tmpl.kind == ControlKind::Spin ? !(tmpl.style & kSpinHorizontal)
                                                             : (tmpl.style & kScrollVertical) != 0;
        auto* w = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent);
        if (tmpl.kind == ControlKind::Spin) {
            w->setRange(0, 100);
            w->setInvertedAppearance(vertical); // the upper arrow raises the position
            w->setInvertedControls(vertical);
        }
        // The edit box is updated first, so a handler of Change already finds the new number
        // there. It is updated in a quiet scope too, since only Send looks at m_quiet.
        QObject::connect(w, &QScrollBar::valueChanged, w, [this] {
            UpdateBuddy();
            Send(Notify::Change);
        });
        Attach(w);
        break;
    }
    }
}

void RangeControl::SetRange(int low, int high)
{
    QuietScope quiet(m_quiet);
    // Sliders and scroll bars accept the ends in either order. A narrower range can move the
    // position, which is then not reported to the dialog.
    if (auto* s = qobject_cast<QAbstractSlider*>(Widget()))
        s->setRange(std::min(low, high), std::max(low, high));
    else if (auto* p = qobject_cast<QProgressBar*>(Widget()))
        p->setRange(low, high);
}

int RangeControl::GetRangeMin() const
{
    if (auto* s = qobject_cast<QAbstractSlider*>(Widget()))
        return s->minimum();
    auto* p = qobject_cast<QProgressBar*>(Widget());
    return p ? p->minimum() : 0;
}

int RangeControl::GetRangeMax() const
{
    if (auto* s = qobject_cast<QAbstractSlider*>(Widget()))
        return s->maximum();
    auto* p = qobject_cast<QProgressBar*>(Widget());
    return p ? p->maximum() : 0;
}

void RangeControl::SetPos(int pos)
{
    QuietScope quiet(m_quiet);
    // Sliders and scroll bars limit the value themselves, while a progress bar ignores one outside
    // its range, hence the clamp for it.
    if (auto* s = qobject_cast<QAbstractSlider*>(Widget()))
        s->setValue(pos);
    else if (auto* p = qobject_cast<QProgressBar*>(Widget()))
        p->setValue(std::clamp(pos, p->minimum(), p->maximum()));
    // Needed although valueChanged does the same, because Qt raises no signal when the position
    // stays equal, and the edit box might show something else.
    UpdateBuddy();
}

int RangeControl::GetPos() const
{
    if (auto* s = qobject_cast<QAbstractSlider*>(Widget()))
        return s->value();
    auto* p = qobject_cast<QProgressBar*>(Widget());
    return p ? p->value() : 0;
}

void RangeControl::SetBuddy(EditBox* buddy)
{
    // The pointer is only borrowed: the edit box must stay alive while it is set here, or null be
    // set instead.
    m_buddy = buddy;
}

void RangeControl::UpdateBuddy()
{
    // Only a spin whose template asks for it writes its number. EditBox::SetText is quiet, so the
    // edit box sends no Change of its own.
    if (m_buddy && Kind() == ControlKind::Spin && (Template().style & kSpinSetBuddyInt))
        m_buddy->SetText(std::to_string(GetPos()));
}

void RangeControl::MoveTo(int pos)
{
    if (!IsEnabled())
        return;
    // Without a quiet scope, so a new position sends Change. A progress bar is not a slider and
    // stays where it is.
    if (auto* s = qobject_cast<QAbstractSlider*>(Widget()))
        s->setValue(pos);
}

// ---- TabControl ------------------------------------------------------------

TabControl::TabControl(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    auto* w = new QTabBar(parent);
    QObject::connect(w, &QTabBar::currentChanged, w, [this] { Send(Notify::SelChange); });
    Attach(w);
}

int TabControl::InsertItem(int index, std::string_view utf8)
{
    // The first tab inserted becomes the current one, which must not look like a choice by the
    // user.
    QuietScope quiet(m_quiet);
    // Qt appends when the index is out of range and returns the position really used.
    return static_cast<QTabBar*>(Widget())->insertTab(index, Q(utf8));
}

void TabControl::DeleteAllItems()
{
    QuietScope quiet(m_quiet);
    auto* w = static_cast<QTabBar*>(Widget());
    // Each removal can make another tab current, so the whole loop runs in the quiet scope.
    while (w->count() > 0)
        w->removeTab(0);
}

int TabControl::GetCount() const { return static_cast<QTabBar*>(Widget())->count(); }
int TabControl::GetCurSel() const { return static_cast<QTabBar*>(Widget())->currentIndex(); }

void TabControl::SetCurSel(int index)
{
    QuietScope quiet(m_quiet);
    // Qt ignores an index without a tab, so the current tab then stays.
    static_cast<QTabBar*>(Widget())->setCurrentIndex(index);
}

void TabControl::Choose(int index)
{
    // Without a quiet scope, so a change of tab sends SelChange.
    if (IsEnabled())
        static_cast<QTabBar*>(Widget())->setCurrentIndex(index);
}

// ---- CustomControl ---------------------------------------------------------

namespace {

class PaintedWidget : public QWidget {
public:
    // Holds a reference to the control, which must outlive the widget's last paint.
    PaintedWidget(QWidget* parent, const CustomControl& control) : QWidget(parent), m_control(control) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Each paint event renders the whole control anew, so nothing drawn earlier has to be
        // kept.
        p.drawImage(0, 0, m_control.Render().ToImage());
    }

private:
    const CustomControl& m_control;
};

} // namespace

CustomControl::CustomControl(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl) : Control(owner, tmpl)
{
    auto* w = new PaintedWidget(parent, *this);
    // A plain QWidget takes no focus by itself; this lets both the Tab key and a click give it.
    w->setFocusPolicy(Qt::StrongFocus);
    Attach(w);
}

void CustomControl::SetPainter(std::function<void(Canvas&)> painter)
{
    m_painter = std::move(painter);
    // The widget keeps showing its old picture until it is asked to paint again.
    Invalidate();
}

Bitmap CustomControl::Render() const
{
    const Rect r = GetRect();
    Bitmap b(r.Width(), r.Height(), 32);
    // When no bitmap could be made the painter is not called, so it can count on a real one.
    if (b.IsNull())
        return b;
    // The painter starts from white, which is also what shows while none is set.
    b.Fill(kWhite);
    if (m_painter) {
        Canvas canvas(b);
        m_painter(canvas);
    }
    return b;
}

} // namespace platform::gui
