// The linear and centre gradient editors driven headless on the fill page of
// a rectangle's sheet: the stop buttons, the presets, the direction radios
// and the angle, stops and sliders dragged with the mouse, the preview copy
// against the part, and the pixels of the preview.
#include <gtest/gtest.h>

#include <functional>

#include <QWidget>

#include "ShapeSupport.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/shapes/GradientMaps.h"
#include "editor/shapes/GradientPreview.h"
#include "editor/shapes/PageFill.h"
#include "editor/shapes/UnitPaintRect.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;

// Each of these has one full channel and two empty ones, so a blended pixel can still be told by a
// single channel, as the drawing test does with BlueOf, RedOf and GreenOf.
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kGreen = Rgb(0, 255, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);
// The panel's colour table as the fill page reads it.
const std::vector<ColorRef> kTable = {kBlack, kWhite, kRed, kGreen, kBlue};

// The combo text of a colour, as the colour combos list it.
std::string ColourText(ColorRef c)
{
    // SelectText picks a combo entry by its text, so this has to match the list exactly: kRed
    // gives "255, 0, 0".
    return std::to_string(RedOf(c)) + ", " + std::to_string(GreenOf(c)) + ", " + std::to_string(BlueOf(c));
}

// Runs a sheet holding only the fill page over `rect` and runs `step` on it.
void OnFillPage(CUnitPaintRect& rect, const std::function<void(PropertySheet&, CPageFill&)>& step)
{
    // Host, sheet and page live in this call's frame, so a step must not keep a reference to the
    // page or its preview copy for use after the sheet has closed.
    UnitSheetHost host;
    CProperty sheet("Rectangle", host);
    // The sheet works on the caller's part itself, not on a copy, so what OK writes can be read
    // from `rect` once this function returns.
    sheet.m_pUnit = &rect;
    CPageFill fill(kTable);
    sheet.AddPage(fill);
    ModalScript script;
    // Queued before DoModal, which returns only when the sheet has closed; a step therefore has to
    // end with PressOK or PressCancel.
    script.ThenSheet([&](PropertySheet& s) { step(s, fill); });
    sheet.DoModal();
    EXPECT_TRUE(script.Errors().empty());
    // A step still pending has never run, and neither have its expectations; without this check
    // such a test would pass without testing anything.
    EXPECT_EQ(script.Pending(), 0);
}

// The part covers x 10 to 210 and y 10 to 110 and fades from black to white. The middle stops are
// left at the part's own defaults, which is where the 0.25 in the drag test comes from.
std::unique_ptr<CUnitPaintRect> LinearRect(const ProjectContext* project)
{
    auto rect = std::make_unique<CUnitPaintRect>(project);
    rect->m_rect = {10, 10, 200, 100};
    rect->m_bFill = 1;
    rect->m_nFillKind = FillKind::Linear;
    rect->m_fill.colorCount = 2;
    rect->m_fill.linear[0] = kBlack;
    rect->m_fill.linear[1] = kWhite;
    return rect;
}

// word[0] is the colour that the kIdCenter combo edits; word[1] is the other end of the gradient.
std::unique_ptr<CUnitPaintRect> CentreRect(const ProjectContext* project)
{
    auto rect = std::make_unique<CUnitPaintRect>(project);
    rect->m_rect = {10, 10, 120, 80};
    rect->m_bFill = 1;
    rect->m_nFillKind = FillKind::Centerar;
    rect->m_fill.word[0] = kWhite;
    rect->m_fill.word[1] = kBlue;
    return rect;
}

// The point of a middle stop on the colour bar.
Point StopPoint(float f)
{
    // Uses the same StopX as the marker's place on the bar, with a y a little below the top edge,
    // so that a press here lands on the marker.
    return {gradient::StopX(CPageFillLinear::kBar, f), CPageFillLinear::kBar.top + 6};
}

