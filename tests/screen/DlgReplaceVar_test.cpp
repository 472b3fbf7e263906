// The Replace dialog driven headless: runs of registers rebound on the
// active screen or across the project, in the direction that replaces no
// part twice; the address sheet, the kind combo, the remembered values in
// Option.dat and the refusals.
#include "editor/screen/DlgReplaceVar.h"

#include <functional>

#include "ScreenProject.h"
#include "editor/panel/DeviceObjects.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/screen/PicDoc.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/UnitVarWrite.h"
#include "outside/addrpane/CAddrpaneCommon.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"
#include "variables/VarFixture.h"

using namespace platform::gui;
using namespace platform::gui::testing;
using D = CDlgReplaceVar;

namespace {

constexpr uint8_t kObjN = 11; // main device n registers
constexpr uint8_t kObjPSW = 1;

// Option.dat is redirected to a temporary folder and the project gets small hand-made device
// tables. A test stores addresses with Remember, then opens the dialog through RunDialog or
// Replace, which has to come second because the dialog starts from those stored values.
class DlgReplaceVarTest : public ScreenProjectTest {
protected:
    void SetUp() override
    {
        ScreenProjectTest::SetUp();
        ASSERT_EQ(UseLanguageResources(VELT_BIN_DIR), "");
        // OptionDat() is built from the same folder, so the dialog and the checks read and write
        // one file.
        platform::SetProgramDirForTesting(programDir.path());
        tables.panelObjects = {Entry("PSB", 0, 0, 1, 1, {{"", 10}}),
                               Entry("PSW", 0, kObjPSW, 1, 1, {{"", 10}, {".", 10}})};
        tables.mainObjects = {Entry("X", 0, kObjX, 1, 1, {{"", 8}}), Entry("D", 1, kObjD, 4 | 8 | 16, 16, {{"", 10}}),
                              Entry("DB", 1, kObjDB, 4, 16, {{"", 10}, {".", 16}}),
                              Entry("DN", 2, kObjN, 16, 16, {{"", 10}})};
        // The context keeps a pointer to the member, so filling `tables` again in place is enough
        // to change the objects a later dialog sees.
        project.Context().devices.tables = &tables;
    }
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    // A read part on the main device.
    std::unique_ptr<CUnitVar> Var(uint8_t kind, uint8_t object, std::vector<uint32_t> fields, bool write = false)
    {
        std::unique_ptr<CUnitVar> var;
        if (write)
            var = std::make_unique<CUnitVarWrite>(&project.Context());
        else
            var = std::make_unique<CUnitVarRead>(&project.Context());
        // The third value follows the kind: 1 for kind 0, 4 for kind 1, 16 for any other. These
        // match the table entries above, where DN, of kind 2, lists 16 alone.
        var->m_addr = PlcAddress{kind, object, static_cast<uint8_t>(kind == 0 ? 1 : kind == 1 ? 4 : 16), 1, 0, 1,
                                 0, kComMain, std::move(fields)};
        // Has to follow the assignment of m_addr: the field links must be as many as the field
        // values just stored.
        var->SyncFieldLinks();
        return var;
    }
    // Parts at consecutive registers `first`.. on `pic`, read and write parts in turn.
    std::vector<CUnitVar*> Run(CPic& pic, uint8_t kind, uint8_t object, uint32_t first, int n)
    {
        // With first = 10 and n = 3 this gives a read part at 10, a write part at 11 and a read
        // part at 12. The picture owns them, so the returned pointers last no longer than its
        // parts.
        std::vector<CUnitVar*> parts;
        for (int i = 0; i < n; ++i)
            parts.push_back(static_cast<CUnitVar*>(Add(pic, Var(kind, object, {first + i}, i % 2 == 1))));
        return parts;
    }
    static std::vector<uint32_t> Firsts(const std::vector<CUnitVar*>& parts)
    {
        // Takes the first field value of each part, in the order of the vector and not of the
        // registers. A second field, such as the bit of a PSW address, is not compared.
        std::vector<uint32_t> out;
        for (CUnitVar* p : parts)
            out.push_back(p->m_addr.SegValue.front());
        return out;
    }
    // The addresses the dialog finds in Option.dat.
    void Remember(const CUnitVar& find, const CUnitVar& replace, int count = 1)
    {
        // The section names are those the dialog uses for its find and replace addresses. Both are
        // written before the ini file is opened below, so that saving the count keeps them; a copy
        // read earlier could overwrite them.
        find.SaveDefaultAddress("ReplaceSourceVar");
        replace.SaveDefaultAddress("ReplaceTargetVar");
        platform::IniFile ini(OptionDat());
        ini.SetString("software", "ReplaceObjNum", std::to_string(count));
        ini.Save(OptionDat());
    }
    std::string OptionDat() const { return platform::JoinPath(programDir.path(), "Option.dat"); }

