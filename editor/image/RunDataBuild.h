// What the simulator start and the runtime set need of a project: RunData.kmd
// in the PC runtime's folder and, when the build compiled user functions,
// the screen library linked and copied beside it. No window: the caller
// shows the texts of the outcome.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/statements/UserCodeTools.h"

struct ProjectData;
struct ProjectFileEnv;
class ConfirmedCode;
class UserCodeCompiler;

inline constexpr int kStrNoRuntime = 57933; // "The Dravona SoftWare isn't installed!"
inline constexpr int kStrNoEmulation = 58012; // "QA & QB can't emulate"

struct RunDataRequest {
    uint8_t runMode = 0;        // 0 off-line, 1 on-line (the devices' request libraries are loaded)
    std::string runtimeFolder;  // where RunData.kmd and Screenlib.so go
    UserCodeCompiler* compiler = nullptr; // compiles the Code statements; none: each fails
    ConfirmedCode* confirmedCode = nullptr; // asked about before anything is compiled
    UserCodeTools tools;
};

struct RunDataOutcome {
    bool written = false;  // RunData.kmd is in the runtime folder
    int messageId = 0;     // a refusal from the string table (57933, 58012), or 0
    std::string message;   // a failure in words (the build, the write), or empty
    std::string linkFailure; // why the screen library was not linked; the outcome stays written
    std::vector<uint32_t> functionNumbers;
};

// Refuses an empty runtime folder (57933) and a panel folder whose name,
// upper-cased, holds "QA" or "QB" (58012), with nothing written. Builds the
// run data (a failing build writes nothing), writes RunData.kmd by atomic
// replace (a failing write keeps the old file), then, when user functions
// compiled, deletes the runtime folder's Screenlib.so, links the PC library
// and copies it there.
RunDataOutcome WriteRunDataAndLink(ProjectData& project, const ProjectFileEnv& env, const RunDataRequest& request);

// The PC link for `numbers` into the runtime folder: its old Screenlib.so
// deleted, the library linked (a QD-series project's into
// CeCode/ARMV4IDbg) and copied there. True when it is there; otherwise the
// reason, naming Link_Result.txt, in `error`.
bool LinkPcScreenLibrary(const std::string& programDir, bool qd10, const std::vector<uint32_t>& numbers,
                         const std::string& runtimeFolder, const UserCodeTools& tools, std::string& error);