// The three stops form a chain: 23017 unlocks 23022, which unlocks 23015. The colour count is two
// plus the stops that are checked, and each stop's colour combo is enabled along with its button's
// check.
TEST(LinearEditor, TheStopButtonsInTheirOrder)
{
    auto project = ProjectOn(kWhite);
    auto rect = LinearRect(project.get());
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        CPageFillLinear& l = page.Linear();
        // Bound once and read after every click, so the test also relies on the editor changing
        // its preview copy in place; a replaced copy would leave this reference dangling.
        const FillStyle& copy = l.PreviewCopy()->m_fill;
        EXPECT_FALSE(l.GetButton(23022)->IsEnabled());
        EXPECT_FALSE(l.GetButton(23015)->IsEnabled());
        for (int id : CPageFillLinear::kIdMiddle)
            EXPECT_FALSE(l.GetControl(id)->IsEnabled()) << id;

        Check(l, 23017);
        EXPECT_EQ(l.GetColorCount(), 3);
        EXPECT_EQ(copy.colorCount, 3);
        // A new stop lands halfway between the one before it and the bar's end: 0.5, then (0.5 +
        // 1) / 2 = 0.75, then (0.75 + 1) / 2 = 0.875.
        EXPECT_FLOAT_EQ(copy.stops[0], 0.5f);
        EXPECT_TRUE(l.GetControl(17011)->IsEnabled());
        EXPECT_TRUE(l.GetButton(23022)->IsEnabled());
        EXPECT_FALSE(l.GetButton(23015)->IsEnabled());

        Check(l, 23022);
        EXPECT_EQ(copy.colorCount, 4);
        EXPECT_FLOAT_EQ(copy.stops[1], 0.75f);
        EXPECT_TRUE(l.GetControl(1266)->IsEnabled());
        Check(l, 23015);
        EXPECT_EQ(copy.colorCount, 5);
        EXPECT_FLOAT_EQ(copy.stops[2], 0.875f);
        // The last stop can go alone, from five colours to four, and its combo 17012 is disabled
        // with it.
        Check(l, 23015, false);
        EXPECT_EQ(copy.colorCount, 4);
        EXPECT_FALSE(l.GetControl(17012)->IsEnabled());
        // Checked again so that the next step starts from all five colours and has two later stops
        // to clear.
        Check(l, 23015);

        // Unchecking the first stop takes the later ones with it.
        Check(l, 23017, false);
        EXPECT_EQ(copy.colorCount, 2);
        EXPECT_EQ(l.IsButtonChecked(23022), 0);
        EXPECT_EQ(l.IsButtonChecked(23015), 0);
        EXPECT_FALSE(l.GetButton(23022)->IsEnabled());
        EXPECT_FALSE(l.GetButton(23015)->IsEnabled());
        for (int id : CPageFillLinear::kIdMiddle)
            EXPECT_FALSE(l.GetControl(id)->IsEnabled()) << id;
        // The count is back at the two colours it started with, yet the page still counts as
        // modified.
        EXPECT_TRUE(page.IsModified());
        sheet.PressCancel();
    });
}