    // Runs the dialog with `step`, then Cancel closes it.
    void RunDialog(const std::function<void(D&)>& step)
    {
        auto tmpl = platform::res::GetResourceModule()->Dialog(D::kDialogId);
        ASSERT_TRUE(tmpl.has_value());
        // Each call builds a new dialog, so what passes from one run to the next goes through
        // Option.dat, the host or the project.
        D dialog(*tmpl, host);
        // The step is queued first because DoModal does not return until the dialog closes.
        // Without the PressCancel at its end the modal loop would have nothing to end it.
        script.ThenDialog([&](Dialog&) {
            step(dialog);
            dialog.PressCancel();
        });
        EXPECT_EQ(dialog.DoModal(), result::Cancel);
        EXPECT_TRUE(script.Errors().empty());
    }
    void Replace(int scope)
    {
        // Nothing is typed here: count and addresses are the remembered ones. Scope 0 selects the
        // active screen, any other value the whole project.
        RunDialog([&](D& dlg) {
            Check(dlg, scope == 0 ? D::kIdCurrentScreen : D::kIdWholeProject);
            Click(dlg, D::kIdReplace);
        });
    }

    testing_support::TempFolder programDir;
    panel::DeviceObjectTables tables;
    ModalScript script;
    // Messages add up over all dialogs of one test, so a test that runs several compares the size
    // before and after.
    ScriptedPrompts prompts;
};

} // namespace

