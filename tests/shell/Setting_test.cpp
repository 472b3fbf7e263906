// File/Setting against the stand-in of the Project plug-in: the record it is
// handed, the refusals that change nothing, and how the project follows the
// sheet's answer (panel model, colour, devices, register sizes, name).
#include <dlfcn.h>

#include <QTreeWidgetItem>

#include "ShellFixture.h"
#include "common/records/PanelMemory.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/project/ScreenTemplateFile.h"
#include "editor/variables/UnitVarRead.h"
#include "project/ProjectTestSupport.h"

namespace {

constexpr int kCmdSetting = 32905;
constexpr const char* kQdPanel = "\\Panel\\QD10\\QD10-70";

class SettingTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CopyIn(PROJECT_PLUG_PATH, "TempDll/TestProjectPlug.so");
        for (const char* panel : {kClassicPanel, kQdPanel})
            SetHmi(panel, "TempDll", "DLLSysTemp", "\\TempDll\\TestProjectPlug.dll");
    }

    void SetHmi(const std::string& panel, const char* section, const char* key, const std::string& value) const
    {
        ASSERT_TRUE(platform::WriteIniString(panel::PanelIniPath(dir.path(), panel), section, key, value));
    }

    // The sheet's answer, one "key=value" a line.
    void Script(const std::vector<std::string>& lines) const
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        WriteText(dir / "sysset.txt", text);
    }

    // The sample with values of its own in every field of the record, a
    // window and a system-template screen.
    CMainFrame* StartProject()
    {
        ProjectData d = SampleProject();
        ProjectSettings& s = d.settings;
        s.startScreen = 3;
        for (size_t i = 0; i < s.passwords.size(); ++i)
            s.passwords[i] = static_cast<uint32_t>(11 + i);
        s.screenSaverMinutes = 5;
        s.screenSaverScreen = 2;
        s.networkMode = kNetworkHost;
        s.backgroundColor = 0xFFFFFF;
        s.downloadPort.BaudRate = 19200;
        s.plcPort.BaudRate = 38400;
        s.plcPort.StationNo = 7;
        s.registerSizes.pfwWords = 4;
        s.registerSizes.psbSize = 512;
        s.pfwInitialValues = {9, 8, 7, 6};
        s.author = "Me";
        d.roots.screen->m_children[0]->m_pPic->m_nWidth = 200;
        d.roots.screen->m_children[0]->m_pPic->m_nHeight = 100;
        auto window = std::make_unique<CPic>(PicDefaults{160, 120, 0xFFFFFF});
        window->m_nId = 4;
        d.roots.window->m_children.push_back(CTreeNode::MakeLeaf(std::string("Win"), std::move(window)));
        auto system = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
        system->m_nId = 60001;
        d.roots.sysScreen->m_children.push_back(CTreeNode::MakeLeaf(std::string("Sys"), std::move(system)));
        const std::string path = dir / "setting.vqj";
        EXPECT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(d, ProjectFileEnv{dir.path(), "en"})));
        return Start({path});
    }

    std::vector<uint8_t> ProjectBytes(CMainFrame& frame) const
    {
        return WriteProjectBytes(frame.Project().Data(), ProjectFileEnv{dir.path(), "en"});
    }

    std::vector<std::string> PluginLog() const
    {
        std::vector<std::string> lines;
        std::istringstream in(dir.Read("plugin.log"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::vector<std::string> LogLines(const std::string& prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : PluginLog())
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }

    static bool IsLoaded(const std::string& path)
    {
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            ::dlclose(handle);
        return handle != nullptr;
    }

    static std::vector<std::string> ObjectNames(const devopt::DeviceObjectList& list)
    {
        std::vector<std::string> names;
        for (const auto& entry : list)
            names.emplace_back(entry.record.name);
        return names;
    }

    std::string Stored(const std::string& below) const { return dir.path() + below; }
};

} // namespace

TEST_F(SettingTest, TheRecordCarriesTheProjectsValuesAtTheirOffsets)
{
    CMainFrame* frame = StartProject();
    ASSERT_NE(frame, nullptr);
    Script({"result=0"});
    EXPECT_TRUE(frame->SendCommand(kCmdSetting));
    EXPECT_EQ(LogLines("sysset"),
              (std::vector<std::string>{"sysset start=3 pw1=11 pw9=19 saver=5 action=2 net=1 color=ffffff dlbaud=19200 "
                                        "plcbaud=38400 plcstation=7 pfw=4 psb=512 pfw0=9 name=Sample author=Me "
                                        "screens=[Sys]"}));
    EXPECT_EQ(LogLines("paths"),
              (std::vector<std::string>{"paths hmi=" + panel::PanelIniPath(dir.path(), kClassicPanel) + " plc="
                                        + dir.path() + "\\Device\\Simulator\\Simulator.ini download="}));
}