// Each preset sets the direction, the number of colours and the colours in one go, built from the
// chosen preset colour and white. The second half changes that colour while a preset is active and
// checks which ends follow it.
TEST(LinearEditor, TheTwelvePresetsWithTheColourOnRed)
{
    struct Case {
        int direction;
        ColorRef first, middle, last; // middle 0xFFFFFFFF: two colours
    };
    constexpr ColorRef kNone = 0xFFFFFFFF;
    // The row number is the preset's index in the combo. Rows 4 to 7 take the directions 2, 3, 3,
    // 2, so direction and colour order can't be worked out from the index by a simple rule.
    const Case cases[] = {
        {0, kRed, kNone, kWhite}, {0, kWhite, kNone, kRed}, {1, kRed, kNone, kWhite}, {1, kWhite, kNone, kRed},
        {2, kRed, kNone, kWhite}, {3, kRed, kNone, kWhite}, {3, kWhite, kNone, kRed}, {2, kWhite, kNone, kRed},
        {0, kRed, kWhite, kRed},  {0, kWhite, kRed, kWhite}, {1, kRed, kWhite, kRed}, {1, kWhite, kRed, kWhite},
    };
    auto project = ProjectOn(kWhite);
    auto rect = LinearRect(project.get());
    rect->m_fill.direction = 4;
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        CPageFillLinear& l = page.Linear();
        SelectText(l, CPageFillLinear::kIdColor, ColourText(kRed));
        // Starts from direction 4 with two middle stops, a state that no preset produces, so the
        // first preset has to reset the direction, the stops and the buttons itself.
        Click(l, 25004);
        Check(l, 23017);
        Check(l, 23022);
        const FillStyle& copy = l.PreviewCopy()->m_fill;
        for (int kind = 0; kind < kLinearPresetCount; ++kind) {
            SCOPED_TRACE(kind);
            const Case& c = cases[kind];
            // Selecting the entry that is already current might change nothing, so the selection
            // first moves to a neighbour. The remainder wraps 11 round to 0. After a pass the
            // combo stands on that pass's preset, so this matters for the first one.
            if (l.GetCombo(CPageFillLinear::kIdKind)->GetCurSel() == kind)
                Select(l, CPageFillLinear::kIdKind, (kind + 1) % kLinearPresetCount);
            Select(l, CPageFillLinear::kIdKind, kind);
            EXPECT_EQ(l.GetKindIndex(), kind);
            EXPECT_EQ(copy.direction, c.direction);
            EXPECT_EQ(l.GetRadioIndex(9056), c.direction);
            // No preset uses direction 4, the one direction with a free angle, so the edit has to
            // be disabled after each of them.
            EXPECT_FALSE(l.GetEdit(CPageFillLinear::kIdAngle)->IsEnabled());
            const int count = c.middle == kNone ? 2 : 3;
            EXPECT_EQ(copy.colorCount, count);
            EXPECT_EQ(l.IsButtonChecked(23017), count == 3 ? 1 : 0);
            EXPECT_EQ(l.IsButtonChecked(23022), 0);
            EXPECT_EQ(copy.linear[0], c.first);
            // The last colour sits right behind the ones in use: index 1 with two colours, index 2
            // with three.
            EXPECT_EQ(copy.linear[count - 1], c.last);
            if (count == 3) {
                EXPECT_EQ(copy.linear[1], c.middle);
                EXPECT_FLOAT_EQ(copy.stops[0], 0.5f);
            }
        }
        // A new colour goes where the preset uses it: the middle of 9...
        Select(l, CPageFillLinear::kIdKind, 9);
        SelectText(l, CPageFillLinear::kIdColor, ColourText(kGreen));
        EXPECT_EQ(copy.linear[0], kWhite);
        EXPECT_EQ(copy.linear[1], kGreen);
        EXPECT_EQ(copy.linear[2], kWhite);
        // ...both ends of 8, the last colour of 3.
        Select(l, CPageFillLinear::kIdKind, 8);
        SelectText(l, CPageFillLinear::kIdColor, ColourText(kBlue));
        EXPECT_EQ(copy.linear[0], kBlue);
        EXPECT_EQ(copy.linear[1], kWhite);
        EXPECT_EQ(copy.linear[2], kBlue);
        Select(l, CPageFillLinear::kIdKind, 3);
        // Preset 3 runs from white to the preset colour, so red replaces the blue left by the step
        // before and white stays in front.
        SelectText(l, CPageFillLinear::kIdColor, ColourText(kRed));
        EXPECT_EQ(copy.linear[0], kWhite);
        EXPECT_EQ(copy.linear[1], kRed);
        EXPECT_EQ(l.GetPresetColor(), kRed);
        sheet.PressOK();
    });
    // OK stores the preset's index and colour as well as the fill it produced; the direction has
    // gone from the 4 set at the start to the preset's 1.
    EXPECT_EQ(rect->m_fill.presetIndex, 3);
    EXPECT_EQ(rect->m_fill.presetColor, kRed);
    EXPECT_EQ(rect->m_fill.direction, 1);
    EXPECT_EQ(rect->m_fill.linear[1], kRed);
}

