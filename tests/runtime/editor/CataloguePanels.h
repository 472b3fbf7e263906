// What the conformance tests of the editor's records share: the catalogue's
// two panels (as a project names them and as the runtime's panel ini) and
// how a test takes one on both sides, a read of a PSW word for a link's
// variable, and a write of a PSW word.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "editor/model/DownloadContext.h"
#include "editor/model/ProjectContext.h"
#include "editor/panel/LoadPanelIni.h"
#include "runtime/RunData.h"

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

// The panel as the editor's project reads its hmi.ini (and the record form
// it gives) and as the run data reads its panel ini.
inline void UseCataloguePanel(const CataloguePanel& panel, ProjectContext& project,
                              std::optional<PanelFormat>& format, CRunData& data)
{
    const std::string hmi = panel::PanelIniPath(kCatalogue, panel.folder);
    ASSERT_FALSE(panel::LoadPanelIni(hmi, project.panel).NeedsMessage());
    format.emplace(MakePanelFormat(project.panel, panel.folder, hmi));
    std::string why;
    ASSERT_TRUE(data.LoadPanelSettings(kCatalogue + "/" + panel.runtimeIni, {1024, 768}, why)) << why;
}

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
