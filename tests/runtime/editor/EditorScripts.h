// Scripts of the probe units that read the records of the editor's parts
// whose runtime classes are not in yet, field by field as the editor writes
// them: the panel read and write.
#pragma once

#include "common/records/RecordCodes.h"
#include "runtime/ProbeUnits.h"

inline void RegisterEditorScripts(RunUnitRegistry& registry)
{
    using namespace records::DownloadCode;
    RegisterScripted(registry, ReadPanel, {ProbeField::PanelAddress});
    RegisterScripted(registry, WritePanel,
                     {ProbeField::PanelAddress, ProbeField::Count16, ProbeField::Operand, ProbeField::Counted});
}