// Direction 4 is the free angle; the other four are fixed. The steps run in order on one open
// page, so each starts from the state the previous one left.
TEST(LinearEditor, TheDirectionRadiosAndTheAngle)
{
    auto project = ProjectOn(kWhite);
    auto rect = LinearRect(project.get());
    rect->m_fill.direction = 4;
    rect->m_fill.angle = 30;
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        CPageFillLinear& l = page.Linear();
        const FillStyle& copy = l.PreviewCopy()->m_fill;
        EXPECT_EQ(l.GetRadioIndex(9056), 4);
        EXPECT_EQ(l.GetItemText(CPageFillLinear::kIdAngle), "30");
        EXPECT_TRUE(l.GetEdit(CPageFillLinear::kIdAngle)->IsEnabled());

        // A step either clicks `radio` or, when `typed` is set, types into the angle edit and
        // ignores `radio`.
        struct Step {
            int radio;
            const char* typed;   // into the angle edit, or none
            int direction, angle;
            const char* shown;
            bool editable;
        };
        // Leaving direction 4 drops the angle: the 30 from the part is gone, and coming back by
        // 25004 shows "0". Text that is no number keeps the last good angle, so "4x" leaves 45 and
        // an empty edit leaves -120.
        const Step steps[] = {
            {1196, nullptr, 1, 0, "", false}, {9056, nullptr, 0, 0, "", false},
            {9052, nullptr, 3, 0, "", false}, {25004, nullptr, 4, 0, "0", true},
            {0, "45", 4, 45, "45", true},     {0, "4x", 4, 45, "4x", true},
            {0, "-120", 4, -120, "-120", true}, {0, "", 4, -120, "", true},
            {1304, nullptr, 2, 0, "", false},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.typed ? s.typed : std::to_string(s.radio));
            if (s.typed)
                SetText(l, CPageFillLinear::kIdAngle, s.typed);
            else
                Click(l, s.radio);
            EXPECT_EQ(l.GetDirection(), s.direction);
            EXPECT_EQ(l.GetAngle(), s.angle);
            EXPECT_EQ(copy.direction, s.direction);
            // For the fixed directions the test makes no claim about the angle in the copy, only
            // about the one GetAngle reports.
            if (s.direction == 4) {
                EXPECT_EQ(copy.angle, s.angle);
            }
            // The edit keeps the raw text, so it can differ from the angle in use: "4x" is shown
            // while the angle is 45.
            EXPECT_EQ(l.GetItemText(CPageFillLinear::kIdAngle), s.shown);
            EXPECT_EQ(l.GetEdit(CPageFillLinear::kIdAngle)->IsEnabled(), s.editable);
        }
        sheet.PressCancel();
    });
}

