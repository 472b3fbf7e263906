/*
 * Stands in for the user at message boxes and file dialogs. Construction installs the object as
 * prompt responder; Message and File then log each request and take the next answer from their own
 * queue. Because the two queues are separate, the order between a message answer and a file answer
 * is not checked.
 */
#include "platform/gui/testing/ScriptedPrompts.h"

#include <QWidget>

#include "platform/gui/Dialog.h"
#include "platform/gui/ModalWindow.h"

namespace platform::gui::testing {

ScriptedPrompts::ScriptedPrompts()
{
    m_previous = SetPromptResponder(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    // Restores the responder found at construction, so overlapping instances must be destroyed in
    // reverse order.
    SetPromptResponder(m_previous);
}

ScriptedPrompts& ScriptedPrompts::Answer(int result)
{
    m_answers.push_back(result);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerFile(std::string path, int filterIndex, ChildScript child)
{
    FileResult r;
    r.ok = true;
    r.paths.push_back(std::move(path));
    r.filterIndex = filterIndex;
    m_fileAnswers.push_back({std::move(r), std::move(child)});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerFiles(std::vector<std::string> paths)
{
    FileResult r;
    r.ok = true;
    r.paths = std::move(paths);
    m_fileAnswers.push_back({std::move(r), {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::CancelFile(ChildScript child)
{
    m_fileAnswers.push_back({FileResult{}, std::move(child)});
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
    // Stays default-constructed when the queue is empty, the same result that CancelFile queues.
    FileAnswer answer;
    if (m_fileAnswers.empty()) {
        ++m_unanswered;
    } else {
        answer = std::move(m_fileAnswers.front());
        m_fileAnswers.pop_front();
    }
    // The child is created and destroyed for cancelled and unanswered dialogs too; only its script
    // is optional.
    if (request.child) {
        QWidget host; // stands for the file dialog the child lies in
        request.child->CreateInside(&host);
        if (answer.child)
            answer.child(*request.child);
        // Comes before host leaves scope, because a QWidget deletes the child widgets it still has
        // when it is destroyed.
        request.child->Destroy();
    }
    return answer.result;
}

} // namespace platform::gui::testing
