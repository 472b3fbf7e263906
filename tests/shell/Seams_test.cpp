// What the start-up hands the libraries, seen from the started editor: the
// classes a project's parts are read with, the position page of the text sheet, the
// paths and the PickSave screen a plug-in sheet gets, the device tables the
// variable parts check their addresses against across loads and closes,
// what the sub-variable and colour pages find and the text measures.
#include <QFont>
#include <QFontMetrics>
#include <QMainWindow>

#include "ShellFixture.h"
#include "editor/model/PropertyDispatch.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/UnitServices.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/model/VarEnvironment.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/parts/UnitText.h"
#include "editor/screen/PicDoc.h"
#include "editor/shell/DocTemplate.h"
#include "editor/shell/EditorSeams.h"
#include "editor/statements/UnitActJump.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/UnitVarWrite.h"
#include "editor/variables/VarAddressText.h"
#include "editor/variables/VarSheetHost.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/propsy/ComInfoDialog.h"
#include "platform/gui/testing/Drive.h"

namespace {

using platform::gui::testing::Click;
using platform::gui::testing::ModalScript;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;

constexpr uint8_t kWordKind = 1;      // the Simulator's "W" objects
constexpr uint8_t kWordObject = 1;
// The id of the one system window that ProjectWithParts adds; 60007 is used as an id that no
// window has.
constexpr int kSystemWindow = 60006;

// Stands in for a screen view where a part's property sheet wants one. It only counts the calls,
// so a test can tell that a repaint was asked for and that no cursor was set.
struct CountingView : UnitView {
    void InvalidateRect(const UnitRect&) override { ++repaints; }
    void SetCursor(int) override { ++cursors; }
    int repaints = 0;
    int cursors = 0;
};

// A bare container for the colour and sub-variable collectors.
class TestContainer : public CUnit {
public:
    TestContainer() : CUnit(kTypeGroup) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "Box"; }
    void Draw(platform::gui::Canvas&, int) override {}
};

// A part of a template type whose plug-in has upgrade steps.
constexpr int kTypeTemplated = 9102;
// The same number appears in three places that must agree: the low half of m_nKind, the DLLName81
// entry and the tempname81 entries.
constexpr int kTemplateType = 81;

// A file that holds this part can only be read once the type is registered with the UnitRegistry,
// so a test that uses it does that before it reads anything.
class TemplatedUnit : public CUnit {
public:
    TemplatedUnit() : CUnit(kTypeTemplated) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "Templated"; }
    void Draw(platform::gui::Canvas&, int) override {}
};

// Packs the version into the upper 16 bits and the template type into the lower ones: version 3
// gives (3 << 16) | 81 = 196689.
std::unique_ptr<CUnit> Templated(const std::string& name, int version)
{
    auto unit = std::make_unique<TemplatedUnit>();
    unit->m_strName = name;
    unit->m_nKind = (version << 16) | kTemplateType;
    return unit;
}

class SeamsTest : public ShellTest {
protected:
    // A device of bit objects only, in the program's Device folder.
    std::string WriteBitsOnlyDevice() const
    {
        std::filesystem::create_directories(dir / "Device/BitsOnly");
        const std::string ini = dir / "Device/BitsOnly/BitsOnly.ini";
        // The only object is B, with one-bit data. A word address such as W1234 therefore finds
        // nothing in this device, which is what the fallback test needs.
        std::ofstream(ini) << "[descript]\nDeviceType=1\n[StationNo]\nDeviceDefaultStationNo=0\n"
                              "[Object]\nObjectNumber=1\n"
                              "[Object1]\nObjectName=B\nObjectID=0\nUnitType=0\nDataTypes=1\nbitlength=1\n"
                              "FieldNumber=1\n[Object1Descrip1]\nformat=16\nMinNumber=0\nMaxNumber=ffff\n";
        // The file is written under a native path but handed out with backslashes, as the value
        // for the project's device setting. A test that loads it and counts one main object shows
        // that this form is resolved.
        return dir.path() + "\\Device\\BitsOnly\\BitsOnly.ini";
    }

