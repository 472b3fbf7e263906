// Property sheets: pages in the order they were added, shown as tabs (or
// one after another in wizard mode), with OK, Cancel and Apply (Back,
// Next, Finish and Cancel for a wizard). A page is created the first time
// it is shown; only created pages take part in Apply, OK and Cancel.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/Dialog.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QDialog;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace platform::gui {

class PropertySheet;

class PropertyPage : public Dialog {
public:
    explicit PropertyPage(res::DialogTemplate dialogTemplate);

    // The tab text: the template's caption unless set.
    std::string Title() const;
    void SetTitle(std::string utf8) { m_title = std::move(utf8); }
    // A modified page enables the sheet's Apply button.
    void SetModified(bool modified = true);
    bool IsModified() const { return m_modified; }
    PropertySheet* Sheet() const { return m_sheet; }

    // The page becomes the shown one; false keeps it from being shown.
    virtual bool OnSetActive() { return true; }
    // Another page is to be shown or the sheet ends with OK; false keeps this page.
    virtual bool OnKillActive() { return true; }
    // Apply and OK: the page writes back what it edits; false stops the
    // sheet there. By default it calls OnOK.
    virtual bool OnApply()
    {
        OnOK();
        return true;
    }
    // A page's OK and Cancel end nothing by themselves.
    void OnOK() override {}
    void OnCancel() override {}
    // Cancel was pressed while the page was shown; false keeps the sheet open.
    virtual bool OnQueryCancel() { return true; }
    // Wizard moves: 0 goes to the neighbouring page, -1 stays, any other
    // value is the template id of the page to go to.
    virtual int OnWizardBack() { return 0; }
    virtual int OnWizardNext() { return 0; }
    virtual bool OnWizardFinish() { return true; }

private:
    friend class PropertySheet;
    PropertySheet* m_sheet = nullptr;
    std::string m_title;
    bool m_modified = false;
};

// Buttons a wizard page shows enabled.
namespace wizard_buttons {
constexpr unsigned Back = 0x1, Next = 0x2, Finish = 0x4, DisabledFinish = 0x8;
} // namespace wizard_buttons

class PropertySheet : public ModalWindow {
public:
    explicit PropertySheet(std::string caption, Window* parent = nullptr, int startPage = 0);
    ~PropertySheet() override;

    // The pages stay the caller's; add them before the run.
    void AddPage(PropertyPage& page);
    // Takes a page off again before the run (a page that found nothing to show).
    void RemovePage(PropertyPage& page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    PropertyPage* GetPage(int index) const;
    int GetPageIndex(const PropertyPage& page) const;
    PropertyPage* GetActivePage() const { return GetPage(m_active); }
    int GetActiveIndex() const { return m_active; }
    // Shows another page (its OnSetActive may refuse); false when it is not shown.
    bool SetActivePage(int index);

    void SetWizardMode() { m_wizard = true; }
    bool IsWizard() const { return m_wizard; }
    void SetWizardButtons(unsigned flags);
    unsigned GetWizardButtons() const { return m_wizardButtons; }

    std::string Caption() const override { return m_caption; }
    void SetCaption(std::string utf8);
    // The window the sheet was made over; none for a sheet of its own.
    Window* ParentWindow() const { return m_parent; }

    // Runs the sheet modally: result::Ok, result::Cancel or result::WizardFinish.
    int DoModal();
    // After the sheet's window exists and the first page is shown.
    virtual bool OnInitDialog() { return true; }

    // The buttons, as a user presses them.
    void PressOK() override;
    void PressCancel() override;
    void PressApply();
    void PressBack();
    void PressNext();
    void PressFinish();
    bool IsApplyEnabled() const;

    // A sheet without an Apply button: OK and Cancel only, and PressApply
    // does nothing (OK still writes back every created page). Set before
    // the run or from OnInitDialog.
    void ShowApplyButton(bool show);
    bool IsApplyButtonShown() const { return m_showApply; }

    // Pages report their modified flag here.
    void PageModified();

private:
    bool ApplyAll();
    bool Activate(int index);
    int IndexOfTemplate(int templateId) const;
    void UpdateButtons();
    void Build();
    void TearDown();

    std::string m_caption;
    Window* m_parent;
    int m_start;
    int m_active = -1;
    bool m_wizard = false;
    unsigned m_wizardButtons = wizard_buttons::Back | wizard_buttons::Next;
    bool m_switching = false;
    bool m_showApply = true;
    std::vector<PropertyPage*> m_pages;
    std::vector<QWidget*> m_holders;
    QTabWidget* m_tabs = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_finish = nullptr;
};

} // namespace platform::gui

VELT_API_END
