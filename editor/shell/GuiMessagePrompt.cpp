/*
 * Joins the message pieces into one string, translates icon and buttons into the message box's
 * style bits, and turns the box's result code back into the project code's answer.
 */
#include "editor/shell/GuiMessagePrompt.h"

#include "platform/gui/ModalWindow.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

std::string TextOf(const MessageText& piece)
{
    // A positive id wins even if a literal text is set too; zero or a negative id selects the
    // text.
    return piece.id > 0 ? platform::res::ResString(piece.id) : piece.text;
}

uint32_t StyleOf(MessageIcon icon, MessageButtons buttons)
{
    namespace ps = platform::gui::prompt_style;
    // This start value stands if the buttons match no case.
    uint32_t style = ps::Ok;
    switch (buttons) {
    case MessageButtons::Ok: style = ps::Ok; break;
    case MessageButtons::YesNo: style = ps::YesNo; break;
    case MessageButtons::YesNoCancel: style = ps::YesNoCancel; break;
    }
    switch (icon) {
    case MessageIcon::None: break;
    case MessageIcon::Stop: style |= ps::IconStop; break;
    case MessageIcon::Question: style |= ps::IconQuestion; break;
    case MessageIcon::Warning: style |= ps::IconWarning; break;
    case MessageIcon::Information: style |= ps::IconInformation; break;
    }
    return style;
}

MessageAnswer AnswerOf(int result)
{
    namespace r = platform::gui::result;
    switch (result) {
    case r::Yes: return MessageAnswer::Yes;
    case r::No: return MessageAnswer::No;
    case r::Cancel: return MessageAnswer::Cancel;
    // Codes other than the three above become Ok, even when the box offered no such button.
    default: return MessageAnswer::Ok;
    }
}

} // namespace

std::string ComposeMessage(const std::vector<MessageText>& text)
{
    std::string out;
    // No separator is added: "Save ", "a" and "?" give "Save a?". An empty list gives an empty
    // string.
    for (const MessageText& piece : text)
        out += TextOf(piece);
    return out;
}

MessageAnswer GuiMessagePrompt::ShowMessage(const std::vector<MessageText>& text, const MessageText& caption,
                                            MessageIcon icon, MessageButtons buttons)
{
    return AnswerOf(platform::gui::MessageBox(ComposeMessage(text), TextOf(caption), StyleOf(icon, buttons)));
}
