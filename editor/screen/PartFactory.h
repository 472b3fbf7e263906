// The part factory: a new part for a command id of the editor's tools, or
// for a stored class type. Ids of one class (the class table) are made by
// the class registry; ids of template parts (the template table) are read
// from the panel's default part template of their template number.
#pragma once

#include <memory>
#include <optional>
#include <span>

class CUnit;
struct ProjectContext;

// The select tool: a tool that creates nothing.
inline constexpr unsigned kSelectTool = 32806;

// The ids that construct one class, with the class each one makes.
struct PartClassEntry {
    unsigned id;
    const char* className;
};
std::span<const PartClassEntry> PartClassTable();

// The ids of template parts, with their template numbers.
struct PartTemplateEntry {
    unsigned id;
    int templateNumber;
};
std::span<const PartTemplateEntry> PartTemplateTable();
// The template number of a template part's id; none for any other id.
std::optional<int> TemplateNumberOf(unsigned id);

// A new part that the caller owns, or none. Ids of the class table come from
// the class registry, template ids from CreatePartFromTemplate. The select
// tool gives none quietly; any other id, and a class-table id whose class is
// not registered, give none with a debug report naming the id. Nothing is
// set on the new part.
std::unique_ptr<CUnit> CreatePartFromCommand(unsigned id, const ProjectContext& project);

// The top part of the default part template of a template id, made visible;
// none when the id has no template number, or the key, the path or the file
// is missing or not a template (the application's template loader then says
// so). The template lies where the project's panel hmi.ini says under
// [UnitTempPath] "TempName<n>"; for the inverter alarm information (32772)
// the key is what the main device's ini gives in [Template] "TempName115",
// "TempName114" by default. A path leading outside the program folder is
// never opened (a debug report says so).
std::unique_ptr<CUnit> CreatePartFromTemplate(unsigned id, const ProjectContext& project);
