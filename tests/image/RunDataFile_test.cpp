// RunData.kmd and the panel's run data of a small project, field by field
// as the file's table gives them, and what keeps a runtime folder whole.
#include "editor/image/RunDataBuild.h"
#include "editor/image/RunDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TreeTestSupport.h"
#include "common/RunDataLayout.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/SysParamBlock.h"
#include "editor/model/DownloadBuild.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/parts/UnitText.h"
#include "outside/downlib/DownLoadApi.h"
#include "platform/Files.h"
#include "platform/Library.h"
#include "platform/TempFolder.h"
#include "support/FileSizeLimit.h"

namespace {

using Vec = std::vector<uint8_t>;
namespace fs = std::filesystem;

// One screen with a text part on the catalogue's QC20-57 panel, the Modbus
// device on the PLC port, the simulated device on the download port and
// one PFW range of three words.
ProjectData MakeRunDataProject()
{
    ProjectData project = MakeTreeProject();
    project.settings.panelFolder = "\\Panel\\QC20\\QC20-57";
    project.settings.plcDeviceIni = std::string(VELT_BIN_DIR) + "/Device/ModbusRTU/ModbusRTU.ini";
    project.settings.downloadDeviceIni = std::string(VELT_BIN_DIR) + "/Device/Simulator/Simulator.ini";
    auto text = std::make_unique<CUnitText>();
    text->m_strText = "Hello";
    text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 16);
    text->m_rect = {10, 10, 80, 20};
    AddScreen(*project.roots.screen, 1, Parts(std::move(text)));
    project.pfwRanges = {{10, 12, {0x0101, 0x0202, 0x0303}}};
    return project;
}

class RunDataTest : public testing::Test {
protected:
    void SetUp() override { env.programDir = VELT_BIN_DIR; }

    RunDataOutcome Write(ProjectData& project, uint8_t runMode, std::string folder)
    {
        RunDataRequest request;
        request.runMode = runMode;
        request.runtimeFolder = std::move(folder);
        return WriteRunDataAndLink(project, env, request);
    }

    Vec File() const
    {
        const auto bytes = platform::ReadWholeFile(runtime / "RunData.kmd");
        return bytes ? *bytes : Vec{};
    }

    ProjectFileEnv env;
    testing_support::TempFolder runtime;
};

TEST_F(RunDataTest, FileHoldsTheHeaderTheImageTheBlockAndTheRanges)
{
    ProjectData project = MakeRunDataProject();
    const RunDataOutcome outcome = Write(project, 1, runtime.path());
    ASSERT_TRUE(outcome.written) << outcome.message;
    EXPECT_EQ(outcome.messageId, 0);
    const Vec file = File();
    ASSERT_GT(file.size(), 15u + 8 + 512 + 4);

    EXPECT_EQ(std::string(file.begin(), file.begin() + 8), "KorvoHmi");
    EXPECT_EQ(file[8], 1);                      // on-line
    EXPECT_EQ(U16At(file, 9), 20);              // QC20-57's PanelModelCode
    EXPECT_EQ(U16At(file, 11), 0);              // ModbusRTU: DeviceType 0, the PLC port
    EXPECT_EQ(U16At(file, 13), 1);              // Simulator: DeviceType 1, the download port

    // The image: its length word L, the check word over its words from 8, and
    // L + 8 + 512 a whole number of 4096-byte pages.
    const uint32_t length = U32At(file, 15);
    const size_t imageSize = size_t{length} + 8;
    ASSERT_LE(15 + imageSize + 512 + 4, file.size());
    const Vec image(file.begin() + 15, file.begin() + 15 + static_cast<std::ptrdiff_t>(imageSize));
    EXPECT_EQ((imageSize + 512) % 4096, 0u);
    EXPECT_EQ(U32At(file, 19), ComputeImageCheckWord(image));
    DownloadImageRequest request;
    request.loadDeviceLibraries = true;
    EXPECT_EQ(image, AssembleDownloadImage(project, env, request));

    // The block where the runtime looks for it: (L + 255) rounded down to
    // 256 from the image's first byte, right behind the image.
    const size_t blockAt = 15 + ((size_t{length} + 255) / 256 * 256);
    EXPECT_EQ(blockAt, 15 + imageSize);
    const std::string hmi = panel::PanelIniPath(VELT_BIN_DIR, project.settings.panelFolder);
    const SysParamBlock block =
        BuildSysParamBlock(project.settings, MakePanelFormat(project.panel, project.settings.panelFolder, hmi));
    EXPECT_EQ(Vec(file.begin() + static_cast<std::ptrdiff_t>(blockAt), file.begin() + static_cast<std::ptrdiff_t>(blockAt) + 512),
              Vec(block.begin(), block.end()));

    // One range: first 10, last 12, three words.
    const Vec ranges{1, 0, 0, 0, 10, 0, 0, 0, 12, 0, 0, 0, 0x01, 0x01, 0x02, 0x02, 0x03, 0x03};
    EXPECT_EQ(Vec(file.begin() + static_cast<std::ptrdiff_t>(blockAt) + 512, file.end()), ranges);
}

