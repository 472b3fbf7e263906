#include "platform/gui/testing/ScriptedPrompts.h"

#include "platform/gui/ModalWindow.h"

namespace platform::gui::testing {

ScriptedPrompts::ScriptedPrompts()
{
    m_previous = SetPromptResponder(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    SetPromptResponder(m_previous);
}

ScriptedPrompts& ScriptedPrompts::Answer(int result)
{
    m_answers.push_back(result);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerFile(std::string path, int filterIndex)
{
    FileResult r;
    r.ok = true;
    r.paths.push_back(std::move(path));
    r.filterIndex = filterIndex;
    m_fileAnswers.push_back(std::move(r));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerFiles(std::vector<std::string> paths)
{
    FileResult r;
    r.ok = true;
    r.paths = std::move(paths);
    m_fileAnswers.push_back(std::move(r));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::CancelFile()
{
    m_fileAnswers.push_back(FileResult{});
    return *this;
}

int ScriptedPrompts::DefaultAnswer(uint32_t style)
{
    return DefaultMessageResult(style);
}

int ScriptedPrompts::Message(const MessageRequest& request)
{
    m_messages.push_back(request);
    if (m_answers.empty()) {
        ++m_unanswered;
        return DefaultAnswer(request.style);
    }
    const int r = m_answers.front();
    m_answers.pop_front();
    return r;
}

FileResult ScriptedPrompts::File(const FileRequest& request)
{
    m_files.push_back(request);
    if (m_fileAnswers.empty()) {
        ++m_unanswered;
        return {};
    }
    FileResult r = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    return r;
}

} // namespace platform::gui::testing