    // Builds a new part at W1234 of station 3 on the main port. The tests also call it for the
    // expected address, so changing a value here changes both sides of those comparisons.
    static std::unique_ptr<CUnitVarRead> DeviceWordRead()
    {
        auto var = std::make_unique<CUnitVarRead>();
        var->m_addr.IsOut = 1;
        var->m_addr.ComNO = kComMain;
        var->m_addr.UnitType = kWordKind;
        var->m_addr.ObjectType = kWordObject;
        var->m_addr.DataType = kDataWord;
        var->m_addr.SegValue = {0x1234};
        var->m_addr.StationNO = 3;
        // Has to follow the assignment of SegValue, since there must be one field link for each
        // field value.
        var->SyncFieldLinks();
        var->m_rect = UnitRect{200, 20, 40, 16};
        return var;
    }

    // The sample project with a text part, a screen jump and a device read
    // on screen 1, a start screen and one system window.
    ProjectData ProjectWithParts(const std::string& plcDeviceIni = {}) const
    {
        ProjectData d = SampleProject();
        // An empty argument keeps the device that the sample project already names.
        if (!plcDeviceIni.empty())
            d.settings.plcDeviceIni = plcDeviceIni;
        d.settings.startScreen = 1;
        CPic& pic = *d.roots.screen->m_children.front()->m_pPic;
        auto text = std::make_unique<CUnitText>();
        text->m_strText = "Hello";
        text->m_crFore = 0x0000FF;
        text->m_rect = UnitRect{10, 20, 100, 30};
        text->CommitRect();
        pic.m_units.push_back(std::move(text));
        auto jump = std::make_unique<CUnitActJump>();
        jump->m_nValue = 7;
        jump->m_rect = UnitRect{40, 80, 60, 20};
        pic.m_units.push_back(std::move(jump));
        pic.m_units.push_back(DeviceWordRead());
        // The size is read back as 200 by 100 through the environment's systemWindowSize.
        auto window = std::make_unique<CPic>(PicDefaults{200, 100, 0});
        window->m_nId = kSystemWindow;
        d.roots.sysWindow->m_children.push_back(CTreeNode::MakeLeaf(std::string("Keypad"), std::move(window)));
        return d;
    }

    // Checks with EXPECT rather than ASSERT because the function returns a value; on a failed
    // write the path still comes back and the test goes on.
    std::string Write(const ProjectData& d, const std::string& name) const
    {
        const std::string path = dir / name;
        EXPECT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(d, ProjectFileEnv{dir.path(), "en"})));
        return path;
    }

    // Needs an open project with at least one screen; the first child of the screen root is taken
    // without a check.
    static CPic& Screen1(CMainFrame& frame)
    {
        return *frame.Project().Roots().screen->m_children.front()->m_pPic;
    }

    // Finds the first part of the type among the screen's own units, without looking inside
    // containers, and gives null when there is none. The pointer is borrowed from the project, so
    // it must not be used after a close or another load.
    template <class T>
    static T* PartOf(CMainFrame& frame)
    {
        for (auto& unit : Screen1(frame).m_units)
            if (auto* part = dynamic_cast<T*>(unit.get()))
                return part;
        return nullptr;
    }
};

TEST_F(SeamsTest, AfterStartUpTheRegistryCreatesTextStatementAndVariableParts)
{
    // No project is given, so the types have to be registered by the start-up itself and not by
    // loading a file.
    ASSERT_NE(Start(), nullptr) << app->StartupError();
    for (int type : {CUnitText::kClassType, CUnitActJump::kType, CUnitVarRead::kType, CUnitVarWrite::kType}) {
        std::unique_ptr<CUnit> unit = UnitRegistry::Global().Create(type);
        ASSERT_NE(unit, nullptr) << "class type " << type;
        EXPECT_EQ(unit->GetType(), type);
    }
}

