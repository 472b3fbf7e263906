// The compile of one user function by the compiler of the editor's settings,
// without a shell or a batch file: the generated source f<n>.cpp and the
// response file CL_Temp_f<n>.txt are written into the user-code folder, the
// compiler runs there on "@CL_Temp_f<n>.txt" under the time limit, and its
// output becomes CompileResult.txt (kept as CompileResult1.txt) and the
// error list CompileError.txt. The function compiled only when the compiler
// ended with status 0 and Release/f<n>.obj exists; an object of an earlier
// compile never counts, it is deleted before the compiler starts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/model/UserCodeCompiler.h"
#include "editor/statements/UserCodeTools.h"

// What one compile came to.
struct UserCodeOutcome {
    bool compiled = false; // Release/f<n>.obj was made (f0.obj is deleted again)
    std::string failure;   // why it did not compile, in words; empty when it did
    std::string errorList; // CompileError.txt: "Line<n>: message" lines in the user's numbers
};

// The paths of the compile of f<n> in the user-code folder `dir`.
struct UserCodeFiles {
    UserCodeFiles(const std::string& dir, int number);
    std::string source;   // <dir>/f<n>.cpp
    std::string response; // <dir>/CL_Temp_f<n>.txt
    std::string output;   // <dir>/CL_Output_f<n>.txt, the compiler's own output
    std::string result;   // <dir>/CompileResult.txt
    std::string result1;  // <dir>/CompileResult1.txt
    std::string errors;   // <dir>/CompileError.txt
    std::string object;   // <dir>/Release/f<n>.obj
};

// What the response file hands the compiler: compile only, position-
// independent code, optimisation and warnings, plain diagnostics, the
// user-code folder as include folder, the object Release/f<n>.obj (relative
// to the folder the compiler runs in) and the source path.
std::vector<std::string> UserCodeCompileArguments(const std::string& dir, int number);

// CompileResult.txt from the compiler's output for `sourcePath`: the source
// file's name on the first line, then every output line, a diagnostic
// "<path>:<line>[:<column>]: <message>" of the source written as
// "<path>(<line>) : <message>"; each line ends with CR LF.
std::string CompileResultText(std::string_view output, const std::string& sourcePath);

// Compiles job.code as f<job.number> in job.userCodeDir with the host or,
// for a cross compile, the ARM compiler of `tools`. A compiler setting that
// is not the absolute path of an executable file fails at once, with nothing
// started or written. The source, the response file, the compiler's output
// and CompileResult.txt are gone afterwards; CompileResult1.txt and
// CompileError.txt stay. A failed compile leaves no object.
UserCodeOutcome CompileUserCode(const UserCodeJob& job, const UserCodeTools& tools);

// The compiler the editor hands a build and the property page.
class UserCodeRunner : public UserCodeCompiler {
public:
    explicit UserCodeRunner(UserCodeTools tools) : m_tools(std::move(tools)) {}
    bool Compile(const UserCodeJob& job) override;
    std::string LastFailure() const override;
    const UserCodeOutcome& Last() const { return m_last; }

private:
    UserCodeTools m_tools;
    UserCodeOutcome m_last;
};
