// ProjectContext: what the parts of one project read of it. CProject owns
// one and binds its parts to it; a test builds its own, so that two projects
// in one process never see each other. It holds the panel settings of the
// project's panel template (colour matching, the screen size), the device
// tables and the rest of what the variable parts check their addresses
// against, what a new screen takes from the panel, and what a template
// plug-in's sheet and the template upgrade are given.
#pragma once

#include <cstdint>
#include <string>

#include "editor/model/PropertyDispatch.h"
#include "editor/model/VarEnvironment.h"
#include "editor/panel/PanelSettings.h"

// What a new screen takes from the panel template: its size and background.
struct PicDefaults {
    int width = 0;
    int height = 0;
    uint32_t background = 0xFFFFFF;
};

struct ProjectContext {
    panel::PanelSettings panel; // the panel template's settings
    VarEnvironment devices;     // the device tables, start screen and system windows
    PicDefaults screenDefaults; // from the panel template
    PropertyContext plugins;    // the paths, parent window and PickSave screen of plug-in sheets
    std::string panelPath;      // the project's panel folder as a path; empty: none

    // Takes the panel settings and the screen defaults they give.
    void SetPanel(const panel::PanelSettings& settings);

    // The context of a part that belongs to no project: no panel settings,
    // no tables, no paths.
    static const ProjectContext& None();
};
