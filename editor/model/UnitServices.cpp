#include "editor/model/UnitServices.h"

#include "editor/model/Unit.h"
#include "editor/model/UnitRecord.h"
#include "editor/model/UnitRegistry.h"
#include "platform/Bytes.h"

namespace {

std::unique_ptr<CUnit> ReadUnitRecord(std::span<const uint8_t> data, size_t& position, const UnitRegistry& registry,
                                      const ProjectContext* project, std::string* error,
                                      DownloadBuild* build = nullptr)
{
    if (position > data.size()) {
        if (error)
            *error = "record position beyond the data";
        return nullptr;
    }
    platform::ByteReader in(data.subspan(position));
    LoadContext ctx(registry);
    ctx.project = project;
    ctx.build = build;
    try {
        std::unique_ptr<CUnit> unit = LoadUnit(in, ctx);
        ctx.Resolve(*unit);
        position += in.position();
        return unit;
    } catch (const platform::TruncatedInput& e) {
        if (error)
            *error = std::string("unit record is truncated: ") + e.what();
    } catch (const UnitLoadError& e) {
        if (error)
            *error = e.what();
    }
    return nullptr;
}

std::vector<uint8_t> UnitRecordBytes(const CUnit& unit, DownloadBuild* build)
{
    SaveScope scope(unit, build);
    const int size = unit.GetSaveSize(scope);
    platform::ByteWriter out;
    SaveContext ctx(out, scope);
    unit.Save(ctx);
    ResolveSaveFixups(ctx.fixups, ctx.saved, out);
    if (size < 0 || out.size() != static_cast<size_t>(size))
        throw UnitSaveError("the part \"" + unit.GetName() + "\" (class " + std::to_string(unit.GetType())
                            + ") wrote " + std::to_string(out.size()) + " bytes for a record it counts as "
                            + std::to_string(size) + " bytes");
    return out.take();
}

} // namespace

std::vector<uint8_t> UnitToBytes(const CUnit& unit)
{
    return UnitRecordBytes(unit, nullptr);
}

std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position, std::string* error)
{
    return BytesToUnit(data, position, UnitRegistry::Global(), error);
}

std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position,
                                   const UnitRegistry& registry, std::string* error)
{
    return ReadUnitRecord(data, position, registry, nullptr, error);
}

std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position, const ProjectContext* project,
                                   std::string* error)
{
    return ReadUnitRecord(data, position, UnitRegistry::Global(), project, error);
}

std::unique_ptr<CUnit> CloneUnit(const CUnit& unit)
{
    return CloneUnit(unit, nullptr);
}

std::unique_ptr<CUnit> CloneUnit(const CUnit& unit, DownloadBuild* build)
{
    std::vector<uint8_t> bytes;
    try {
        bytes = UnitRecordBytes(unit, build);
    } catch (const UnitSaveError&) {
        return nullptr;
    }
    size_t position = 0;
    return ReadUnitRecord(bytes, position, UnitRegistry::Global(), unit.m_pProject, nullptr, build);
}
