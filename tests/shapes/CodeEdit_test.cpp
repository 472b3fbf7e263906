// The code edit tells its parent the caret's line: before its own handling
// of the pointer, after its own handling of a key.
#include <gtest/gtest.h>

#include "editor/shapes/CodeEdit.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Events.h"
#include "platform/gui/Messages.h"
#include "platform/gui/testing/Drive.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;
namespace res = platform::res;

constexpr int kIdCode = 1000;

res::DialogTemplate CodeTemplate()
{
    res::DialogTemplate t;
    t.id = 9998;
    t.style = res::style::Popup;
    t.cx = 200;
    t.cy = 100;
    res::DialogControl edit;
    edit.kind = res::ControlKind::Edit;
    edit.id = kIdCode;
    edit.style = res::edit_style::Multiline;
    edit.cx = 180;
    edit.cy = 80;
    t.controls = {edit};
    return t;
}

struct Received {
    intptr_t line, second;
};

TEST(CodeEdit, TellsItsParentTheCaretLine)
{
    Dialog parent(CodeTemplate());
    ASSERT_TRUE(parent.Create());
    std::vector<Received> received;
    parent.OnMessage(CCodeEdit::kCaretMessage, [&](intptr_t a, intptr_t b) { received.push_back({a, b}); });
    CCodeEdit code;
    ASSERT_TRUE(code.SubclassDlgItem(kIdCode, parent));
    EXPECT_FALSE(CCodeEdit().SubclassDlgItem(4321, parent));

    EditBox& edit = *parent.GetEdit(kIdCode);
    edit.SetText("first\nsecond\nthird");
    edit.SetSel(8, 8); // on line 1
    SendMouse(parent, kIdCode, MouseAction::Down, {5, 5});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].line, 1);
    EXPECT_EQ(received[0].second, 0);

    SendKey(parent, kIdCode, vk::Down); // handled first: the caret is on line 2
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].line, 2);

    edit.SetSel(18, 18); // the end
    SendKey(parent, kIdCode, vk::Return);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[2].line, 3); // the new line
    EXPECT_EQ(edit.GetCaretLine(), 3);

    SendMouse(parent, kIdCode, MouseAction::Up, {5, 5}); // a release tells nothing
    EXPECT_EQ(received.size(), 3u);
    parent.Destroy();
}

} // namespace
