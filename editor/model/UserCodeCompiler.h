// The compile of one user function of a Code statement: its body wrapped in
// the generated source f<n>.cpp and compiled into Release/f<n>.obj of the
// user-code folder, which the screen library links.
#pragma once

#include <string>

struct UserCodeJob {
    std::string userCodeDir; // the user-code folder: the source, the work files, Release/
    int number = 0;          // n of f<n>; 0 for a check compile, whose object is not kept
    std::string code;        // the body as the statement stores it, lines separated by CR LF
    bool crossCompile = false; // for the ARM processor of a QD-series panel, else for the host
};

class UserCodeCompiler {
public:
    virtual ~UserCodeCompiler() = default;
    // True when Release/f<n>.obj of the job's folder was made.
    virtual bool Compile(const UserCodeJob& job) = 0;
    // What the last failed compile reported: why it failed and the
    // compiler's error lines; empty when there is nothing to tell.
    virtual std::string LastFailure() const { return {}; }
};
