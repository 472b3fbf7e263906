/*
 * Runs a set of pages in one modal window, as tabs or as a wizard. DoModal builds the window with
 * an empty holder per page, activates the start page, runs the modal loop and tears everything
 * down, so the same sheet can be run again. Activate creates a page inside its holder when it is
 * first needed, and m_active names the shown page. Button presses, Escape and tab clicks all go
 * through the Press methods or SetActivePage, which ask the pages first and may be refused. Page
 * and holder lists run in parallel by index, so the pages must not change during a run.
 */
#include "platform/gui/PropertySheet.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/gui/Application.h"

namespace platform::gui {

// ---- PropertyPage ----------------------------------------------------------

PropertyPage::PropertyPage(res::DialogTemplate dialogTemplate) : Dialog(std::move(dialogTemplate)) {}

std::string PropertyPage::Title() const
{
    return m_title.empty() ? Template().caption : m_title;
}

void PropertyPage::SetModified(bool modified)
{
    // The flag is stored even when the page belongs to no sheet; a sheet reads it whenever it
    // updates its buttons.
    m_modified = modified;
    if (m_sheet)
        m_sheet->PageModified();
}

// ---- PropertySheet ---------------------------------------------------------

namespace {

// Escape and the close box reach the sheet as Cancel.
class SheetWidget : public QDialog {
public:
    SheetWidget(PropertySheet& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
    // The base class is deliberately not called: it would close the window even when a page
    // refuses. Only EndModal, reached from the Press methods, ends the run.
    void reject() override { m_owner.PressCancel(); }
    void accept() override { m_owner.PressOK(); }

private:
    PropertySheet& m_owner;
};

} // namespace

// The start page is stored unchecked, because pages are added later; DoModal brings it into range.
PropertySheet::PropertySheet(std::string caption, Window* parent, int startPage)
    : m_caption(std::move(caption)), m_parent(parent), m_start(startPage)
{
}

// The pages may be gone already (members of a derived sheet are destroyed
// first); a finished run has torn them down.
PropertySheet::~PropertySheet()
{
    DestroyWidget();
}

void PropertySheet::AddPage(PropertyPage& page)
{
    page.m_sheet = this;
    m_pages.push_back(&page);
}

void PropertySheet::RemovePage(PropertyPage& page)
{
    const int index = GetPageIndex(page);
    // Holders exist only between Build and TearDown. Removing a page then would shift the page
    // indexes against the holders and tabs, so the call does nothing, as it does for a page not on
    // this sheet.
    if (index < 0 || !m_holders.empty())
        return;
    m_pages.erase(m_pages.begin() + index);
    page.m_sheet = nullptr;
}

PropertyPage* PropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

int PropertySheet::GetPageIndex(const PropertyPage& page) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[i] == &page)
            return i;
    return -1;
}

void PropertySheet::SetCaption(std::string utf8)
{
    m_caption = std::move(utf8);
    if (Widget())
        SetText(m_caption);
}

void PropertySheet::SetWizardButtons(unsigned flags)
{
    // May be called before the window exists: the flags are kept, and Build applies them through
    // UpdateButtons.
    m_wizardButtons = flags;
    UpdateButtons();
}

void PropertySheet::ShowApplyButton(bool show)
{
    m_showApply = show;
    if (m_apply)
        m_apply->setVisible(show);
}

bool PropertySheet::IsApplyEnabled() const
{
    for (const PropertyPage* p : m_pages)
        if (p->IsModified())
            return true;
    return false;
}

void PropertySheet::PageModified()
{
    UpdateButtons();
}

void PropertySheet::UpdateButtons()
{
    // The buttons are null outside a run, and Apply exists only with tabs, Back, Next and Finish
    // only in a wizard. One check on m_back covers all three wizard buttons, since they are
    // created together.
    if (m_apply)
        m_apply->setEnabled(IsApplyEnabled());
    if (m_back) {
        m_back->setEnabled(m_wizardButtons & wizard_buttons::Back);
        // Next and Finish take each other's place. With Back | DisabledFinish (0x9), Back is
        // enabled, Next is hidden and Finish is shown but greyed.
        const bool finish = m_wizardButtons & (wizard_buttons::Finish | wizard_buttons::DisabledFinish);
        m_next->setVisible(!finish);
        m_next->setEnabled(m_wizardButtons & wizard_buttons::Next);
        m_finish->setVisible(finish);
        m_finish->setEnabled(m_wizardButtons & wizard_buttons::Finish);
    }
}

