// What the tests of a simtera process share: the program's files that a
// scratch program folder gets a copy of, a file's text, and a wait for a
// condition with a bound.
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace simtera_test {

inline const char* const kProgramFiles[] = {"simtera", "libvelt_platform.so", "libvelt_common.so",
                                            "libvelt_gui.so", "libvelt_resources.so"};

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool Eventually(const std::function<bool()>& test, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!test()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace simtera_test
