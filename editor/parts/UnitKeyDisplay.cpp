// CUnitKey in the screen editor: its drawing, the end of a creation and the
// resize that takes its members along.
#include <algorithm>

#include "editor/model/ProjectContext.h"
#include "editor/model/ViewState.h"
#include "editor/parts/ContainerResize.h"
#include "editor/parts/UnitKey.h"
#include "editor/statements/UnitAct.h"

// Draws a key on the editor canvas, gives a newly placed key its size and resizes an existing one.
// Drawing picks a single member by the preview state, and a key without members shows its name
// instead, which is why creation makes the rectangle as large as that name.
void CUnitKey::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    if (m_memberList.empty()) {
        DrawNameBox(dc, m_rect, GetName(), Project().panel);
        return;
    }
    const ViewState* state = ViewStateOf(dc);
    const size_t shown = state && state->statePreview ? 1 : 0;
    // With the preview on and only one member there may be nothing at index 1; a null result draws
    // nothing.
    if (CUnit* member = UnitAt(m_memberList, shown))
        member->Draw(dc, 1);
}

void CUnitKey::EndCreate(UnitView* view, int x, int y, int* state)
{
    if (*state != 1) {
        CUnit::EndCreate(view, x, y, state);
        return;
    }
    const std::string name = GetName();
    const TextExtent extent = view ? view->MeasureText(name) : MeasureTextOnCanvas(name);
    // Only the corner is taken from the normalised rectangle; the dragged width and height give
    // way to the text extent.
    const UnitRect shown = Normalized(m_rect);
    m_rect = UnitRect{shown.x, shown.y, extent.cx, extent.cy};
    CommitRect();
    *state = 0;
}

void CUnitKey::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    ResizeContainerInPlace(*this, view, x0, y0, x1, y1, handle);
}
