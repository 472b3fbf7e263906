// The upgrade of a project's system-template screens and windows from the
// template version it was made with to the panel template's version, through
// the Project plug-in's version steps. The steps run on copies: the
// project's own trees are replaced only when every step has run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "editor/project/Pic.h"

class CTreeNode;

// The template version a project file records (the project file's template
// version field, 0 when the format has none; a 0 stored by format 13 reads
// as 6 and by format 38 as 10). Nothing when the file cannot be read or is
// no project file.
std::optional<uint16_t> ReadProjectTemplateVersion(const std::string& path);

// A project of one of these panel models without a template version counts
// as template version 6 ("Win1024X768", "qc30x", "qcK1X", without regard to case).
bool CountsAsTemplateVersion6(const std::string& panelFolder);

// A deep copy of a tree through its saved form.
std::unique_ptr<CTreeNode> CopyTree(const CTreeNode& node);

struct TemplateUpgradeRequest {
    std::string programDir;
    std::string languageFolder;
    std::string hmiIniPath;           // the panel template's hmi.ini
    std::string currentTemplatePath;  // the panel template's project.vqj
    uint16_t fromVersion = 0;         // the project's template version
    uint16_t toVersion = 0;           // the panel template's
    const CTreeNode* screens = nullptr; // the project's system-template roots
    const CTreeNode* windows = nullptr;
    uint32_t background = 0xFFFFFF;   // the project's background colour
    PicDefaults defaults;             // for screens of older template files
};

struct TemplateUpgradeResult {
    bool ok = false;
    std::string error; // why it failed
    std::unique_ptr<CTreeNode> screens;
    std::unique_ptr<CTreeNode> windows;
};

// Loads the plug-in that hmi.ini [TempDll] DLLSysTemp names and runs step i
// for every i from fromVersion + 1 below toVersion with the template project
// <program folder><[EtcTempPath] ProjectTempDir_H>\project<i>.vqj, then step
// toVersion with the panel template's project, then recolours the result.
// Fails, with everything the steps made freed, when the plug-in or a step's
// entry point is missing, a template project cannot be read, or a step
// leaves the four pointers other than the four nodes it was given.
TemplateUpgradeResult RunTemplateUpgrade(const TemplateUpgradeRequest& request);
