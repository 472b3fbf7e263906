// What one download build owns: its flags, the request libraries of its two
// ports, its picture pool, its font table, the display bitmaps its copies
// share with the parts they copy and the user functions its Code statements
// compiled. The builder makes one for each build and hands it to every part
// through the DownloadContext, so that two builds, of one project or of two,
// never see each other's tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/BuildState.h"
#include "editor/model/DisplayBitmapTable.h"
#include "editor/model/DownloadPorts.h"
#include "editor/model/ImageManager.h"
#include "editor/model/TextFontTable.h"

class ConfirmedCode;
class UserCodeCompiler;

// A Code statement whose function did not compile: its name and the screen
// (or window) whose record was being written.
struct FailedCodeStatement {
    std::string name;
    int screenId = 0;
    std::string report; // what the compiler reported: why it failed and its error lines
};

struct DownloadBuild {
    BuildState flags;
    DownloadPorts ports;  // no library on either port until the builder loads them
    CImageManager images; // the pool the context's images points to while the build writes
    TextFontTable fonts;
    DisplayBitmapTable displayBitmaps;
    // The numbers of the user functions that compiled, in the order the Code
    // statements wrote their records (g_FunctionNumbers), and the statements
    // whose compile failed. Both empty at the start of every download-tree
    // build; the screen-library link reads them after it.
    std::vector<uint32_t> functionNumbers;
    std::vector<FailedCodeStatement> failedCode;
    UserCodeCompiler* compiler = nullptr; // none: every compile fails
    // The user's confirmed code: the build asks about the Code statements it
    // does not hold before it compiles anything. None: a project with a Code
    // statement is refused.
    ConfirmedCode* confirmedCode = nullptr;
    // The user functions run on a QD-series panel's ARM processor (its
    // download); otherwise on the PC, also those of a QD-series project.
    bool userCodeOnPanel = false;

    DownloadBuild() = default;
    DownloadBuild(const DownloadBuild&) = delete;
    DownloadBuild& operator=(const DownloadBuild&) = delete;
};
