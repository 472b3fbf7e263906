// What New project builds from the answers of the project wizard: a project
// of the chosen panel template with the chosen devices, its register sizes
// from the template's hmi.ini, and what the panel template's own project
// file gives (template version, PFW values, start screen, passwords, screen
// saver, switches, system font and trees).
#pragma once

#include <string>

#include "editor/panel/LoadPanelIni.h"
#include "editor/project/ComInfo.h"
#include "editor/project/ProjectFile.h"

struct NewProjectChoices {
    std::string panelFolder;       // "\Panel\<series>\<model>"
    std::string plcDeviceIni;      // program folder in front
    std::string downloadDeviceIni; // empty: no device on the download port
    ComInfo plcPort;
    ComInfo downloadPort;
    std::string name;              // UTF-8, as typed
    std::string author;
    std::string remark;
};

struct NewProjectReport {
    panel::PanelIniReport panelIni;
    // Why the panel template's project file was not used although it is there.
    std::string templateProblem;
};

// <program folder>/<language folder><panel folder>/project.vqj.
std::string PanelTemplateProjectPath(const ProjectFileEnv& env, const std::string& panelFolder);

ProjectData BuildNewProject(const NewProjectChoices& choices, const ProjectFileEnv& env,
                            NewProjectReport* report = nullptr);
