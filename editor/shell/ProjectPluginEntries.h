// The entry points of the Project plug-in that the editor calls when it
// upgrades and recolours the system-template screens and windows of a
// project, and when the system settings are edited.
#pragma once

#include <cstdint>
#include <string>

class CTreeNode;
struct SysSetInfo;

namespace platform::gui {
class Window;
}

// "_OnProjectTempUpGrade<i>@16", i from 1 to 5: one template version step.
// The first two point to the project's pair of system-template roots, the
// last two to the template's pair. Afterwards the editor keeps the pair the
// last two hold and deletes the pair the first two hold; a step that keeps
// the project's nodes swaps both pairs.
typedef void ProjectTempUpGradeFn(CTreeNode** oldScreens, CTreeNode** oldWindows, CTreeNode** newScreens,
                                  CTreeNode** newWindows);

// "_OnUpdateSysViewColor@16": recolours every part of the two roots for the
// background colour (COLORREF), with the colours of the panel's hmi.ini.
typedef void UpdateSysViewColorFn(CTreeNode* screens, CTreeNode* windows, uint32_t background,
                                  const std::string* hmiIniPath);

inline constexpr const char* kUpdateSysViewColor = "_OnUpdateSysViewColor@16";

// "_OnSysSet@36": the system-settings sheet over the record, with the two
// system-template roots, two unused zeros, the parent window, working copies
// of the hmi.ini path and the PLC device ini path, and the project's own
// download device ini path. Non-zero when the sheet was closed with OK.
typedef int OnSysSetFn(CTreeNode* screens, CTreeNode* windows, int reserved1, int reserved2, SysSetInfo* info,
                       platform::gui::Window* parent, std::string* hmiIniPath, std::string* plcDeviceIni,
                       std::string* downloadDeviceIni);
inline constexpr const char* kOnSysSet = "_OnSysSet@36";
inline constexpr int kLastTemplateUpgradeStep = 5;

// "_OnProjectTempUpGrade<step>@16".
inline std::string ProjectTempUpGradeName(int step)
{
    return "_OnProjectTempUpGrade" + std::to_string(step) + "@16";
}
