// The Download dialog as a test watches it: every status text as it arrives,
// with the state of its button then; an event loop run until a condition
// holds; and a dialog run to its end.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "editor/image/DlgDown.h"
#include "editor/image/DlgUpload.h"
#include "platform/gui/Application.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/resources/ResourceModule.h"
#include "transfer/LinkFixture.h"

#include <gtest/gtest.h>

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

// What a transfer dialog shows, as each status text arrives, and whether
// its worker closed it.
template <class Dlg> class WatchedTransferDialog : public Dlg {
public:
    using Dlg::Dlg;
    struct Shown {
        std::string text;
        bool cancelEnabled;
    };
    void OnStatusText(const std::string& text) override
    {
        Dlg::OnStatusText(text);
        const auto* button = this->GetControl(Dlg::kCancelButton);
        shown.push_back({this->GetItemText(Dlg::kStatusText), button && button->IsEnabled()});
    }
    void OnTransferEnd(int result) override
    {
        closedByWorker = true;
        Dlg::OnTransferEnd(result);
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& s : shown)
            texts.push_back(s.text);
        return texts;
    }
    std::vector<Shown> shown;
    bool closedByWorker = false;
};
using WatchedDlgDown = WatchedTransferDialog<CDlgDown>;
using WatchedDlgUpload = WatchedTransferDialog<CDlgUpload>;

// Runs a Download dialog with `worker` until it shows its end (its button
// reads "OK" and is enabled), then closes it; the texts it showed. `during`
// runs while the dialog is up, before the wait for the end.
inline std::vector<std::string> RunDownloadDialog(TransferState& state, CDlgDown::Worker worker,
                                                  const std::function<void(WatchedDlgDown&)>& during = {})
{
    auto found = platform::res::GetResourceModule()->Dialog(CDlgDown::kDialogId);
    EXPECT_TRUE(found.has_value());
    WatchedDlgDown dlg(found ? *found : platform::res::DialogTemplate{}, state, std::move(worker));
    platform::gui::testing::ModalScript script;
    script.ThenDialog([&](platform::gui::Dialog&) {
        if (during)
            during(dlg);
        const std::string ok = platform::res::ResString(57718);
        EXPECT_TRUE(PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == ok; },
                              std::chrono::milliseconds(10000)));
        EXPECT_TRUE(dlg.GetControl(CDlgDown::kCancelButton)->IsEnabled());
        platform::gui::testing::Click(dlg, CDlgDown::kCancelButton);
    });
    dlg.DoModal();
    std::vector<std::string> texts;
    for (const auto& shown : dlg.shown)
        texts.push_back(shown.text);
    return texts;
}

} // namespace testing_support
