// A prompt responder for tests: records every message box and file dialog
// and answers them in the scripted order. A box without a scripted answer
// gets its default button and is counted as unanswered; a file dialog
// without one is cancelled. A file dialog's child dialog is created while it
// is answered, shown to the answer's child script (which reads and sets its
// controls as a user would) and destroyed before the answer returns.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Prompt.h"

namespace platform::gui::testing {

class ScriptedPrompts : public PromptResponder {
public:
    // Installs itself as the responder until destroyed.
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    ScriptedPrompts& Answer(int result);
    using ChildScript = std::function<void(Dialog& child)>;
    ScriptedPrompts& AnswerFile(std::string path, int filterIndex = 1, ChildScript child = {});
    ScriptedPrompts& AnswerFiles(std::vector<std::string> paths);
    ScriptedPrompts& CancelFile(ChildScript child = {});

    const std::vector<MessageRequest>& Messages() const { return m_messages; }
    const std::vector<FileRequest>& Files() const { return m_files; }
    int Unanswered() const { return m_unanswered; }
    int PendingAnswers() const { return static_cast<int>(m_answers.size() + m_fileAnswers.size()); }

    int Message(const MessageRequest& request) override;
    FileResult File(const FileRequest& request) override;

    // The result of the default button of a box of this style.
    static int DefaultAnswer(uint32_t style);

private:
    struct FileAnswer {
        FileResult result;
        ChildScript child;
    };
    std::deque<int> m_answers;
    std::deque<FileAnswer> m_fileAnswers;
    std::vector<MessageRequest> m_messages;
    std::vector<FileRequest> m_files;
    int m_unanswered = 0;
    PromptResponder* m_previous = nullptr;
};

} // namespace platform::gui::testing
