/*
 * Links the user functions of a project into a shared library by running a compiler driver, and
 * reports the reason when that fails. Run does the work: it takes the driver's arguments from
 * Arguments, which in turn asks Output for the target and Objects for the inputs. The paths are
 * worked out anew on every call from programDir, variant and numbers, so these fields must stay
 * unchanged while a link is in progress.
 */
#include "editor/image/ScreenLibraryLink.h"

#include <filesystem>
#include <system_error>

#include "editor/statements/UserCode.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace {

constexpr const char* kResponseFile = "Link_Temp.txt";
constexpr const char* kResultFile = "Link_Result.txt";

std::string Join(const std::string& folder, std::string_view name)
{
    return platform::JoinPath(folder, name);
}

} // namespace

std::string ScreenLibraryLink::UserCodeDir() const
{
    // Pc alone passes false here; both QD variants pass true and so share one user-code folder.
    return UserCodeDirIn(programDir, variant != LinkVariant::Pc);
}

std::string ScreenLibraryLink::Output() const
{
    switch (variant) {
    case LinkVariant::Pc: return Join(UserCodeDir(), "Release/Screenlib.so");
    case LinkVariant::PcOfQD: return Join(UserCodeDir(), "ARMV4IDbg/Screenlib.so");
    // Leaves the switch for the return below, because this library goes into the panel tree and
    // not under the user-code folder.
    case LinkVariant::QDPanel: break;
    }
    return PanelScreenLibrary(programDir);
}

std::string PanelScreenLibrary(const std::string& programDir)
{
    return Join(programDir, "Panel/QD10/EXE/Screenlib.so");
}

std::vector<std::string> ScreenLibraryLink::Objects() const
{
    // This test differs from the one in UserCodeDir for PcOfQD alone: false here, true there. That
    // variant therefore takes the prebuilt pair from the host folder and its functions from the QD
    // folder, while the other two variants use a single folder for both.
    const std::string prebuilt = Join(UserCodeDirIn(programDir, variant == LinkVariant::QDPanel), "Release");
    const std::string functions = Join(UserCodeDir(), "Release");
    std::vector<std::string> objects;
    if (variant == LinkVariant::Pc)
        objects = {Join(prebuilt, "Screenlib.obj"), Join(prebuilt, "StdAfx.obj")};
    else
        objects = {Join(prebuilt, "StdAfx.obj"), Join(prebuilt, "Screenlib.obj")};
    // With numbers {3, 7} the list ends in f3.obj and f7.obj; without numbers it holds just the
    // prebuilt pair.
    for (uint32_t n : numbers)
        objects.push_back(Join(functions, UserCodeStem(static_cast<int>(n)) + ".obj"));
    return objects;
}

std::vector<std::string> ScreenLibraryLink::Arguments() const
{
    std::vector<std::string> args{"-shared", "-o", Output()};
    const std::vector<std::string> objects = Objects();
    args.insert(args.end(), objects.begin(), objects.end());
    // Each function also under the name the runtime looks up.
    for (uint32_t n : numbers) {
        const std::string stem = UserCodeStem(static_cast<int>(n));
        // For function 3 this gives -Wl,--defsym=_f3$12=f3, by which the linker defines _f3$12 at
        // the address of f3.
        args.push_back("-Wl,--defsym=_" + stem + "$12=" + stem);
    }
    return args;
}

bool ScreenLibraryLink::Run(std::string& error) const
{
    const std::string folder = UserCodeDir();
    const std::string compiler = variant == LinkVariant::QDPanel ? tools.crossCompiler : tools.hostCompiler;
    const char* setting = variant == LinkVariant::QDPanel ? kCrossCompilerValue : kHostCompilerValue;
    // Checked before anything on disk is touched, so a rejected compiler setting leaves the
    // previous library in place.
    if (auto fault = CompilerSettingFault(setting, compiler)) {
        error = *fault;
        return false;
    }
    std::error_code ec;
    const std::string output = Output();
    // Success is judged below by the output's existence, so a library from an earlier link has to
    // go first or it could pass for the new one.
    std::filesystem::remove(output, ec);
    std::filesystem::create_directories(std::filesystem::path(output).parent_path(), ec);
    const std::string response = Join(folder, kResponseFile);
    if (const auto written = platform::WriteFileAtomic(response, ResponseFileText(Arguments())); !written) {
        error = "The link's response file " + response + " cannot be written: " + written.error;
        return false;
    }
    platform::ProcessOptions options;
    options.workingFolder = folder;
    options.stdoutFile = options.stderrFile = Join(folder, kResultFile);
    // The response file is named without its folder because the process runs in workingFolder,
    // where the file was just written.
    const platform::RunResult run = platform::RunProcess({compiler, std::string("@") + kResponseFile},
                                                         std::chrono::duration_cast<std::chrono::milliseconds>(tools.timeLimit),
                                                         options);
    // A fault of the run is reported first; the output is looked for only when the run itself
    // shows none.
    if (auto fault = ToolRunFault("linker", compiler, run, tools.timeLimit))
        error = *fault;
    else if (!std::filesystem::exists(output, ec))
        error = "The linker made no " + output + ".";
    else
        return true;
    return false;
}
