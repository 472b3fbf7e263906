// What the function library's tests share: a scratch folder, a program
// folder holding a copy of function.so with data files of the test's own,
// BMP files built byte by byte, and a small unit tree.
#pragma once

#include "outside/function/FunctionApi.h"

#include "platform/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/TempFolder.h"

namespace function_test {

class ScratchFolder : public testing_support::TempFolder {
public:
    // A program folder of its own: function.so copied from the build's program folder.
    void CopyLibrary() const
    {
        std::filesystem::copy_file(std::string(VELT_BIN_DIR) + "/function.so", *this / "function.so");
    }
};

// A BMP file: file header, 40-byte info header, colour table, rows as given
// (bottom-up for a positive height), each row padded to 4 bytes.
struct BmpSpec {
    int32_t width = 2;
    int32_t height = 2;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t clrUsed = 0;
    std::vector<uint32_t> colors;  // table entries as blue | green << 8 | red << 16
    std::vector<uint8_t> rows;     // pixel data exactly as stored
};

inline std::vector<uint8_t> MakeBmp(const BmpSpec& s)
{
    uint32_t infoSize = 40 + 4 * static_cast<uint32_t>(s.colors.size());
    platform::ByteWriter w;
    w.u8('B');
    w.u8('M');
    w.u32(14 + infoSize + static_cast<uint32_t>(s.rows.size()));
    w.u32(0);
    w.u32(14 + infoSize);
    w.u32(40);
    w.i32(s.width);
    w.i32(s.height);
    w.u16(1);
    w.u16(s.bitCount);
    w.u32(s.compression);
    w.u32(static_cast<uint32_t>(s.rows.size()));
    w.i32(2835);
    w.i32(2835);
    w.u32(s.clrUsed);
    w.u32(0);
    for (uint32_t c : s.colors)
        w.u32(c);
    w.bytes(s.rows);
    return w.take();
}

// A unit of the test's tree: members and attached units by value.
struct TestUnit {
    std::string name;
    std::vector<std::unique_ptr<TestUnit>> members;
    std::vector<std::unique_ptr<TestUnit>> attached;

    TestUnit* AddMember(const std::string& n)
    {
        members.push_back(std::make_unique<TestUnit>(TestUnit{n, {}, {}}));
        return members.back().get();
    }
    TestUnit* Attach(const std::string& n)
    {
        attached.push_back(std::make_unique<TestUnit>(TestUnit{n, {}, {}}));
        return attached.back().get();
    }
    FunctionUnit* handle() { return reinterpret_cast<FunctionUnit*>(this); }
    static const TestUnit* Of(const FunctionUnit* u) { return reinterpret_cast<const TestUnit*>(u); }
    static std::string NameOf(const FunctionUnit* u) { return u ? Of(u)->name : "(none)"; }
};

inline const FunctionUnitAccess* TestUnitAccess()
{
    static const FunctionUnitAccess access{
        [](const FunctionUnit* u) { return static_cast<int32_t>(TestUnit::Of(u)->members.size()); },
        [](const FunctionUnit* u, int32_t i) { return TestUnit::Of(u)->members.at(size_t(i))->handle(); },
        [](const FunctionUnit* u) { return static_cast<int32_t>(TestUnit::Of(u)->attached.size()); },
        [](const FunctionUnit* u, int32_t i) { return TestUnit::Of(u)->attached.at(size_t(i))->handle(); },
    };
    return &access;
}

} // namespace function_test
