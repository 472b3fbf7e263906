#include "editor/model/UnitServices.h"

#include <cassert>

#include "editor/model/Unit.h"
#include "editor/model/UnitRecord.h"
#include "editor/model/UnitRegistry.h"
#include "platform/Bytes.h"

std::vector<uint8_t> UnitToBytes(const CUnit& unit)
{
    SaveScope scope(unit);
    [[maybe_unused]] const int size = unit.GetSaveSize(scope);
    platform::ByteWriter out;
    SaveContext ctx(out, scope);
    unit.Save(ctx);
    ResolveSaveFixups(ctx.fixups, ctx.saved, out);
    assert(static_cast<int>(out.size()) == size && "GetSaveSize disagrees with Save");
    return out.take();
}

std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position, std::string* error)
{
    return BytesToUnit(data, position, UnitRegistry::Global(), error);
}

std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position,
                                   const UnitRegistry& registry, std::string* error)
{
    if (position > data.size()) {
        if (error)
            *error = "record position beyond the data";
        return nullptr;
    }
    platform::ByteReader in(data.subspan(position));
    LoadContext ctx(registry);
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

std::unique_ptr<CUnit> CloneUnit(const CUnit& unit)
{
    std::vector<uint8_t> bytes = UnitToBytes(unit);
    size_t position = 0;
    return BytesToUnit(bytes, position);
}
