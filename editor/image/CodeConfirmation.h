// The check every build that writes Code records makes before it compiles
// anything: the Code statements of the project whose name and code the user
// has not confirmed are listed in one question; Yes confirms them all, No
// ends the build with nothing compiled or written. Nothing is compiled when
// a project is loaded, a part pasted or a panel's project uploaded: code
// that came from elsewhere is seen here first.
#pragma once

#include <string>
#include <vector>

class ConfirmedCode;
struct ProjectData;

struct UnconfirmedCode {
    int screenId = 0; // the screen or window that holds the statement
    std::string name;
    std::string code;
};

// Every Code statement of the project's screens and windows (members and
// attached units included) whose digest `confirmed` does not know, each
// statement text once.
std::vector<UnconfirmedCode> CollectUnconfirmedCode(const ProjectData& project, const ConfirmedCode& confirmed);

// The question's text: the statements (screen, name, the first lines of code).
std::string UnconfirmedCodeQuestion(const std::vector<UnconfirmedCode>& statements);

// Asks about the unconfirmed statements (nothing to ask: true). Yes adds
// them all to `confirmed` and answers true; No answers false.
bool ConfirmProjectCode(const ProjectData& project, ConfirmedCode& confirmed);

// The same for a build: refuses it (DownloadError) when the user says No,
// or when the project has Code statements and no store of confirmed code
// was given.
void RequireConfirmedCode(const ProjectData& project, ConfirmedCode* confirmed);
