// The trend map's sheet driven headless: its pages in order, the radio
// groups written as bytes, the count refused out of range, and the view
// repainted by the "Aspect" page only.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "editor/model/UnitSheetHost.h"
#include "editor/parts/PageTrend.h"
#include "editor/parts/UnitTrend.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using platform::gui::PropertySheet;
using platform::gui::testing::Click;
using platform::gui::testing::ModalScript;
using platform::gui::testing::SetText;
using V = CPageTrendView;
using D = CPageTrendData;

// The count is not reset between sheets, so a later check builds on the repaints of earlier ones
// in the same test.
struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect&) override { ++repaints; }
    void SetCursor(int) override {}
    int repaints = 0;
};

// The template argument is the class expected at `index`. A wrong class or a null page throws,
// since ASSERT_* cannot be used in a function that returns a value.
template <class Page> Page& PageAt(PropertySheet& sheet, int index)
{
    auto* page = dynamic_cast<Page*>(sheet.GetPage(index));
    if (!page)
        throw std::logic_error("unexpected page at " + std::to_string(index));
    return *page;
}

class TrendSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        part.m_rect = {5, 6, 70, 80};
        part.m_nTotalCount = 40;
        part.m_byPattern = 1;
        part.m_byAlign = 1;
        part.m_byDirection = 0;
        part.m_byDataType = 1;
        part.m_byOrder = 0;
        part.m_byRefPoint = 1;
    }

    // Runs the part's sheet; `step` works it and ends it.
    void Run(std::function<void(PropertySheet&)> step)
    {
        // The step is queued first because ShowProperties blocks until the sheet ends. Pending()
        // at zero then shows that the step was run, not skipped along with its checks.
        script.ThenSheet(std::move(step));
        EXPECT_EQ(part.ShowProperties(&view), 1);
        EXPECT_TRUE(script.Errors().empty()) << script.Errors().front();
        EXPECT_EQ(script.Pending(), 0);
    }

    CUnitTrend part;
    RecordingView view;
    ModalScript script;
};

TEST_F(TrendSheet, ThePagesFollowInOrderFilledFromThePart)
{
    Run([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Trend Map");
        ASSERT_EQ(sheet.GetPageCount(), 4);
        V& aspect = PageAt<V>(sheet, 0);
        EXPECT_EQ(aspect.IsButtonChecked(V::kIdDot), 1);
        EXPECT_EQ(aspect.IsButtonChecked(V::kIdMiddle), 1);
        EXPECT_EQ(aspect.IsButtonChecked(V::kIdHorizon), 1);
        EXPECT_EQ(aspect.IsButtonChecked(V::kIdFold), 0);
        auto& colors = PageAt<CHuetabCommon>(sheet, 2);
        EXPECT_EQ(colors.GetItemCount(), 1);
        auto& position = PageAt<CPlacardCommon>(sheet, 3);
        EXPECT_EQ(position.m_nX, 5);
        EXPECT_EQ(position.m_nHeight, 80);
        // The sheet opens on the first page, so the data page is made active before its controls
        // are read.
        ASSERT_TRUE(sheet.SetActivePage(1));
        D& data = PageAt<D>(sheet, 1);
        EXPECT_EQ(data.GetItemText(D::kIdCount), "40");
        EXPECT_EQ(data.IsButtonChecked(D::kIdWord), 1);
        EXPECT_EQ(data.IsButtonChecked(D::kIdLeftRight), 1);
        EXPECT_EQ(data.IsButtonChecked(D::kIdBottomLeft), 1);
        sheet.PressCancel();
    });
    EXPECT_EQ(part.m_byPattern, 1); // Cancel writes nothing
    EXPECT_EQ(view.repaints, 0);
}

