#include "editor/image/RunDataBuild.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "common/records/RecordForm.h"
#include "editor/image/RunDataFile.h"
#include "editor/image/ScreenLibraryLink.h"
#include "editor/model/DownloadBuild.h"
#include "editor/project/ProjectFile.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kRunDataName = "RunData.kmd";
constexpr const char* kLibraryName = "Screenlib.so";

bool CannotEmulate(std::string panelFolder)
{
    std::transform(panelFolder.begin(), panelFolder.end(), panelFolder.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return panelFolder.find("QB") != std::string::npos || panelFolder.find("QA") != std::string::npos;
}

} // namespace

RunDataOutcome WriteRunDataAndLink(ProjectData& project, const ProjectFileEnv& env, const RunDataRequest& request)
{
    RunDataOutcome outcome;
    if (request.runtimeFolder.empty()) {
        outcome.messageId = kStrNoRuntime;
        return outcome;
    }
    if (CannotEmulate(project.settings.panelFolder)) {
        outcome.messageId = kStrNoEmulation;
        return outcome;
    }
    const std::string programDir = env.programDir.empty() ? platform::GetProgramDir() : env.programDir;
    DownloadBuild build;
    build.compiler = request.compiler;
    build.confirmedCode = request.confirmedCode;
    std::vector<uint8_t> bytes;
    try {
        const RunDataPieces pieces = BuildRunDataPieces(build, project, env, request.runMode == 1);
        bytes = RunDataBytes(request.runMode, RunDataModelCode(programDir, project.settings.panelFolder), pieces);
    } catch (const std::exception& e) {
        outcome.message = e.what();
        return outcome;
    }
    const std::string path = platform::JoinPath(request.runtimeFolder, kRunDataName);
    if (const auto written = platform::WriteFileAtomic(path, bytes); !written) {
        outcome.message = "The run data cannot be written to " + path + ": " + written.error;
        return outcome;
    }
    outcome.written = true;
    outcome.functionNumbers = build.functionNumbers;
    if (!build.functionNumbers.empty())
        LinkPcScreenLibrary(programDir, records::IsRedLowPanel(project.settings.panelFolder), build.functionNumbers,
                            request.runtimeFolder, request.tools, outcome.linkFailure);
    return outcome;
}

bool LinkPcScreenLibrary(const std::string& programDir, bool qd10, const std::vector<uint32_t>& numbers,
                         const std::string& runtimeFolder, const UserCodeTools& tools, std::string& error)
{
    const std::string installed = platform::JoinPath(runtimeFolder, kLibraryName);
    // The runtime must not run the functions of another build.
    if (const auto removed = platform::DeleteFileIfExists(installed); !removed) {
        error = "The old screen library " + installed + " cannot be removed: " + removed.error;
        return false;
    }
    ScreenLibraryLink link;
    link.variant = qd10 ? LinkVariant::PcOfQD : LinkVariant::Pc;
    link.programDir = programDir;
    link.numbers = numbers;
    link.tools = tools;
    std::string why;
    if (!link.Run(why)) {
        error = "The screen library was not linked (" + why + "); the linker's messages are in "
                + platform::JoinPath(link.UserCodeDir(), "Link_Result.txt") + ".";
        return false;
    }
    if (const auto copied = platform::CopyWholeFile(link.Output(), installed); !copied) {
        error = "The screen library cannot be copied to " + installed + ": " + copied.error;
        return false;
    }
    return true;
}