TEST_F(SeamsTest, AProjectWithTextJumpAndDeviceReadReadsBackWithAllThreeParts)
{
    const std::string path = Write(ProjectWithParts(), "parts.vqj");
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    ASSERT_TRUE(frame->Project().IsOpen()) << (prompts.Messages().empty() ? "" : prompts.Messages()[0].text);

    // The order matters as well as the number: the parts have to come back as they were appended,
    // text, jump, read.
    const UnitList& units = Screen1(*frame).m_units;
    ASSERT_EQ(units.size(), 3u);
    std::vector<int> types;
    for (const auto& unit : units)
        types.push_back(unit->GetType());
    EXPECT_EQ(types, (std::vector<int>{CUnitText::kClassType, CUnitActJump::kType, CUnitVarRead::kType}));

    auto* text = PartOf<CUnitText>(*frame);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_strText, "Hello");
    EXPECT_EQ(text->m_crFore, 0x0000FFu);
    EXPECT_EQ(text->m_rect, (UnitRect{10, 20, 100, 30}));
    auto* jump = PartOf<CUnitActJump>(*frame);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->m_nValue, 7);
    auto* var = PartOf<CUnitVarRead>(*frame);
    ASSERT_NE(var, nullptr);
    // Compares the whole address, station and port included. The text below covers only the object
    // and its field value, where 0x1234 is shown in hexadecimal.
    EXPECT_EQ(var->m_addr, DeviceWordRead()->m_addr);
    EXPECT_EQ(var->GetAddressText(), "W1234");
    // Nothing of the project changed on the way in: closing asks nothing.
    EXPECT_TRUE(frame->CloseProject());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(SeamsTest, TheEnvironmentHoldsTheLoadedProjectsTablesAndIsEmptiedOnClose)
{
    const std::string path = Write(ProjectWithParts(), "parts.vqj");
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Project().IsOpen());
    // Held by reference on purpose: the same object has to be filled by the load, emptied by the
    // close and filled again by the next load.
    const VarEnvironment& env = frame->Project().Context().devices;
    EXPECT_EQ(env.tables, &frame->Project().DeviceObjects());
    ASSERT_EQ(env.MainObjects().size(), 2u); // B and W of the Simulator
    EXPECT_STREQ(env.MainObjects()[1].record.name, "W");
    EXPECT_FALSE(env.PanelObjects().empty());
    EXPECT_FALSE(env.HasSlaveDevice());
    EXPECT_EQ(env.startScreen, 1);
    int w = 0, h = 0;
    // Checks that the callback is set before it is called. It answers from the open project's
    // windows and reports an unknown id by returning false.
    ASSERT_TRUE(env.systemWindowSize);
    EXPECT_TRUE(env.systemWindowSize(kSystemWindow, &w, &h));
    EXPECT_EQ(std::pair(w, h), std::pair(200, 100));
    EXPECT_FALSE(env.systemWindowSize(60007, &w, &h));

    EXPECT_TRUE(frame->CloseProject());
    // The tables belong to the project and the environment only points at them, so the pointer has
    // to go when the project closes.
    EXPECT_EQ(env.tables, nullptr);
    EXPECT_TRUE(env.MainObjects().empty());
    EXPECT_FALSE(env.systemWindowSize);

    // Gone with the editor too.
    ASSERT_TRUE(frame->ReadProjectFile(path));
    EXPECT_NE(env.tables, nullptr);
    // The frame and its project go here, and env refers into them, so it is not read any more. The
    // shared empty context is looked at instead.
    app->ExitInstance();
    // Nothing outside a project keeps its tables.
    EXPECT_EQ(ProjectContext::None().devices.tables, nullptr);
}

TEST_F(SeamsTest, AProjectIsCheckedAgainstItsOwnTablesNotThoseOfTheProjectOpenBefore)
{
    // The first project's device has no word objects, the second's has.
    ProjectData bitsOnly = SampleProject();
    bitsOnly.settings.plcDeviceIni = WriteBitsOnlyDevice();
    const std::string first = Write(bitsOnly, "bits.vqj");
    const std::string second = Write(ProjectWithParts(), "words.vqj");
    CMainFrame* frame = Start({first});
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Project().IsOpen());
    // One object, B, shows that the first project's own device is in force before the second is
    // read over it.
    EXPECT_EQ(frame->Project().Context().devices.MainObjects().size(), 1u);

    ASSERT_TRUE(frame->ReadProjectFile(second));
    auto* var = PartOf<CUnitVarRead>(*frame);
    ASSERT_NE(var, nullptr);
    // If the address were still checked against the bits-only tables, W would not be found and
    // IsOut would drop to 0. An unchanged address shows that the new tables were in place before
    // the parts were checked.
    EXPECT_EQ(var->m_addr, DeviceWordRead()->m_addr);
    // The part reaches its tables through its own project reference, so that path has to lead to
    // the new device too.
    EXPECT_EQ(var->Project().devices.MainObjects().size(), 2u);
}

