// Feeds arbitrary bytes to the runtime's run-data loader as the payload of
// RunData.kmd: every input must either load or be refused with a reason,
// never crash, never read outside the bytes and never leak. The program
// folder is a scratch folder, so that PFW.dat is made there; it is removed
// after every input, so that each starts as the first start of a project.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "platform/Paths.h"
#include "platform/gui/Color.h"
#include "runtime/RunData.h"
#include "runtime/RunUnitFactory.h"

namespace {

// A panel of 16-bit coordinates and 8-bit colours with a grey palette, the
// panel the seed payloads of the runtime tests are written for.
RunPanelIni FuzzPanel()
{
    RunPanelIni panel;
    panel.coordBits = 16;
    panel.colorBits = 8;
    panel.lcdWidth = panel.panelWidth = 320;
    panel.lcdHeight = panel.panelHeight = 240;
    for (int i = 0; i < 256; ++i)
        panel.palette.push_back(platform::gui::Rgb(static_cast<uint8_t>(i), static_cast<uint8_t>(i),
                                                   static_cast<uint8_t>(i)));
    panel.paletteNumber = 256;
    return panel;
}

const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velt-fuzz-rundata-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        platform::SetProgramDirForTesting(pattern);
        return pattern;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& folder = ScratchFolder();
    static const RunUnitRegistry registry = [] {
        RunUnitRegistry r;
        RegisterRunUnitClasses(r);
        return r;
    }();
    static const RunPanelIni panel = FuzzPanel();
    {
        CRunData run;
        std::string why;
        if (!run.SetPanel(panel, {1024, 768}, why))
            std::abort();
        if (!run.Load(std::span(data, size), registry, why) && why.empty())
            std::abort(); // a refusal always says why
    }
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(folder) / "PFW.dat", ec);
    return 0;
}
