#include "editor/shell/ShellPrompt.h"

#include "platform/gui/ModalWindow.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace ps = platform::gui::prompt_style;

std::string TextOf(const MessageText& piece)
{
    return piece.id > 0 ? platform::res::ResString(piece.id) : piece.text;
}

MessageAnswer ShellPrompt::ShowMessage(const std::vector<MessageText>& text, const MessageText& caption,
                                       MessageIcon icon, MessageButtons buttons)
{
    std::string message;
    for (const MessageText& piece : text)
        message += TextOf(piece);
    uint32_t style = buttons == MessageButtons::YesNo         ? ps::YesNo
                     : buttons == MessageButtons::YesNoCancel ? ps::YesNoCancel
                                                              : ps::Ok;
    switch (icon) {
    case MessageIcon::Stop: style |= ps::IconStop; break;
    case MessageIcon::Question: style |= ps::IconQuestion; break;
    case MessageIcon::Warning: style |= ps::IconWarning; break;
    case MessageIcon::Information: style |= ps::IconInformation; break;
    case MessageIcon::None: break;
    }
    // A message of one string-table entry goes by its id, as the string table's users see it.
    const int answer = text.size() == 1 && text[0].id > 0
                           ? platform::gui::MessageBoxById(text[0].id, TextOf(caption), style)
                           : platform::gui::MessageBox(message, TextOf(caption), style);
    switch (answer) {
    case platform::gui::result::Yes: return MessageAnswer::Yes;
    case platform::gui::result::No: return MessageAnswer::No;
    case platform::gui::result::Cancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
    }
}
