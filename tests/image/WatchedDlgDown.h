// The Download dialog as a test watches it: every status text as it arrives,
// with the state of its button then; and an event loop run until a
// condition holds.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "editor/image/DlgDown.h"
#include "platform/gui/Application.h"
#include "transfer/LinkFixture.h"

namespace testing_support {

// Runs the event loop until `done` holds or `limit` has passed.
template <class Pred> bool PumpUntil(Pred done, std::chrono::milliseconds limit = std::chrono::milliseconds(3000))
{
    const auto until = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > until)
            return false;
        platform::gui::ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// What the dialog shows, as each status text arrives.
class WatchedDlgDown : public CDlgDown {
public:
    using CDlgDown::CDlgDown;
    struct Shown {
        std::string text;
        bool cancelEnabled;
    };
    void OnStatusText(const std::string& text) override
    {
        CDlgDown::OnStatusText(text);
        const auto* button = GetControl(kCancelButton);
        shown.push_back({GetItemText(kStatusText), button && button->IsEnabled()});
    }
    std::vector<Shown> shown;
};

} // namespace testing_support