TEST_F(SettingTest, RefusalsChangeNothing)
{
    CMainFrame* frame = StartProject();
    ASSERT_NE(frame, nullptr);
    const std::string plugin = dir / "TempDll/TestProjectPlug.so";
    const std::string other = dir / "TempDll/Other.so";
    CopyIn(TEMPLATE_PLUG_PATH, "TempDll/Other.so"); // a library without the sheet's entry point
    testing_support::TempFolder outside;
    std::filesystem::copy_file(plugin, outside / "TestProjectPlug.so");
    const std::vector<uint8_t> before = ProjectBytes(*frame);
    Script({"result=0"});
    struct Case {
        const char* what;
        std::string library; // the DLLSysTemp value; empty: no key
        bool sheetShown;
    };
    const Case cases[] = {
        {"no DLLSysTemp", "", false},
        {"a value leading outside the program folder", "\\..\\" + std::filesystem::path(outside.path()).filename().string()
                                                           + "\\TestProjectPlug.dll", false},
        {"an absolute value outside", outside.path() + "/TestProjectPlug.dll", false},
        {"a library without _OnSysSet@36", "\\TempDll\\Other.dll", false},
        {"Cancel", "\\TempDll\\TestProjectPlug.dll", true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "plugin.log");
        if (c.library.empty())
            ASSERT_TRUE(platform::WriteIniString(panel::PanelIniPath(dir.path(), kClassicPanel), "TempDll",
                                                 "DLLSysTemp", ""));
        else
            SetHmi(kClassicPanel, "TempDll", "DLLSysTemp", c.library);
        EXPECT_TRUE(frame->SendCommand(kCmdSetting)) << c.what;
        EXPECT_EQ(LogLines("sysset").size(), c.sheetShown ? 1u : 0u) << c.what;
        EXPECT_EQ(ProjectBytes(*frame), before) << c.what;
        EXPECT_TRUE(prompts.Messages().empty()) << c.what;
        for (const std::string& library : {plugin, other, outside / "TestProjectPlug.so"})
            EXPECT_FALSE(IsLoaded(library)) << c.what << ": " << library;
    }
}

TEST_F(SettingTest, PathsOutsideTheirFoldersAreRefused)
{
    CMainFrame* frame = StartProject();
    ASSERT_NE(frame, nullptr);
    WriteText(dir / "Device/hmi.ini", "[generate]\nwidth=800\n");
    const std::vector<uint8_t> before = ProjectBytes(*frame);
    const std::string goodPlc = "plc=" + Stored("\\Device\\ModbusRTU\\ModbusRTU.ini");
    const struct {
        const char* what;
        std::vector<std::string> script;
    } cases[] = {
        {"an hmi.ini outside Panel", {"hmi=" + Stored("\\Device\\hmi.ini")}},
        {"an hmi.ini that is not there", {"hmi=" + Stored("\\Panel\\QC20\\QC21\\hmi.ini")}},
        {"another file than hmi.ini", {"hmi=" + Stored("\\Panel\\QC20\\QC20-57\\descript.ini")}},
        {"an hmi.ini leading out", {"hmi=" + Stored("\\Panel\\..\\Device\\hmi.ini")}},
        {"an hmi.ini of another folder", {"hmi=/etc/hmi.ini"}},
        {"a PLC device outside Device", {"plc=" + Stored("\\Panel\\QC20\\QC20-57\\hmi.ini")}},
        {"no PLC device", {"plc="}},
        {"a download device outside Device", {goodPlc, "download=/tmp/Device/x.ini", "name=Other"}},
        {"a download device leading out", {"download=" + Stored("\\Device\\..\\SoftWare.ini"), "pfw=2"}},
    };
    for (const auto& c : cases) {
        Script(c.script);
        const size_t shown = prompts.Messages().size();
        EXPECT_TRUE(frame->SendCommand(kCmdSetting));
        ASSERT_EQ(prompts.Messages().size(), shown + 1) << c.what;
        EXPECT_NE(prompts.Messages().back().text.find("not taken"), std::string::npos) << c.what;
        EXPECT_EQ(ProjectBytes(*frame), before) << c.what;
    }
    EXPECT_EQ(frame->Project().Settings().projectName, "Sample");
}

