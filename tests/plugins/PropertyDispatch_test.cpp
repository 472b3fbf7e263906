// Property dispatch: which plug-in a template part reaches, through which
// entry point, what it is given, and what the part shows afterwards.
#include "PluginFixture.h"

#include "editor/model/PluginLibrary.h"
#include "editor/model/ProjectContext.h"

namespace {

class Dispatch : public PluginFolder {
protected:
    void SetUp() override
    {
        PluginFolder::SetUp();
        std::vector<std::string> lines;
        for (int type : {7, 31, 68, 80, 81, 138, 144})
            lines.push_back("DLLName" + std::to_string(type) + "=TestTemplatePlug");
        lines.push_back("DLLName60=function");
        lines.push_back("DLLName61=");
        WriteSoftware(lines);
        PropertyContext& ctx = project.plugins;
        ctx.hmiIniPath = hmiIni;
        ctx.deviceIniPath = "/devices/plc.ini";
        ctx.parentWindow = reinterpret_cast<void*>(0x5150);
        ctx.pickSaveUnits = [this](const CUnit&) { return &pickSave; };
    }
    void TearDown() override
    {
        pickSave.clear();
        PluginFolder::TearDown();
    }
    // A part of the fixture's project.
    std::unique_ptr<CUnit> MakeUnit(const std::string& name, int kind)
    {
        auto unit = ::MakeUnit(name, kind);
        unit->BindProject(&project);
        return unit;
    }

    ProjectContext project;
    UnitList pickSave;
};

TEST_F(Dispatch, GetPropertyDllNameTakesOnlyBareNamesFromTheProgramFolder)
{
    struct Case {
        const char* value; // null: no key
        std::string expected;
    };
    const std::string so = dir / "TestTemplatePlug.so";
    const Case cases[] = {
        {"TestTemplatePlug", so},
        {"TestTemplatePlug.dll", so},
        {"TestTemplatePlug.DLL", so},
        {"TestTemplatePlug.so", so},
        {nullptr, ""},
        {"", ""},
        {"sub/TestTemplatePlug", ""},
        {"sub\\TestTemplatePlug", ""},
        {"../TestTemplatePlug", ""},
        {"/usr/lib/TestTemplatePlug", ""},
        {"..", ""},
    };
    for (const Case& c : cases) {
        WriteSoftware(c.value ? std::vector<std::string>{std::string("DLLName90=") + c.value}
                              : std::vector<std::string>{});
        EXPECT_EQ(GetPropertyDllName(90), c.expected) << (c.value ? c.value : "(no key)");
    }
    WriteSoftware({"DLLName90=" + std::string(300, 'a')});
    EXPECT_EQ(GetPropertyDllName(90), "");
    // Section and key are found without regard to case.
    dir.Write("SoftWare.ini", "[tempdll]\r\ndllname90=TestTemplatePlug\r\n");
    EXPECT_EQ(GetPropertyDllName(90), so);
}

TEST_F(Dispatch, TemplateTypeChoosesTheEntryPointAndThePartShowsTheEdit)
{
    struct Case {
        int type;
        const char* entry;
    };
    const Case cases[] = {{31, "show20"}, {68, "show20"}, {80, "show20"}, {138, "show20"},
                          {144, "show20"}, {81, "show16"}, {7, "show16"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearLog();
        auto part = MakeUnit("trend", Kind(c.type, 2));
        part->m_rect = {10, 20, 30, 40};
        RecordingView view;
        EXPECT_EQ(part->ShowProperties(&view), 1);
        auto calls = Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].rfind(std::string(c.entry) + " type=" + std::to_string(c.type) + " ", 0), 0u) << calls[0];
        EXPECT_EQ(part->m_strName, "edited by plug-in");
        EXPECT_EQ(part->m_rect, (UnitRect{10, 20, 40, 40}));
        // The old place and the new one are repainted.
        ASSERT_EQ(view.repainted.size(), 2u);
        EXPECT_EQ(view.repainted[0], (UnitRect{10, 20, 30, 40}));
        EXPECT_EQ(view.repainted[1], (UnitRect{10, 20, 40, 40}));
    }
}

