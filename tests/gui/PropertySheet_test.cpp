/*
 * Runs property sheets modally and works them from inside. ThenSheet queues a lambda that runs
 * while DoModal is active, so it has to be queued before DoModal is called, and the lambda must
 * end the sheet with a button. Each FieldPage loads one string of a Part into its edit when its
 * window is made and writes it back on Apply. The pages share one log, whose order shows which
 * pages were created and what they were asked to do.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "platform/gui/PropertySheet.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

using namespace platform::gui;
using namespace platform::gui::testing;
namespace res = platform::res;

namespace {

// Every page uses this same id for its edit, so a control is always looked up through its page.
constexpr int kValue = 2001;

res::DialogTemplate PageTemplate(int id, const char* caption)
{
    res::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.style = res::style::Child;
    t.cx = 150;
    t.cy = 80;
    res::DialogControl edit;
    edit.kind = res::ControlKind::Edit;
    edit.id = kValue;
    edit.x = 10;
    edit.y = 10;
    edit.cx = 80;
    edit.cy = 14;
    t.controls.push_back(edit);
    return t;
}

// The part a sheet edits, and a page that edits one of its fields: it
// reads the field when shown and writes it back on Apply.
struct Part {
    std::string fields[3] = {"a", "b", "c"};
};

class FieldPage : public PropertyPage {
public:
    // The page keeps references to the field and the log, so both must outlive it.
    FieldPage(int id, const char* caption, std::string& field, std::vector<std::string>& log)
        : PropertyPage(PageTemplate(id, caption)), m_field(field), m_log(log)
    {
    }
    bool OnInitDialog() override
    {
        m_log.push_back(Title() + " init");
        SetItemText(kValue, m_field);
        // Attached after the first fill, so that loading the field does not mark the page as
        // modified. The Apply test relies on the button being disabled at the start.
        OnChange(kValue, [this] { SetModified(); });
        return true;
    }
    bool OnApply() override
    {
        // Logged before the refusal check, so a refused Apply also leaves an entry.
        m_log.push_back(Title() + " apply");
        if (refuse)
            return false;
        m_field = GetItemText(kValue);
        return true;
    }
    void OnCancel() override { m_log.push_back(Title() + " cancel"); }
    bool OnSetActive() override
    {
        m_log.push_back(Title() + " active");
        return true;
    }
    // 0 leaves the choice to the sheet; a page id such as 103 jumps straight to that page.
    int OnWizardNext() override { return nextTarget; }

    bool refuse = false;
    int nextTarget = 0;

private:
    std::string& m_field;
    std::vector<std::string>& m_log;
};

class SheetTest : public ::testing::Test {
protected:
    SheetTest()
        : first(101, "First", part.fields[0], log), second(102, "Second", part.fields[1], log),
          third(103, "Third", part.fields[2], log), sheet("Part")
    {
        // The order of adding gives the page indexes: ids 101, 102 and 103 become 0, 1 and 2.
        sheet.AddPage(first);
        sheet.AddPage(second);
        sheet.AddPage(third);
    }
    ModalScript script;
    Part part;
    std::vector<std::string> log;
    // Members are built in declaration order: the pages need part and log before them, and the
    // sheet comes last so that it is destroyed while its pages still exist.
    FieldPage first, second, third;
    PropertySheet sheet;
};

TEST_F(SheetTest, ApplyReachesTheCreatedPagesInOrder)
{
    script.ThenSheet([&](PropertySheet& s) {
        EXPECT_FALSE(s.IsApplyEnabled());
        // Setting the text fires the change handler, which calls SetModified and so enables Apply.
        SetText(*s.GetPage(0), kValue, "A");
        EXPECT_TRUE(s.IsApplyEnabled());
        ASSERT_TRUE(s.SetActivePage(2));
        SetText(*s.GetPage(2), kValue, "C");
        // Drops the init and active entries, so the log holds only what Apply and Cancel cause.
        log.clear();
        s.PressApply();
        EXPECT_EQ(part.fields[0], "A");
        EXPECT_EQ(part.fields[2], "C");
        EXPECT_FALSE(s.IsApplyEnabled());
        // Cancelling after Apply does not undo the fields already written; the pages are only
        // told.
        s.PressCancel();
    });
    EXPECT_EQ(sheet.DoModal(), result::Cancel);
    // The second page was never shown: it took no part.
    const std::vector<std::string> expected = {"First apply", "Third apply", "First cancel", "Third cancel"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(part.fields[1], "b");
}

TEST_F(SheetTest, CancelWritesNothing)
{
    script.ThenSheet([&](PropertySheet& s) {
        for (int i = 0; i < 3; ++i) {
            // A page's edit exists only after the page has been shown, so each page is activated
            // before its text is set.
            s.SetActivePage(i);
            SetText(*s.GetPage(i), kValue, "changed");
        }
        s.PressCancel();
    });
    EXPECT_EQ(sheet.DoModal(), result::Cancel);
    EXPECT_EQ(part.fields[0], "a");
    EXPECT_EQ(part.fields[1], "b");
    EXPECT_EQ(part.fields[2], "c");
}

TEST_F(SheetTest, OkAppliesAndARefusingPageKeepsTheSheetOpen)
{
    script.ThenSheet([&](PropertySheet& s) {
        s.SetActivePage(1);
        SetText(*s.GetPage(1), kValue, "B");
        // Going back to page 0 makes the later jump to page 1 visible as the work of the refusing
        // page.
        s.SetActivePage(0);
        second.refuse = true;
        s.PressOK();
        EXPECT_TRUE(s.IsRunningModal());
        EXPECT_EQ(s.GetActiveIndex(), 1); // the refusing page is shown
        second.refuse = false;
        s.PressOK();
    });
    EXPECT_EQ(sheet.DoModal(), result::Ok);
    EXPECT_EQ(part.fields[1], "B");
    EXPECT_FALSE(first.IsCreated()); // the pages' windows are gone after the run
}

TEST_F(SheetTest, PagesAreCreatedOnFirstShowingAndTheStartPageCounts)
{
    // The last argument is the index of the start page, so B is shown first and A never gets a
    // window or a log entry.
    PropertySheet late("Part", nullptr, 1);
    FieldPage a(201, "A", part.fields[0], log), b(202, "B", part.fields[1], log);
    late.AddPage(a);
    late.AddPage(b);
    script.ThenSheet([&](PropertySheet& s) {
        EXPECT_EQ(s.GetActiveIndex(), 1);
        EXPECT_FALSE(a.IsCreated());
        EXPECT_TRUE(b.IsCreated());
        EXPECT_EQ(b.GetItemText(kValue), "b");
        s.PressOK();
    });
    EXPECT_EQ(late.DoModal(), result::Ok);
    const std::vector<std::string> expected = {"B init", "B active", "B apply"};
    EXPECT_EQ(log, expected);
    // The fixture's own sheet was never run, so caption and title can be read without a window.
    EXPECT_EQ(sheet.Caption(), "Part");
    EXPECT_EQ(first.Title(), "First");
}

TEST_F(SheetTest, WizardMovesWithBackNextAndFinish)
{
    sheet.SetWizardMode();
    first.nextTarget = 103; // skip the second page
    script.ThenSheet([&](PropertySheet& s) {
        EXPECT_EQ(s.GetActiveIndex(), 0);
        s.PressNext();
        EXPECT_EQ(s.GetActiveIndex(), 2);
        // Back goes to the page before by index, from 2 to 1, and not to page 0 where Next was
        // pressed.
        s.PressBack();
        EXPECT_EQ(s.GetActiveIndex(), 1);
        s.PressFinish(); // not offered yet
        EXPECT_TRUE(s.IsRunningModal());
        // This replaces the whole set of buttons: Finish now works, and Next, not being named,
        // stops working.
        s.SetWizardButtons(wizard_buttons::Back | wizard_buttons::Finish);
        s.PressNext(); // not offered any more
        EXPECT_EQ(s.GetActiveIndex(), 1);
        s.PressFinish();
    });
    EXPECT_EQ(sheet.DoModal(), result::WizardFinish);
}

// The texts of the sheet's buttons that show.
std::vector<std::string> ShownButtons(PropertySheet& s)
{
    std::vector<std::string> texts;
    for (QPushButton* b : s.Widget()->findChildren<QPushButton*>())
        if (b->isVisibleTo(s.Widget()))
            texts.push_back(b->text().toStdString());
    return texts;
}

// A sheet that leaves out its Apply button when its window is made.
class NoApplyOnInit : public PropertySheet {
public:
    using PropertySheet::PropertySheet;
    // Hides the button while the window is being made; the test below also covers hiding it before
    // DoModal.
    bool OnInitDialog() override
    {
        ShowApplyButton(false);
        return true;
    }
};

TEST_F(SheetTest, ASheetWithoutApplyShowsOkAndCancelAndOkStillWritesBack)
{
    NoApplyOnInit onInit("Part");
    FieldPage page(201, "A", part.fields[0], log);
    onInit.AddPage(page);
    sheet.ShowApplyButton(false);
    // The cast gives both list entries the same pointer type, which the braced list needs.
    for (PropertySheet* s : {&sheet, static_cast<PropertySheet*>(&onInit)}) {
        // The previous round left "A" in the field, which would fail the check that PressApply
        // writes nothing.
        part.fields[0] = "a";
        script.ThenSheet([&](PropertySheet& running) {
            EXPECT_EQ(ShownButtons(running), (std::vector<std::string>{"OK", "Cancel"}));
            SetText(*running.GetPage(0), kValue, "A");
            running.PressApply(); // there is no Apply
            EXPECT_EQ(part.fields[0], "a");
            running.PressOK();
        });
        EXPECT_EQ(s->DoModal(), result::Ok);
        EXPECT_FALSE(s->IsApplyButtonShown());
        EXPECT_EQ(part.fields[0], "A");
    }
    script.ThenSheet([&](PropertySheet& running) {
        EXPECT_EQ(ShownButtons(running), (std::vector<std::string>{"OK", "Cancel", "Apply"}));
        running.PressCancel();
    });
    // The same sheet runs a second time, now with its button back; the lambda queued above runs
    // only inside DoModal.
    sheet.ShowApplyButton(true);
    sheet.DoModal();
}

} // namespace
