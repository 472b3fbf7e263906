// What the editor's start-up hands its libraries: the part, statement and
// variable classes for the class registry, the writers and accessors the
// outside property pages reach the parts through, the serial-settings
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
class CUnitVar;
struct HuetabColorItem;

// Registers everything with the libraries. The application's main frame
// exists; the function library is loaded. Calling it again is harmless.
void RegisterEditorSeams(CDisplayApp& app);
// Takes back what speaks of the application: the text measures, the
// property context, the page writers and accessors, the variable parts'
// tables. The registered classes stay.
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

// ---- Pieces the page accessors are made of (exposed for tests) ----------------------------

// The colour items of the members of a container, depth first: each colour
// port (port kind 0) that is not linked, captioned with the member's name
// and the port's caption.
void CollectMemberColors(CUnit& container, std::vector<HuetabColorItem>& out);
// The variable parts inside a container: attached units, then members,
// each followed by what lies inside it.
void CollectVarParts(CUnit& container, std::vector<CUnit*>& out);
// Sets the address of a variable part from its text (object name, then
// each field's prefix and value in the field's radix, as GetAddressText
// writes it), looked up among the objects of the part's kind in the open
// project's tables: the table of the part's address first, then the panel,
// the main device and the second device. False, the part untouched, when
// the text names no object or a field is missing or out of its range.
bool SetVarAddressFromText(CUnitVar& var, const std::string& utf8);
