// A device for the port tests: it answers the scripted results in turn
// (then success), a success with the value set, records what it was asked
// and can be held at its next call; and a wait for what a poll thread does.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "common/RequestRecord.h"
#include "common/RunValue.h"
#include "platform/Event.h"
#include "runtime/RunDeviceExecutor.h"

class ScriptedDevice : public RunDeviceExecutor {
public:
    int Execute(const RequestRecord& record, const CRunValue& toWrite, CRunValue& read) override
    {
        ++entered;
        if (hold.load())
            released.Wait();
        std::lock_guard lock(m_lock);
        records.push_back(record);
        written.push_back(toWrite.GetDWord());
        int result = kDone;
        if (!results.empty()) {
            result = results.front();
            results.pop_front();
        }
        if (result == kDone)
            read.SetWord(answer);
        return result;
    }
    size_t Calls()
    {
        std::lock_guard lock(m_lock);
        return records.size();
    }

    std::deque<int> results;
    WORD answer = 42;
    std::vector<RequestRecord> records;
    std::vector<DWORD> written;
    std::atomic<bool> hold{false};
    std::atomic<int> entered{0};
    platform::Event released{platform::Event::Mode::ManualReset};

private:
    std::mutex m_lock;
};

// Polls `test` every millisecond until it holds or the limit passes.
template <class Test> bool Eventually(Test test, std::chrono::milliseconds limit = std::chrono::milliseconds(3000))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!test()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