void PropertySheet::Build()
{
    EnsureApplication();
    auto* w = new SheetWidget(*this, m_parent ? m_parent->Widget() : nullptr);
    w->setWindowTitle(QString::fromStdString(m_caption));
    auto* layout = new QVBoxLayout(w);
    if (m_wizard) {
        m_stack = new QStackedWidget(w);
        layout->addWidget(m_stack);
    } else {
        m_tabs = new QTabWidget(w);
        layout->addWidget(m_tabs);
    }
    for (PropertyPage* page : m_pages) {
        auto* holder = new QWidget;
        // Pages are created later; the holder takes the page's size now.
        const Size units = DialogBaseUnits(page->Template().fontName, page->Template().fontSize);
        // Template sizes are in dialog units, quarters of the base width and eighths of the base
        // height. With base units of 6 by 13, a page of 200 by 96 units needs 300 by 156 pixels.
        holder->setMinimumSize(page->Template().cx * units.cx / 4, page->Template().cy * units.cy / 8);
        m_holders.push_back(holder);
        if (m_wizard)
            m_stack->addWidget(holder);
        else
            m_tabs->addTab(holder, QString::fromStdString(page->Title()));
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto button = [&](const char* text, void (PropertySheet::*press)()) {
        auto* b = new QPushButton(QString::fromUtf8(text), w);
        // Push buttons in a QDialog are auto-default otherwise, and Enter in a page's field would
        // press one of them.
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, b, [this, press] { (this->*press)(); });
        row->addWidget(b);
        return b;
    };
    if (m_wizard) {
        m_back = button("< Back", &PropertySheet::PressBack);
        m_next = button("Next >", &PropertySheet::PressNext);
        m_finish = button("Finish", &PropertySheet::PressFinish);
        m_cancel = button("Cancel", &PropertySheet::PressCancel);
    } else {
        m_ok = button("OK", &PropertySheet::PressOK);
        m_cancel = button("Cancel", &PropertySheet::PressCancel);
        m_apply = button("Apply", &PropertySheet::PressApply);
        m_apply->setVisible(m_showApply);
        // Connected after the tabs were added, so the change signal of the first addTab does not
        // reach the sheet before DoModal picks the start page.
        QObject::connect(m_tabs, &QTabWidget::currentChanged, m_tabs, [this](int index) {
            if (m_switching || index == m_active)
                return;
            const int previous = m_active;
            // Qt has already switched the tab when the signal arrives, so a refusal has to switch
            // it back. m_switching keeps that step from being taken for another user click.
            if (!SetActivePage(index)) {
                m_switching = true;
                m_tabs->setCurrentIndex(previous);
                m_switching = false;
            }
        });
    }
    layout->addLayout(row);
    Attach(w);
    UpdateButtons();
}

int PropertySheet::DoModal()
{
    if (m_pages.empty())
        return -1;
    Build();
    m_active = -1;
    // A start page out of range moves to the nearest end: 7 with three pages becomes 2. The page
    // count is above zero here, which the clamp needs.
    const int start = std::clamp(m_start, 0, GetPageCount() - 1);
    // A start page that refuses to be shown gives way to the first page.
    if (!Activate(start))
        Activate(0);
    OnInitDialog();
    const int r = RunModal(*static_cast<QDialog*>(Widget()));
    TearDown();
    return r;
}

void PropertySheet::TearDown()
{
    // Pages go before the sheet's window, because their widgets sit in holders that belong to it.
    // Clearing the modified flags lets the next run start with Apply disabled.
    for (PropertyPage* page : m_pages) {
        page->Destroy();
        page->m_modified = false;
    }
    m_holders.clear();
    m_tabs = nullptr;
    m_stack = nullptr;
    // These widgets are children of the window destroyed below; null pointers make UpdateButtons
    // skip them from here on.
    m_ok = m_cancel = m_apply = m_back = m_next = m_finish = nullptr;
    m_active = -1;
    DestroyWidget();
}

