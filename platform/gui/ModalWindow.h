// What dialogs and property sheets share when they run modally: the
// result, OK and Cancel as a user presses them, and the hook through which
// tests drive a modal run without a user.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/Window.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QDialog;

namespace platform::gui {

// Results of a modal run, by the numbers the system's code compares.
namespace result {
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
constexpr int WizardFinish = 12325;
} // namespace result

class ModalWindow : public Window {
public:
    // As the user presses OK (or Enter) and Cancel (or Escape): the
    // window's own handlers decide whether it ends.
    virtual void PressOK() = 0;
    virtual void PressCancel() = 0;
    virtual std::string Caption() const { return GetText(); }

    // Ends the modal run with `result` (nothing when none is running).
    void EndModal(int result);
    bool IsRunningModal() const { return m_running; }
    int Result() const { return m_result; }

protected:
    // Runs `dialog` modally: through the modal hook when one is set (the
    // dialog is shown, the hook drives it, and a run the hook leaves open is
    // cancelled), else with an event loop until EndModal.
    int RunModal(QDialog& dialog);

private:
    QDialog* m_dialog = nullptr;
    bool m_running = false;
    bool m_ended = false;
    int m_result = result::Cancel;
};

using ModalHook = std::function<void(ModalWindow&)>;
// Sets the hook (empty: none) and returns the previous one.
ModalHook SetModalHook(ModalHook hook);

} // namespace platform::gui

VELT_API_END