TEST(LinearEditor, AStopDraggedWithTheMouseStopsAtTheBarsEnd)
{
    auto project = ProjectOn(kWhite);
    auto rect = LinearRect(project.get());
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        CPageFillLinear& l = page.Linear();
        // Creates the stop at 0.5, so the press below at StopPoint(0.5f) hits its marker.
        Check(l, 23017);
        const FillStyle& copy = l.PreviewCopy()->m_fill;
        SendMouseTo(l, MouseAction::Down, StopPoint(0.5f));
        // Past the window's edge: the capture still brings the moves.
        SendMouseTo(l, MouseAction::Move, {l.Widget()->width() + 50, 11});
        // The marker is held three pixels short of the bar's end: of the 274 pixels between the
        // ends it may use 271, which is about 0.989.
        EXPECT_FLOAT_EQ(copy.stops[0], 271.0f / 274.0f);
        SendMouseTo(l, MouseAction::Up, {l.Widget()->width() + 50, 11});
        // The release has to give the capture back, or the next move would still drag the stop.
        EXPECT_FALSE(l.HasCapture());
        SendMouseTo(l, MouseAction::Move, {60, 11}); // no drag now
        EXPECT_FLOAT_EQ(copy.stops[0], 271.0f / 274.0f);

        // A press beside every stop starts nothing.
        SendMouseTo(l, MouseAction::Down, {40, 11});
        SendMouseTo(l, MouseAction::Move, {100, 11});
        SendMouseTo(l, MouseAction::Up, {100, 11});
        EXPECT_FLOAT_EQ(copy.stops[0], 271.0f / 274.0f);

        float stops[3];
        l.GetStops(stops);
        EXPECT_FLOAT_EQ(stops[0], 271.0f / 274.0f);
        // The editor shows its own fraction while the part still holds its default; OK below
        // carries the dragged one over.
        EXPECT_FLOAT_EQ(rect->m_fill.stops[0], 0.25f); // the part waits for Apply
        sheet.PressOK();
    });
    EXPECT_FLOAT_EQ(rect->m_fill.stops[0], 271.0f / 274.0f);
    EXPECT_EQ(rect->m_fill.colorCount, 3);
}

TEST(LinearEditor, ThePreviewMarksTheStopsAndKeepsTheAspect)
{
    auto project = ProjectOn(kWhite);
    auto rect = LinearRect(project.get());
    rect->m_rect = {0, 0, 600, 300}; // far larger than the preview
    // Both ends and the outline are red, so a pixel of the part is red wherever it is sampled and
    // whatever the blend does.
    rect->m_fill.linear[0] = kRed;
    rect->m_fill.linear[1] = kRed;
    rect->m_crLine = kRed;
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        CPageFillLinear& l = page.Linear();
        // 600 x 300 in 126 x 116: 126 x 63, centred at y 140.
        const Rect fitted = FitRectKeepAspect(CPageFillLinear::kPreview.Inflate(-2, -2), 600, 300);
        EXPECT_EQ(fitted, (Rect{172, 109, 298, 172}));
        Bitmap area = l.Render();
        // (235, 140) is the middle of the fitted rectangle. Rows 112 and 105 lie just inside and
        // just outside its top at 109, and 176 lies past its bottom at 172; a preview stretched to
        // the whole box would paint the outer two red.
        EXPECT_EQ(area.GetPixel(235, 140), kRed);
        EXPECT_EQ(area.GetPixel(235, 112), kRed);
        EXPECT_EQ(area.GetPixel(235, 105), kWhite);
        EXPECT_EQ(area.GetPixel(235, 176), kWhite);
        EXPECT_EQ(area.GetPixel(2, 2), kGradientEditorFace);

        Check(l, 23017);
        Check(l, 23022);
        // Render returns a picture of one moment, so the new markers show only in a fresh one.
        area = l.Render();
        const Rect bar = CPageFillLinear::kBar;
        // A marker is a black line seen near both the top and the bottom of the bar; five pixels
        // to its right the bar's own colour must be back.
        for (float f : {0.5f, 0.75f}) {
            const int x = gradient::StopX(bar, f);
            EXPECT_EQ(area.GetPixel(x, bar.top + 1), kBlack) << f;
            EXPECT_EQ(area.GetPixel(x, bar.bottom - 2), kBlack) << f;
            EXPECT_NE(area.GetPixel(x + 5, bar.top + 1), kBlack) << f;
        }
        sheet.PressCancel();
    });
}

