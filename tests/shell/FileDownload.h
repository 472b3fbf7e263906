// File/Download of the editor's frame, driven as a user drives it: the
// Download dialog runs, `during` runs while it is up, and once the dialog
// shows its end (its Cancel button reads OK) the dialog is closed. Also the
// simulated classic panel of the download tests on a pseudo-terminal.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/image/ClassicVersion.h"
#include "editor/image/DlgDown.h"
#include "editor/shell/MainFrame.h"
#include "peers/ClassicPanelPeer.h"
#include "platform/gui/testing/Drive.h"
#include "image/WatchedDlgDown.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/resources/ResourceModule.h"

// The text the Download dialog ended with.
inline std::string FileDownload(CMainFrame& frame, const std::function<void(platform::gui::Dialog&)>& during = {},
                                std::chrono::milliseconds limit = std::chrono::milliseconds(20000))
{
    namespace gui = platform::gui;
    std::string last;
    gui::testing::ModalScript script;
    script.ThenDialog([&](gui::Dialog& dlg) {
        if (during)
            during(dlg);
        const std::string ok = platform::res::ResString(57718);
        EXPECT_TRUE(testing_support::PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == ok; }, limit));
        last = dlg.GetItemText(CDlgDown::kStatusText);
        gui::testing::Click(dlg, CDlgDown::kCancelButton);
    });
    EXPECT_TRUE(frame.SendCommand(32878));
    return last;
}

// A classic panel of `identity` with a megabyte free, on `line`.
inline std::unique_ptr<testing_support::ClassicPanelPeer> ClassicPanelOf(testing_support::PseudoTerminal& line,
                                                                         const classic::PanelIdentity& identity)
{
    testing_support::ClassicPanelConfig config;
    config.freeBytes = 1 << 20;
    config.identity = identity.Record();
    return std::make_unique<testing_support::ClassicPanelPeer>(line, config);
}
