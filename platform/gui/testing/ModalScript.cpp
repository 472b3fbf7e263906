/*
 * Answers modal windows from a queue of steps. The constructor installs Run as the modal hook, the
 * Then calls append steps, and Run takes one from the front for each window. Mismatches are
 * collected as texts instead of being thrown, so a test has to look at Errors itself.
 */
#include "platform/gui/testing/ModalScript.h"

#include "platform/gui/testing/GuiTest.h"

namespace platform::gui::testing {

ModalScript::ModalScript()
{
    InitGuiTesting();
    m_previous = SetModalHook([this](ModalWindow& w) { Run(w); });
}

ModalScript::~ModalScript()
{
    // Puts back the hook found at construction, so scripts that overlap must be destroyed in
    // reverse order.
    SetModalHook(std::move(m_previous));
}

ModalScript& ModalScript::Then(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

ModalScript& ModalScript::ThenDialog(std::function<void(Dialog&)> step)
{
    // The wrapper holds this script's address for m_errors. A window of another type still uses up
    // the step.
    return Then([this, step = std::move(step)](ModalWindow& w) {
        if (auto* d = dynamic_cast<Dialog*>(&w))
            step(*d);
        else
            m_errors.push_back("expected a dialog, got \"" + w.Caption() + "\"");
    });
}

ModalScript& ModalScript::ThenSheet(std::function<void(PropertySheet&)> step)
{
    return Then([this, step = std::move(step)](ModalWindow& w) {
        if (auto* s = dynamic_cast<PropertySheet*>(&w))
            step(*s);
        else
            m_errors.push_back("expected a property sheet, got \"" + w.Caption() + "\"");
    });
}

ModalScript& ModalScript::ThenOK()
{
    return Then([](ModalWindow& w) { w.PressOK(); });
}

ModalScript& ModalScript::ThenCancel()
{
    return Then([](ModalWindow& w) { w.PressCancel(); });
}

void ModalScript::Run(ModalWindow& window)
{
    m_captions.push_back(window.Caption());
    if (m_steps.empty()) {
        m_errors.push_back("unexpected modal window \"" + window.Caption() + "\"");
        return; // the run is cancelled
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front(); // before the step: it may open further modal windows
    step(window);
}

} // namespace platform::gui::testing
