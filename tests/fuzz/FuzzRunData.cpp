// Feeds arbitrary bytes to the runtime's run-data loader as the payload of
// RunData.kmd: every input must either load or be refused with a reason,
// never crash, never read outside the bytes and never leak. Each input is
// loaded as it is, and once more with its check word made right, so that
// the mutations reach the records behind the check. The program
// folder is a scratch folder, so that PFW.dat is made there; it is removed
// after every input, so that each starts as the first start of a project.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/RunDataLayout.h"
#include "platform/Paths.h"
#include "runtime/RunData.h"
#include "runtime/RunUnitFactory.h"
#include "tests/runtime/RunPanelOfForm.h"

namespace {

uint32_t ReadU32(const uint8_t* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void WriteU32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A scratch program folder for the whole run, removed at exit.
class ScratchFolder {
public:
    ScratchFolder()
    {
        m_path = (std::filesystem::temp_directory_path() / "velt-fuzz-rundata-XXXXXX").string();
        if (!::mkdtemp(m_path.data()))
            std::abort();
        platform::SetProgramDirForTesting(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ScratchFolder folder;
    static const RunUnitRegistry registry = [] {
        RunUnitRegistry r;
        RegisterRunUnitClasses(r);
        return r;
    }();
    // The panel the seed payloads of the runtime tests are written for.
    static const RunPanelIni panel = PanelOfForm(records::RecordForm::Of(16, 8));
    std::vector<uint8_t> checked(data, data + size);
    if (size >= kImageCheckedFrom) {
        const uint64_t imageSize = uint64_t{ReadU32(data)} + kImageCheckedFrom;
        if (imageSize <= size)
            WriteU32(checked.data() + kImageCheckWord, ComputeImageCheckWord(std::span(data, imageSize)));
    }
    for (std::span<const uint8_t> payload : {std::span(data, size), std::span<const uint8_t>(checked)}) {
        {
            CRunData run;
            std::string why;
            if (!run.SetPanel(panel, {1024, 768}, why))
                std::abort();
            if (!run.Load(payload, registry, why) && why.empty())
                std::abort(); // a refusal always says why
        }
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(folder.path()) / "PFW.dat", ec);
    }
    return 0;
}
