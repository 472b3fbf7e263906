/*
 * Builds the default settings once and shares them read-only.
 */
#include "editor/project/ProjectSettings.h"

const ProjectSettings& DefaultProjectSettings()
{
    static const ProjectSettings defaults;
    return defaults;
}
