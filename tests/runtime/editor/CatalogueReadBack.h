// A fixture for the conformance tests of part records, run at each
// catalogue panel: the project's panel, the download build over it, the run
// data with the runtime's panel ini and classes, and a record written by the
// editor's part and read back whole by the runtime.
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
#include "editor/model/ProjectContext.h"
#include "editor/panel/LoadPanelIni.h"
#include "platform/Bytes.h"
#include "platform/gui/testing/GuiTest.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunUnitFactory.h"

class CatalogueReadBack : public testing::TestWithParam<CataloguePanel> {
protected:
    using Bytes = std::vector<uint8_t>;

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
    }

    // The part's download record as the editor writes it at the panel.
    Bytes Written(CUnit& part)
    {
        DownloadContext download{*format, build};
        download.images = &build.images;
        platform::ByteWriter out;
        WritePartDownload(part, out, download);
        return out.take();
    }

    // The record read back whole by the runtime, kept as `unit`; its class
    // must be RunClass.
    template <class RunClass> RunClass& Read(const Bytes& bytes)
    {
        platform::ByteReader in(bytes);
        unit = LoadTopLevelUnit(in, registry, data);
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        auto* run = dynamic_cast<RunClass*>(unit.get());
        EXPECT_TRUE(run) << "type byte " << int(bytes.at(0));
        if (!run)
            throw std::runtime_error("another class");
        return *run;
    }

    ProjectContext project;
    std::optional<PanelFormat> format; // over the project's panel
    DownloadBuild build;
    CRunData data;
    RunUnitRegistry registry;
    RunContext ctx;
    std::unique_ptr<CRunUnit> unit;
};
