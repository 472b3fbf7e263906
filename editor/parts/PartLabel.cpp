#include "editor/parts/PartLabel.h"

#include "editor/model/FixupList.h"
#include "editor/model/Unit.h"
#include "platform/Text.h"
#include "platform/resources/ResourceModule.h"

std::string PartLabel(const CUnit& unit)
{
    std::string label = "The \"" + unit.GetName() + "\" part";
    if (!unit.m_strName.empty())
        label += " \"" + platform::GbkToUtf8(unit.m_strName) + "\"";
    return label;
}

std::string PartName(int stringId, const char* fallback)
{
    const std::string name = platform::res::ResString(stringId);
    return name.empty() ? fallback : name;
}

void RefuseNewerBlock(const CUnit& unit, uint16_t version, uint16_t known)
{
    if (version > known)
        throw UnitLoadError(PartLabel(unit) + " was saved with block version " + std::to_string(version)
                            + ", which this editor cannot read (version " + std::to_string(known) + " at most).");
}