TEST(LinearEditor, TheCopyIsTheEditorsUntilApply)
{
    auto project = ProjectOn(kWhite);
    auto rect = LinearRect(project.get());
    // Comparing the serialized part catches a change to any saved field, not just to the ones
    // edited here.
    const Vec before = UnitToBytes(*rect);
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        CPageFillLinear& l = page.Linear();
        Check(l, 23017);
        Click(l, 1196);
        SelectText(l, CPageFillLinear::kIdFirst, ColourText(kBlue));
        SelectText(l, CPageFillLinear::kIdMiddle[0], ColourText(kRed));
        EXPECT_EQ(l.PreviewCopy()->m_fill.linear[0], kBlue);
        EXPECT_NE(l.PreviewCopy(), rect.get());
        EXPECT_EQ(UnitToBytes(*rect), before);
        sheet.PressCancel();
    });
    EXPECT_EQ(UnitToBytes(*rect), before);

    // The second run opens on the same part, which Cancel left with two colours, so the stop has
    // to be checked again before its combo can be used.
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        CPageFillLinear& l = page.Linear();
        Check(l, 23017);
        Click(l, 9056);
        SelectText(l, CPageFillLinear::kIdFirst, ColourText(kBlue));
        SelectText(l, CPageFillLinear::kIdMiddle[0], ColourText(kRed));
        SelectText(l, CPageFillLinear::kIdLast, ColourText(kGreen));
        sheet.PressOK();
    });
    EXPECT_EQ(rect->m_fill.colorCount, 3);
    EXPECT_EQ(rect->m_fill.linear[0], kBlue);
    EXPECT_EQ(rect->m_fill.linear[1], kRed);
    EXPECT_EQ(rect->m_fill.linear[2], kGreen);
    Bitmap drawn(240, 140, 32);
    Canvas dc(drawn);
    rect->Draw(dc, 0);
    // Samples the middle row four pixels inside the left edge, at the centre and four pixels
    // inside the right edge. Four of the 100 pixels to the middle stop is a 4% blend, leaving blue
    // near 245, so a limit of 200 has room to spare.
    const ColorRef left = drawn.GetPixel(14, 60), middle = drawn.GetPixel(110, 60), right = drawn.GetPixel(206, 60);
    EXPECT_GT(BlueOf(left), 200);
    EXPECT_GT(RedOf(middle), 200);
    EXPECT_GT(GreenOf(right), 200);
}

TEST(CentreEditor, SlidersDraggedWithTheMouseAndTheirLabels)
{
    auto project = ProjectOn(kWhite);
    auto rect = CentreRect(project.get());
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        CPageFillCenterar& c = page.Centerar();
        EXPECT_EQ(c.SliderLabel(CPageFillCenterar::CenterX), "X: 50%");
        EXPECT_EQ(c.SliderLabel(CPageFillCenterar::FocusY), "Ratio Y: 0%");
        const FillStyle& copy = c.PreviewCopy()->m_fill;
        EXPECT_EQ(copy.word[1], kBlue);

        // `toX` is the mouse position of the move and the release; `value` and `label` are what
        // the slider must show afterwards.
        struct Drag {
            int slider;
            int toX;
            float value;
            const char* label;
        };
        // Covers both overshoots and two exact positions: 2000 is cut to the right end and -40 to
        // the left end, 83 is the joint for -1, and 155 is the middle of the track.
        const Drag drags[] = {
            {CPageFillCenterar::CenterX, 2000, 9.0f, "X: 900%"},
            {CPageFillCenterar::CenterY, 83, -1.0f, "Y:-100%"},
            {CPageFillCenterar::FocusX, 155, 0.5f, "Ratio X: 50%"},
            {CPageFillCenterar::FocusY, -40, 0.0f, "Ratio Y: 0%"},
        };
        for (const Drag& d : drags) {
            SCOPED_TRACE(d.label);
            const Point o = CPageFillCenterar::kSliderOrigin[d.slider];
            SendMouseTo(c, MouseAction::Down, {c.MarkerX(d.slider), o.y + 18});
            // The mouse leaves the slider's row on purpose: once a drag has begun, only x decides
            // the value.
            SendMouseTo(c, MouseAction::Move, {d.toX, o.y + 60});
            SendMouseTo(c, MouseAction::Up, {d.toX, o.y + 60});
            EXPECT_FLOAT_EQ(c.SliderValue(d.slider), d.value);
            EXPECT_EQ(c.SliderLabel(d.slider), d.label);
        }
        EXPECT_FLOAT_EQ(copy.centerX, 9.0f);
        EXPECT_FLOAT_EQ(copy.centerY, -1.0f);
        EXPECT_FLOAT_EQ(copy.focusX, 0.5f);
        // The part keeps its centre until OK, although the page already counts as modified.
        EXPECT_FLOAT_EQ(rect->m_fill.centerX, 0.5f);
        EXPECT_TRUE(page.IsModified());

        SelectText(c, CPageFillCenterar::kIdCenter, ColourText(kRed));
        EXPECT_EQ(copy.word[0], kRed);
        EXPECT_EQ(rect->m_fill.word[0], kWhite);
        sheet.PressOK();
    });
    EXPECT_FLOAT_EQ(rect->m_fill.centerX, 9.0f);
    EXPECT_FLOAT_EQ(rect->m_fill.centerY, -1.0f);
    EXPECT_FLOAT_EQ(rect->m_fill.focusX, 0.5f);
    EXPECT_EQ(rect->m_fill.word[0], kRed);
}

