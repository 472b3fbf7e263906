#include "runtime/RunLoad.h"

#include "runtime/RunData.h"

RunLoad::RunLoad(platform::ByteReader& reader, const RunUnitRegistry& classes, const CRunData& runData)
    : in(reader), registry(classes), data(runData), form(runData.Form())
{
}

int RunLoad::ReadCoord() const
{
    return data.ReadCoord(in);
}

platform::gui::ColorRef RunLoad::ReadColor() const
{
    return data.ReadColor(in);
}
