// Property dispatch of template parts: a part whose template kind names a
// property plug-in is edited by that plug-in's sheet.
#pragma once

#include <functional>
#include <string>

#include "editor/model/Unit.h"

// What a plug-in sheet is given besides the part: the project's paths, the
// window that parents the sheet, and the PickSave screen whose data parts
// the trend kinds pair with. Part of the project's context; the application
// fills it when a project is in place.
struct PropertyContext {
    std::string hmiIniPath;     // program folder + panel folder + "hmi.ini"
    std::string deviceIniPath;  // the main device's ini file
    void* parentWindow = nullptr;
    // The unit list of the PickSave screen for this part; none when the
    // project has no PickSave screen.
    std::function<UnitList*(const CUnit& part)> pickSaveUnits;
};

// Runs the property plug-in of the part's template type: "_OnShowProperty@20"
// with the PickSave unit list for the trend kinds, "_OnShowProperty@16" for
// every other kind. The library is loaded for the call and unloaded after
// it; afterwards the shared function library is bound again if it no longer
// answers. 1 when a plug-in sheet ran (the view then repaints the part's old
// and new places), 0 when the part has no template type, the type names no
// library, the library does not load, the entry point is missing, or a trend
// kind finds no PickSave screen.
int ShowTemplateProperties(CUnit& unit, UnitView* view, const PropertyContext& ctx);
