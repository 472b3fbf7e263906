// What the screen editor shows its parts in: the display state of the state
// combo, the pressed-state preview and the pressed-look mark. The screen
// editor holds one, its document and view set it, and the view hands it to
// the parts with each drawing pass; containers and keys read it to choose
// the member they draw.
#pragma once

struct ViewState {
    static constexpr int kMaxDisplayState = 31;

    int displayState = 0;     // 0..kMaxDisplayState, the state combo's value
    bool statePreview = false; // keys drawn pressed, IF parts inside templates drawn released
    bool pressedLook = false;  // set while a top-level part of a pressed-look template kind is drawn
};
