// A dialog's own client area: the painter behind the controls, mouse
// capture through the harness, double clicks and typed characters, radio
// groups cleared by the code, and combo boxes of picture items.
#include <gtest/gtest.h>

#include <vector>

#include <QWidget>

#include "platform/gui/Canvas.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/testing/Drive.h"
#include "TemplateControls.h"

using namespace platform::gui;
using namespace platform::gui::testing;
namespace res = platform::res;

namespace {

// Controls begin at x = 60 dialog units, which leaves the left side bare. The tests press at {5,
// 5}, double-click at {7, 9} and read pixel {3, 3} there, so keep that corner free when adding
// controls. Only the first radio button carries the Group style, so 11 and 12 form one group.
res::DialogTemplate AreaTemplate()
{
    res::DialogTemplate t;
    t.id = 9998;
    t.caption = "Area";
    t.style = res::style::Popup | res::style::Caption;
    t.cx = 100;
    t.cy = 80;
    t.controls = {
        Ctl(res::ControlKind::RadioButton, 11, "One", 60, 5, 35, 10, res::style::Group),
        Ctl(res::ControlKind::RadioButton, 12, "Two", 60, 17, 35, 10),
        Ctl(res::ControlKind::ComboBox, 13, "", 60, 40, 35, 60),
    };
    // The flag is set by position: index 2 is the combo box, and a control inserted before it
    // would shift the index.
    t.controls[2].dropList = true;
    return t;
}

// A dialog that paints its area and keeps the mouse and key events it gets.
class AreaDialog : public Dialog {
public:
    AreaDialog() : Dialog(AreaTemplate()) {}
    bool OnInitDialog() override
    {
        SetPainter([](Canvas& dc) { dc.FillRect({0, 0, 10, 10}, Brush::Solid(Rgb(0, 0, 255))); });
        // The event is stored before the capture changes, so the press that takes the capture and
        // the release that gives it up are both in the list. Other actions, a double click among
        // them, leave the capture alone.
        OnMouse([this](const MouseEvent& e) {
            mice.push_back(e);
            if (e.action == MouseAction::Down)
                CaptureMouse();
            else if (e.action == MouseAction::Up)
                ReleaseMouse();
        });
        OnKey([this](const KeyEvent& e) { keys.push_back(e); });
        return true;
    }
    std::vector<MouseEvent> mice;
    std::vector<KeyEvent> keys;
};

TEST(DialogArea, TheCaptureHoldsADragThatLeavesTheWindow)
{
    AreaDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // The client size is read from the widget because template units become pixels by way of the
    // font. The outside point then lies beyond the right and bottom edges whatever that size is.
    const Rect client{0, 0, dialog.Widget()->width(), dialog.Widget()->height()};
    const Point outside{client.right + 40, client.bottom + 30};

    // Without the capture a point beyond the window reaches nothing...
    SendMouseTo(dialog, MouseAction::Move, outside);
    EXPECT_TRUE(dialog.mice.empty());

    // ...with it, the moves and the release out there still arrive.
    SendMouseTo(dialog, MouseAction::Down, {5, 5});
    EXPECT_TRUE(dialog.HasCapture());
    SendMouseTo(dialog, MouseAction::Move, outside);
    SendMouseTo(dialog, MouseAction::Up, outside);
    // Three events are the press, the move and the release. The move sent before the press was not
    // recorded, so index 1 is the captured move.
    ASSERT_EQ(dialog.mice.size(), 3u);
    EXPECT_EQ(dialog.mice[1].action, MouseAction::Move);
    // The position arrives as sent, not clamped to the client area.
    EXPECT_EQ(dialog.mice[1].pos, outside);
    EXPECT_EQ(dialog.mice[2].action, MouseAction::Up);
    EXPECT_EQ(dialog.mice[2].pos, outside);
    EXPECT_FALSE(dialog.HasCapture());

    // The handler released the capture on the button's release, so the same move reaches nothing
    // again and the count stays at 3.
    SendMouseTo(dialog, MouseAction::Move, outside);
    EXPECT_EQ(dialog.mice.size(), 3u);
}

TEST(DialogArea, DoubleClicksAndTypedCharactersArriveInTheSystemsTerms)
{
    AreaDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // A double click sent by itself arrives as one event; the harness adds no press before it.
    SendMouseTo(dialog, MouseAction::DoubleClick, {7, 9}, MouseButton::Left, key_state::Shift);
    ASSERT_EQ(dialog.mice.size(), 1u);
    EXPECT_EQ(dialog.mice[0].action, MouseAction::DoubleClick);
    EXPECT_EQ(dialog.mice[0].button, MouseButton::Left);
    EXPECT_EQ(dialog.mice[0].pos, (Point{7, 9}));
    EXPECT_EQ(dialog.mice[0].keys, key_state::Shift);

    // A typed character brings a key code and a character: for q the key is 'Q' and the character
    // 'q'. An arrow key types nothing, so its character is 0.
    TypeCharTo(dialog, U'q');
    SendKeyTo(dialog, vk::Left, key_state::Control);
    ASSERT_EQ(dialog.keys.size(), 4u); // each a press and a release
    EXPECT_TRUE(dialog.keys[0].down);
    EXPECT_EQ(dialog.keys[0].key, 'Q');
    EXPECT_EQ(dialog.keys[0].character, 'q');
    EXPECT_FALSE(dialog.keys[1].down);
    EXPECT_EQ(dialog.keys[2].key, vk::Left);
    EXPECT_EQ(dialog.keys[2].keys, key_state::Control);
    EXPECT_EQ(dialog.keys[2].character, 0);
}

TEST(DialogArea, ThePainterDrawsTheAreaBehindTheControls)
{
    AreaDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // Render returns the painted area as a bitmap as wide as the widget. Pixel {3, 3} lies inside
    // the 10 by 10 square that the painter fills.
    const Bitmap area = dialog.Render();
    ASSERT_EQ(area.Width(), dialog.Widget()->width());
    EXPECT_EQ(area.GetPixel(3, 3), Rgb(0, 0, 255));
    // The same template without a painter gives a null bitmap, so test IsNull before reading
    // pixels from Render.
    Dialog plain(AreaTemplate());
    ASSERT_TRUE(plain.Create());
    EXPECT_TRUE(plain.Render().IsNull());
}

TEST(DialogArea, TheCodeClearsEveryRadioOfAGroup)
{
    AreaDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // The id names the group and the index counts its buttons from 0, so index 1 is button 12. An
    // index of -1 clears them all, and it is also what reading a group with nothing checked
    // returns.
    dialog.SetRadioIndex(11, 1);
    EXPECT_EQ(dialog.GetRadioIndex(11), 1);
    dialog.SetRadioIndex(11, -1);
    EXPECT_EQ(dialog.GetRadioIndex(11), -1);
    Click(dialog, 11); // the group stays exclusive for the user
    Click(dialog, 12);
    EXPECT_EQ(dialog.IsButtonChecked(11), 0);
    EXPECT_EQ(dialog.IsButtonChecked(12), 1);
}

TEST(DialogArea, PictureItemsKeepTheirPicturesAndHeight)
{
    AreaDialog dialog;
    ASSERT_TRUE(dialog.Create());
    ComboBox* combo = dialog.GetCombo(13);
    ASSERT_NE(combo, nullptr);
    // The pictures are 36 high, so reading back 40 shows that the height set here holds and is not
    // taken from them.
    combo->SetItemHeight(40);
    for (int i = 0; i < 3; ++i) {
        combo->AddString("");
        Bitmap picture(60, 36, 32);
        // The red value tells the items apart: 0, 80 and 160. Item 2 must therefore give back 160.
        picture.Fill(Rgb(static_cast<uint8_t>(80 * i), 0, 0));
        combo->SetItemPicture(i, picture);
    }
    EXPECT_EQ(combo->GetItemHeight(), 40);
    EXPECT_EQ(combo->GetItemPicture(2).GetPixel(5, 5), Rgb(160, 0, 0));
    // Index 3 is one past the last item and yields a null picture.
    EXPECT_TRUE(combo->GetItemPicture(3).IsNull());
}

TEST(FitRectKeepAspect, SmallerWiderTallerAndEqualPictures)
{
    struct Case {
        const char* name;
        int width, height;
        Rect expected;
    };
    const Rect target{170, 80, 300, 200}; // 130 x 120
    // The target's centre is {235, 140}. A 260 x 60 picture is halved to 130 x 30, so it runs from
    // y = 125 to 155. One of 30 x 240 becomes 15 x 120 with edges at 227.5 and 242.5, expected as
    // 228 and 243. Unscaled, 51 wide leaves 79 over, and half of that is cut to 39, so left is
    // 209. An empty picture gives an empty rectangle at the centre.
    const Case cases[] = {
        {"smaller: centred unscaled", 50, 40, {210, 120, 260, 160}},
        {"odd sizes halve down", 51, 41, {209, 119, 260, 160}},
        {"wider: the width limits", 260, 60, {170, 125, 300, 155}},
        {"taller: the height limits", 30, 240, {228, 80, 243, 200}},
        {"equal: the target itself", 130, 120, {170, 80, 300, 200}},
        {"one side equal: scaled by 1", 130, 60, {170, 110, 300, 170}},
        {"halves round up", 1000, 333, {170, 118, 300, 162}},
        {"no area", 0, 10, {235, 140, 235, 140}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitRectKeepAspect(target, c.width, c.height), c.expected) << c.name;
}

} // namespace
