// The autosave of the open project: the project is written to a new
// temporary file first, and only a complete copy replaces the project file.
#pragma once

#include <functional>
#include <string>

#include "platform/Files.h"

enum class AutoSaveOutcome {
    Skipped, // no project path: nothing to save
    Saved,   // the project file now holds the fresh copy
    Failed,  // the copy could not be made or put in place; the project file is as it was
};

struct AutoSaveResult {
    AutoSaveOutcome outcome = AutoSaveOutcome::Skipped;
    std::string error; // why it failed
};

// Writes the project through `write` into a new private file named "~ex..."
// in `tempFolder` (the project file's own folder when empty), then replaces
// the file at `projectPath` with that copy in one atomic step and removes the
// temporary file. When the temporary file cannot be made or `write` fails,
// the project file is not touched.
AutoSaveResult AutoSaveProject(const std::string& projectPath,
                               const std::function<platform::FileResult(const std::string& path)>& write,
                               const std::string& tempFolder = {});
