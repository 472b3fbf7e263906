#include "common/records/PanelMemory.h"

namespace records {

namespace {

constexpr PanelArea kAreas[] = {
    {kObjectPSB, "PSB", 1, 1024},
    {kObjectPSW, "PSW", 16, 1024},
    {kObjectPFW, "PFW", 16, 1024},
};

} // namespace

std::span<const PanelArea> PanelAreas()
{
    return kAreas;
}

const PanelArea* FindPanelArea(uint8_t object)
{
    for (const PanelArea& area : kAreas)
        if (area.object == object)
            return &area;
    return nullptr;
}

} // namespace records
