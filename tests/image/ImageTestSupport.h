// Scratch folders and little-endian readers for the download image tests.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// A fresh folder below the test build folder, removed at the end; the
// process id keeps tests that run side by side apart.
class ImageScratch {
public:
    explicit ImageScratch(const std::string& name)
        : m_path(std::string(VELT_TEST_BUILD_DIR) + "/scratch/" + std::to_string(::getpid()) + "/" + name)
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ImageScratch() { std::filesystem::remove_all(m_path); }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline uint16_t U16At(std::span<const uint8_t> b, size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

inline uint32_t U32At(std::span<const uint8_t> b, size_t at)
{
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}
