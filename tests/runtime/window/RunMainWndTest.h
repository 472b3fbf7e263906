// The test base of the main window's tests: the program folder of
// RunMainWndFixture.h, the runtime's resources, an injected clock and a
// beeper that records, and the window stepped without its threads unless a
// test asks for them.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "RunMainWndFixture.h"
#include "platform/Paths.h"
#include "platform/gui/Beeper.h"
#include "runtime/LogAtPrompt.h"
#include "runtime/OperateLog.h"
#include "runtime/RunMainWnd.h"
#include "runtime/RunResources.h"

namespace main_wnd_test {

using namespace std::chrono_literals;

class RecordingBeeper : public platform::gui::Beeper {
public:
    // Sleeps 100 ms at most, so a long beep does not hold up a test, but records the length that
    // was asked for. The entry is added after the sleep and the lock is taken only then, so
    // Count() does not wait for a beep.
    void Beep(int hertz, int ms) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 100)));
        const std::lock_guard lock(m_lock);
        beeps.emplace_back(hertz, ms);
    }
    size_t Count()
    {
        const std::lock_guard lock(m_lock);
        return beeps.size();
    }
    // Read without the lock by the tests, which is right only once no thread can beep any more, as
    // after StopRun.
    std::vector<std::pair<int, int>> beeps;

private:
    std::mutex m_lock;
};

class RunMainWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetProgramDirForTesting(fixture.folder.path());
        resources = LoadRuntimeResources();
        ASSERT_TRUE(resources);
        // Reads the member at each call, so a test sets the time by assigning to now.
        services.clock = [this] { return now; };
        services.beeper = &beeper;
        services.registry = &fixture.registry;
        services.strings = [this](int id) { return resources->String(id); };
        services.stepped = true;
        services.threadLimit = 2000ms;
    }
    void TearDown() override
    {
        // The window goes first, while the program folder and the services it was given still
        // stand.
        window.reset();
        platform::SetProgramDirForTesting("");
    }

    CRunMainWnd& Stepped()
    {
        fixture.WriteRunData();
        window = std::make_unique<CRunMainWnd>(services);
        // Not an ASSERT, which needs a function that returns void.
        EXPECT_TRUE(window->Start());
        return *window;
    }
    CRegister& Psb() { return window->Data().Psb(); }
    CRegister& Psw() { return window->Data().Psw(); }
    // The screen must exist. A wrong index or a unit of another type throws.
    TouchProbe& ProbeOf(uint16_t screen, size_t index)
    {
        return dynamic_cast<TouchProbe&>(*window->Data().FindScreen(screen)->m_parts.at(index));
    }
    std::string Log() { return ReadWholeFile(fixture.folder / kOperateLogName); }

    MainWndFolder fixture;
    std::unique_ptr<platform::res::ResourceModule> resources;
    RecordingBeeper beeper;
    RunLocalTime now{2026, 12, 31, 12, 30, 30, 4};
    RunServices services;
    // Declared last, so it is destroyed before the members it uses.
    std::unique_ptr<CRunMainWnd> window;
};

} // namespace main_wnd_test
