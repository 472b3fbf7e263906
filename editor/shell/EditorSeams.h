// What the editor's start-up hands its libraries: the part, statement and
// variable classes for the class registry, the serial-settings
// dialog of the function library, the template upgrade of parts that are
// read, the fitting of a part template's variable parts to the project's
// devices, the paths a template plug-in's sheet is given, the text measure of
// variable parts and statements, and the open project's device tables that
// the variable parts check their addresses against.
//
// The project's part of it follows the project's life: before a project
// file is read the variable parts lose the tables (so that nothing read is
// checked against the tables of the project open before it) and the
// template upgrade waits; once the project is in place its parts are
// upgraded with its own panel's templates, the tables are its own and every
// variable part's address is checked against them; when it closes the
// tables go.
#pragma once

#include <string>
#include <vector>

class CDisplayApp;
class CProject;
class CUnit;

// Registers everything with the libraries. The application's main frame
// exists; the function library is loaded. Calling it again is harmless.
void RegisterEditorSeams(CDisplayApp& app);
// Takes back what speaks of the application: the text measures, the
// property context, the variable parts' tables. The registered classes stay.
void UnregisterEditorSeams();

// ---- The open project and the variable parts ---------------------------------------------

// A project file is about to be read into `project`.
void BeforeProjectRead(CProject& project);
// A read ended without a new project in place: the project that is open
// still (if any) gives the tables again.
void AfterFailedProjectRead(CProject& project);
// The project is in place (read or made new): its parts are brought up to
// its panel's templates, its tables become the variable parts' and every
// variable part is checked against them.
void ProjectInPlace(CProject& project);
// The project has been freed (or is about to go with its owner).
void ProjectGone(const CProject& project);

// Fills the variable parts' environment from the project (its tables, its
// second device, start screen and system windows).
void FillVarEnvironment(CProject& project);
// Empties the variable parts' environment.
void ClearVarEnvironment();
// Checks every variable part of the project against the current tables.
void RevalidateVarParts(CProject& project);
