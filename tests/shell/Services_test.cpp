// The application object's services as plug-ins reach them, and the
// address defaults and template files the editor itself asks for.
#include <fstream>
#include <sstream>

#include "ShellFixture.h"
#include "editor/model/PluginLibrary.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/UnitServices.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/UnitVarWrite.h"

namespace {

constexpr int kTypeServiceUnit = 9141;

class ServiceUnit : public CUnit {
public:
    ServiceUnit() : CUnit(kTypeServiceUnit) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "Service"; }
    void Draw(platform::gui::Canvas&, int) override {}
};

std::map<std::string, std::string> ReadLog(const std::string& path)
{
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (auto eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

devopt::DeviceObjectEntry Entry(const char* name, uint8_t id, uint8_t station, uint8_t types, size_t fields)
{
    devopt::DeviceObjectEntry e;
    std::snprintf(e.record.name, sizeof e.record.name, "%s", name);
    e.record.objectId = id;
    e.record.defaultStation = station;
    e.record.dataTypes = types;
    e.fields.resize(fields);
    e.record.fieldCount = static_cast<uint32_t>(fields);
    return e;
}

} // namespace

class ServicesTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        UnitRegistry::Global().Register<ServiceUnit>(kTypeServiceUnit);
        CopyIn(std::string(VELT_TEST_BUILD_DIR) + "/plug/ShellServicesPlug.so", "ShellServicesPlug.so");
    }

    // Runs the test plug-in's sheet on a part; the plug-in's log.
    std::map<std::string, std::string> RunPlugin(CUnit& unit)
    {
        std::string error;
        auto plugin = PluginLibrary::Open(dir / "ShellServicesPlug.so", &error);
        EXPECT_TRUE(plugin) << error;
        if (!plugin)
            return {};
        auto* show = plugin->Function<PluginShowPropertyFn>(plugin_api::kOnShowProperty);
        EXPECT_NE(show, nullptr);
        if (show) {
            EXPECT_EQ(show(&unit, "", "", nullptr), 1);
        }
        return ReadLog(dir / "services.log");
    }
};

TEST_F(ServicesTest, APlugInReachesTheApplicationsServicesForTheOpenProject)
{
    ASSERT_NE(Start({WriteSample()}), nullptr);
    EXPECT_EQ(&GetPluginServices(), static_cast<PluginServices*>(app.get()));
    ServiceUnit unit;
    unit.m_strName = "gauge";
    const size_t bytes = UnitToBytes(unit).size();
    auto log = RunPlugin(unit);
    EXPECT_EQ(log["program"], dir.path());
    EXPECT_EQ(log["panel"], dir / "Panel/QC20/QC20-57");
    EXPECT_EQ(log["main"], dir / "Device/Simulator/Simulator.ini");
    EXPECT_EQ(log["slave"], "");
    EXPECT_EQ(log["slaveObjects"], "none");
    EXPECT_EQ(log["bits"], "8");
    EXPECT_EQ(log["palette"], "256");
    EXPECT_NE(log["mainObjects"], "0");
    EXPECT_EQ(log["panelObjects"], "6"); // the panel's register objects in its hmi.ini
    EXPECT_EQ(log["userMode"], "0");
    EXPECT_EQ(log["view"], "none");
    EXPECT_EQ(log["clone"], "gauge");
    EXPECT_EQ(log["bytes"], std::to_string(bytes));
    EXPECT_EQ(unit.m_strName, "seen by plug-in");
}

TEST_F(ServicesTest, WithoutAProjectTheServicesAnswerEmptyLists)
{
    ASSERT_NE(Start(), nullptr);
    ServiceUnit unit;
    auto log = RunPlugin(unit);
    EXPECT_EQ(log["program"], dir.path());
    EXPECT_EQ(log["panel"], "");
    EXPECT_EQ(log["mainObjects"], "0");
    EXPECT_EQ(log["slaveObjects"], "none");
    EXPECT_EQ(log["panelObjects"], "0");
    // Once the application has gone, plug-ins get the model's own services again.
    app->ExitInstance();
    EXPECT_NE(&GetPluginServices(), static_cast<PluginServices*>(app.get()));
}