TEST_F(Dispatch, SheetGetsThePathsTheParentTheServicesAndTheUnitWalk)
{
    auto part = MakeUnit("key", Kind(81, 0));
    part->AppendMember(MakeUnit("first member", CUnit::kNoKind));
    const size_t bytes = UnitToBytes(*part).size();
    EXPECT_EQ(part->ShowProperties(nullptr), 1);
    auto log = Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "services");
    EXPECT_EQ(log[1], "show16 type=81 hmi=" + hmiIni + " device=/devices/plc.ini parent=0x5150 bytes=" +
                          std::to_string(bytes) + " clone=key find=first member");
    // The services are taken back before the library is unloaded.
    EXPECT_EQ(log[2], "services released");
}

TEST_F(Dispatch, TrendKindsEditThePickSaveList)
{
    pickSave.push_back(MakeUnit("data", Kind(30, 0)));
    pickSave.push_back(MakeUnit("remove me", Kind(30, 0)));
    auto part = MakeUnit("trend", Kind(80, 1));
    EXPECT_EQ(part->ShowProperties(nullptr), 1);
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("show20 type=80 list=2 hmi=" + hmiIni + " device=/devices/plc.ini", 0), 0u);
    ASSERT_EQ(pickSave.size(), 2u);
    EXPECT_EQ(pickSave.front()->m_strName, "data");
    EXPECT_EQ(pickSave.back()->m_strName, "partner");
    EXPECT_EQ(pickSave.back()->m_nKind, Kind(80, 1));
}

TEST_F(Dispatch, NoPluginMeansNoSheetAndNothingLoaded)
{
    // A library named like an empty setting plus the suffix: loading "" + ".dll"
    // would find it.
    CopyIn(PluginBuildPath(), ".so");
    CopyIn(PluginBuildPath(), ".dll");
    const int noneCases[] = {50 /* no key */, 61 /* empty */};
    for (int type : noneCases) {
        auto part = MakeUnit("plain", Kind(type, 0));
        EXPECT_EQ(part->ShowProperties(nullptr), 0) << type;
        EXPECT_EQ(part->m_strName, "plain");
    }
    auto untemplated = MakeUnit("plain", CUnit::kNoKind);
    EXPECT_EQ(untemplated->ShowProperties(nullptr), 0);
    auto noType = MakeUnit("plain", Kind(0xFFFF, 1));
    EXPECT_EQ(noType->ShowProperties(nullptr), 0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(Dispatch, MissingLibraryOrEntryPointGivesZero)
{
    // function.so loads but has no sheet entry point.
    auto part = MakeUnit("plain", Kind(60, 0));
    EXPECT_EQ(part->ShowProperties(nullptr), 0);
    // The library named is not there.
    std::filesystem::remove(dir / kPlugin);
    auto key = MakeUnit("key", Kind(81, 0));
    EXPECT_EQ(key->ShowProperties(nullptr), 0);
    EXPECT_EQ(key->m_strName, "key");
}

TEST_F(Dispatch, TrendKindWithoutPickSaveScreenIsNotCalled)
{
    project.plugins = {};
    auto part = MakeUnit("trend", Kind(31, 0));
    EXPECT_EQ(part->ShowProperties(nullptr), 0);
    EXPECT_EQ(part->m_strName, "trend");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(Dispatch, FunctionLibraryIsBoundAgainAfterASheet)
{
    // The shared handle starts without a function library ...
    std::filesystem::remove(dir / "function.so");
    ReloadSharedFunctionLibrary();
    ASSERT_FALSE(SharedFunctionLibrary().IsLoaded());
    // ... which is there again when a sheet has run.
    CopyIn(std::string(VELT_BIN_DIR) + "/function.so", "function.so");
    auto part = MakeUnit("key", Kind(81, 0));
    EXPECT_EQ(part->ShowProperties(nullptr), 1);
    EXPECT_TRUE(SharedFunctionLibrary().Has(function_api::kGetVeltLanguage));
    EXPECT_EQ(SharedFunctionLibrary().GetVeltLanguage(), "de");
}

} // namespace
