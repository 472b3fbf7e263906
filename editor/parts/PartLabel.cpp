#include "editor/parts/PartLabel.h"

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
