#include "editor/shell/MyBar.h"

#include <QEvent>
#include <QTreeWidget>

#include "editor/project/Project.h"
#include "editor/shell/ShellGlobals.h"
#include "platform/Text.h"

namespace {

// Marks the tree as the Edit commands' owner when it gains the focus.
class TreeFocusWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            EditFocusOwner() = EditFocus::ProjectTree;
        return false;
    }
};

std::string NameOf(const CTreeNode& node)
{
    return node.m_name ? platform::GbkToUtf8(*node.m_name) : std::string();
}

constexpr int kPicRole = Qt::UserRole + 1;

} // namespace

bool CMyBar::Create(platform::gui::FrameWindow& frame, const std::string& title, int barId)
{
    if (!DockBar::Create(frame, title, barId))
        return false;
    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_tree->installEventFilter(new TreeFocusWatch(m_tree));
    SetContent(m_tree);
    EnableTree(false);
    return true;
}

void CMyBar::EnableTree(bool enable)
{
    if (m_tree)
        m_tree->setEnabled(enable);
}

bool CMyBar::IsTreeEnabled() const
{
    return m_tree && m_tree->isEnabled();
}

void CMyBar::ClearTree()
{
    if (m_tree)
        m_tree->clear();
    m_rootItem = m_screenItem = m_windowItem = nullptr;
}

void CMyBar::AddNode(QTreeWidgetItem* parent, const CTreeNode& node)
{
    for (const auto& child : node.m_children) {
        auto* item = new QTreeWidgetItem(parent);
        if (child->m_bLeaf && child->m_pPic) {
            item->setText(0, QString::fromStdString(std::to_string(child->m_pPic->m_nId) + ": " + NameOf(*child)));
            item->setData(0, kPicRole, QVariant::fromValue(static_cast<void*>(child->m_pPic.get())));
        } else {
            item->setText(0, QString::fromStdString(NameOf(*child)));
            AddNode(item, *child);
        }
    }
}

void CMyBar::FillProjectTree(const CProject& project)
{
    ClearTree();
    if (!m_tree)
        return;
    const ProjectData& data = project.Data();
    m_rootItem = new QTreeWidgetItem(m_tree);
    m_rootItem->setText(0, QString::fromStdString(platform::GbkToUtf8(data.settings.projectName)));
    const auto folder = [this](const std::unique_ptr<CTreeNode>& node, const char* fallback) {
        auto* item = new QTreeWidgetItem(m_rootItem);
        item->setText(0, QString::fromStdString(node && node->m_name ? NameOf(*node) : fallback));
        if (node)
            AddNode(item, *node);
        return item;
    };
    m_screenItem = folder(data.roots.screen, "Screen");
    m_windowItem = folder(data.roots.window, "Window");
    m_rootItem->setExpanded(true);
    m_screenItem->setExpanded(true);
}

QTreeWidgetItem* CMyBar::FindPicItem(const CPic& pic) const
{
    if (!m_tree)
        return nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (PicOf(*it) == &pic)
            return *it;
    return nullptr;
}

void CMyBar::SelectItem(QTreeWidgetItem* item)
{
    if (m_tree && item)
        m_tree->setCurrentItem(item);
}

QTreeWidgetItem* CMyBar::SelectedItem() const
{
    return m_tree ? m_tree->currentItem() : nullptr;
}

bool CMyBar::IsFolderItem(const QTreeWidgetItem* item) const
{
    return item && (item == m_rootItem || item == m_screenItem || item == m_windowItem);
}

CPic* CMyBar::PicOf(const QTreeWidgetItem* item) const
{
    return item ? static_cast<CPic*>(item->data(0, kPicRole).value<void*>()) : nullptr;
}
