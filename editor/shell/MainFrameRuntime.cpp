// The PC runtime started from the editor, and the operator station packed
// from it.
#include "editor/shell/MainFrame.h"

#include "editor/image/OperatorStation.h"
#include "editor/shell/ShellGlobals.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/gui/Prompt.h"

namespace gui = platform::gui;

namespace {

constexpr const char* kRuntimeProgram = "simtera";
constexpr const char* kRetentiveFile = "PFW.dat";
constexpr const char* kStationFolderTitle = "请选择文件夹：";
constexpr const char* kRuntimeStillRunning =
    "The running Simtera did not close. Close it, then start the simulation again.";

} // namespace

bool CMainFrame::StopRuntime()
{
    if (!m_runtime)
        return true;
    // One that ended by itself is only reaped: its process id may be another's by now.
    if (m_runtime->Wait(std::chrono::milliseconds(0))) {
        m_runtime.reset();
        return true;
    }
    m_runtime->Terminate();
    if (!m_runtime->Wait(std::chrono::milliseconds(Options().runtimeCloseLimit)))
        return false;
    m_runtime.reset();
    return true;
}

void CMainFrame::RunSimulator(int mode)
{
    std::string folder;
    if (!BuildScreenLibrary(static_cast<uint8_t>(mode), folder))
        return;
    if (!StopRuntime()) {
        gui::MessageBox(kRuntimeStillRunning, {}, gui::prompt_style::IconStop);
        return;
    }
    const platform::FileResult deleted = platform::DeleteFileIfExists(platform::JoinPath(folder, kRetentiveFile));
    if (!deleted) {
        gui::MessageBox(deleted.error, {}, gui::prompt_style::IconStop);
        return;
    }
    std::string error;
    m_runtime = platform::Process::Start({platform::JoinPath(folder, kRuntimeProgram)}, {}, &error);
    if (!m_runtime)
        gui::MessageBox(error, {}, gui::prompt_style::IconStop);
}

void CMainFrame::OnBuildScada()
{
    std::string folder;
    if (!BuildScreenLibrary(1, folder))
        return;
    gui::FileRequest request;
    request.kind = gui::FileRequest::Kind::Folder;
    request.title = kStationFolderTitle;
    const gui::FileResult chosen = gui::AskFile(request);
    if (!chosen.ok || chosen.Path().empty())
        return;
    const StationPackResult packed = PackOperatorStation(folder, chosen.Path());
    if (!packed.ok())
        gui::MessageBox(packed.Message(), {}, gui::prompt_style::IconWarning);
}