TEST_F(ServicesTest, TemplateFilesAreReadOnlyWithTheirMagic)
{
    ASSERT_NE(Start(), nullptr);
    ServiceUnit unit;
    unit.m_strName = "from template";
    const std::vector<uint8_t> record = UnitToBytes(unit);
    const std::string good = dir.Write("good.kmt", std::string(kTemplateFileMagic, 10) +
                                                       std::string(record.begin(), record.end()));
    const std::string shortFile = dir.Write("short.kmt", "ZIZOZA");
    const std::string wrong = dir.Write("wrong.kmt", "ZIZOZATEMQ" + std::string(record.begin(), record.end()));
    const std::string damaged = dir.Write("damaged.kmt", std::string(kTemplateFileMagic, 10) + "\x01\x02");
    const std::string trailing = dir.Write("trailing.kmt", std::string(kTemplateFileMagic, 10) +
                                                               std::string(record.begin(), record.end()) + "\x01");

    std::unique_ptr<CUnit> read = app->LoadTemplateFile(good);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_strName, "from template");
    EXPECT_TRUE(prompts.Messages().empty());

    EXPECT_EQ(app->LoadTemplateFile(dir / "missing.kmt"), nullptr);
    EXPECT_TRUE(prompts.Messages().empty()); // a missing file says nothing

    for (const std::string& path : {shortFile, wrong, damaged, trailing}) {
        SCOPED_TRACE(path);
        platform::gui::testing::ScriptedPrompts local;
        EXPECT_EQ(app->LoadTemplateFile(path), nullptr);
        ASSERT_EQ(local.Messages().size(), 1u);
        EXPECT_EQ(local.Messages()[0].textId, 57871);
    }
}

TEST(DeviceObjectDefaults, FromTheFirstEntryWithTheObjectId)
{
    const devopt::DeviceObjectList list = {Entry("D", 3, 1, 0b10100, 2), Entry("M", 5, 7, 0, 1),
                                           Entry("D2", 3, 9, 0b1, 4)};
    uint8_t station = 0xAA, unit = 0xBB;
    std::vector<uint32_t> index = {5};
    ASSERT_TRUE(CDisplayApp::FindDeviceObjectDefaults(&list, 3, &station, &unit, &index));
    EXPECT_EQ(station, 1);
    EXPECT_EQ(unit, 0b100); // the lowest set bit of the mask
    EXPECT_EQ(index, (std::vector<uint32_t>{0, 0}));

    // A mask of 0 leaves the unit as it was.
    ASSERT_TRUE(CDisplayApp::FindDeviceObjectDefaults(&list, 5, &station, &unit, &index));
    EXPECT_EQ(station, 7);
    EXPECT_EQ(unit, 0b100);
    EXPECT_EQ(index, std::vector<uint32_t>{0});

    // No such object: nothing changes.
    EXPECT_FALSE(CDisplayApp::FindDeviceObjectDefaults(&list, 99, &station, &unit, &index));
    EXPECT_EQ(station, 7);
    EXPECT_EQ(index.size(), 1u);
    EXPECT_FALSE(CDisplayApp::FindDeviceObjectDefaults(nullptr, 3, &station, &unit, &index));
}

TEST_F(ServicesTest, ResetPartExFieldsReachesEveryReadAndWritePartBelowThePart)
{
    ASSERT_NE(Start(), nullptr);
    // Device addresses of a station no project has: a fitted part takes the default station.
    constexpr int kOddStation = 99;
    const auto deviceAddress = [](std::unique_ptr<CUnitVar> part) {
        part->m_addr.IsOut = 1;
        part->m_addr.StationNO = kOddStation;
        return part;
    };
    ServiceUnit group;
    auto inner = std::make_unique<ServiceUnit>();
    auto* write = static_cast<CUnitVar*>(inner->AppendAttached(deviceAddress(std::make_unique<CUnitVarWrite>())));
    auto* read = static_cast<CUnitVar*>(group.AppendMember(deviceAddress(std::make_unique<CUnitVarRead>())));
    group.AppendMember(std::move(inner));
    EXPECT_TRUE(app->ResetPartExFields(&group));
    std::vector<int> fitted;
    for (const CUnitVar* part : {read, write})
        if (part->m_addr.StationNO != kOddStation)
            fitted.push_back(part->GetType());
    EXPECT_EQ(fitted, (std::vector<int>{kTypeVarRead, kTypeVarWrite}));
}
