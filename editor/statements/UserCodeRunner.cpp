/*
 * Compiles one user function by running an external compiler over files written for that run.
 * CompileUserCode checks the compiler setting, CompileInFolder prepares the folder and the work
 * files, and RunCompiler starts the process and turns its output into the result and error texts.
 * Each of these steps returns an optional text: a value is the reason to stop and ends up in the
 * outcome's failure, nothing means carry on. One UserCodeFiles object supplies the paths to all
 * steps. UserCodeRunner keeps the last outcome, so LastFailure speaks of the most recent Compile.
 */
#include "editor/statements/UserCodeRunner.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "editor/statements/UserCode.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCrLf = "\r\n";

// The digits at the start of `text`, removed from it; empty when there are none.
std::string_view TakeDigits(std::string_view& text)
{
    size_t n = 0;
    // isdigit is undefined for negative values, and a char above 127 can be negative, hence the
    // cast.
    while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n])))
        ++n;
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

// "<line>) : <message>" of a diagnostic "<path>:<line>[:<column>]: <message>"
// of the source, else nothing.
std::optional<std::string> ConvertDiagnostic(std::string_view line, const std::string& sourcePath)
{
    if (line.substr(0, sourcePath.size()) != sourcePath)
        return std::nullopt;
    std::string_view rest = line.substr(sourcePath.size());
    if (rest.empty() || rest.front() != ':')
        return std::nullopt;
    rest.remove_prefix(1);
    const std::string_view number = TakeDigits(rest);
    if (number.empty() || rest.empty() || rest.front() != ':')
        return std::nullopt;
    rest.remove_prefix(1);
    // The column is tried on a copy, so digits that belong to the message are not lost.
    // "/u/f3.cpp:12:5: error: x" leaves "5: error: x" here and becomes "/u/f3.cpp(12) : error: x";
    // in "/u/f3.cpp:12:3 items" no colon follows the 3, so "3 items" stays whole.
    std::string_view afterColumn = rest;
    if (!TakeDigits(afterColumn).empty() && !afterColumn.empty() && afterColumn.front() == ':')
        rest = afterColumn.substr(1);
    if (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return sourcePath + "(" + std::string(number) + ") : " + std::string(rest);
}

// Removes the work files of one compile when it ends, however it ends.
class WorkFiles {
public:
    explicit WorkFiles(const UserCodeFiles& files) : m_files(files) {}
    ~WorkFiles()
    {
        // The second result file and the error list are not in this list because they outlast the
        // compile; the object is left to CompileUserCode.
        for (const std::string* path : {&m_files.source, &m_files.response, &m_files.output, &m_files.result})
            platform::DeleteFileIfExists(*path);
    }
    // A copy would delete the files at its own end, while the compile of the first guard may still
    // need them.
    WorkFiles(const WorkFiles&) = delete;
    WorkFiles& operator=(const WorkFiles&) = delete;

private:
    // Only a reference is held, so the UserCodeFiles object must outlive the guard.
    const UserCodeFiles& m_files;
};

// Writes a work file anew; the reason when it cannot be.
std::optional<std::string> WriteWorkFile(const std::string& path, std::string_view text)
{
    if (const auto written = platform::WritePrivateFile(path, text); !written)
        return "The work file " + path + " cannot be created: " + written.error;
    return std::nullopt;
}

std::string ReadText(const std::string& path)
{
    // An unreadable file counts as empty output; the result text then holds just the source name.
    const auto bytes = platform::ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Runs the compiler on the written work files and keeps its results; the
// reason when the function did not compile.
std::optional<std::string> RunCompiler(const std::string& compiler, const UserCodeJob& job,
                                       const UserCodeFiles& files, const UserCodeTools& tools,
                                       UserCodeOutcome& outcome)
{
    platform::ProcessOptions options;
    // The response file is passed by its bare name and the object path in it is relative, so both
    // resolve only from this folder.
    options.workingFolder = job.userCodeDir;
    options.stdoutFile = options.stderrFile = files.output;
    options.environment = {"LC_ALL=C"}; // the messages in the form the result file reads
    const std::string responseName = fs::path(files.response).filename().string();
    const platform::RunResult run =
        platform::RunProcess({compiler, "@" + responseName},
                             std::chrono::duration_cast<std::chrono::milliseconds>(tools.timeLimit), options);
    // The output is converted and stored before the run itself is judged, so a compiler that fails
    // still leaves its error list in the outcome and on disk.
    const std::string result = CompileResultText(ReadText(files.output), files.source);
    for (const std::string* path : {&files.result, &files.result1})
        if (auto fault = WriteWorkFile(*path, result))
            return fault;
    outcome.errorList = UserCodeErrorList(result, files.source);
    if (auto fault = WriteWorkFile(files.errors, outcome.errorList))
        return fault;
    if (auto fault = ToolRunFault("compiler", compiler, run, tools.timeLimit))
        return fault;
    std::error_code ec;
    // Exit status 0 alone is not enough. With the error code, a file that cannot be examined gives
    // false instead of an exception.
    if (!fs::is_regular_file(files.object, ec))
        return "The compiler " + compiler + " made no " + files.object + ".";
    return std::nullopt;
}

// Writes the work files and compiles; the reason when it did not compile.
std::optional<std::string> CompileInFolder(const std::string& compiler, const UserCodeJob& job,
                                           const UserCodeFiles& files, const UserCodeTools& tools,
                                           UserCodeOutcome& outcome)
{
    std::error_code ec;
    fs::create_directories(fs::path(files.object).parent_path(), ec);
    // The return value of create_directories is also false when the folder already exists, so only
    // the error code tells a failure.
    if (ec)
        return "The folder " + fs::path(files.object).parent_path().string() + " cannot be created: " + ec.message();
    // Without this, the check at the end of RunCompiler could find the object of an earlier
    // compile and take it for a new one.
    if (const auto removed = platform::DeleteFileIfExists(files.object); !removed)
        return "The old object " + files.object + " cannot be removed: " + removed.error;
    // Set up before the first write, so an early return also removes what was written so far. It
    // ends after RunCompiler has returned, when the output has been read.
    const WorkFiles cleanUp(files);
    if (auto fault = WriteWorkFile(files.source, UserCodeSource(job.number, job.code)))
        return fault;
    if (auto fault = WriteWorkFile(files.response,
                                   ResponseFileText(UserCodeCompileArguments(job.userCodeDir, job.number))))
        return fault;
    // Starts the output empty, so a compiler that does not start cannot leave ReadText the lines
    // of an earlier run.
    if (auto fault = WriteWorkFile(files.output, {}))
        return fault;
    return RunCompiler(compiler, job, files, tools, outcome);
}

} // namespace

// Only the names built from the stem differ between functions. The result and error files are
// shared by the whole folder, so two compiles in one folder must not run at the same time.
UserCodeFiles::UserCodeFiles(const std::string& dir, int number)
{
    const std::string stem = UserCodeStem(number);
    source = platform::JoinPath(dir, stem + ".cpp");
    response = platform::JoinPath(dir, "CL_Temp_" + stem + ".txt");
    output = platform::JoinPath(dir, "CL_Output_" + stem + ".txt");
    result = platform::JoinPath(dir, "CompileResult.txt");
    result1 = platform::JoinPath(dir, "CompileResult1.txt");
    errors = platform::JoinPath(dir, "CompileError.txt");
    object = platform::JoinPath(platform::JoinPath(dir, "Release"), stem + ".obj");
}

std::vector<std::string> UserCodeCompileArguments(const std::string& dir, int number)
{
    const UserCodeFiles files(dir, number);
    return {"-c", "-fPIC", "-O2", "-Wall", "-fdiagnostics-plain-output", "-I" + dir,
            "-o", "Release/" + UserCodeStem(number) + ".obj", files.source};
}

std::string CompileResultText(std::string_view output, const std::string& sourcePath)
{
    std::string text = fs::path(sourcePath).filename().string();
    text += kCrLf;
    while (!output.empty()) {
        const size_t cut = output.find('\n');
        // Without a further line feed, cut is npos and substr takes the whole rest, so an
        // unfinished last line is kept. "a\nb" and "a\nb\n" both give two lines.
        std::string_view line = output.substr(0, cut);
        output.remove_prefix(cut == std::string_view::npos ? output.size() : cut + 1);
        // A carriage return already present is dropped, since one is added with every line end
        // below.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (auto converted = ConvertDiagnostic(line, sourcePath))
            text += *converted;
        else
            text += line;
        text += kCrLf;
    }
    return text;
}

UserCodeOutcome CompileUserCode(const UserCodeJob& job, const UserCodeTools& tools)
{
    UserCodeOutcome outcome;
    const char* setting = job.crossCompile ? kCrossCompilerValue : kHostCompilerValue;
    const std::string& compiler = job.crossCompile ? tools.crossCompiler : tools.hostCompiler;
    if (auto fault = CompilerSettingFault(setting, compiler)) {
        outcome.failure = *fault;
        return outcome;
    }
    const UserCodeFiles files(job.userCodeDir, job.number);
    if (auto fault = CompileInFolder(compiler, job, files, tools, outcome)) {
        outcome.failure = *fault;
        // The compiler may have written the object before a later step failed, such as the time
        // limit or a nonzero status.
        platform::DeleteFileIfExists(files.object); // a failed compile leaves nothing to link
        return outcome;
    }
    outcome.compiled = true;
    if (job.number == 0)
        platform::DeleteFileIfExists(files.object); // the check object is not kept
    return outcome;
}

bool UserCodeRunner::Compile(const UserCodeJob& job)
{
    m_last = CompileUserCode(job, m_tools);
    return m_last.compiled;
}

std::string UserCodeRunner::LastFailure() const
{
    // Before the first Compile the outcome is not compiled but both texts are empty, so the answer
    // is empty too.
    if (m_last.compiled)
        return {};
    return m_last.failure + (m_last.errorList.empty() ? "" : "\r\n" + m_last.errorList);
}
