// The sheets of the read and write parts, driven headless: the address page
// edits the part's address in place on OK, checks what is typed and leaves
// the part alone on Cancel.
#include <gtest/gtest.h>

#include "VarFixture.h"
#include "outside/addrpane/CAddrpaneCommon.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

using namespace platform::gui;
using namespace platform::gui::testing;
using C = CAddrpaneCommon;

namespace {

// Drives a part's property sheet from a script: RunSheet queues the work, opens the sheet and
// closes it with OK or Cancel, and the tests then look at the part and at the captions it kept.
class VarSheetTest : public VarTest {
protected:
    // Runs the part's sheet with `step` working its address page, then OK.
    void RunSheet(CUnit& part, std::function<void(C&, PropertySheet&)> step, bool ok = true)
    {
        ModalScript script;
        // The script is queued before the sheet opens, because ShowProperties below returns only
        // once the sheet has been closed.
        script.ThenSheet([&](PropertySheet& sheet) {
            ASSERT_EQ(sheet.GetPageCount(), 2);
            EXPECT_NE(dynamic_cast<CPlacmoveCommon*>(sheet.GetPage(1)), nullptr);
            auto* page = dynamic_cast<C*>(sheet.GetPage(0));
            ASSERT_NE(page, nullptr);
            // An ASSERT that fails inside `step` returns from `step` alone, so the sheet is still
            // closed by the lines that follow.
            step(*page, sheet);
            if (ok)
                sheet.PressOK();
            else
                sheet.PressCancel();
        });
        // The result is 1 after Cancel as well as after OK, so it does not tell whether the part
        // was changed.
        EXPECT_EQ(part.ShowProperties(nullptr), 1);
        EXPECT_TRUE(script.Errors().empty());
        captions = script.Captions();
    }

