// What the screen editor shows its parts in: the display state of the state
// combo, the pressed-state preview, the template-preview mark and the grip
// colours. The screen editor holds one, its document and view set it, and
// the view hands it to the parts with each drawing pass through the canvas;
// containers and keys read it to choose the member they draw, the grips
// their colours.
#pragma once

#include <any>
#include <cstdint>

#include "platform/gui/Canvas.h"

struct ViewState {
    static constexpr int kMaxDisplayState = 31;

    int displayState = 0;        // 0..kMaxDisplayState, the state combo's value
    bool statePreview = false;   // keys drawn pressed, IF parts inside templates drawn released
    bool templatePreview = false; // set while a top-level part of a pressed-look template kind is drawn
    uint32_t freeSelectColor = 0; // grips of a selected part while its view has the focus
    uint32_t lockSelectColor = 0; // grips of a locked part
};

// The view state a drawing pass hands to the parts; none outside one.
inline const ViewState* ViewStateOf(const platform::gui::Canvas& dc)
{
    const auto* state = std::any_cast<const ViewState*>(&dc.Context());
    return state ? *state : nullptr;
}
