// A file dialog with a child dialog below the chooser: the child's values go
// in when the file dialog opens and come back when it ends, under the
// scripted responder and under the Qt dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "TemplateControls.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ScriptedPrompts.h"

using namespace platform::gui;
using platform::gui::testing::ScriptedPrompts;
namespace res = platform::res;

namespace {

constexpr int kValue = 1323;

// A child pane with one edit: `value` shown on opening, read back at the end.
class ValueChild : public Dialog {
public:
    // Template is static because it is called to build the base class, before the object's own
    // members exist.
    ValueChild() : Dialog(Template()) {}
    bool OnInitDialog() override
    {
        SetItemText(kValue, value);
        ++opened;
        return true;
    }
    void OnDestroy() override
    {
        // The edit still exists here, so its text can be read. This runs however the file dialog
        // ends, so the value comes back after a cancel too.
        value = GetItemText(kValue);
        ++ended;
    }
    static res::DialogTemplate Template()
    {
        res::DialogTemplate t;
        t.id = 283;
        t.style = res::style::Child;
        t.cx = 120;
        t.cy = 14;
        t.controls = {Ctl(res::ControlKind::Edit, kValue, "", 80, 0, 40, 12)};
        return t;
    }
    std::string value = "0";
    int opened = 0, ended = 0;
};

// The request holds only a pointer to the child, which must therefore outlive the AskFile call.
FileRequest SaveRequest(ValueChild& child)
{
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    request.filter = "(Template)|*.stp|";
    request.defaultExtension = "stp";
    request.child = &child;
    return request;
}

TEST(FileDialogChild, TheScriptReadsAndSetsTheChildEitherWay)
{
    platform::gui::testing::InitGuiTesting();
    ScriptedPrompts prompts;
    ValueChild child;
    std::string seen;
    // The answers are queued and each AskFile call uses up one. The callback gets the child after
    // it has opened, so it reads "0" before it writes "12".
    prompts.AnswerFile("/tmp/a.stp", 1, [&](Dialog& d) {
        seen = d.GetItemText(kValue);
        d.SetItemText(kValue, "12");
    });
    prompts.CancelFile([](Dialog& d) { d.SetItemText(kValue, "3"); });
    EXPECT_TRUE(AskFile(SaveRequest(child)).ok);
    EXPECT_EQ(seen, "0");
    EXPECT_EQ(child.value, "12");
    EXPECT_FALSE(AskFile(SaveRequest(child)).ok);
    EXPECT_EQ(child.value, "3");
    // Unscripted: the child still opens and ends once.
    EXPECT_FALSE(AskFile(SaveRequest(child)).ok);
    // Three calls were made: answered, cancelled and unscripted. Each opened and ended the child
    // once.
    EXPECT_EQ(child.opened, 3);
    EXPECT_EQ(child.ended, 3);
    EXPECT_FALSE(child.IsCreated());
}

TEST(FileDialogChild, TheQtDialogShowsTheChildBelowTheChooser)
{
    platform::gui::testing::InitGuiTesting();
    // Without a responder AskFile shows the Qt dialog. The previous one is put back before the
    // checks.
    PromptResponder* previous = SetPromptResponder(nullptr);
    ValueChild child;
    child.value = "5";
    bool inside = false, below = false;
    std::string shown;
    // AskFile blocks, so the work is queued beforehand and runs from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QWidget* pane = child.Widget();
        inside = pane && dialog->isAncestorOf(pane);
        if (inside) {
            const QWidget* chooser = dialog->findChild<QWidget*>("listView");
            // Both corners are mapped to the file dialog, since positions with different parents
            // cannot be compared directly.
            below = chooser && pane->mapTo(dialog, QPoint(0, 0)).y() >= chooser->mapTo(dialog, QPoint(0, 0)).y();
        }
        shown = child.GetItemText(kValue);
        child.SetItemText(kValue, "8");
        // Rejecting ends the blocked call. The child's "8" still comes back, although the file
        // dialog was cancelled.
        dialog->reject();
    });
    EXPECT_FALSE(AskFile(SaveRequest(child)).ok);
    SetPromptResponder(previous);
    EXPECT_TRUE(inside);
    EXPECT_TRUE(below);
    EXPECT_EQ(shown, "5");
    EXPECT_EQ(child.value, "8");
    EXPECT_FALSE(child.IsCreated());
}

} // namespace
