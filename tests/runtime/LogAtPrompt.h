// A scripted prompt responder that also keeps what a log file held when
// each box was shown, for tests of "logged before the box".
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gui/testing/ScriptedPrompts.h"

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LogAtPrompt : public platform::gui::testing::ScriptedPrompts {
public:
    explicit LogAtPrompt(std::string log) : m_log(std::move(log)) {}
    int Message(const platform::gui::MessageRequest& request) override
    {
        logs.push_back(ReadWholeFile(m_log));
        return ScriptedPrompts::Message(request);
    }
    std::vector<std::string> logs; // the log at each box, in order

private:
    std::string m_log;
};