TEST_F(SeamsTest, ADeviceAddressTheProjectsDeviceLacksFallsBackToPanelMemoryOnceLoaded)
{
    const std::string path = Write(ProjectWithParts(WriteBitsOnlyDevice()), "lacking.vqj");
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Project().IsOpen());
    auto* var = PartOf<CUnitVarRead>(*frame);
    ASSERT_NE(var, nullptr);
    // Only the place changes: IsOut goes from 1 to 0 while the kind stays word, so the part still
    // reads the same kind of value.
    EXPECT_EQ(var->m_addr.IsOut, 0);
    EXPECT_EQ(var->m_addr.UnitType, kWordKind);
    // The fallback may change the number of field values, so the links have to be brought into
    // step with them.
    EXPECT_EQ(var->m_fieldLinks.size(), var->m_addr.SegValue.size());
    EXPECT_FALSE(var->GetAddressText().empty()); // an object of the panel's own table
}

TEST_F(SeamsTest, AFailedReadKeepsTheOpenProjectsTables)
{
    const std::string path = Write(ProjectWithParts(), "parts.vqj");
    const std::string broken = dir / "broken.vqj";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read.
    std::ofstream(broken, std::ios::binary) << "not a project";
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    // The file has to be refused before the open project is replaced. Comparing the table pointer
    // with the project's own tables shows that neither was swapped.
    EXPECT_FALSE(frame->ReadProjectFile(broken));
    EXPECT_TRUE(frame->Project().IsOpen());
    EXPECT_EQ(frame->Project().Context().devices.tables, &frame->Project().DeviceObjects());
    EXPECT_EQ(frame->Project().Context().devices.MainObjects().size(), 2u);
}

TEST_F(SeamsTest, APartOfAnOlderTemplateIsUpgradedWithTheTemplatesOfTheLoadedProjectsPanel)
{
    // Needed before the template records and the project are read, since reading creates parts
    // through the registry.
    UnitRegistry::Global().Register<TemplatedUnit>(kTypeTemplated);
    CopyIn(TEMPLATE_PLUG_PATH, "TestTemplatePlug.so");
    ASSERT_TRUE(platform::WriteIniString(dir / "SoftWare.ini", "TempDLL", "DLLName81", "TestTemplatePlug"));
    const std::string hmiIni = panel::PanelIniPath(dir.path(), kClassicPanel);
    // The plain entry names the current template and the _h entry the stem of the older ones, to
    // which the version is added: Key_h1, Key_h2. The Language folder stands for the language in
    // use, here en.
    ASSERT_TRUE(platform::WriteIniString(hmiIni, "UnitTempPath", "tempname81", "\\Temp\\Language\\Key"));
    ASSERT_TRUE(platform::WriteIniString(hmiIni, "UnitTempPath", "tempname81_h", "\\Temp\\Language\\Key_h"));
    // A template file is the magic followed by the record of one part. The ASSERT inside leaves
    // only this lambda, not the test.
    const auto writeTemplate = [&](const std::string& name, int version) {
        std::vector<uint8_t> bytes(kTemplateFileMagic, kTemplateFileMagic + kTemplateFileMagicSize);
        const std::vector<uint8_t> record = UnitToBytes(*Templated(name, version));
        bytes.insert(bytes.end(), record.begin(), record.end());
        std::filesystem::create_directories(dir / "Temp/en");
        ASSERT_TRUE(platform::WriteFileAtomic(dir / ("Temp/en/" + name + ".kmt"), bytes));
    };
    writeTemplate("Key", 3);
    writeTemplate("Key_h1", 1);
    writeTemplate("Key_h2", 2);

    ProjectData d = SampleProject();
    // The part starts at version 1, two behind the current template. Its name, user, differs from
    // the template's, so the name found after loading tells which of the two parts was kept.
    d.roots.screen->m_children.front()->m_pPic->m_units.push_back(Templated("user", 1));
    const std::string path = Write(d, "templated.vqj");
    // Read into an empty editor: only the project's own panel knows the templates.
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Project().IsOpen());
    const UnitList& units = Screen1(*frame).m_units;
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units.front()->m_strName, "Key"); // the current template is kept
    EXPECT_EQ(units.front()->GetTemplateVersion(), 3);
}

