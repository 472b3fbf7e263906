// The dashed outline that the position parts draw around themselves in the
// editor: drawn only while the part is shown.
#pragma once

#include <gtest/gtest.h>

#include "editor/model/Unit.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"

// Draws `part` (without a project: the inverse of white is black) at
// {10, 10, 60, 30} on the white `picture` of 100 x 60, hidden and then
// shown: hidden it draws nothing, shown its bottom edge is dashed.
inline void ExpectDashedOutlineOnlyWhenShown(CUnit& part, platform::gui::Bitmap& picture)
{
    namespace gui = platform::gui;
    part.m_rect = {10, 10, 60, 30};
    gui::Canvas dc(picture);
    dc.FillRect({0, 0, 100, 60}, gui::Brush::Solid(gui::kWhite));
    part.m_bShow = false;
    part.Draw(dc, 0);
    EXPECT_EQ(gui::testing::CountPixels(picture, gui::kBlack), 0);
    part.m_bShow = true;
    part.Draw(dc, 0);
    const int bottom = gui::testing::CountPixels(picture, gui::kBlack, {10, 40, 71, 41});
    EXPECT_GT(bottom, 10);
    EXPECT_LT(bottom, 61); // dashed
}
