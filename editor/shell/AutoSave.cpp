#include "editor/shell/AutoSave.h"

#include "platform/Paths.h"

AutoSaveResult AutoSaveProject(const std::string& projectPath,
                               const std::function<platform::FileResult(const std::string& path)>& write,
                               const std::string& tempFolder)
{
    if (projectPath.empty())
        return {AutoSaveOutcome::Skipped, {}};
    std::string error;
    const auto temp = platform::MakePrivateTempFile(tempFolder, "~ex", &error);
    if (!temp)
        return {AutoSaveOutcome::Failed, "no temporary file: " + error};
    platform::TempFileGuard guard(*temp);
    if (const platform::FileResult written = write(*temp); !written)
        return {AutoSaveOutcome::Failed, "the project could not be written: " + written.error};
    const auto bytes = platform::ReadWholeFile(*temp, &error);
    if (!bytes)
        return {AutoSaveOutcome::Failed, "the temporary copy cannot be read: " + error};
    if (const platform::FileResult replaced =
            platform::WriteFileAtomic(platform::ResolveCaseInsensitive(projectPath), *bytes);
        !replaced)
        return {AutoSaveOutcome::Failed, "the project file could not be replaced: " + replaced.error};
    return {AutoSaveOutcome::Saved, {}};
}
