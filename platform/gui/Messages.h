// Window messages: a window answers a message number with a handler of two
// values, and a sender calls that handler at once. A number without a
// handler is ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

using MessageHandler = std::function<void(intptr_t a, intptr_t b)>;

// What can receive messages: every window, and the screen views.
class MessageTarget {
public:
    MessageTarget() = default;
    virtual ~MessageTarget() = default;
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    // Registers the handler of message `number` (replacing an earlier one;
    // an empty handler removes it).
    void OnMessage(int number, MessageHandler handler);
    bool HandlesMessage(int number) const { return m_messages.count(number) > 0; }

private:
    friend bool SendMessage(MessageTarget& target, int number, intptr_t a, intptr_t b);
    std::map<int, MessageHandler> m_messages;
};

// Calls the target's handler of `number` with the two values now; false
// when the target has none.
bool SendMessage(MessageTarget& target, int number, intptr_t a = 0, intptr_t b = 0);

} // namespace platform::gui

VELT_API_END
