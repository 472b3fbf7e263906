// The record that the editor's scroll text writes, at both catalogue
// panels: two messages of static text members, one shown by a constant and
// one by a panel word, read by the runtime's scroll text to the last byte
// with the members' text widths and the members as its display units; then
// scrolled on a screen: only the message whose condition holds runs, its
// texts enter at the screen's right edge and draw where they are moved.
#include <gtest/gtest.h>

#include "EditorReadBack.h"
#include "editor/parts/UnitScrollText.h"
#include "editor/parts/UnitText.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunScreen.h"
#include "runtime/RunScrollText.h"
#include "runtime/RunText.h"

namespace {

namespace gui = platform::gui;
using gui::testing::CountPixels;

constexpr gui::ColorRef kWhite = gui::Rgb(255, 255, 255), kRed = gui::Rgb(255, 0, 0);
constexpr gui::ColorRef kPaper = gui::Rgb(10, 10, 10);

std::unique_ptr<CUnitText> Static(const char* text, int height)
{
    auto part = std::make_unique<CUnitText>();
    part->m_nMode = CUnitText::kModeText;
    part->m_logFont = gui::LogFont::Make("DejaVu Sans", 14);
    part->m_strText = text;
    part->m_rect = {0, 10, 40, height};
    part->m_crFore = kWhite;
    part->m_crBack = kRed;
    return part;
}

class EditorScrollText : public EditorReadBack {};

INSTANTIATE_TEST_SUITE_P(Panels, EditorScrollText, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EditorScrollText, TwoMessagesOfTextsAreReadAndScrolled)
{
    CUnitScrollText scroll(&project);
    scroll.m_rect = {0, 10, 200, 20};
    std::vector<int> widths;
    for (const char* text : {"Hi", "there", "now"}) {
        auto part = Static(text, 20);
        widths.push_back(CUnitScrollText::MemberWidth(*part));
        scroll.AppendMember(std::move(part));
    }
    ScrollMessage first;
    first.count = 2;
    *first.value = 1;
    ScrollMessage second;
    second.count = 1;
    second.link->var = scroll.AppendAttached(PswRead(4));
    scroll.m_messages.push_back(std::move(first));
    scroll.m_messages.push_back(std::move(second));

    auto& run = ReadBack<CRunScrollText>(scroll);
    EXPECT_TRUE(run.IsLinked()) << "a message is bound";
    EXPECT_EQ(run.m_enable.m_dwValue, 1u);
    EXPECT_EQ(run.m_nGap, 20) << "the editor's step";
    EXPECT_EQ(run.m_bySpeed, 0) << "the editor's option byte";
    ASSERT_EQ(run.m_messages.size(), 2u);
    EXPECT_EQ(run.m_messages[0]->widths, (std::vector<int>{widths[0], widths[1]}));
    EXPECT_EQ(run.m_messages[1]->widths, (std::vector<int>{widths[2]}));
    EXPECT_FALSE(run.m_messages[0]->condition.m_op.IsBound());
    EXPECT_TRUE(run.m_messages[1]->condition.m_op.IsBound());
    ASSERT_EQ(run.m_children.size(), 3u);
    for (const auto& child : run.m_children)
        EXPECT_NE(dynamic_cast<CRunText*>(child.get()), nullptr) << "the members are the display units";
    EXPECT_EQ(run.m_messages[0]->units[1], run.m_children[1].get());
    EXPECT_EQ(run.m_messages[1]->units[0], run.m_children[2].get());

    // On a screen 120 wide, with PSW4 at 0: only the first message runs.
    data.Psw().Create(16);
    CRunScreen screen(1, 120, 40);
    for (CRunUnit* unit : {static_cast<CRunUnit*>(&run), run.m_children[0].get(), run.m_children[1].get(),
                           run.m_children[2].get()})
        unit->m_pScreen = &screen;
    gui::Bitmap picture(160, 40);
    gui::Canvas canvas(picture);
    picture.Fill(kPaper);
    EXPECT_EQ(run.Execute(&ctx, &canvas, nullptr), 1);
    ASSERT_EQ(run.Running().size(), 1u);
    CRunValue x;
    ASSERT_TRUE(run.m_children[0]->GetProperty(0, &x));
    EXPECT_EQ(x.GetLong(), 119);
    for (int i = 0; i < 60; ++i) {
        picture.Fill(kPaper);
        run.Execute(&ctx, &canvas, nullptr);
    }
    ASSERT_TRUE(run.m_children[0]->GetProperty(0, &x));
    EXPECT_EQ(x.GetLong(), 59);
    ASSERT_TRUE(run.m_children[1]->GetProperty(0, &x));
    EXPECT_EQ(x.GetLong(), 59 + widths[0]);
    EXPECT_EQ(CountPixels(picture, kRed, {0, 10, 59, 30}), 0) << "nothing left of the offset";
    EXPECT_GT(CountPixels(picture, kRed, {59, 10, 59 + widths[0], 30}), 0) << "the first text where it was moved";
}

} // namespace
