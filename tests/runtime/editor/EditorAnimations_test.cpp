// The records that the editor's moving picture and rotate animation write,
// at both catalogue panels, read by the runtime's classes to the last byte
// with the fields the editor gave them; then run under a tick count the
// test sets: a rectangle whose position is bound to the moving picture's
// current point is drawn along the path, and the rotation answers its
// frames in both forms.
#include <gtest/gtest.h>

#include "EditorReadBack.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "editor/shapes/UnitPaintRect.h"
#include "editor/statements/UnitActAnimal.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunActAnimal.h"
#include "runtime/RunGroup.h"
#include "runtime/RunMoveAnimal.h"
#include "runtime/RunPaintRect.h"

namespace {

namespace gui = platform::gui;
using gui::Rgb;
using gui::testing::CountPixels;

constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kPaper = Rgb(10, 10, 10);

class EditorAnimations : public EditorReadBack {
protected:
    void SetUp() override
    {
        EditorReadBack::SetUp();
        picture.Fill(kPaper);
    }

    int Frame(CRunUnit& rotate, uint32_t at)
    {
        now = at;
        CRunValue v;
        EXPECT_EQ(rotate.Execute(&ctx, nullptr, &v), 1);
        return v.GetLong();
    }

    gui::Bitmap picture{200, 100};
    gui::Canvas canvas{picture};
};

INSTANTIATE_TEST_SUITE_P(Panels, EditorAnimations, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

std::unique_ptr<CUnitMoveAnimal> Path(std::vector<gui::Point> points, std::vector<uint16_t> steps)
{
    auto move = std::make_unique<CUnitMoveAnimal>();
    move->m_nCurX = points.front().x;
    move->m_nCurY = points.front().y;
    move->SetPath(std::move(points), std::move(steps));
    return move;
}

TEST_P(EditorAnimations, TheMovingPicturesPathIsReadAsWritten)
{
    auto path = Path({{10, 20}, {30, 20}, {30, 50}}, {5, 7});
    path->m_bRepeat = 0;
    auto& run = ReadBack<CRunMoveAnimal>(*path);
    EXPECT_EQ(run.m_ptCurrent, (gui::Point{10, 20}));
    EXPECT_EQ(run.m_ptStart, (gui::Point{10, 20}));
    EXPECT_EQ(run.m_enable.m_dwValue, 1u);
    EXPECT_EQ(run.m_reset.m_dwValue, 0u);
    EXPECT_EQ(run.m_byLoop, 0);
    ASSERT_EQ(run.m_segments.size(), 2u);
    EXPECT_EQ(run.m_segments[0].dx, 20);
    EXPECT_EQ(run.m_segments[0].dy, 0);
    EXPECT_EQ(run.m_segments[0].tenths, 5);
    EXPECT_EQ(run.m_segments[1].dx, 0);
    EXPECT_EQ(run.m_segments[1].dy, 30);
    EXPECT_EQ(run.m_segments[1].tenths, 7);

    // The permit bound to a panel bit: the record is linked and the
    // enable follows the bit.
    auto bound = Path({{0, 0}, {100, 0}}, {10});
    bound->m_linkPermit.var = bound->AppendAttached(PswRead(3));
    auto& linked = ReadBack<CRunMoveAnimal>(*bound);
    EXPECT_TRUE(linked.IsLinked());
    EXPECT_TRUE(linked.m_enable.m_op.IsBound());
    EXPECT_FALSE(linked.m_reset.m_op.IsBound());
    data.Psw().Create(16);
    linked.Execute(&ctx, nullptr, nullptr);
    CRunValue v;
    ASSERT_TRUE(linked.GetProperty(4, &v));
    EXPECT_EQ(v.GetLong(), 0) << "disabled while PSW3 is 0: the loaded step stays";
    data.Psw().SetWord(3, 1);
    for (uint32_t at : {0u, 100u, 200u}) {
        now = at;
        linked.Execute(&ctx, nullptr, nullptr);
    }
    ASSERT_TRUE(linked.GetProperty(0, &v));
    EXPECT_EQ(v.GetLong(), 10) << "permitted by PSW3";
}

TEST_P(EditorAnimations, ARectangleFollowsTheMovingPicture)
{
    // The group the editor makes: the moving picture beside the part it
    // moves, whose x and y ports are bound to its current point.
    CUnitGroup group;
    auto* move = static_cast<CUnitMoveAnimal*>(group.AppendMember(Path({{10, 20}, {110, 20}}, {10})));
    move->m_bRepeat = 0;
    auto rect = std::make_unique<CUnitPaintRect>(&project);
    rect->m_rect = {10, 20, 8, 6};
    rect->m_crLine = kRed;
    rect->m_bFill = 1;
    rect->m_fill.word[0] = kRed;
    for (auto [link, port] : {std::pair{&rect->m_linkX, 0}, std::pair{&rect->m_linkY, 1}}) {
        link->unit = move;
        link->byIndex = true;
        link->index = port;
    }
    group.AppendMember(std::move(rect));
    group.m_rect = {10, 20, 8, 6};
    auto& run = ReadBack<CRunGroup>(group);
    ASSERT_EQ(run.m_children.size(), 2u);

    // Each cycle the moving picture steps first, then the rectangle is drawn at its point.
    auto leftmost = [&] {
        for (int x = 0; x < picture.Width(); ++x)
            if (CountPixels(picture, kRed, {x, 20, x + 1, 26}) > 0)
                return x;
        return -1;
    };
    std::vector<int> seen;
    for (uint32_t at : {0u, 100u, 200u, 500u, 1000u, 1100u, 3000u}) {
        now = at;
        picture.Fill(kPaper);
        ASSERT_EQ(run.Execute(&ctx, &canvas, nullptr), 1);
        seen.push_back(leftmost());
        EXPECT_EQ(CountPixels(picture, kRed), 8 * 6) << at;
    }
    // The point lags one execution behind the tenths counted: at 500 ms it
    // shows the two tenths counted at 200 ms.
    EXPECT_EQ(seen, (std::vector<int>{10, 10, 20, 30, 110, 110, 110}));
}

TEST_P(EditorAnimations, RotateRecordsInBothFormsWithAndWithoutTheWrapByte)
{
    struct Case {
        const char* name;
        int repeat, wrap, period;
        std::vector<int> states; // empty: the range 10 to 7
        uint8_t loop, wrapRead;
        int frameCount;
    };
    const Case cases[] = {
        {"range with repeat and wrap", 1, 1, 10, {}, 1, 1, 4},
        {"range without repeat: no wrap byte", 0, 1, 0, {}, 0, 0, 4},
        {"list with repeat, no wrap", 1, 0, 3, {3, 5, 9}, 1, 0, 3},
        {"list without repeat", 0, 0, 0, {3, 5, 9}, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitActAnimalRotate rotate;
        rotate.m_bRepeat = c.repeat;
        rotate.m_bWrap = c.wrap;
        rotate.m_nPeriod = c.period;
        if (c.states.empty()) {
            rotate.SetMode(CUnitActAnimalRotate::kModeRange);
            rotate.m_nStart = 10;
            rotate.m_nEnd = 7;
        } else {
            rotate.SetMode(CUnitActAnimalRotate::kModeList);
            rotate.SetStates(c.states);
        }
        auto& run = ReadBack<CRunActAnimalRotate>(rotate);
        EXPECT_EQ(run.m_dwValue, 1u) << "permitted";
        EXPECT_EQ(run.m_restart.m_dwValue, 0u);
        EXPECT_EQ(run.m_byLoop, c.loop);
        EXPECT_EQ(run.m_byWrap, c.wrapRead);
        EXPECT_EQ(run.m_nPeriodMs, c.period * 100) << "the editor's tenths of a second";
        ASSERT_EQ(run.FrameCount(), c.frameCount);
        std::vector<int> frames;
        for (int i = 0; i < c.frameCount; ++i)
            frames.push_back(run.FrameAt(i));
        EXPECT_EQ(frames, (c.states.empty() ? std::vector<int>{10, 9, 8, 7} : c.states));
    }
}

TEST_P(EditorAnimations, TheRotationsFramesAreTheEditorsSequence)
{
    CUnitActAnimalRotate stepping;
    stepping.SetMode(CUnitActAnimalRotate::kModeList);
    stepping.SetStates({3, 5, 9});
    auto& steps = ReadBack<CRunActAnimalRotate>(stepping);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i)
        seen.push_back(Frame(steps, 0));
    EXPECT_EQ(seen, (std::vector<int>{5, 9, 5, 3, 5})) << "repeat turns back at the last state";

    CUnitActAnimalRotate timed;
    timed.m_bWrap = 1;
    timed.m_nPeriod = 10;
    timed.m_nStart = 0;
    timed.m_nEnd = 4;
    auto& time = ReadBack<CRunActAnimalRotate>(timed);
    EXPECT_EQ(Frame(time, 2000), 0);
    EXPECT_EQ(Frame(time, 2250), 1);
    EXPECT_EQ(Frame(time, 2500), 2);
    EXPECT_EQ(Frame(time, 3000), 0);
}

} // namespace
