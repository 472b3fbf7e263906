// The run data of the PC runtime and its screen library, with the messages.
#include "editor/shell/MainFrame.h"

#include "editor/image/RunDataBuild.h"
#include "editor/project/ProjectFile.h"
#include "editor/statements/ConfirmedCode.h"
#include "editor/statements/UserCodeRunner.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/gui/Prompt.h"

namespace {

constexpr const char* kRuntimeKey = "SOFTWARE\\QUELMAR\\Vistrane";
constexpr const char* kRuntimeValue = "DravonaPath";

} // namespace

bool CMainFrame::BuildScreenLibrary(uint8_t runMode, std::string& runtimeFolder)
{
    namespace gui = platform::gui;
    if (auto folder = platform::ReadRegistryString(kRuntimeKey, kRuntimeValue))
        runtimeFolder = *folder;
    if (!m_project.IsOpen())
        return false;
    ProjectFileEnv env;
    env.programDir = platform::GetProgramDir();
    RunDataRequest request;
    request.runMode = runMode;
    request.runtimeFolder = runtimeFolder;
    request.tools = UserCodeTools::Read();
    UserCodeRunner compiler(request.tools);
    request.compiler = &compiler;
    ConfirmedCode confirmed(ConfirmedCode::DefaultPath());
    request.confirmedCode = &confirmed;
    const RunDataOutcome outcome = WriteRunDataAndLink(m_project.Data(), env, request);
    if (outcome.messageId != 0)
        gui::MessageBoxById(outcome.messageId, {}, gui::prompt_style::IconStop);
    else if (!outcome.message.empty())
        gui::MessageBox(outcome.message, {}, gui::prompt_style::IconStop);
    if (!outcome.linkFailure.empty())
        gui::MessageBox(outcome.linkFailure, {}, gui::prompt_style::IconWarning);
    return outcome.written;
}
