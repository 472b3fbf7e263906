// What the editor's start-up hands its libraries: the part, statement and
// variable classes for the class registry and the serial-settings dialog of
// the function library.
//
// And what follows a project into place: parts read from a project file
// belong to no project and wait; once the project is in place they belong
// to its context, are upgraded with its own panel's templates and every
// variable part's address is checked against its own tables.
#pragma once

#include <string>
#include <vector>

class CDisplayApp;
class CProject;
class CUnit;
class UnitRegistry;

// Registers every part, statement and variable class of the editor.
void RegisterEditorClasses(UnitRegistry& registry);

// Registers everything with the libraries. The application's main frame
// exists; the function library is loaded. Calling it again is harmless.
void RegisterEditorSeams(CDisplayApp& app);

// ---- The open project ---------------------------------------------------------------------

// The project is in place (read or made new): its parts belong to its
// context, are brought up to its panel's templates, and every variable part
// is checked against its tables; plug-in sheets get the main window.
void ProjectInPlace(CProject& project);

// Checks every variable part of the project against the project's tables.
void RevalidateVarParts(CProject& project);