// Creates the page on its first showing and makes it the shown one.
bool PropertySheet::Activate(int index)
{
    PropertyPage* page = GetPage(index);
    if (!page)
        return false;
    if (!page->IsCreated()) {
        QWidget* holder = m_holders[index];
        page->CreateInside(holder);
        page->Widget()->move(0, 0);
        page->Widget()->show();
    }
    // Asked after creation, so the page can already use its controls. A page that refuses stays
    // created and so still takes part in Apply and Cancel.
    if (!page->OnSetActive())
        return false;
    // m_active and m_switching are set before the tab is changed, because setCurrentIndex emits
    // the change signal at once and would otherwise start a second page switch.
    m_active = index;
    m_switching = true;
    if (m_tabs)
        m_tabs->setCurrentIndex(index);
    if (m_stack)
        m_stack->setCurrentIndex(index);
    m_switching = false;
    UpdateButtons();
    return true;
}

bool PropertySheet::SetActivePage(int index)
{
    if (index == m_active)
        return true;
    if (!GetPage(index))
        return false;
    // The shown page is asked first; if it refuses, the target page is neither created nor told
    // anything.
    if (PropertyPage* current = GetActivePage(); current && Widget() && !current->OnKillActive())
        return false;
    // Before the run there is nothing to show, so the index becomes the start page.
    if (!Widget()) {
        m_start = index;
        return true;
    }
    return Activate(index);
}

int PropertySheet::IndexOfTemplate(int templateId) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[i]->Template().id == templateId)
            return i;
    return -1;
}

// Every created page writes back, in the order the pages were added.
bool PropertySheet::ApplyAll()
{
    // The shown page gets its say before any page writes back.
    if (PropertyPage* current = GetActivePage(); current && !current->OnKillActive())
        return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        PropertyPage* page = m_pages[i];
        if (!page->IsCreated())
            continue;
        if (!page->OnApply()) {
            // Brings the refusing page to the front. If page 1 of three refuses, page 0 has
            // already written back and page 2 is not asked; no modified flag is cleared, so a
            // later Apply goes through all created pages again.
            SetActivePage(i);
            return false;
        }
    }
    for (PropertyPage* page : m_pages)
        page->m_modified = false;
    UpdateButtons();
    return true;
}

void PropertySheet::PressOK()
{
    if (m_wizard) {
        // In a wizard, an accept of the dialog counts as Finish, which does nothing while the
        // Finish flag is off.
        PressFinish();
        return;
    }
    if (ApplyAll())
        EndModal(result::Ok);
}

void PropertySheet::PressApply()
{
    // The conditions are checked here as well as on the button, since code can call this directly.
    if (!m_wizard && m_showApply && IsApplyEnabled())
        ApplyAll();
}

void PropertySheet::PressCancel()
{
    // Only the shown page can veto. Once it agrees, each created page gets OnCancel, and then the
    // run ends.
    if (PropertyPage* current = GetActivePage(); current && !current->OnQueryCancel())
        return;
    for (PropertyPage* page : m_pages)
        if (page->IsCreated())
            page->OnCancel();
    EndModal(result::Cancel);
}

void PropertySheet::PressBack()
{
    if (!m_wizard || !(m_wizardButtons & wizard_buttons::Back) || m_active <= 0)
        return;
    PropertyPage* page = GetActivePage();
    const int to = page->OnWizardBack();
    if (to == -1)
        return;
    // From page 2 a return of 0 leads to page 1; another value is looked up as a template id, and
    // an unknown id gives -1, which stays put.
    const int target = to == 0 ? m_active - 1 : IndexOfTemplate(to);
    // OnKillActive is asked only once there is a valid target, so a move that leads nowhere does
    // not trigger it.
    if (target >= 0 && page->OnKillActive())
        Activate(target);
}

void PropertySheet::PressNext()
{
    if (!m_wizard || !(m_wizardButtons & wizard_buttons::Next))
        return;
    PropertyPage* page = GetActivePage();
    if (!page)
        return;
    const int to = page->OnWizardNext();
    if (to == -1)
        return;
    const int target = to == 0 ? m_active + 1 : IndexOfTemplate(to);
    // On the last page a return of 0 gives a target equal to the page count, and the wizard stays
    // where it is.
    if (target >= 0 && target < GetPageCount() && page->OnKillActive())
        Activate(target);
}

void PropertySheet::PressFinish()
{
    if (!m_wizard || !(m_wizardButtons & wizard_buttons::Finish))
        return;
    PropertyPage* page = GetActivePage();
    // Only the shown page is asked, through OnWizardFinish; finishing calls neither OnApply nor
    // OnKillActive on the pages.
    if (page && page->OnWizardFinish())
        EndModal(result::WizardFinish);
}

} // namespace platform::gui