TEST_F(SettingTest, AnotherPanelModelScalesReloadsAndQuantises)
{
    CMainFrame* frame = StartProject();
    ASSERT_NE(frame, nullptr);
    RegisterTestParts();
    // The QD10 template's system screen 60001 holds one part.
    SetHmi(kQdPanel, "EtcTempPath", "SysTemplatePath", "\\SysTpl");
    CPic templ(PicDefaults{800, 480, 0xFFFFFF});
    templ.m_nId = 60001;
    templ.m_units.push_back(MakePart(42));
    std::filesystem::create_directories(dir / "SysTpl");
    ASSERT_TRUE(templ.SaveTemplate(dir / "SysTpl", "Screen", 0, 38));
    ProjectRoots& roots = frame->Project().Roots();

    // As the panel page writes it: "%s\Panel\%s\HMI.ini".
    Script({"hmi=" + dir.path() + "\\Panel\\QD10\\QD10-70\\HMI.ini", "color=123456"});
    std::filesystem::remove(dir / "plugin.log");
    EXPECT_TRUE(frame->SendCommand(kCmdSetting));
    const ProjectSettings& s = frame->Project().Settings();
    EXPECT_EQ(s.panelFolder, kQdPanel);
    EXPECT_EQ(frame->Project().Context().panel.GetScreenWidth(), 800);
    const CPic& main = *roots.screen->m_children[0]->m_pPic;
    EXPECT_EQ(main.m_nWidth, 500);  // 200 x 800 / 320
    EXPECT_EQ(main.m_nHeight, 200); // 100 x 480 / 240
    const CPic& window = *roots.window->m_children[0]->m_pPic;
    EXPECT_EQ(window.m_nWidth, 400);
    EXPECT_EQ(window.m_nHeight, 240);
    const CPic& system = *roots.sysScreen->m_children[0]->m_pPic;
    EXPECT_EQ(ValuesOf(system), std::vector<int>{42});
    ColorRef quantised = 0x123456;
    panel::QuantizeColor(frame->Project().Context().panel, quantised);
    EXPECT_NE(quantised, 0x123456u);
    EXPECT_EQ(s.backgroundColor, quantised);
    std::ostringstream colour;
    colour << std::hex << quantised;
    ASSERT_EQ(LogLines("colour").size(), 1u);
    EXPECT_EQ(LogLines("colour")[0].rfind("colour " + colour.str() + " ", 0), 0u);
    EXPECT_EQ(system.m_crBack, quantised);

    // The same model, spelled as the panel page spells it: nothing changes.
    const std::vector<uint8_t> before = ProjectBytes(*frame);
    Script({"hmi=" + dir.path() + "\\Panel\\QD10\\QD10-70\\HMI.ini"});
    std::filesystem::remove(dir / "plugin.log");
    EXPECT_TRUE(frame->SendCommand(kCmdSetting));
    EXPECT_EQ(ProjectBytes(*frame), before);
    EXPECT_TRUE(LogLines("colour").empty());
    EXPECT_EQ(main.m_nWidth, 500);
}

