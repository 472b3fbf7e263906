/*
 * Joins stored paths to the program folder and substitutes text.
 */
#include "editor/shell/ProgramPaths.h"

#include "platform/Paths.h"

std::string BelowProgramDir(const std::string& programDir, const std::string& stored)
{
    std::string native = platform::StoredToNative(stored);
    native.erase(0, native.find_first_not_of('/'));
    return platform::JoinPath(programDir, native);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
