// The picture of one display cycle. The display thread calls it every
// cycle into its memory picture of the LCD and copies the picture to the
// LCD when it answers true; tests call it directly.
#pragma once

namespace platform::gui {
class Canvas;
}

class CRunData;
class CRunScreen;
struct RunContext;

// The two common layers, drawn under every screen: screen 0xFFFF, then
// screen 0; either may be missing.
struct DisplayLayers {
    CRunScreen* first = nullptr;  // 0xFFFF
    CRunScreen* second = nullptr; // 0
};

DisplayLayers FindDisplayLayers(const CRunData& data);

// The current screen's background, then the runs of the layers and of the
// current screen into `picture`; when the current screen answers 0 the
// cycle ends there and the picture is not to be shown. Else every open
// window of the context is drawn in opening order, up to the first that
// answers 0. True when the picture is to be copied to the LCD; false also
// without a current screen.
bool ComposeDisplayFrame(RunContext& ctx, const DisplayLayers& layers, platform::gui::Canvas& picture);
