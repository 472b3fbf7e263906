// The project code's questions and messages shown through the prompt service:
// texts by string id come from the resource library, literal texts are shown
// as they are (UTF-8).
#pragma once

#include <string>
#include <vector>

#include "editor/project/MessagePrompt.h"

class GuiMessagePrompt : public MessagePrompt {
public:
    MessageAnswer ShowMessage(const std::vector<MessageText>& text, const MessageText& caption, MessageIcon icon,
                              MessageButtons buttons) override;
};

// The pieces one after the other: string-table entries by id, literal texts as given.
std::string ComposeMessage(const std::vector<MessageText>& text);
