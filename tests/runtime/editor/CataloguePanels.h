// What the conformance tests of the editor's records share: the catalogue's
// two panels (as a project names them and as the runtime's panel ini), a
// read of a PSW word for a link's variable, and a write of a PSW word.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "editor/variables/PlcAddress.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/UnitVarWrite.h"

inline const std::string kCatalogue = VELT_SOURCE_DIR "/catalogue";

struct CataloguePanel {
    const char* name;
    const char* folder;     // as a project stores it
    const char* runtimeIni; // of the catalogue
};

inline const CataloguePanel kCataloguePanels[] = {
    {"QC20_57", "\\Panel\\QC20\\QC20-57", "Panel/QC20-57.ini"},
    {"QD10_70", "\\Panel\\QD10\\QD10-70", "Panel/QD10-70.ini"},
};

inline std::unique_ptr<CUnitVarRead> PswRead(uint32_t word)
{
    auto read = std::make_unique<CUnitVarRead>();
    read->m_addr.UnitType = kUnitRegister;
    read->m_addr.ObjectType = kObjectPSW;
    read->m_addr.DataType = kDataWord;
    read->m_addr.SegValue = {word};
    read->SyncFieldLinks();
    return read;
}

inline std::unique_ptr<CUnitVarWrite> PswWrite(uint32_t word, uint16_t value)
{
    auto write = std::make_unique<CUnitVarWrite>();
    write->m_addr.UnitType = kUnitRegister;
    write->m_addr.ObjectType = kObjectPSW;
    write->m_addr.DataType = kDataWord;
    write->m_addr.SegValue = {word};
    write->m_strValue = std::to_string(value);
    write->SyncFieldLinks();
    return write;
}
