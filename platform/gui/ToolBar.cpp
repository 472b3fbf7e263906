/*
 * Builds a QToolBar from a toolbar resource and keeps m_items in the order of its actions,
 * separators included, so that an index means the same place in the resource, in ButtonIds and in
 * ReplaceWithCombo. Create must succeed first; from then on clicks and hover texts go out through
 * m_frame, and UpdateButtons brings the command states back from the frame's router. ToolCombo is
 * a thin wrapper that does not own its box.
 */
#include "platform/gui/ToolBar.h"

#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>
#include <QWidgetAction>

#include "platform/gui/FrameWindow.h"
#include "platform/gui/ResourcePicture.h"
#include "platform/resources/ResourceModule.h"

namespace platform::gui {

namespace {

QString Utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

QIcon IconOf(const res::Bitmap& picture)
{
    return QIcon(QPixmap::fromImage(PictureImage(picture)));
}

} // namespace

ToolBar::ToolBar() = default;
ToolBar::~ToolBar() = default;

QToolBar* ToolBar::Bar() const
{
    return static_cast<QToolBar*>(Widget());
}

bool ToolBar::Create(FrameWindow& frame, int resourceId, const res::ResourceModule& resources)
{
    const res::Toolbar* toolbar = resources.FindToolbar(resourceId);
    if (!toolbar || !frame.MainWindow())
        return false;
    m_frame = &frame;
    m_resourceId = resourceId;
    auto* bar = new QToolBar(frame.MainWindow());
    bar->setObjectName(QStringLiteral("toolbar%1").arg(resourceId));
    bar->setIconSize(QSize(toolbar->buttonWidth, toolbar->buttonHeight));
    bar->setMovable(true); // the gripper
    Attach(bar);
    m_items.clear();
    for (size_t i = 0; i < toolbar->buttons.size(); ++i) {
        const int id = toolbar->buttons[i];
        if (id == 0) {
            m_items.push_back({0, bar->addSeparator()});
            continue;
        }
        QAction* action = bar->addAction(Utf8(resources.Tooltip(id)));
        // Pictures are looked up by position in the resource, and i counts the separators too.
        if (auto picture = resources.ButtonPicture(resourceId, i))
            action->setIcon(IconOf(*picture));
        action->setData(id);
        action->setToolTip(Utf8(resources.Tooltip(id)));
        const std::string prompt = resources.Prompt(id);
        // The lambdas read m_frame when the action fires, so this object and the frame must still
        // exist then; the prompt is copied into its lambda.
        QObject::connect(action, &QAction::triggered, action, [this, id] { m_frame->SendCommand(id); });
        QObject::connect(action, &QAction::hovered, action, [this, prompt] { m_frame->SetMessageText(prompt); });
        m_items.push_back({id, action});
    }
    return true;
}

std::vector<int> ToolBar::ButtonIds() const
{
    std::vector<int> ids;
    for (const Item& item : m_items)
        ids.push_back(item.command);
    return ids;
}

QAction* ToolBar::FindButton(int commandId) const
{
    // Separators and combo boxes share command 0, so a search for 0 finds nothing.
    for (const Item& item : m_items)
        if (item.command == commandId && commandId != 0)
            return item.action;
    return nullptr;
}

void ToolBar::UpdateButtons()
{
    if (!m_frame)
        return;
    for (const Item& item : m_items) {
        if (item.command == 0)
            continue;
        const CommandState state = m_frame->Router().Query(item.command);
        item.action->setEnabled(state.enabled);
        // A button is checkable only while its command is checked, so a click on an unchecked one
        // does not toggle it in Qt; a nonzero check of whatever value shows as checked.
        item.action->setCheckable(state.check != 0);
        item.action->setChecked(state.check != 0);
    }
}

ToolCombo* ToolBar::ReplaceWithCombo(int index, int width, int controlId, QComboBox* box, int dropHeight)
{
    // Takes the box at once, so that an early return deletes it.
    std::unique_ptr<QComboBox> given(box);
    if (!Bar() || !box || index < 0 || index >= ButtonCount())
        return nullptr;
    box = given.release();
    box->setParent(Bar());
    box->setFixedWidth(width);
    box->view()->window()->setMaximumHeight(dropHeight);
    box->setObjectName(QStringLiteral("combo%1").arg(controlId));
    QAction* old = m_items[static_cast<size_t>(index)].action;
    // The box goes in before the old action, which is then removed, so the other items keep their
    // places. With command 0 in its entry, FindButton and UpdateButtons pass over it.
    QAction* placed = Bar()->insertWidget(old, box);
    Bar()->removeAction(old);
    old->deleteLater();
    m_items[static_cast<size_t>(index)] = {0, placed};
    // The bar keeps one ToolCombo: another successful call frees it, and a pointer returned
    // earlier is then no longer valid.
    m_combo = std::make_unique<ToolCombo>(box, controlId);
    return m_combo.get();
}

void ToolCombo::SetItems(const std::vector<std::string>& items)
{
    m_box->clear();
    for (const std::string& item : items)
        m_box->addItem(Utf8(item));
}

int ToolCombo::Count() const
{
    return m_box->count();
}

std::string ToolCombo::ItemText(int index) const
{
    return m_box->itemText(index).toStdString();
}

void ToolCombo::SetCurSel(int index)
{
    m_box->setCurrentIndex(index);
}

int ToolCombo::GetCurSel() const
{
    return m_box->currentIndex();
}

std::string ToolCombo::GetText() const
{
    return m_box->currentText().toStdString();
}

void ToolCombo::Enable(bool enable)
{
    m_box->setEnabled(enable);
}

bool ToolCombo::IsEnabled() const
{
    return m_box->isEnabled();
}

} // namespace platform::gui
