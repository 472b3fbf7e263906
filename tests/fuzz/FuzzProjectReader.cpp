// Feeds arbitrary bytes to the project file reader: every input must either
// read or be refused with a ProjectFileError, never crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/project/ProjectFile.h"
#include "tests/fuzz/FuzzParts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterFuzzParts();
    static const ProjectFileEnv env{"/nonexistent/velt-fuzz-program", "en"};
    try {
        ProjectData project = ReadProjectBytes(std::span(data, size), env);
        // What was read must write again.
        (void)WriteProjectBytes(project, env);
    } catch (const ProjectFileError&) {
    }
    return 0;
}
