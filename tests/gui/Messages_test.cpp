// Window messages: a registered handler gets both values, a number without
// one is ignored, and a handler may be replaced or removed.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/Messages.h"
#include "platform/gui/Window.h"

namespace {

using platform::gui::MessageTarget;
using platform::gui::SendMessage;

TEST(Messages, TheHandlerOfTheNumberGetsBothValuesAndOtherNumbersAreIgnored)
{
    platform::gui::Window window; // every window takes messages
    std::vector<std::pair<intptr_t, intptr_t>> got;
    window.OnMessage(1131, [&](intptr_t a, intptr_t b) { got.emplace_back(a, b); });
    EXPECT_TRUE(window.HandlesMessage(1131));
    EXPECT_TRUE(SendMessage(window, 1131, 7, -2));
    EXPECT_FALSE(SendMessage(window, 2024));
    EXPECT_TRUE(SendMessage(window, 1131));
    EXPECT_EQ(got, (std::vector<std::pair<intptr_t, intptr_t>>{{7, -2}, {0, 0}}));
}

TEST(Messages, AHandlerCanBeReplacedAndRemovedEvenFromItself)
{
    MessageTarget target;
    int first = 0, second = 0;
    target.OnMessage(2025, [&](intptr_t, intptr_t) {
        ++first;
        target.OnMessage(2025, [&](intptr_t, intptr_t) { ++second; });
    });
    EXPECT_TRUE(SendMessage(target, 2025));
    EXPECT_TRUE(SendMessage(target, 2025));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    target.OnMessage(2025, {});
    EXPECT_FALSE(SendMessage(target, 2025));
}

} // namespace
