/*
 * Keeps one handler per message number in the target's map and runs it synchronously, inside
 * SendMessage.
 */
#include "platform/gui/Messages.h"

namespace platform::gui {

void MessageTarget::OnMessage(int number, MessageHandler handler)
{
    // A stored empty handler would make SendMessage throw std::bad_function_call.
    if (handler)
        m_messages[number] = std::move(handler);
    else
        m_messages.erase(number);
}

bool SendMessage(MessageTarget& target, int number, intptr_t a, intptr_t b)
{
    const auto it = target.m_messages.find(number);
    if (it == target.m_messages.end())
        return false;
    // A copy: the handler may replace itself.
    const MessageHandler handler = it->second;
    handler(a, b);
    return true;
}

} // namespace platform::gui
