/*
 * Each step hands its result to the next or returns Failed with a text naming the step: the target
 * path is resolved, the callback fills a private temporary file, that file is read back into
 * memory, and those bytes replace the target. Nothing before the last step writes to the target.
 */
#include "editor/shell/AutoSave.h"

#include "platform/Paths.h"

AutoSaveResult AutoSaveProject(const std::string& projectPath,
                               const std::function<platform::FileResult(const std::string& path)>& write,
                               const std::string& tempFolder)
{
    if (projectPath.empty())
        return {AutoSaveOutcome::Skipped, {}};
    // The copy holds the whole project, level passwords included: by default
    // it stays in the project's own folder, never in a shared temporary folder.
    const std::string target = platform::ResolveCaseInsensitive(projectPath);
    std::string folder = tempFolder;
    if (folder.empty()) {
        // "/work/a.prj" gives "/work" and a bare "a.prj" gives "."; for "/a.prj" the slash is at
        // 0, and keeping one character gives "/" instead of an empty folder.
        const size_t slash = target.find_last_of('/');
        folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
    }
    std::string error;
    const auto temp = platform::MakePrivateTempFile(folder, "~ex", &error);
    if (!temp)
        return {AutoSaveOutcome::Failed, "no temporary file: " + error};
    platform::TempFileGuard guard(*temp);
    if (const platform::FileResult written = write(*temp); !written)
        return {AutoSaveOutcome::Failed, "the project could not be written: " + written.error};
    const auto bytes = platform::ReadWholeFile(*temp, &error);
    if (!bytes)
        return {AutoSaveOutcome::Failed, "the temporary copy cannot be read: " + error};
    if (const platform::FileResult replaced =
            platform::WriteFileAtomic(target, *bytes);
        !replaced)
        return {AutoSaveOutcome::Failed, "the project file could not be replaced: " + replaced.error};
    return {AutoSaveOutcome::Saved, {}};
}