TEST_F(SeamsTest, AVariablePartFromAPartTemplateIsFittedToTheProjectsDevices)
{
    UnitRegistry::Global().Register<TemplatedUnit>(kTypeTemplated);
    const std::string path = Write(ProjectWithParts(), "parts.vqj");
    ASSERT_NE(Start({path}), nullptr);
    auto group = Templated("group", 1);
    // AppendAttached takes ownership and returns a borrowed pointer, which is used below to change
    // the second variable while the group holds it.
    group->AppendAttached(DeviceWordRead());
    auto* other = static_cast<CUnitVar*>(group->AppendAttached(DeviceWordRead()));
    other->m_addr.ObjectType = kObjectPFW; // the Simulator has no object 2
    std::vector<uint8_t> bytes(kTemplateFileMagic, kTemplateFileMagic + kTemplateFileMagicSize);
    const std::vector<uint8_t> record = UnitToBytes(*group);
    bytes.insert(bytes.end(), record.begin(), record.end());
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "part.kmt", bytes));

    std::unique_ptr<CUnit> loaded = app->LoadTemplateFile(dir / "part.kmt");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->m_attachList.size(), 2u);
    const auto& fitted = static_cast<const CUnitVar&>(*CUnit::UnitAt(loaded->m_attachList, 0));
    // The Simulator has the word object, so this variable stays on the device. Station 3 and field
    // 0x1234 are replaced by the default station and 0: a template brings the kind of address, not
    // the address itself.
    EXPECT_EQ(fitted.m_addr.IsOut, 1);
    EXPECT_EQ(fitted.m_addr.StationNO, 0); // the Simulator's default station
    EXPECT_EQ(fitted.m_addr.SegValue, std::vector<uint32_t>{0});
    const auto& moved = static_cast<const CUnitVar&>(*CUnit::UnitAt(loaded->m_attachList, 1));
    // With no such object in the device, the variable moves to panel memory but keeps its object
    // type, which the panel's table has.
    EXPECT_EQ(moved.m_addr.IsOut, 0);
    EXPECT_EQ(moved.m_addr.ObjectType, kObjectPFW);
    EXPECT_EQ(moved.m_fieldLinks.size(), moved.m_addr.SegValue.size());
    EXPECT_FALSE(moved.GetAddressText().empty());
}

TEST_F(SeamsTest, ThePositionPageOfTheTextSheetMovesResizesAndLocksThePartOnOK)
{
    const std::string path = Write(ProjectWithParts(), "parts.vqj");
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    CUnitText* text = PartOf<CUnitText>(*frame);
    ASSERT_NE(text, nullptr);
    CountingView view;
    // Filled while the sheet is open and compared after it has closed, so the page itself is not
    // needed any longer.
    std::string deviceIni, panelFolder;
    ModalScript script;
    // The step has to be queued before ShowProperties, which does not return until the sheet is
    // closed.
    script.ThenSheet([&](platform::gui::PropertySheet& sheet) {
        // The position page is the last one of the sheet. The cast gives null if another page
        // stands there.
        auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(sheet.GetPageCount() - 1));
        ASSERT_NE(position, nullptr);
        deviceIni = position->DeviceIniPath();
        panelFolder = position->PanelFolder();
        ASSERT_TRUE(sheet.SetActivePage(sheet.GetPageCount() - 1));
        SetText(*position, CPlacardCommon::kIdX, "30");
        SetText(*position, CPlacardCommon::kIdY, "45");
        SetText(*position, CPlacardCommon::kIdWidth, "120");
        SetText(*position, CPlacardCommon::kIdHeight, "40");
        Click(*position, CPlacardCommon::kIdLocked);
        Click(*position, CPlacardCommon::kIdAnchor);
        sheet.PressOK();
    });
    // The result 1 stands for a sheet closed with OK.
    EXPECT_EQ(text->ShowProperties(&view), 1);
    // The streamed text is evaluated only when the check fails, so Errors()[0] is not reached with
    // an empty list.
    EXPECT_TRUE(script.Errors().empty()) << script.Errors()[0];
    EXPECT_EQ(text->m_rect, (UnitRect{30, 45, 120, 40}));
    // OK has to update the committed rectangle along with the current one.
    EXPECT_EQ(text->m_rcCommit, text->m_rect);
    EXPECT_TRUE(text->m_bLocked);
    EXPECT_EQ(text->m_nLayoutMode, 0);
    EXPECT_GT(view.repaints, 0);
    EXPECT_EQ(view.cursors, 0); // no drag cursor is left behind
    // The page was made with the open project's paths.
    EXPECT_EQ(deviceIni, app->GetMainDeviceIniPath());
    EXPECT_EQ(panelFolder, app->GetPanelPath());
}

