// A program folder whose SoftWare.ini maps COM3 and USB to pseudo-terminals,
// with a peer on each line's far end when a test starts one.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "editor/image/LinkTimings.h"
#include "peers/PanelPeer.h"
#include "peers/PseudoTerminal.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/resources/ResourceModule.h"

#include <gtest/gtest.h>

namespace testing_support {

// Time constants that keep the time-out paths of a test short: a short read
// time-out (also for the QD start), no time per byte read, short pauses.
inline LinkTimings QuickTimings()
{
    using namespace std::chrono_literals;
    LinkTimings t;
    t.readTimeout = 40ms;
    t.qdStart = 40ms;
    t.readPerByte = 0ms;
    t.writeConstant = 500ms;
    t.afterLink = 5ms;
    t.afterPrepare = 5ms;
    t.afterFailedOpen = 5ms;
    return t;
}

// The same with a read time-out that a loaded machine does not reach while
// a simulated panel answers a whole download.
inline LinkTimings PatientTimings()
{
    LinkTimings t = QuickTimings();
    t.readTimeout = std::chrono::milliseconds(100);
    return t;
}

class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(com.IsOpen() && usb.IsOpen());
        ASSERT_TRUE(com.MapPort(folder.path(), "COM3"));
        ASSERT_TRUE(usb.MapPort(folder.path(), "USB"));
        platform::SetProgramDirForTesting(folder.path());
    }
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    void StartPeer(PeerResponder responder) { peer = std::make_unique<PanelPeer>(com, std::move(responder)); }

    static int OpenDescriptors()
    {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
            ++n;
        return n;
    }

    TempFolder folder;
    PseudoTerminal com;
    PseudoTerminal usb;
    std::unique_ptr<PanelPeer> peer; // declared last: stops before the lines close
};

// The English resource texts for the status and result texts; the error, empty on success.
inline std::string UseEnglishTexts()
{
    std::string error;
    std::shared_ptr<const platform::res::ResourceModule> module =
        platform::res::ResourceModule::Load("en", &error, VELT_BIN_DIR);
    if (!module)
        return error.empty() ? "the language library did not load" : error;
    platform::res::SetResourceModule(module);
    return {};
}

using Clock = std::chrono::steady_clock;

inline std::chrono::milliseconds Since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

} // namespace testing_support
