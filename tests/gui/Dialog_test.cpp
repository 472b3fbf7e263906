/*
 * Runs a sample dialog through DoModal with no user present and checks what comes out. A
 * ModalScript queues steps, and each modal run takes the next one, acts on the controls through
 * the drive helpers and ends the dialog. The sample fills its controls from members when it opens
 * and copies them back only on OK, so results are read from the members after the run, when the
 * window is gone. Counters in the handlers show which notifications arrived and how often.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/gui/Dialog.h"
#include "platform/gui/testing/Drive.h"
#include "TemplateControls.h"
#include "platform/gui/testing/ModalScript.h"

using namespace platform::gui;
using namespace platform::gui::testing;
namespace res = platform::res;
using res::ControlKind;

namespace {

// The enum is unscoped, so the ids pass straight to functions that take an int. The label and the
// group box have -1 instead, as no test looks them up.
enum : int {
    kName = 1001,
    kApplyName = 1002,
    kBold = 1003,
    kLeft = 1010,
    kCenter = 1011,
    kRight = 1012,
    kFirst = 1020,
    kSecond = 1021,
    kColour = 1030,
    kNumber = 1040,
    kLevel = 1050,
    kItems = 1060,
};

// A hand-made template with one control of each kind the tests drive.
res::DialogTemplate SampleTemplate()
{
    // The order of the controls matters: a radio button with the Group style starts a group and
    // the ones after it join in. Left, Center and Right form one group, First and Second another.
    res::DialogTemplate t;
    t.id = 9999;
    t.caption = "Sample";
    t.style = res::style::Popup | res::style::Caption;
    t.cx = 200;
    t.cy = 150;
    t.controls = {
        Ctl(ControlKind::Static, -1, "Name:", 7, 7, 40, 8),
        Ctl(ControlKind::Edit, kName, "", 50, 5, 100, 14),
        Ctl(ControlKind::PushButton, kApplyName, "Use", 155, 5, 40, 14),
        Ctl(ControlKind::CheckBox, kBold, "Bold", 7, 25, 60, 10),
        Ctl(ControlKind::GroupBox, -1, "Align", 5, 38, 90, 50),
        Ctl(ControlKind::RadioButton, kLeft, "Left", 10, 48, 60, 10, res::style::Group),
        Ctl(ControlKind::RadioButton, kCenter, "Center", 10, 60, 60, 10),
        Ctl(ControlKind::RadioButton, kRight, "Right", 10, 72, 60, 10),
        Ctl(ControlKind::RadioButton, kFirst, "First", 100, 48, 60, 10, res::style::Group),
        Ctl(ControlKind::RadioButton, kSecond, "Second", 100, 60, 60, 10),
        Ctl(ControlKind::ComboBox, kColour, "", 7, 95, 80, 60),
        Ctl(ControlKind::Edit, kNumber, "", 100, 95, 40, 14),
        Ctl(ControlKind::Slider, kLevel, "", 7, 112, 100, 14),
        Ctl(ControlKind::ListBox, kItems, "", 110, 112, 80, 30),
        Ctl(ControlKind::DefPushButton, kIdOk, "OK", 90, 130, 50, 14),
        Ctl(ControlKind::PushButton, kIdCancel, "Cancel", 145, 130, 50, 14),
    };
    // Index 10 is the colour combo box, counted from 0 in the list above; a control added before
    // it moves the index.
    t.controls[10].dropList = true;
    return t;
}

// A dialog that keeps what it shows in members, as the system's dialogs do.
class SampleDialog : public Dialog {
public:
    SampleDialog() : Dialog(SampleTemplate()) {}

    // The first three members carry values into and out of a run. The counters are never reset, so
    // they add up over several runs of one object.
    std::string name = "initial";
    int align = 1;
    int colour = 0;
    int clicks = 0;
    int changes = 0;
    int selChanges = 0;
    int focusLost = 0;

    bool OnInitDialog() override
    {
        SetItemText(kName, name);
        SetRadioIndex(kLeft, align);
        SetRadioIndex(kFirst, 0);
        ComboBox* combo = GetCombo(kColour);
        for (const char* c : {"Red", "Green", "Blue"}) {
            // AddString returns the new item's index, which ties the data to the right item: Red
            // gets 0x101, Green 0x102 and Blue 0x103.
            const int index = combo->AddString(c);
            combo->SetItemData(index, 0x101 + index);
        }
        combo->SetCurSel(colour);
        // These handlers are registered anew in each run and count in members of the dialog, which
        // outlives its window.
        OnClick(kApplyName, [this] { ++clicks; });
        OnChange(kName, [this] { ++changes; });
        OnSelChange(kColour, [this] { ++selChanges; });
        OnKillFocus(kNumber, [this] { ++focusLost; });
        return true;
    }

    // The controls are read before the run ends, while they still exist. Cancel does not come
    // through here, which is why it leaves the members as they were.
    void OnOK() override
    {
        name = GetItemText(kName);
        // Any button of a group can name it. The index still counts from the group's first button,
        // so Right reads as 2 although Center's id is given.
        align = GetRadioIndex(kCenter);
        colour = GetCombo(kColour)->GetCurSel();
        // The base handler is not called, so this call is what ends the run.
        EndDialog(result::Ok);
    }
};

TEST(Dialog, DrivenHeadlessThroughTheModalHook)
{
    ModalScript script;
    SampleDialog dlg;
    int colourData = 0;
    script.ThenDialog([&](Dialog& d) {
        EXPECT_EQ(d.GetItemText(kName), "initial");
        EXPECT_EQ(d.GetRadioIndex(kLeft), 1);
        // SetText acts as the user and sends a change notification, while SetItemText acts as the
        // code and sends none. The test relies on this when it expects exactly one change.
        SetText(d, kName, "Pump 3");
        EXPECT_EQ(d.GetItemText(kName), "Pump 3");
        Click(d, kApplyName);
        Click(d, kRight);
        EXPECT_EQ(d.GetRadioIndex(kCenter), 2);
        EXPECT_EQ(d.GetRadioIndex(kSecond), 0); // the other group is untouched
        Select(d, kColour, 2);
        // Item data is copied out during the run, because the combo box is gone once DoModal
        // returns.
        colourData = static_cast<int>(d.GetCombo(kColour)->GetItemData(2));
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), result::Ok);
    EXPECT_TRUE(script.Errors().empty());
    // Captions holds the title of each dialog that ran modally, in order.
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Sample"});
    EXPECT_EQ(dlg.name, "Pump 3");
    EXPECT_EQ(dlg.align, 2);
    EXPECT_EQ(dlg.colour, 2);
    EXPECT_EQ(colourData, 0x103);
    EXPECT_EQ(dlg.clicks, 1);
    EXPECT_EQ(dlg.changes, 1); // the code's own SetItemText sent none
    EXPECT_EQ(dlg.selChanges, 1);
    EXPECT_FALSE(dlg.IsCreated());
}

TEST(Dialog, CancelKeepsTheMembersAndAnUnscriptedRunIsCancelled)
{
    ModalScript script;
    SampleDialog dlg;
    script.ThenDialog([](Dialog& d) {
        SetText(d, kName, "changed");
        d.PressCancel();
    });
    EXPECT_EQ(dlg.DoModal(), result::Cancel);
    EXPECT_EQ(dlg.name, "initial");
    // No step is left for this second run. It is cancelled instead of waiting for input, and the
    // script records an error that names the dialog's caption.
    EXPECT_EQ(dlg.DoModal(), result::Cancel);
    ASSERT_EQ(script.Errors().size(), 1u);
    EXPECT_NE(script.Errors()[0].find("Sample"), std::string::npos);
}

TEST(Dialog, ASecondRunDeliversEachNotificationOnce)
{
    // Handlers that OnInitDialog registers belong to that run; handlers
    // registered before the run stay for every run.
    ModalScript script;
    SampleDialog dlg;
    int before = 0;
    // Registered before any window exists, this handler has to survive both runs. It shares its
    // button with the handler from OnInitDialog, and one click calls both.
    dlg.OnClick(kApplyName, [&] { ++before; });
    for (int run = 1; run <= 2; ++run) {
        script.ThenDialog([run](Dialog& d) {
            Click(d, kApplyName);
            // The second run opens with "typed 1", which OnOK stored, so the text must differ by
            // run to be a real change.
            SetText(d, kName, "typed " + std::to_string(run));
            d.PressOK();
        });
        EXPECT_EQ(dlg.DoModal(), result::Ok);
        // The totals grow by one a run. Had the first run's handler stayed registered, the second
        // run would bring the count to 3 instead of 2.
        EXPECT_EQ(dlg.clicks, run);
        EXPECT_EQ(dlg.changes, run);
        EXPECT_EQ(before, run);
    }
}

TEST(Dialog, CloseBoxGoesThroughOnCloseAndEscapeStaysCancel)
{
    // By default the close box cancels as the Cancel button does; a dialog
    // may take the close box apart from Cancel.
    class Counting : public SampleDialog {
    public:
        bool ownClose = false;
        int cancels = 0, closes = 0;
        void OnCancel() override
        {
            ++cancels;
            SampleDialog::OnCancel();
        }
        void OnClose() override
        {
            ++closes;
            if (ownClose)
                EndDialog(result::Abort);
            else
                SampleDialog::OnClose();
        }
    };
    // The key goes to the dialog's widget as a Qt event. sendEvent delivers it before returning,
    // so the event can live on the stack.
    const auto escape = [](Dialog& d) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(d.Widget(), &press);
    };
    ModalScript script;
    Counting dlg;
    script.ThenDialog([](Dialog& d) { d.Widget()->close(); });
    EXPECT_EQ(dlg.DoModal(), result::Cancel);
    EXPECT_EQ(dlg.closes, 1);
    EXPECT_EQ(dlg.cancels, 1);

    // Now OnClose ends the run itself with Abort. The closes rise to 2 and the cancels stay at 1.
    dlg.ownClose = true;
    script.ThenDialog([](Dialog& d) { d.Widget()->close(); });
    EXPECT_EQ(dlg.DoModal(), result::Abort);
    EXPECT_EQ(dlg.closes, 2);
    EXPECT_EQ(dlg.cancels, 1);

    // Escape takes the Cancel route without OnClose, even with ownClose set: the cancels rise to 2
    // and the closes stay at 2.
    script.ThenDialog(escape);
    EXPECT_EQ(dlg.DoModal(), result::Cancel);
    EXPECT_EQ(dlg.closes, 2);
    EXPECT_EQ(dlg.cancels, 2);
    EXPECT_TRUE(script.Errors().empty());
}

TEST(Dialog, EndDialogInOnInitDialogEndsTheRunBeforeItShows)
{
    // A dialog that finds nothing to edit closes itself while it starts.
    class NothingToEdit : public SampleDialog {
    public:
        bool OnInitDialog() override
        {
            // The controls are filled first, as in a normal start, and only then is the run ended.
            // Returning true afterwards does not revive it.
            SampleDialog::OnInitDialog();
            EndDialog(result::Abort);
            return true;
        }
    };
    ModalScript script;
    NothingToEdit dlg;
    // No step is queued on purpose. A run that reached the script would leave a caption and an
    // error, so both lists being empty shows that it ended earlier.
    EXPECT_EQ(dlg.DoModal(), result::Abort);
    EXPECT_TRUE(script.Captions().empty()) << "the dialog never ran modally";
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_FALSE(dlg.IsCreated());
}

TEST(Dialog, DisabledAndHiddenControlsIgnoreTheUser)
{
    ModalScript script;
    SampleDialog dlg;
    script.ThenDialog([&](Dialog& d) {
        // The helpers respect the state a user would meet: a click on a disabled button and text
        // for a disabled edit have no effect, and neither throws.
        d.EnableItem(kApplyName, false);
        Click(d, kApplyName);
        d.EnableItem(kName, false);
        SetText(d, kName, "ignored");
        EXPECT_EQ(d.GetItemText(kName), "initial");
        d.ShowItem(kBold, false);
        EXPECT_FALSE(d.GetControl(kBold)->IsVisible());
        EXPECT_TRUE(d.GetControl(kNumber)->IsVisible());
        d.EnableItem(kIdOk, false);
        d.PressOK(); // the disabled OK button does nothing
        // The run must still be going after the ignored OK, and so it takes PressCancel to end it.
        EXPECT_TRUE(d.IsRunningModal());
        d.PressCancel();
    });
    EXPECT_EQ(dlg.DoModal(), result::Cancel);
    EXPECT_EQ(dlg.clicks, 0);
}

TEST(Dialog, CheckBoxesNumbersAndFocus)
{
    ModalScript script;
    SampleDialog dlg;
    script.ThenDialog([&](Dialog& d) {
        EXPECT_EQ(d.IsButtonChecked(kBold), 0);
        Check(d, kBold);
        EXPECT_EQ(d.IsButtonChecked(kBold), 1);
        // Check sets a state and does not toggle, so a second call leaves the box checked.
        Check(d, kBold);
        EXPECT_EQ(d.IsButtonChecked(kBold), 1);
        Check(d, kBold, false);
        EXPECT_EQ(d.IsButtonChecked(kBold), 0);
        d.SetItemInt(kNumber, -42);
        EXPECT_EQ(d.GetItemInt(kNumber), -42);
        // Text that is not wholly a number gives no value at all, rather than the leading 12.
        SetText(d, kNumber, "12x");
        EXPECT_FALSE(d.GetItemInt(kNumber).has_value());
        // The edit must first have the focus to lose it. Moving on to the name field then gives
        // the single notification.
        Focus(d, kNumber);
        Focus(d, kName);
        EXPECT_EQ(dlg.focusLost, 1);
        d.PressCancel();
    });
    dlg.DoModal();
}

TEST(Dialog, KeysAndMouseReachTheControl)
{
    ModalScript script;
    SampleDialog dlg;
    script.ThenDialog([&](Dialog& d) {
        // The field opens with "initial", so it is emptied for the typed keys to make up the whole
        // text.
        SetText(d, kName, "");
        Focus(d, kName);
        // Keys are given by their upper-case code, and Shift decides the letter: 'A' alone types
        // a, 'B' with Shift types B.
        SendKey(d, kName, 'A');
        SendKey(d, kName, 'B', key_state::Shift);
        EXPECT_EQ(d.GetItemText(kName), "aB");
        std::vector<MouseEvent> seen;
        d.GetControl(kItems)->OnMouse([&](const MouseEvent& e) { seen.push_back(e); });
        SendMouse(d, kItems, MouseAction::Down, {3, 4}, MouseButton::Right, key_state::Control);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].action, MouseAction::Down);
        EXPECT_EQ(seen[0].button, MouseButton::Right);
        // The position comes back as {3, 4}, the very point sent, so no offset of the control
        // within the dialog is added.
        EXPECT_EQ(seen[0].pos, (Point{3, 4}));
        EXPECT_EQ(seen[0].keys, key_state::Control);
        d.PressCancel();
    });
    dlg.DoModal();
}

TEST(Dialog, ListsAndSliders)
{
    ModalScript script;
    SampleDialog dlg;
    script.ThenDialog([&](Dialog& d) {
        ListBox* list = d.GetList(kItems);
        list->AddString("a");
        list->AddString("b");
        // Inserting at 0 pushes the others down to first, a, b, so selecting "b" gives index 2.
        // Until then nothing is selected and the index is kNoItem.
        EXPECT_EQ(list->InsertString(0, "first"), 0);
        EXPECT_EQ(list->GetCurSel(), kNoItem);
        SelectText(d, kItems, "b");
        EXPECT_EQ(list->GetCurSel(), 2);
        RangeControl* slider = d.GetRange(kLevel);
        slider->SetRange(0, 10);
        MoveSlider(d, kLevel, 7);
        EXPECT_EQ(slider->GetPos(), 7);
        // A position beyond the range is clamped: 20 becomes 10.
        slider->SetPos(20);
        EXPECT_EQ(slider->GetPos(), 10);
        // An id that no control has, and a control of the wrong kind for the helper, both throw. A
        // mistyped id in a test therefore does not pass unnoticed.
        EXPECT_THROW(Click(d, 4242), std::invalid_argument);
        EXPECT_THROW(Select(d, kName, 0), std::invalid_argument);
        d.PressCancel();
    });
    dlg.DoModal();
}

TEST(Dialog, DialogUnitsFollowTheTemplateFont)
{
    ModalScript script;
    SampleDialog dlg;
    script.ThenDialog([&](Dialog& d) {
        // The base units come from the font's measurements, so ranges are checked and not exact
        // sizes.
        const Size base = d.BaseUnits();
        EXPECT_GE(base.cx, 4);
        EXPECT_LE(base.cx, 9);
        EXPECT_GE(base.cy, 11);
        EXPECT_LE(base.cy, 16);
        // Four horizontal units make one base width and eight vertical units one base height. So
        // {4, 8, 8, 16} maps to one base unit at the left and top and two at the right and bottom.
        const Rect r = d.MapDialogRect({4, 8, 8, 16});
        EXPECT_EQ(r, (Rect{base.cx, base.cy, 2 * base.cx, 2 * base.cy}));
        // The template gives this edit x 50, y 5, width 100 and height 14, which as a rectangle is
        // {50, 5, 150, 19}.
        const Rect edit = d.GetControl(kName)->GetRect();
        EXPECT_EQ(edit.left, d.MapDialogRect({50, 5, 150, 19}).left);
        EXPECT_EQ(edit.Width(), d.MapDialogRect({50, 5, 150, 19}).Width());
        EXPECT_EQ(d.GetRect().Width(), d.MapDialogRect({0, 0, 200, 150}).Width());
        d.PressCancel();
    });
    dlg.DoModal();
}

TEST(Dialog, NestedModalRunsTakeTheNextSteps)
{
    ModalScript script;
    SampleDialog outer;
    int innerResult = 0;
    // The inner run starts and ends inside the outer step's click. The outer dialog took the first
    // step, so the inner one takes the second, and only then does the outer step go on to press
    // OK.
    outer.OnClick(kApplyName, [&] {
        SampleDialog inner;
        innerResult = inner.DoModal();
    });
    script.ThenDialog([](Dialog& d) {
        Click(d, kApplyName);
        d.PressOK();
    });
    script.ThenOK(); // the inner dialog
    EXPECT_EQ(outer.DoModal(), result::Ok);
    EXPECT_EQ(innerResult, result::Ok);
    EXPECT_EQ(script.Captions().size(), 2u);
    // Both steps have been used; one left over would mean that a dialog did not open.
    EXPECT_EQ(script.Pending(), 0);
}

} // namespace