TEST_F(SeamsTest, APluginSheetIsGivenTheOpenProjectsPathsMainWindowAndPickSaveScreen)
{
    const std::string path = Write(ProjectWithParts(), "parts.vqj");
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    // A copy, so it does not follow the close further down and has to be fetched again there.
    PropertyContext context = frame->Project().Context().plugins;
    EXPECT_EQ(context.hmiIniPath, panel::PanelIniPath(dir.path(), kClassicPanel));
    EXPECT_TRUE(std::filesystem::exists(context.hmiIniPath)) << context.hmiIniPath;
    EXPECT_EQ(context.deviceIniPath, app->GetMainDeviceIniPath());
    EXPECT_FALSE(context.deviceIniPath.empty());
    EXPECT_EQ(context.parentWindow, static_cast<platform::gui::Window*>(frame));
    ASSERT_TRUE(context.pickSaveUnits);
    // Compared by address: the callback has to give the unit list of the project's own PickSave
    // screen, not a copy of it.
    EXPECT_EQ(context.pickSaveUnits(*PartOf<CUnitText>(*frame)),
              &frame->Project().Roots().PickSaveScreen()->m_units);

    ASSERT_TRUE(frame->CloseProject());
    context = frame->Project().Context().plugins;
    EXPECT_TRUE(context.hmiIniPath.empty());
    EXPECT_TRUE(context.deviceIniPath.empty());
    EXPECT_FALSE(context.pickSaveUnits);
}

TEST_F(SeamsTest, ASubVariableAddressIsTakenFromItsTextOnlyWhenItNamesAnObjectInRange)
{
    const std::string path = Write(ProjectWithParts(), "parts.vqj");
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    // The fields are compared only when the text is taken; for a refused text the list stays empty
    // and the old address counts.
    struct Case {
        const char* text;
        bool taken;
        std::vector<uint32_t> fields;
    };
    // Field values are hexadecimal, so W10 gives 0x10. Spaces around the text, lower case and
    // leading zeros are accepted, and ffff is still in range while 10000 is one past it. B is a
    // real object of the Simulator but holds bits, so a word variable refuses it.
    for (const Case& c : std::initializer_list<Case>{
             {"W10", true, {0x10}},
             {" w00ff ", true, {0xFF}},
             {"Wffff", true, {0xFFFF}},
             {"W10000", false, {}}, // past the field's range
             {"W", false, {}},      // no field value
             {"W12g", false, {}},   // text left over
             {"B10", false, {}},    // an object of another kind
             {"X10", false, {}},    // no such object
             {"", false, {}},
         }) {
        auto var = DeviceWordRead();
        // This part is not in the project's tree, so it has to be bound by hand before its text
        // can be checked against the open project's device.
        var->BindProject(&frame->Project().Context());
        const PlcAddress before = var->m_addr;
        EXPECT_EQ(SetVarAddressFromText(*var, c.text), c.taken) << c.text;
        if (c.taken) {
            EXPECT_EQ(var->m_addr.SegValue, c.fields) << c.text;
            EXPECT_EQ(var->m_addr.IsOut, 1);
            EXPECT_EQ(var->m_fieldLinks.size(), c.fields.size());
        } else {
            // A refusal must leave nothing half changed: object, station and field are all still
            // those of W1234.
            EXPECT_EQ(var->m_addr, before) << c.text;
        }
    }
}