TEST_F(SettingTest, DevicesSizesAndTheNameFollowTheSheet)
{
    CMainFrame* frame = StartProject();
    ASSERT_NE(frame, nullptr);
    CProject& project = frame->Project();
    const ProjectSettings& s = project.Settings();
    EXPECT_EQ(ObjectNames(project.DeviceObjects().mainObjects), (std::vector<std::string>{"B", "W"}));
    EXPECT_EQ(project.DeviceObjects().defaultStationNo, 0);

    // Another PLC device, a download device, a smaller PFW, another name.
    const std::string modbus = Stored("\\Device\\ModbusRTU\\ModbusRTU.ini");
    Script({"plc=" + modbus, "download=" + Stored("\\Device\\Simulator\\Simulator.ini"), "pfw=2", "psb=300",
            "name=Renamed", "baud=9600", "start=2"});
    EXPECT_TRUE(frame->SendCommand(kCmdSetting));
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(s.plcDeviceIni, modbus);
    EXPECT_EQ(ObjectNames(project.DeviceObjects().mainObjects), (std::vector<std::string>{"0x", "4x"}));
    EXPECT_EQ(project.DeviceObjects().defaultStationNo, 1);
    EXPECT_EQ(ObjectNames(project.DeviceObjects().slaveObjects), (std::vector<std::string>{"B", "W"}));
    EXPECT_EQ(s.pfwInitialValues, (std::vector<uint16_t>{9, 8}));
    EXPECT_EQ(s.registerSizes.pfwWords, 2u);
    EXPECT_EQ(s.plcPort.BaudRate, 9600u);
    EXPECT_EQ(s.startScreen, 2u);
    EXPECT_EQ(frame->ProjectBar().RootItem()->text(0).toStdString(), "Renamed");
    for (const auto& entry : project.DeviceObjects().panelObjects) {
        const std::string name = entry.record.name;
        for (const auto& field : entry.fields) {
            if (name == records::FindPanelArea(kObjectPFW)->name) {
                EXPECT_EQ(field.upperIndex, 1u);
            }
            if (name == records::FindPanelArea(kObjectPSB)->name) {
                EXPECT_EQ(field.upperIndex, 299u);
            }
        }
    }

    // A larger PFW adds zeros; the download device goes again.
    Script({"pfw=5", "download="});
    EXPECT_TRUE(frame->SendCommand(kCmdSetting));
    EXPECT_EQ(s.pfwInitialValues, (std::vector<uint16_t>{9, 8, 0, 0, 0}));
    EXPECT_TRUE(project.DeviceObjects().slaveObjects.empty());
    EXPECT_EQ(s.downloadDeviceIni, "");

    // The project saves and opens again with the new values.
    const std::string path = dir / "changed.vqj";
    ASSERT_TRUE(frame->WriteProjectFile(path));
    ASSERT_TRUE(frame->ReadProjectFile(path));
    EXPECT_EQ(frame->Project().Settings().projectName, "Renamed");
    EXPECT_EQ(frame->Project().Settings().plcDeviceIni, modbus);
    EXPECT_EQ(frame->Project().Settings().pfwInitialValues, (std::vector<uint16_t>{9, 8, 0, 0, 0}));
}

TEST_F(SettingTest, AnotherColourRecoloursOnlyTheSystemTemplates)
{
    CMainFrame* frame = StartProject();
    ASSERT_NE(frame, nullptr);
    ProjectRoots& roots = frame->Project().Roots();
    Script({"color=00ff00"});
    std::filesystem::remove(dir / "plugin.log");
    EXPECT_TRUE(frame->SendCommand(kCmdSetting));
    ASSERT_EQ(LogLines("colour").size(), 1u);
    EXPECT_EQ(LogLines("colour")[0].rfind("colour ff00 screens=[Sys]", 0), 0u);
    EXPECT_EQ(frame->Project().Settings().backgroundColor, 0x00ff00u);
    EXPECT_EQ(roots.sysScreen->m_children[0]->m_pPic->m_crBack, 0x00ff00u);
    EXPECT_EQ(roots.screen->m_children[0]->m_pPic->m_crBack, 0xFFFFFFu);
    EXPECT_EQ(roots.screen->m_children[0]->m_pPic->m_nWidth, 200);
    EXPECT_EQ(frame->Project().Settings().panelFolder, kClassicPanel);
}

TEST_F(SettingTest, AReadPartOnAnObjectTheNewDeviceLacksFallsBack)
{
    // A device of bits only.
    WriteText(dir / "Device/Bits/Bits.ini",
              "[StationNo]\nDeviceDefaultStationNo=4\n[Object]\nObjectNumber=1\n[Object1]\nObjectName=B\nObjectID=0\n"
              "UnitType=0\nDataTypes=1\nbitlength=1\nFieldNumber=1\n[Object1Descrip1]\nformat=16\nMinNumber=0\n"
              "MaxNumber=ffff\n");
    CMainFrame* frame = StartProject();
    ASSERT_NE(frame, nullptr);
    auto read = std::make_unique<CUnitVarRead>();
    read->m_addr.UnitType = kUnitRegister;
    read->m_addr.ObjectType = 1; // W of the simulated device
    read->m_addr.DataType = kDataWord;
    read->m_addr.IsOut = 1;
    read->m_addr.ComNO = kComMain;
    read->m_addr.SegValue = {5};
    CUnitVarRead& part = *read;
    frame->Project().Roots().screen->m_children[0]->m_pPic->m_units.push_back(std::move(read));
    frame->Project().BindParts();

    Script({"plc=" + Stored("\\Device\\Bits\\Bits.ini")});
    EXPECT_TRUE(frame->SendCommand(kCmdSetting));
    EXPECT_EQ(ObjectNames(frame->Project().DeviceObjects().mainObjects), std::vector<std::string>{"B"});
    EXPECT_EQ(frame->Project().DeviceObjects().defaultStationNo, 4);
    EXPECT_EQ(part.m_addr.IsOut, 0);
    EXPECT_EQ(part.m_addr.ObjectType, kObjectPSW);
}
