// The fixture of the tests that read the editor's part and statement
// records with the runtime's classes at a catalogue panel: the project's
// panel and its record form, the run data of the panel's runtime ini, the
// runtime's classes and a context whose tick count the test sets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CataloguePanels.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/PartDownload.h"
#include "editor/model/ProjectContext.h"
#include "editor/panel/LoadPanelIni.h"
#include "platform/Bytes.h"
#include "platform/gui/testing/GuiTest.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunUnitFactory.h"

class EditorReadBack : public testing::TestWithParam<CataloguePanel> {
protected:
    static void SetUpTestSuite() { platform::gui::testing::InitGuiTesting(); }

    void SetUp() override
    {
        const CataloguePanel& panel = GetParam();
        const std::string hmi = panel::PanelIniPath(kCatalogue, panel.folder);
        ASSERT_FALSE(panel::LoadPanelIni(hmi, project.panel).NeedsMessage());
        format.emplace(MakePanelFormat(project.panel, panel.folder, hmi));
        std::string why;
        ASSERT_TRUE(data.LoadPanelSettings(kCatalogue + "/" + panel.runtimeIni, {1024, 768}, why)) << why;
        RegisterRunUnitClasses(registry);
        ctx.data = &data;
        ctx.tickCount = [this] { return now; };
    }

    // The part's record written by the editor and read back whole by the
    // runtime; the record's bytes are kept in `bytes`.
    template <class RunClass> RunClass& ReadBack(CUnit& part)
    {
        DownloadContext download{*format, build};
        download.images = &build.images;
        platform::ByteWriter out;
        WritePartDownload(part, out, download);
        bytes = out.take();
        platform::ByteReader in(bytes);
        units.push_back(LoadTopLevelUnit(in, registry, data));
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        auto* run = dynamic_cast<RunClass*>(units.back().get());
        if (!run)
            throw std::runtime_error("another class for type byte " + std::to_string(bytes.at(0)));
        return *run;
    }

    ProjectContext project;
    std::optional<PanelFormat> format; // over the project's panel
    DownloadBuild build;
    CRunData data;
    RunUnitRegistry registry;
    RunContext ctx;
    uint32_t now = 0;
    std::vector<uint8_t> bytes;
    std::vector<std::unique_ptr<CRunUnit>> units;
};