TEST_F(SeamsTest, TheContainerPagesFindTheMembersColoursAndVariableParts)
{
    ASSERT_NE(Start(), nullptr);
    TestContainer box;
    // The box takes ownership of its members, and the pointers kept here serve only to compare
    // identities. Texts go in as members and variables as attached parts, with one of each on both
    // levels.
    auto* text = static_cast<CUnitText*>(box.AppendMember(std::make_unique<CUnitText>()));
    auto* inner = static_cast<TestContainer*>(box.AppendMember(std::make_unique<TestContainer>()));
    auto* innerText = static_cast<CUnitText*>(inner->AppendMember(std::make_unique<CUnitText>()));
    CUnit* read = box.AppendAttached(std::make_unique<CUnitVarRead>());
    CUnit* innerWrite = inner->AppendAttached(std::make_unique<CUnitVarWrite>());
    // A linked colour is the link's, not the page's.
    innerText->m_linkBack.var = read;

    std::vector<HuetabColorItem> colors;
    UnitSheetHost().CollectMemberColors(box, colors);
    std::vector<uint32_t*> bound;
    for (const HuetabColorItem& item : colors) {
        // An item points at the colour field itself, so comparing addresses shows which part and
        // which colour it would change.
        bound.push_back(item.color);
        // rfind with position 0 can match only at the start, so this checks the prefix of the
        // caption.
        EXPECT_EQ(item.caption.rfind("Text ", 0), 0u) << item.caption;
    }
    // Four colours less the linked one: both of the outer text, then only the foreground of the
    // inner text.
    EXPECT_EQ(bound, (std::vector<uint32_t*>{&text->m_crFore, &text->m_crBack, &innerText->m_crFore}));

    std::vector<CUnit*> vars;
    CollectVarParts(box, vars);
    // The search goes down into nested containers and lists the outer container's variable before
    // the inner one's.
    EXPECT_EQ(vars, (std::vector<CUnit*>{read, innerWrite}));
}

TEST_F(SeamsTest, TheFunctionLibraryRunsTheEditorsSerialSettingsDialog)
{
    ASSERT_NE(Start(), nullptr);
    FunctionComInfo settings{};
    settings.baudRate = 9600;
    settings.dataBits = 8;
    ModalScript script;
    script.ThenDialog([](platform::gui::Dialog& dialog) {
        // Selects by zero-based row, not by value; row 4 is the one for 19200.
        Select(dialog, propsy::ComInfoDialog::kIdBaudRate, 4); // 19200
        dialog.PressOK();
    });
    // OK is reported as 1, and the choice is written back into the settings that were passed in.
    EXPECT_EQ(SharedFunctionLibrary().OnComInfoSet(settings, nullptr), std::optional<int32_t>(1));
    EXPECT_TRUE(script.Errors().empty()) << script.Errors()[0];
    EXPECT_EQ(settings.baudRate, 19200u);
}

TEST_F(SeamsTest, VariableAndStatementNamesAreMeasuredInTheMainWindowsFont)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    // The font is made large before any part is created, so a measure taken in another font would
    // give a different extent.
    QFont big = frame->MainWindow()->font();
    big.setPixelSize(40);
    frame->MainWindow()->setFont(big);
    const QFontMetrics metrics(big);
    // Made in a screen view the editor opened, each takes the extent of its type name.
    CPic pic;
    auto* doc = static_cast<CPicDoc*>(pic.OpenView(*app->GetDocTemplate(), nullptr));
    ASSERT_NE(doc, nullptr);
    // Drags from 0,0 to 5,5. The resulting size has to come from the text and not from the
    // five-pixel drag.
    const auto madeIn = [](CPicView& view, CUnit& part) {
        int state = 1;
        part.BeginCreate(0, 0);
        part.EndCreate(&view, 5, 5, &state);
        return TextExtent{part.m_rect.w, part.m_rect.h};
    };
    const auto made = [&](CUnit& part) { return madeIn(*doc->GetView(), part); };
    CUnitVarRead read;
    const TextExtent var = made(read);
    EXPECT_EQ(var.cx, metrics.horizontalAdvance("READ"));
    EXPECT_EQ(var.cy, metrics.height());
    CUnitActJump jump;
    const TextExtent statement = made(jump);
    EXPECT_EQ(statement.cx, metrics.horizontalAdvance("Screen Jump"));
    EXPECT_EQ(statement.cy, metrics.height());
    // Without the editor a measure is still there.
    app->ExitInstance();
    // Made without a template, this document has no host to supply the main window's font.
    CPicDoc lone(pic, nullptr);
    CPicView loneView(lone);
    CUnitVarRead later;
    // Which font is used here is not fixed, so the test asks only for a width above zero.
    EXPECT_GT(madeIn(loneView, later).cx, 0);
}

} // namespace