TEST_F(RunDataTest, OnlyAnOnLineBuildLoadsTheRequestLibraries)
{
    std::string error;
    // Kept loaded, so that its count of loads lasts between the builds.
    auto library = platform::Library::Open("DownLoad", VELT_BIN_DIR, &error);
    ASSERT_TRUE(library) << error;
    auto* count = library->Function<downlib::InitCountFn>(downlib::kInitCount);
    ASSERT_NE(count, nullptr);
    ProjectData project = MakeRunDataProject();
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const int before = count();
        ASSERT_TRUE(Write(project, mode, runtime.path()).written);
        EXPECT_EQ(File()[8], mode);
        if (mode == 0)
            EXPECT_EQ(count(), before);
        else
            EXPECT_GT(count(), before);
    }
}

TEST_F(RunDataTest, NoDownloadPortDeviceAndNoRangesGiveTheirEmptyForms)
{
    ProjectData project = MakeRunDataProject();
    project.settings.downloadDeviceIni.clear();
    project.pfwRanges.clear();
    ASSERT_TRUE(Write(project, 0, runtime.path()).written);
    const Vec file = File();
    EXPECT_EQ(U16At(file, 13), 0xFFFF);
    const size_t blockAt = 15 + size_t{U32At(file, 15)} + 8;
    EXPECT_EQ(file.size(), blockAt + 512 + 4);
    EXPECT_EQ(U32At(file, blockAt + 512), 0u);
}

TEST_F(RunDataTest, RefusalsWriteNothing)
{
    const struct {
        const char* panelFolder;
        bool folder;
        int messageId;
    } cases[] = {
        {"\\Panel\\QA10\\QA10-35", true, 58012},
        {"\\Panel\\qb20\\qb20-43", true, 58012},
        {"\\Panel\\QC20\\QC20-57", false, 57933},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panelFolder);
        ProjectData project = MakeRunDataProject();
        project.settings.panelFolder = c.panelFolder;
        const RunDataOutcome outcome = Write(project, 0, c.folder ? runtime.path() : std::string());
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.messageId, c.messageId);
        EXPECT_TRUE(fs::is_empty(runtime.path()));
    }
}

TEST_F(RunDataTest, AFailedWriteKeepsTheOldFile)
{
    ASSERT_TRUE(platform::WriteFileAtomic(runtime / "RunData.kmd", std::string_view("old run data")));
    ProjectData project = MakeRunDataProject();
    RunDataOutcome outcome;
    {
        testing_support::FileSizeLimit limit(100);
        outcome = Write(project, 0, runtime.path());
    }
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.message.find("RunData.kmd"), std::string::npos) << outcome.message;
    EXPECT_EQ(File(), (Vec{'o', 'l', 'd', ' ', 'r', 'u', 'n', ' ', 'd', 'a', 't', 'a'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(runtime.path()), {}), 1);
}

TEST_F(RunDataTest, PanelRunDataIsTheSamePiecesBehindItsOwnMagic)
{
    ProjectData project = MakeRunDataProject();
    project.pfwRanges.push_back({100, 100, {7}});
    DownloadBuild build;
    const RunDataPieces pieces = BuildRunDataPieces(build, project, env, true);
    const Vec panel = PanelRunDataBytes(pieces);
    EXPECT_EQ(panel.size(), PanelRunDataSize(pieces, project));
    const Vec magic{'Q', 'u', 'e', 'l', 'm', 'a', 'r', 'H', 'm', 'i', 0};
    EXPECT_EQ(Vec(panel.begin(), panel.begin() + 11), magic);
    EXPECT_EQ(U16At(panel, 11), 0);
    EXPECT_EQ(U16At(panel, 13), 1);
    // The rest is what RunData.kmd carries behind its header.
    const Vec pc = RunDataBytes(0, 20, pieces);
    EXPECT_EQ(Vec(panel.begin() + 15, panel.end()), Vec(pc.begin() + 15, pc.end()));
    // 11 + 4 + (L + 8) + 512 + 4 + (8 + 2 x 3) + (8 + 2 x 1)
    EXPECT_EQ(panel.size(), 11 + 4 + pieces.image.size() + 512 + 4 + 14 + 10);
}

} // namespace