TEST_F(TrendSheet, TheRadiosAreWrittenAsTheirIndexInDialogOrder)
{
    Run([](PropertySheet& sheet) {
        V& aspect = PageAt<V>(sheet, 0);
        // Filling the controls from the part must not mark the page; only the click that follows
        // does.
        EXPECT_FALSE(aspect.IsModified());
        Click(aspect, V::kIdColumn);
        EXPECT_TRUE(aspect.IsModified());
        Click(aspect, V::kIdTail);
        Click(aspect, V::kIdVertical);
        ASSERT_TRUE(sheet.SetActivePage(1));
        D& data = PageAt<D>(sheet, 1);
        EXPECT_FALSE(data.IsModified());
        Click(data, D::kIdDWord);
        EXPECT_TRUE(data.IsModified());
        Click(data, D::kIdRightLeft);
        Click(data, D::kIdBottomRight);
        // 65535 is the highest count accepted; the 0 typed in the second run is the lowest.
        SetText(data, D::kIdCount, "65535");
        sheet.PressOK();
    });
    EXPECT_EQ(part.m_byPattern, 2);
    EXPECT_EQ(part.m_byAlign, 2);
    EXPECT_EQ(part.m_byDirection, 1);
    EXPECT_EQ(part.m_byDataType, 2); // "&DWord" is the third of its group
    EXPECT_EQ(part.m_byOrder, 1);
    // Bottom right is index 0 of this group and bottom left index 1, which is why the fixture's 1
    // shows as bottom left.
    EXPECT_EQ(part.m_byRefPoint, 0);
    EXPECT_EQ(part.m_nTotalCount, 65535);

    // The second run starts from the values just written and brings the aspect groups and the data
    // type back to index 0, so a zero has to be written like any other index.
    Run([](PropertySheet& sheet) {
        Click(PageAt<V>(sheet, 0), V::kIdFold);
        Click(PageAt<V>(sheet, 0), V::kIdHead);
        Click(PageAt<V>(sheet, 0), V::kIdHorizon);
        ASSERT_TRUE(sheet.SetActivePage(1));
        Click(PageAt<D>(sheet, 1), D::kIdByte);
        SetText(PageAt<D>(sheet, 1), D::kIdCount, "0");
        sheet.PressOK();
    });
    EXPECT_EQ(part.m_byPattern, 0);
    EXPECT_EQ(part.m_byAlign, 0);
    EXPECT_EQ(part.m_byDirection, 0);
    EXPECT_EQ(part.m_byDataType, 0);
    EXPECT_EQ(part.m_nTotalCount, 0);
}

TEST_F(TrendSheet, ACountOutOfRangeIsRefusedAndThePageStaysOpen)
{
    platform::gui::testing::ScriptedPrompts prompts;
    // One past the top, one below zero, a trailing letter and an empty field. Unlike the value
    // field of the text part, the count is refused and not clamped or read up to the letter.
    for (const char* typed : {"65536", "-1", "12x", ""}) {
        SCOPED_TRACE(typed);
        const size_t before = prompts.Messages().size();
        Run([&](PropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            D& data = PageAt<D>(sheet, 1);
            // A valid change on the same page: it too must be held back when the count is refused,
            // so the data type stays 1.
            Click(data, D::kIdDWord);
            SetText(data, D::kIdCount, typed);
            sheet.PressOK();
            EXPECT_EQ(sheet.GetActivePage(), &data); // still open on the data page
            EXPECT_FALSE(sheet.SetActivePage(0));    // nor can it be left
            // One message comes from OK and one from the attempt to switch pages.
            EXPECT_EQ(prompts.Messages().size(), before + 2);
            sheet.PressCancel();
        });
        EXPECT_EQ(part.m_nTotalCount, 40);
        EXPECT_EQ(part.m_byDataType, 1);
    }
}

TEST_F(TrendSheet, OnlyTheAspectPageRepaintsTheView)
{
    Run([](PropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(1));
        SetText(PageAt<D>(sheet, 1), D::kIdCount, "12");
        sheet.PressApply();
        // Cancel after Apply does not take back the 12 already applied.
        sheet.PressCancel();
    });
    EXPECT_EQ(view.repaints, 1); // the aspect page, shown first, applies too
    EXPECT_EQ(part.m_nTotalCount, 12);

    // The data page alone on a sheet repaints nothing.
    UnitSheetHost host;
    // Built by hand and not through ShowProperties, so the test itself has to set the part and the
    // view and fill the page before DoModal.
    CProperty sheet("Trend Map", host);
    sheet.m_pUnit = &part;
    sheet.m_pView = &view;
    D data;
    data.FillFrom(part);
    sheet.AddPage(data);
    script.ThenSheet([](PropertySheet& s) {
        SetText(PageAt<D>(s, 0), D::kIdCount, "13");
        s.PressOK();
    });
    sheet.DoModal();
    EXPECT_EQ(part.m_nTotalCount, 13);
    // Still the 1 from the first sheet: writing the data page added no repaint.
    EXPECT_EQ(view.repaints, 1);
}

} // namespace
