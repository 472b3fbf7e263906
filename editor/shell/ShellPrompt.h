// The project's questions and messages through the user interface's
// prompt service, with texts from the resource library's string table.
#pragma once

#include "editor/project/MessagePrompt.h"

class ShellPrompt : public MessagePrompt {
public:
    MessageAnswer ShowMessage(const std::vector<MessageText>& text, const MessageText& caption, MessageIcon icon,
                              MessageButtons buttons) override;
};

// The text of one piece: the string-table entry or the literal text.
std::string TextOf(const MessageText& piece);
