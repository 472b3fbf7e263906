// Turning a part into bytes and back, and deep copies: the services the
// application object offers the editor and its plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class CUnit;
class UnitRegistry;
struct DownloadBuild;
struct ProjectContext;

// A part whose record came out another size than its class counts for it:
// a file holding it would be damaged, so what saves it fails instead.
class UnitSaveError : public std::runtime_error {
public:
    explicit UnitSaveError(const std::string& what) : std::runtime_error(what) {}
};

// The unit record of one top-level part, every reference local to it (a
// reference to a unit outside the part is saved unbound). A record whose
// size differs from the part's GetSaveSize raises UnitSaveError.
std::vector<uint8_t> UnitToBytes(const CUnit& unit);

// The part whose record starts at `position`; the position advances past it.
// On a bad or truncated record: none, the position unchanged, the reason in
// `error` when given. Classes come from `registry` (the global one by default).
std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position,
                                   std::string* error = nullptr);
std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position,
                                   const UnitRegistry& registry, std::string* error = nullptr);
// The same, the part read as one of `project` (none: of no project).
std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position, const ProjectContext* project,
                                   std::string* error = nullptr);

// A deep copy through the record: references inside the part point inside
// the copy. None when the part's class cannot be read back or its record
// miscounts.
std::unique_ptr<CUnit> CloneUnit(const CUnit& unit);
// The same for the copy a download build makes: the record names the build
// (SaveScope::Build, LoadContext::build), so that the copy may share what the
// build holds for it (a picture's display bitmap). No build: as above.
std::unique_ptr<CUnit> CloneUnit(const CUnit& unit, DownloadBuild* build);