    std::vector<std::string> captions;
};

TEST_F(VarSheetTest, ReadPartPicksAPanelWordAndItsDataType)
{
    CUnitVarRead read(&project); // the main device's first bit object X0
    RunSheet(read, [](C& page, PropertySheet&) {
        EXPECT_EQ(page.GetItemText(C::kIdSummary), "X0");
        EXPECT_FALSE(page.GetControl(C::kIdSetData)->IsVisible()); // a read writes no value
        // The choices run from memory to unit type to object to data type, because an earlier one
        // decides what the later lists hold: with bits only PSB is offered first, with words PSW
        // and PFW.
        SelectText(page, C::kIdMemory, "Panel memory");
        EXPECT_EQ(page.GetCombo(C::kIdObject)->GetLBText(0), "PSB");
        SelectText(page, C::kIdUnitType, "Word");
        ASSERT_EQ(page.GetCombo(C::kIdObject)->GetCount(), 2);
        SelectText(page, C::kIdObject, "PFW");
        SetText(page, C::kIdField, "123");
        EXPECT_EQ(page.GetItemText(C::kIdSummary), "PFW123");
        ASSERT_EQ(page.GetCombo(C::kIdDataType)->GetCount(), 3); // word, double word, block
        SelectText(page, C::kIdDataType, "Double word");
        EXPECT_FALSE(page.GetControl(C::kIdStation)->IsEnabled()); // panel memory has no station
    });
    EXPECT_EQ(captions, std::vector<std::string>{"Read"});
    // Station 3, the tables' default, stays in the address although its box is disabled for panel
    // memory.
    EXPECT_EQ(read.m_addr, (PlcAddress{kUnitRegister, kObjectPFW, kDataDWord, 3, 0, 0, 0, kComMain, {123}}));
    EXPECT_EQ(read.m_fieldLinks.size(), 1u);
}

TEST_F(VarSheetTest, WritePartTakesADeviceAddressOfTwoFieldsAndItsValue)
{
    CUnitVarWrite write(&project);
    RunSheet(write, [](C& page, PropertySheet&) {
        SelectText(page, C::kIdUnitType, "Word");
        // Changing the unit type alone already moves the address to the first word object of the
        // device, with field 0.
        EXPECT_EQ(page.GetItemText(C::kIdSummary), "D0");
        SelectText(page, C::kIdObject, "DB");
        EXPECT_TRUE(page.GetControl(C::kIdField + 1)->IsVisible());
        EXPECT_EQ(page.GetItemText(C::kIdFieldLabel + 1), ". (hex)");
        SetText(page, C::kIdField, "12");
        // The second field of DB has radix 16, so "a" is stored as 10, while the summary shows it
        // as typed.
        SetText(page, C::kIdField + 1, "a");
        EXPECT_EQ(page.GetItemText(C::kIdSummary), "DB12.a");
        SetText(page, C::kIdStation, "7");
        SetText(page, C::kIdVirStation, "2");
        SetText(page, C::kIdSetData, "1.5");
    });
    EXPECT_EQ(captions, std::vector<std::string>{"Write"});
    EXPECT_EQ(write.m_addr, (PlcAddress{kUnitRegister, kObjDB, kDataWord, 7, 2, 1, 0, kComMain, {12, 10}}));
    EXPECT_EQ(write.m_fieldLinks.size(), 2u);
    EXPECT_EQ(write.m_strValue, "1.5");
}

TEST_F(VarSheetTest, TheDownloadPortsDeviceIsOfferedOnlyWhenThereIsOne)
{
    CUnitVarRead read(&project);
    RunSheet(read, [](C& page, PropertySheet&) {
        // The three entries include panel memory and the second device. Once the path is cleared
        // below, the second device is no longer offered and two remain.
        EXPECT_EQ(page.GetCombo(C::kIdMemory)->GetCount(), 3);
        SelectText(page, C::kIdMemory, "Download port device");
        EXPECT_EQ(page.GetItemText(C::kIdSummary), "M0");
    });
    EXPECT_EQ(read.m_addr.ComNO, kComSlave);
    EXPECT_EQ(read.m_addr.ObjectType, kObjM);

    project.devices.slaveDeviceIniPath.clear();
    CUnitVarRead other(&project);
    RunSheet(other, [](C& page, PropertySheet&) { EXPECT_EQ(page.GetCombo(C::kIdMemory)->GetCount(), 2); });
}

TEST_F(VarSheetTest, AValueOutOfRangeIsShownAndKeepsThePage)
{
    CUnitVarRead read(&project);
    const PlcAddress before = read.m_addr;
    ScriptedPrompts prompts;
    RunSheet(
        read,
        [](C& page, PropertySheet& sheet) {
            SetText(page, C::kIdField, "200000"); // octal 65536, above the field's 0xFFFF
            sheet.PressOK();
            // A refused OK must leave the sheet open, or the steps after it would have no page to
            // work on.
            EXPECT_TRUE(sheet.IsRunningModal());
            SetText(page, C::kIdField, "9"); // not an octal digit
            sheet.PressApply();
            SetText(page, C::kIdField, "12");
            // The field is put right first so that the station is what gets refused. 256 is one
            // more than the single byte that the saved record has for StationNO can hold.
            SetText(page, C::kIdStation, "256");
            sheet.PressApply();
        },
        false);
    // Three refused attempts, one OK and two Apply, give one message each.
    ASSERT_EQ(prompts.Messages().size(), 3u);
    EXPECT_NE(prompts.Messages()[0].text.find("address field 1"), std::string::npos);
    EXPECT_NE(prompts.Messages()[2].text.find("station"), std::string::npos);
    EXPECT_EQ(read.m_addr, before); // nothing was written, and Cancel wrote nothing either
}

TEST_F(VarSheetTest, CancelLeavesThePartAsItWas)
{
    CUnitVarWrite write(&project);
    write.m_strValue = "5";
    const PlcAddress before = write.m_addr;
    RunSheet(
        write,
        [](C& page, PropertySheet&) {
            // This choice and the text below are both held by the page, so neither may reach the
            // part before OK or Apply.
            SelectText(page, C::kIdMemory, "Panel memory");
            SetText(page, C::kIdSetData, "9");
        },
        false);
    EXPECT_EQ(write.m_addr, before);
    EXPECT_EQ(write.m_strValue, "5");
}

TEST_F(VarSheetTest, ApplyWritesAndANarrowerObjectDropsTheSurplusFieldLink)
{
    auto read = Make<CUnitVarRead>(1, kUnitRegister, kObjDB, kDataWord, {12, 3});
    auto var = std::make_unique<TestValueUnit>();
    // The link that will be dropped carries a variable, so the test can see whether the variable
    // goes with it.
    read->m_fieldLinks[1]->var = read->AppendAttached(std::move(var));
    RunSheet(*read, [&](C& page, PropertySheet& sheet) {
        EXPECT_EQ(page.GetItemText(C::kIdField + 1), "3");
        SelectText(page, C::kIdObject, "D");
        EXPECT_FALSE(page.GetControl(C::kIdField + 1)->IsVisible());
        sheet.PressApply();
        // The part is examined while the sheet is still open: Apply has already written the
        // address, kept the first field's 12 and deleted the variable that only the dropped link
        // named.
        EXPECT_EQ(read->m_addr.SegValue, std::vector<uint32_t>{12});
        EXPECT_TRUE(read->m_attachList.empty());
    });
    EXPECT_EQ(read->m_fieldLinks.size(), 1u);
}

TEST_F(VarSheetTest, PositionPageWritesThePlaceAndTheFlagsOnOK)
{
    for (bool writePart : {false, true}) {
        SCOPED_TRACE(writePart);
        std::unique_ptr<CUnitVar> part;
        if (writePart)
            part = std::make_unique<CUnitVarWrite>(&project);
        else
            part = std::make_unique<CUnitVarRead>(&project);
        part->m_rect = UnitRect{30, 40, 50, 14};
        // Committing makes m_rcCommit match the starting place, so the check at the end shows that
        // OK moved both rectangles.
        part->CommitRect();
        RunSheet(*part, [](C&, PropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            PropertyPage& page = *sheet.GetPage(1);
            EXPECT_EQ(page.GetItemText(CPlacmoveCommon::kIdX), "30");
            SetText(page, CPlacmoveCommon::kIdX, "70");
            SetText(page, CPlacmoveCommon::kIdY, "90");
            Check(page, CPlacmoveCommon::kIdLocked);
        });
        // Only the position was typed, so the size of 50 by 14 must stay as it was.
        EXPECT_EQ(part->m_rect, (UnitRect{70, 90, 50, 14}));
        EXPECT_EQ(part->m_rcCommit, part->m_rect);
        EXPECT_TRUE(part->m_bLocked);
    }
}

} // namespace
