// The dialog template of a part page from the resource library: the
// template of that id, or an empty one of that id when the library has none.
// And what part pages share in their exchange.
#pragma once

#include "platform/gui/Dialog.h"
#include "platform/resources/ResourceModule.h"

platform::res::DialogTemplate PartPageTemplate(int dialogId);

// The edit's integer (clamped to an int), `fallback` when it holds none.
int EditInt(const platform::gui::Dialog& d, int id, int fallback);
