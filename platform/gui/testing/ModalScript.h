// Drives the dialogs and sheets that code runs modally: each modal run
// takes the next scripted step, which works the window's controls and ends
// it (OK, Cancel, EndModal). A run without a step left is recorded and
// cancelled; a step that leaves the window open cancels it too.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Dialog.h"
#include "platform/gui/ModalWindow.h"
#include "platform/gui/PropertySheet.h"

namespace platform::gui::testing {

class ModalScript {
public:
    using Step = std::function<void(ModalWindow&)>;

    // Installs itself as the modal hook until destroyed.
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& Then(Step step);
    // The next run must be a dialog (or a sheet); otherwise it is recorded as an error and cancelled.
    ModalScript& ThenDialog(std::function<void(Dialog&)> step);
    ModalScript& ThenSheet(std::function<void(PropertySheet&)> step);
    ModalScript& ThenOK();
    ModalScript& ThenCancel();

    // The caption of every modal run, in order.
    const std::vector<std::string>& Captions() const { return m_captions; }
    int Pending() const { return static_cast<int>(m_steps.size()); }
    // Runs that found no step, and steps that met the wrong kind of window.
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    void Run(ModalWindow& window);

    std::deque<Step> m_steps;
    std::vector<std::string> m_captions;
    std::vector<std::string> m_errors;
    ModalHook m_previous;
};

} // namespace platform::gui::testing