// The editor opens its centre and focus on defaults when the part has another kind of fill, so the
// leftover centerX of 3 must not show up as "X: 300%".
TEST(CentreEditor, APartWithoutACentreFillStartsAboutTheMiddle)
{
    auto project = ProjectOn(kWhite);
    auto rect = CentreRect(project.get());
    rect->m_nFillKind = FillKind::Solid;
    rect->m_fill.centerX = 3.0f;
    const Vec before = UnitToBytes(*rect);
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        CPageFillCenterar& c = page.Centerar();
        const CUnitPaint& copy = *c.PreviewCopy();
        // The copy is switched to the centre fill so that the preview can show it; the part itself
        // stays solid, as the byte comparison after Cancel proves.
        EXPECT_EQ(copy.m_nFillKind, FillKind::Centerar);
        EXPECT_EQ(copy.m_bFill, 1);
        EXPECT_FLOAT_EQ(copy.m_fill.centerX, 0.5f);
        EXPECT_FLOAT_EQ(copy.m_fill.focusX, 0.0f);
        EXPECT_EQ(c.SliderLabel(CPageFillCenterar::CenterX), "X: 50%");
        sheet.PressCancel();
    });
    EXPECT_EQ(UnitToBytes(*rect), before);
}

TEST(CentreEditor, ThePreviewShowsTheCopyFitted)
{
    auto project = ProjectOn(kWhite);
    auto rect = CentreRect(project.get());
    rect->m_rect = {0, 0, 40, 30}; // smaller: centred unscaled
    rect->m_fill.word[0] = kGreen;
    rect->m_fill.word[1] = kGreen;
    rect->m_crLine = kGreen;
    OnFillPage(*rect, [&](PropertySheet& sheet, CPageFill& page) {
        const Bitmap area = page.Centerar().Render();
        const Rect fitted = FitRectKeepAspect(CPageFillCenterar::kPreview.Inflate(-2, -2), 40, 30);
        // The 40 x 30 part keeps its size and is centred about (75, 62); fitting shrinks a part
        // that is too large but does not enlarge a small one.
        EXPECT_EQ(fitted, (Rect{55, 47, 95, 77}));
        EXPECT_EQ(area.GetPixel(75, 62), kGreen);
        // Three rows above the part and, on the next line, five columns to its left: both would be
        // green if the preview had been scaled up.
        EXPECT_EQ(area.GetPixel(75, 44), kWhite);
        EXPECT_EQ(area.GetPixel(50, 62), kWhite);
        sheet.PressCancel();
    });
}

} // namespace
