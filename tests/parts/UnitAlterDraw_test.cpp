// The placeholder and the conditional containers drawn in the editor: the
// dashed named box, and the one member the view's state chooses.
#include <gtest/gtest.h>

#include "AlterSupport.h"
#include "TextSupport.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/ViewState.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitNop.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/PicImageUnits.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::testing::CountPixels;

// Records that it was drawn, and with which flag.
class DrawnMember : public TestUnitBase {
public:
    // The log is held by reference, so it must outlive the member; the tests declare it before the
    // container that owns the members, which is therefore destroyed first.
    explicit DrawnMember(std::vector<std::string>& log) : TestUnitBase(9521), m_log(log) {}
    // An entry joins the name and the flag received, so "m2:1" means member m2 was drawn with flag
    // 1.
    void Draw(platform::gui::Canvas&, int flag) override { m_log.push_back(m_strName + ":" + std::to_string(flag)); }

private:
    std::vector<std::string>& m_log;
};

TEST(AlterDraw, EmptyContainersAndThePlaceholderDrawTheirNamedBox)
{
    CUnitAlterIf ifPart;
    CUnitAlterSwitch switchPart;
    CUnitNop nop;
    for (CUnit* part : {static_cast<CUnit*>(&ifPart), static_cast<CUnit*>(&switchPart), static_cast<CUnit*>(&nop)}) {
        SCOPED_TRACE(part->GetName());
        // Position and size: the box spans x 6 to 66 and y 5 to 29, which is where the pixel
        // counts below look.
        part->m_rect = {6, 5, 60, 24};
        const panel::PanelSettings& panel = part->Project().panel;
        // The ink is derived from the background just as the settings give it, so the counts hold
        // for whatever default colour the project has.
        const ColorRef ink = panel::GetInverseColor(panel, panel.GetBackground());
        Bitmap bitmap(80, 40, 32);
        bitmap.Fill(panel.GetBackground());
        {
            // The inner block ends the canvas before the bitmap's pixels are counted.
            platform::gui::Canvas dc(bitmap);
            part->Draw(dc, 1);
        }
        // The name inside the box at its top-left, the dashed outline around.
        EXPECT_GT(CountPixels(bitmap, ink, {8, 6, 40, 18}), 10);
        // One row of 60 pixels along the bottom edge: more than 10 inked shows that a line is
        // there, fewer than 60 that it has gaps.
        const int bottom = CountPixels(bitmap, ink, {6, 29, 66, 30});
        EXPECT_GT(bottom, 10);
        EXPECT_LT(bottom, 60);
        EXPECT_EQ(CountPixels(bitmap, ink, {67, 0, 80, 40}), 0);

        // A hidden part must leave no ink at all. The bitmap is refilled first, or the box from
        // the first drawing would be counted.
        part->m_bShow = false;
        bitmap.Fill(panel.GetBackground());
        {
            platform::gui::Canvas dc(bitmap);
            part->Draw(dc, 1);
        }
        EXPECT_EQ(CountPixels(bitmap, ink), 0);
    }
}

TEST(AlterDraw, TheViewsStateChoosesTheMemberOfAConditionWithoutAValue)
{
    struct Case {
        bool isIf;
        bool noValue; // the condition names an output known only on the panel
        int current;
        ViewState state;
        const char* drawn; // "" for nothing
    };
    // With a valueless condition a SWITCH takes the display state, held to its last member: state
    // 9 of three members draws m2. An IF looks at the state only under a template preview, where
    // the state preview picks m0 and its absence m1. Otherwise the current index decides and is
    // not clamped, so 7 or 5 draws nothing.
    const Case cases[] = {
        {false, true, 0, {0, false, false}, "m0:1"},
        {false, true, 0, {2, false, false}, "m2:1"},
        {false, true, 0, {9, false, false}, "m2:1"}, // at most the last member
        {false, false, 1, {2, false, false}, "m1:1"},
        {false, false, 7, {0, false, false}, ""},
        {true, true, 1, {0, true, true}, "m0:1"},
        {true, true, 0, {0, false, true}, "m1:1"},
        {true, true, 1, {0, true, false}, "m1:1"}, // not in a pressed-look template: the current member
        {true, false, 0, {0, true, true}, "m0:1"},
        {true, false, 5, {0, false, false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isIf ? "IF" : "SWITCH") + " current " + std::to_string(c.current) + " state "
                     + std::to_string(c.state.displayState) + (c.state.statePreview ? " preview" : "")
                     + (c.state.templatePreview ? " template" : ""));
        std::vector<std::string> log;
        std::unique_ptr<CUnitAlter> part = MakeAlter(c.isIf);
        for (int i = 0; i < (c.isIf ? 2 : 3); ++i)
            part->AppendMember(std::make_unique<DrawnMember>(log))->m_strName = "m" + std::to_string(i);
        if (c.noValue)
            part->m_linkCondition.var = part->AppendAttached(std::make_unique<VarUnit>());
        part->m_nCurrent = c.current;
        Bitmap bitmap(10, 10, 32);
        platform::gui::Canvas dc(bitmap);
        // The canvas is given the address of the state, which lives in the case table and so
        // outlasts the drawing.
        dc.SetContext(&c.state);
        // The container is drawn with flag 0, yet the expected entries end in 1: the chosen member
        // gets its own flag, not the caller's.
        part->Draw(dc, 0);
        // The whole log is compared, so a second member drawn by mistake fails the case too.
        EXPECT_EQ(log, c.drawn[0] ? std::vector<std::string>{c.drawn} : std::vector<std::string>{});
    }
}

TEST(AlterDraw, ANestedContainerSeesTheSameState)
{
    std::vector<std::string> log;
    CUnitAlterSwitch outer;
    auto inner = std::make_unique<CUnitAlterSwitch>();
    for (int i = 0; i < 3; ++i)
        inner->AppendMember(std::make_unique<DrawnMember>(log))->m_strName = "m" + std::to_string(i);
    inner->m_linkCondition.var = inner->AppendAttached(std::make_unique<VarUnit>());
    // The inner container is filled and linked before this move, which leaves the local pointer
    // null.
    outer.AppendMember(std::move(inner));
    Bitmap bitmap(10, 10, 32);
    platform::gui::Canvas dc(bitmap);
    const ViewState state{1, false, false};
    dc.SetContext(&state);
    // The outer SWITCH has a single member and no bound condition, so it draws the inner one;
    // state 1 then picks m1 of the three inside, though the context was set only once, on the
    // canvas.
    outer.Draw(dc, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"m1:1"}));
}

} // namespace
