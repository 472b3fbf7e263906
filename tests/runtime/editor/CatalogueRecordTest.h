// A test at each catalogue panel of the records that the editor's parts
// write and the runtime's classes read: the panel's format for the writers,
// run data with the panel's settings for the readers, and every class of
// the runtime.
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
#include "platform/Paths.h"
#include "platform/gui/testing/GuiTest.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunUnitFactory.h"

class CatalogueRecordTest : public testing::TestWithParam<CataloguePanel> {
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
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    // The part's record as the editor writes it; `code` and `mode` its first two bytes.
    Bytes WriteRecord(CUnit& part)
    {
        DownloadContext download{*format, build};
        download.images = &build.images;
        platform::ByteWriter out;
        WritePartDownload(part, out, download);
        Bytes bytes = out.take();
        code = bytes.at(0);
        mode = bytes.at(1);
        return bytes;
    }

    // The record read back whole by the runtime, by the class the test expects.
    template <class RunClass> RunClass& ReadRecord(const Bytes& bytes)
    {
        platform::ByteReader in(bytes);
        units.push_back(LoadTopLevelUnit(in, registry, data));
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        auto* unit = dynamic_cast<RunClass*>(units.back().get());
        if (!unit)
            throw std::runtime_error("type byte " + std::to_string(bytes.at(0)) + " is read by another class");
        return *unit;
    }

    template <class RunClass> RunClass& ReadBack(CUnit& part) { return ReadRecord<RunClass>(WriteRecord(part)); }

    ProjectContext project;
    std::optional<PanelFormat> format; // over the project's panel
    DownloadBuild build;
    CRunData data;
    RunUnitRegistry registry;
    RunContext ctx;
    std::vector<std::unique_ptr<CRunUnit>> units; // every record read back, the last at the end
    uint8_t code = 0, mode = 0;                   // of the last record written
};
