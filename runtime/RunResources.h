// The runtime's own resources (runtime/resources: its context menu, its
// three dialogs and the strings it shows), packed by the language tool and
// linked into the runtime; it loads no language library of the editor.
#pragma once

#include <memory>

#include "platform/resources/ResourceModule.h"

std::unique_ptr<platform::res::ResourceModule> LoadRuntimeResources(std::string* error = nullptr);
