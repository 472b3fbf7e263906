// A program folder of its own for the plug-in tests: SoftWare.ini, a panel's
// hmi.ini, the test plug-in and the function library copied in, and the
// small unit class the tests build parts from.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "editor/model/ModelPluginServices.h"
#include "support/CountedUnit.h"
#include "editor/model/PropertyDispatch.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/UnitServices.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

inline std::unique_ptr<CUnit> MakeUnit(const std::string& name, int kind)
{
    auto unit = std::make_unique<TestUnit>();
    unit->m_strName = name;
    unit->m_nKind = kind;
    return unit;
}

inline int Kind(int type, int version)
{
    return (version << 16) | type;
}

// Records what the dispatch asks a view to repaint.
class RecordingView : public UnitView {
public:
    void InvalidateRect(const UnitRect& rect) override { repainted.push_back(rect); }
    void SetCursor(int) override {}
    std::vector<UnitRect> repainted;
};

class PluginFolder : public ::testing::Test {
protected:
    static constexpr const char* kPlugin = "TestTemplatePlug.so";

    // The libraries the function library brings in allocate when they load
    // and never free; one copy kept loaded for the whole run keeps them in
    // place while the tests load and unload copies of the function library.
    static void SetUpTestSuite()
    {
        static void* kept =
            ::dlopen((std::string(VELT_BIN_DIR) + "/function.so").c_str(), RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE(kept, nullptr);
    }

    void SetUp() override
    {
        UnitRegistry::Global().Register<TestUnit>(kTypeTestUnit);
        ASSERT_FALSE(dir.path().empty());
        platform::SetProgramDirForTesting(dir.path());
        CopyIn(PluginBuildPath(), kPlugin);
        CopyIn(std::string(VELT_BIN_DIR) + "/function.so", "function.so");
        // The function library names the language folder "de".
        dir.Write("Function/language.ini", "[Language]\r\nFolder=de\r\n");
        ReloadSharedFunctionLibrary();
        hmiIni = dir.Write("Panel/QD/hmi.ini", "[UnitTempPath]\r\n");
        baseline = g_liveTestUnits;
    }

    void TearDown() override
    {
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
        EXPECT_EQ(g_liveTestUnits, baseline) << "units leaked or freed twice";
    }

    static std::string PluginBuildPath() { return std::string(VELT_TEST_BUILD_DIR) + "/plug/" + kPlugin; }

    // Copies through a new file and a rename: a library still loaded from
    // the old file keeps its pages.
    void CopyIn(const std::string& from, const std::string& name) const
    {
        std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
        const std::string part = dir / (name + ".part");
        std::filesystem::copy_file(from, part, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(part, dir / name);
    }

    // SoftWare.ini with the given [TempDLL] lines ("DLLName80=TestTemplatePlug").
    void WriteSoftware(const std::vector<std::string>& lines) const
    {
        std::string text = "[TempDLL]\r\n";
        for (const auto& line : lines)
            text += line + "\r\n";
        dir.Write("SoftWare.ini", text);
    }

    void WriteHmi(const std::vector<std::string>& lines)
    {
        std::string text = "[UnitTempPath]\r\n";
        for (const auto& line : lines)
            text += line + "\r\n";
        hmiIni = dir.Write("Panel/QD/hmi.ini", text);
    }

    // A part template file: the magic and the unit's record.
    void WriteTemplate(const std::string& name, const CUnit& unit) const
    {
        std::vector<uint8_t> bytes = UnitToBytes(unit);
        std::string text(kTemplateFileMagic, kTemplateFileMagicSize);
        text.append(bytes.begin(), bytes.end());
        dir.Write(name, text);
    }

    // The plug-in's log, one entry per line; empty when it never ran.
    std::vector<std::string> Log() const
    {
        std::vector<std::string> lines;
        std::istringstream in(dir.Read("plugin.log"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The log without the service hand-over lines.
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls;
        for (const auto& line : Log())
            if (line.rfind("services", 0) != 0)
                calls.push_back(line);
        return calls;
    }
    void ClearLog() const { std::filesystem::remove(dir / "plugin.log"); }

    testing_support::TempFolder dir;
    std::string hmiIni;
    int baseline = 0;
};
