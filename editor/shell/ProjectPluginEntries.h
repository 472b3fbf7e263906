// The entry points of the Project plug-in that the editor calls when it
// upgrades and recolours the system-template screens and windows of a project.
#pragma once

#include <cstdint>
#include <string>

class CTreeNode;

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
inline constexpr int kLastTemplateUpgradeStep = 5;

// "_OnProjectTempUpGrade<step>@16".
inline std::string ProjectTempUpGradeName(int step)
{
    return "_OnProjectTempUpGrade" + std::to_string(step) + "@16";
}
