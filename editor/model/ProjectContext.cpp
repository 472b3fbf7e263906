#include "editor/model/ProjectContext.h"

void ProjectContext::SetPanel(const panel::PanelSettings& settings)
{
    panel = settings;
    screenDefaults = {settings.GetScreenWidth(), settings.GetScreenHeight(), settings.GetBackground()};
}

const ProjectContext& ProjectContext::None()
{
    static const ProjectContext none;
    return none;
}
