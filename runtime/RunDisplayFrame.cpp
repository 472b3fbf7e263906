/*
 * Paints one frame back to front, so that each later part covers the earlier ones.
 */
#include "runtime/RunDisplayFrame.h"

#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunScreen.h"

DisplayLayers FindDisplayLayers(const CRunData& data)
{
    return {data.FindScreen(0xFFFF), data.FindScreen(0)};
}

bool ComposeDisplayFrame(RunContext& ctx, const DisplayLayers& layers, platform::gui::Canvas& picture)
{
    CRunScreen* current = ctx.currentScreen.load();
    if (!current)
        return false;
    current->FillBackground(picture);
    // What a layer answers is ignored; only the current screen can hold the frame back.
    for (CRunScreen* layer : {layers.first, layers.second})
        if (layer)
            layer->Run(&ctx, &picture);
    if (current->Run(&ctx, &picture) == 0)
        return false;
    // A window that answers 0 hides the later ones, yet the frame still counts as shown.
    for (CRunScreen* window : ctx.openWindows)
        if (window->Draw(&ctx, picture) == 0)
            break;
    return true;
}
