// How the project code asks the user something: one message-box call whose
// texts are string-table ids or literal texts. The prompt service of the
// user interface answers it; tests use a recording stand-in.
#pragma once

#include <string>
#include <vector>

// One piece of a message: a string-table entry (id > 0) or a literal text.
struct MessageText {
    int id = 0;
    std::string text;

    static MessageText Id(int stringId) { return {stringId, {}}; }
    static MessageText Text(std::string literal) { return {0, std::move(literal)}; }
    bool operator==(const MessageText&) const = default;
};

enum class MessageIcon { None, Stop, Question, Warning, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessagePrompt {
public:
    virtual ~MessagePrompt() = default;
    // Shows the pieces of `text` one after the other under `caption` and
    // answers the button the user chose.
    virtual MessageAnswer ShowMessage(const std::vector<MessageText>& text, const MessageText& caption,
                                      MessageIcon icon, MessageButtons buttons) = 0;
};
