// A program folder of a test's own for user functions: Code and CeCode with
// the two headers of the build, and the small helpers the compile and link
// tests share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"

namespace testing_support {

inline constexpr const char* kCrossCompiler = "/usr/bin/arm-linux-gnueabihf-g++";
inline constexpr uint16_t kElfMachineArm = 40;
inline constexpr uint16_t kElfMachineX86_64 = 62;

// The machine field of an ELF file's header; 0 when it is none.
inline uint16_t ElfMachine(const std::string& path)
{
    const auto bytes = platform::ReadWholeFile(path);
    if (!bytes || bytes->size() < 20 || (*bytes)[0] != 0x7F || (*bytes)[1] != 'E')
        return 0;
    return static_cast<uint16_t>((*bytes)[18] | ((*bytes)[19] << 8));
}

// The whole file as text; empty when it cannot be read.
inline std::string ReadText(const std::string& path)
{
    const auto bytes = platform::ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Code/Release and CeCode/Release below `program`, each with Stdafx.h and
// Register.h of the build.
inline void MakeUserCodeFolders(const std::filesystem::path& program)
{
    namespace fs = std::filesystem;
    for (const char* code : {"Code", "CeCode"}) {
        fs::create_directories(program / code / "Release");
        for (const char* header : {"Stdafx.h", "Register.h"})
            fs::copy_file(fs::path(VELT_BIN_DIR) / code / header, program / code / header);
    }
}

// An executable shell script `name` in `folder` that stands in for a compiler.
inline std::string StandInTool(const std::filesystem::path& folder, const std::string& name, const std::string& body)
{
    const std::string path = (folder / name).string();
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

} // namespace testing_support
