// Template upgrade: a template part read from an older project is brought
// up to the version of its current template, one version step at a time,
// by the upgrade steps of its template type's plug-in.
#pragma once

#include <memory>
#include <string>

#include "editor/model/Unit.h"

struct ProjectContext;

// The template type whose parts are never upgraded.
inline constexpr int kTypeNoUpgrade = 104;

// The unit to keep in place of `unit` (the screen reader stores it where the
// unit was). Children come first: every attached unit, then every member, is
// replaced in its list by its own upgrade. A unit without a template version,
// without a template type, of type 104, or at its current template's version
// or above, comes back as it was; so does one whose template, plug-in or any
// step is missing, or whose chain of steps fails on the way: then everything
// the steps were given or made is freed. Old kinds are mapped first: 132 and
// 86 at version 0 count as version 1; 9 becomes 17 and 5 becomes 14 (kind
// field at version 0), and 17 and 14 at version 0 become version 1 (kind
// field 0x10000 | type). A unit that was replaced is deleted, after every
// link of the part that named it has been cleared.
//
// The templates are read through the plug-in services (LoadTemplateFile)
// from the program folder and key "tempname<type>" of [UnitTempPath] of the
// panel's hmi.ini, "Language" in it replaced by the language folder's name,
// + ".kmt"; an intermediate one of step n from key "tempname<type>_h" + n +
// ".kmt". A template path that does not resolve inside the program folder
// is not read (the unit stays). The hmi.ini is the one given, or that of the
// project's context (the part upgraded then belongs to that project).
std::unique_ptr<CUnit> UpGradeUnit(std::unique_ptr<CUnit> unit, const std::string& hmiIniPath);
std::unique_ptr<CUnit> UpGradeUnit(std::unique_ptr<CUnit> unit, const ProjectContext& project);
