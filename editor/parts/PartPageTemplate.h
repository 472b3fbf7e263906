// The dialog template of a part page from the resource library: the
// template of that id, or an empty one of that id when the library has none.
#pragma once

#include "platform/resources/ResourceModule.h"

platform::res::DialogTemplate PartPageTemplate(int dialogId);
