// The rounded rectangle's sheet: the rectangle's, with the corner page after
// the line page.
#include "editor/shapes/PageRoundRect.h"
#include "editor/shapes/UnitPaintRectRound.h"

int CUnitPaintRectRound::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    CPageRoundRect corner;
    corner.m_nCorner = m_nCorner;
    RunRectSheet(*this, view, &corner);
    return 1;
}