// Each part ends exactly one replacement away: a run that moves up is
// replaced from its top down, one that moves down from its bottom up.
TEST_F(DlgReplaceVarTest, EveryPartOfTheRunIsReplacedOnce)
{
    // `before` and `after` list the registers part by part in the same order, so a part that keeps
    // its register shows the same number in both.
    struct Case {
        const char* name;
        uint8_t kind, object;
        uint32_t find, replace;
        int count;
        std::vector<uint32_t> before, after;
    };
    // In "up by two" 10..12 become 12..14. Starting at 10 would turn it into 12, and the later
    // step 12 to 14 would take that part again; from the top, 12, 11 and 10 go to 14, 13 and 12.
    // The parts already at 13 and 14 lie outside the run and stay.
    const std::vector<Case> cases = {
        {"up by two", 1, kObjD, 10, 12, 3, {10, 11, 12, 13, 14}, {12, 13, 14, 13, 14}},
        {"down by two", 1, kObjD, 12, 10, 3, {10, 11, 12, 13, 14}, {10, 11, 10, 11, 12}},
        {"run of one", 1, kObjD, 11, 12, 1, {10, 11, 12}, {10, 12, 12}},
        {"bits", 0, kObjX, 5, 6, 2, {4, 5, 6, 7}, {4, 6, 7, 7}},
        {"n registers", 2, kObjN, 3, 4, 2, {2, 3, 4, 5}, {2, 4, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parts of the previous case would otherwise be replaced too. The clear ends the pointers
        // collected for them, which is why `parts` is new in each pass.
        Screen(0).m_units.clear();
        std::vector<CUnitVar*> parts;
        for (uint32_t v : c.before)
            parts.push_back(static_cast<CUnitVar*>(Add(Screen(0), Var(c.kind, c.object, {v}, v % 2 == 1))));
        Remember(*Var(c.kind, c.object, {c.find}), *Var(c.kind, c.object, {c.replace}), c.count);
        // The whole project is used because no screen has been opened, and the other scope needs
        // an active one.
        Replace(1);
        EXPECT_EQ(Firsts(parts), c.after);
    }
}

TEST_F(DlgReplaceVarTest, TheScopeIsTheActiveScreenOrTheWholeProject)
{
    // One part at D10 on every sort of picture, so that a picture left out of a scope shows up as
    // a part still at 10.
    const auto onFirst = Run(Screen(0), 1, kObjD, 10, 1);
    const auto onSecond = Run(Screen(1), 1, kObjD, 10, 1);
    const auto onPublic = Run(Public(), 1, kObjD, 10, 1);
    const auto onPickSave = Run(PickSave(), 1, kObjD, 10, 1);
    const auto onWindow = Run(Window(), 1, kObjD, 10, 1);
    Remember(*Var(1, kObjD, {10}), *Var(1, kObjD, {20}));

    // Opening the second screen makes it the active one, so the first run may touch no part but
    // its own.
    Open(Screen(1));
    Replace(0);
    EXPECT_EQ(Firsts(onSecond), std::vector<uint32_t>{20});
    for (const auto* parts : {&onFirst, &onPublic, &onPickSave, &onWindow})
        EXPECT_EQ(Firsts(*parts), std::vector<uint32_t>{10});

    // The part on the second screen is already at 20 and no longer matches 10; the other four are
    // what this run has left to move.
    Replace(1);
    for (const auto* parts : {&onFirst, &onPublic, &onPickSave, &onWindow})
        EXPECT_EQ(Firsts(*parts), std::vector<uint32_t>{20});
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(DlgReplaceVarTest, WithoutAnActiveScreenNothingIsReplacedAndTheUserIsTold)
{
    // No screen is opened in this test, so scope 0 has nothing to work on and must end in the
    // message.
    const auto parts = Run(Screen(0), 1, kObjD, 10, 2);
    Remember(*Var(1, kObjD, {10}), *Var(1, kObjD, {20}), 2);
    Replace(0);
    EXPECT_EQ(Firsts(parts), (std::vector<uint32_t>{10, 11}));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "Lack Active Screen!");
}

TEST_F(DlgReplaceVarTest, EqualAddressesChangeNothingAndShowNothing)
{
    // The parts would read 10 and 11 even if each were rewritten to its own address, so the empty
    // message list is the check that tells more here.
    const auto parts = Run(Screen(0), 1, kObjD, 10, 2);
    Remember(*Var(1, kObjD, {10}), *Var(1, kObjD, {10}), 2);
    Replace(1);
    EXPECT_EQ(Firsts(parts), (std::vector<uint32_t>{10, 11}));
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(DlgReplaceVarTest, ACountOutsideTheRangeIsRefusedAndReplacesNothing)
{
    const auto parts = Run(Screen(0), 1, kObjD, 10, 2);
    Remember(*Var(1, kObjD, {10}), *Var(1, kObjD, {20}), 2);
    // One value below the range, one above it and one that is no number. All three must take the
    // same path: one message, no replacement, and the remembered count kept.
    for (const char* count : {"0", "1025", "x"}) {
        SCOPED_TRACE(count);
        const size_t before = prompts.Messages().size();
        RunDialog([&](D& dlg) {
            SetText(dlg, D::kIdCount, count);
            Click(dlg, D::kIdReplace);
            // The refused text stays out of the dialog's own value, which is still the remembered
            // 2.
            EXPECT_EQ(dlg.Count(), 2);
        });
        EXPECT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_EQ(Firsts(parts), (std::vector<uint32_t>{10, 11}));
    }
    // Read again from disk: none of the three refused counts reached Option.dat.
    EXPECT_EQ(platform::IniFile(OptionDat()).GetInt("software", "ReplaceObjNum", 0), 2);
}

// The count, both addresses and the scope come back in a new dialog; the
// count and the addresses from Option.dat, also in another editor run.
TEST_F(DlgReplaceVarTest, TheLastRunComesBack)
{
    // The remembered count is 1 and the dialog is given 7, so a 7 found later can come from
    // nowhere but this run.
    Remember(*Var(1, kObjD, {10}), *Var(1, kObjD, {20}), 1);
    RunDialog([&](D& dlg) {
        SetText(dlg, D::kIdCount, "7");
        Check(dlg, D::kIdCurrentScreen);
        // The screen has to be open and active before Replace is clicked, because scope 0 without
        // an active screen is refused. Opening it also ensures that the sub-window list has a
        // front.
        Open(Screen(0));
        host.clientArea->setActiveSubWindow(host.clientArea->subWindowList().front());
        Click(dlg, D::kIdReplace);
    });
    // The scope is held in the host's options, whereas count and addresses are checked in the file
    // below.
    EXPECT_EQ(host.options.replaceScope, 0);
    RunDialog([&](D& dlg) {
        EXPECT_EQ(dlg.GetItemText(D::kIdCount), "7");
        EXPECT_EQ(dlg.GetRadioIndex(D::kIdCurrentScreen), 0);
        EXPECT_EQ(dlg.GetItemText(D::kIdFind), "D10");
        EXPECT_EQ(dlg.GetItemText(D::kIdReplaceWith), "D20");
        EXPECT_EQ(dlg.GetCombo(D::kIdType)->GetCurSel(), 1);
    });
    const platform::IniFile ini(OptionDat());
    EXPECT_EQ(ini.GetInt("software", "ReplaceObjNum", 0), 7);
    EXPECT_EQ(ini.GetInt("ReplaceSourceVar", "SegValue", 0), 10);
    EXPECT_EQ(ini.GetInt("ReplaceTargetVar", "SegValue", 0), 20);
}

TEST_F(DlgReplaceVarTest, ReplaceIsEnabledByAChangeAndDisabledByARun)
{
    Remember(*Var(1, kObjD, {10}), *Var(1, kObjD, {20}), 1);
    // Each entry is one way to change the input. The scope entry clicks the button that is already
    // set, and the address entry cancels its sheet, so the action alone enables Replace, even when
    // no value differs.
    const std::vector<std::pair<const char*, std::function<void(D&)>>> changes = {
        {"count", [](D& dlg) { SetText(dlg, D::kIdCount, "3"); }},
        {"scope", [](D& dlg) { Click(dlg, D::kIdWholeProject); }},
        {"kind", [](D& dlg) { platform::gui::testing::Select(dlg, D::kIdType, 0); }},
        {"address", [&](D& dlg) {
             // Queued before the click, since the click opens the sheet and returns after it has
             // closed.
             script.ThenSheet([](PropertySheet& sheet) { sheet.PressCancel(); });
             Click(dlg, D::kIdFind);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        RunDialog([&](D& dlg) {
            Check(dlg, D::kIdWholeProject);
            // The test adds no parts, so a run disables the button even when it finds nothing to
            // replace.
            Click(dlg, D::kIdReplace);
            EXPECT_FALSE(dlg.GetControl(D::kIdReplace)->IsEnabled());
            change(dlg);
            EXPECT_TRUE(dlg.GetControl(D::kIdReplace)->IsEnabled());
        });
    }
}

// A find address of another kind clears the replacement: 1001 shows three
// full stops and Replace does nothing until a replacement is chosen.
TEST_F(DlgReplaceVarTest, AFindAddressOfAnotherKindClearsTheReplacement)
{
    const auto parts = Run(Screen(0), 0, kObjX, 0, 1);
    Remember(*Var(1, kObjD, {10}), *Var(1, kObjD, {20}));
    RunDialog([&](D& dlg) {
        // The sheet below then picks a word while the replacement is still a bit. That mismatch is
        // what clears the replacement.
        platform::gui::testing::Select(dlg, D::kIdType, 0); // both become bits
        script.ThenSheet([](PropertySheet& sheet) {
            ASSERT_EQ(sheet.GetPageCount(), 1);
            auto* page = dynamic_cast<CAddrpaneCommon*>(sheet.GetPage(0));
            ASSERT_NE(page, nullptr);
            // The type is chosen before the object because D is listed for words and not for bits.
            SelectText(*page, CAddrpaneCommon::kIdUnitType, "Word");
            SelectText(*page, CAddrpaneCommon::kIdObject, "D");
            SetText(*page, CAddrpaneCommon::kIdField, "0");
            sheet.PressOK();
        });
        Click(dlg, D::kIdFind);
        EXPECT_EQ(dlg.Replacement(), nullptr);
        EXPECT_EQ(dlg.GetItemText(D::kIdReplaceWith), "\u3002\u3002\u3002");
        EXPECT_EQ(dlg.GetItemText(D::kIdFind), "D0");
        Click(dlg, D::kIdReplace);
    });
    // Just the dialog and its sheet were shown, so the last click on Replace opened no further
    // window.
    EXPECT_EQ(script.Captions(), (std::vector<std::string>{"Replace", "Object"}));
    EXPECT_EQ(Firsts(parts), std::vector<uint32_t>{0});
}

// The kind change keeps every field-link list as long as its field values
// and gives an address the tables know.
TEST_F(DlgReplaceVarTest, TheKindChangeGivesAnAddressOfTheTables)
{
    // DB has two fields, while X and DN have one. The first change therefore has to shorten the
    // value and link lists together.
    Remember(*Var(1, kObjDB, {4, 2}), *Var(1, kObjDB, {5, 3}));
    RunDialog([&](D& dlg) {
        // Starting from words, the steps are 1 to 0, 0 to 2, 2 to 1 and 1 to 0, so the kind really
        // changes at each one.
        for (int kind : {0, 2, 1, 0}) {
            SCOPED_TRACE(kind);
            platform::gui::testing::Select(dlg, D::kIdType, kind);
            for (const CUnitVarRead* var : {dlg.Find(), dlg.Replacement()}) {
                ASSERT_NE(var, nullptr);
                EXPECT_EQ(var->m_addr.UnitType, kind);
                EXPECT_EQ(var->m_fieldLinks.size(), var->m_addr.SegValue.size());
                EXPECT_FALSE(var->GetAddressText().empty());
            }
            EXPECT_NE(dlg.GetItemText(D::kIdFind), "");
        }
    });
}

// A remembered address whose object has two fields comes back with two
// field values and replaces the parts at it.
TEST_F(DlgReplaceVarTest, ARememberedAddressTakesItsObjectsFields)
{
    // PSW stands in the panel's table, while Var builds an address on the main device; clearing
    // IsOut moves it to the panel.
    auto psw = [&](uint32_t word, uint32_t bit) {
        auto var = Var(0, kObjPSW, {word, bit});
        var->m_addr.IsOut = 0;
        return var;
    };
    CUnitVar* part = static_cast<CUnitVar*>(Add(Screen(0), psw(3, 0)));
    Remember(*psw(3, 0), *psw(4, 0));
    Replace(1);
    // The word goes from 3 to 4 and the bit stays 0. Both values must come back from Option.dat
    // for the part at {3, 0} to match.
    EXPECT_EQ(part->m_addr.SegValue, (std::vector<uint32_t>{4, 0}));
    EXPECT_EQ(part->m_fieldLinks.size(), 2u);
}

// ---- On the sample catalogue's devices ------------------------------------------------------

namespace {

const std::string kCatalogue = VELT_SOURCE_DIR "/catalogue";

// Runs the dialog on tables loaded from the catalogue's ini files instead of the hand-made ones,
// with the rest of the set-up unchanged.
class DlgReplaceVarCatalogueTest : public DlgReplaceVarTest {
protected:
    void SetUp() override
    {
        DlgReplaceVarTest::SetUp();
        // Empties the object in place, so the pointer the project context got in the base set-up
        // stays valid.
        tables = {};
        std::string error;
        ASSERT_TRUE(panel::LoadDeviceObjects(kCatalogue + "/Device/ModbusRTU/ModbusRTU.ini",
                                             kCatalogue + "/Device/Simulator/Simulator.ini",
                                             panel::PanelIniPath(kCatalogue, "\\Panel\\QC20\\QC20-57"), tables,
                                             &error, VELT_BIN_DIR))
            << error;
    }
    // Matches name and kind together, so an object of the same name but another kind is passed
    // over. The pointer leads into `tables` and lasts until they are changed; the result is null
    // when nothing matches.
    const devopt::DeviceObjectEntry* PanelObject(const char* name, uint8_t kind) const
    {
        for (const auto& e : tables.panelObjects)
            if (std::string(e.record.name) == name && e.record.unitType == kind)
                return &e;
        return nullptr;
    }
};

} // namespace

TEST_F(DlgReplaceVarCatalogueTest, EveryKindGivesAnAddressWithText)
{
    Remember(*Var(1, 0, {10}), *Var(1, 0, {20}));
    RunDialog([&](D& dlg) {
        // From kind 1 this passes through 0, 2, 1, 0 and 1 again, so bits and words are each
        // reached twice, from different or repeated neighbours.
        for (int kind : {0, 2, 1, 0, 1}) {
            SCOPED_TRACE(kind);
            platform::gui::testing::Select(dlg, D::kIdType, kind);
            for (const CUnitVarRead* var : {dlg.Find(), dlg.Replacement()}) {
                ASSERT_NE(var, nullptr);
                EXPECT_EQ(var->m_addr.UnitType, kind);
                EXPECT_EQ(var->m_fieldLinks.size(), var->m_addr.SegValue.size());
                EXPECT_FALSE(var->GetAddressText().empty());
            }
        }
    });
}

TEST_F(DlgReplaceVarCatalogueTest, APanelBitOfTwoFieldsIsRememberedWhole)
{
    const devopt::DeviceObjectEntry* psw = PanelObject("PSW", 0);
    ASSERT_NE(psw, nullptr);
    // The addresses below carry a word and a bit, so the test makes sense only while the catalogue
    // gives PSW two fields.
    ASSERT_EQ(psw->fields.size(), 2u);
    auto bit = [&](uint32_t word) {
        auto var = Var(0, static_cast<uint8_t>(psw->record.objectId), {word, 0});
        var->m_addr.IsOut = 0;
        return var;
    };
    CUnitVar* part = static_cast<CUnitVar*>(Add(Screen(0), bit(30)));
    // The word moves from 30 to 31. A result of one value, or another bit, would mean that the
    // second field was lost on the way through Option.dat.
    Remember(*bit(30), *bit(31));
    Replace(1);
    EXPECT_EQ(part->m_addr.SegValue, (std::vector<uint32_t>{31, 0}));
}
