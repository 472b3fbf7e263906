/*
 * Tests the page that lists a group's variables and edits their addresses, and a second page that
 * records items for a caller. In the fixture the page sits on a sheet whose host callbacks find
 * the variables, name them and accept or refuse a new address. AddUnit goes through that host, so
 * the page must be on its sheet before a container is added. Edited addresses stay in the list
 * until Apply or OK passes them to the host, which alone changes the units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTestSupport.h"
#include "outside/addrpane/CAddrpaneCommon.h"
#include "outside/propsy/CProperty.h"
#include "outside/subvarix/CSubvarixCommon.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

using namespace platform::gui;
using namespace platform::gui::testing;

namespace {

// A host that answers as the editor's would: the members that have an
// address are the variables; an address must start with "PSW".
class SubvarixTest : public ::testing::Test {
protected:
    SubvarixTest()
    {
        InitGuiTesting();
        a.name = "Read", a.address = "PSW 10";
        b.name = "Write", b.address = "PSW 20";
        // The middle member has no address and is filtered out, so three members give two
        // variables: row 0 is a, row 1 is b.
        container.members = {&a, &plain, &b};
        host.vars = [](CUnit& c, std::vector<CUnit*>& out) {
            for (CUnit* m : c.members)
                if (!m->address.empty())
                    out.push_back(m);
        };
        host.varName = [](const CUnit& u) { return u.name; };
        host.varAddress = [](const CUnit& u) { return u.address; };
        host.setVarAddress = [this](CUnit& u, const std::string& text, const std::string& ini,
                                    const std::string& panel) {
            // Recorded before the check, so the paths given to the page's constructor are seen
            // even for a refused address.
            seenPaths = ini + "|" + panel;
            // With a start position of 0, rfind can match only at the beginning: "PSW 30" gives 0
            // and passes, "X1" gives npos and is refused before the unit is touched.
            if (text.rfind("PSW", 0) != 0)
                return false;
            u.address = text;
            return true;
        };
        sheet.AddPage(page); // on its sheet first: the host finds the variables
    }

    ModalScript script;
    ScriptedPrompts prompts;
    CUnit a, b, plain, container;
    std::string seenPaths;
    CSubvarixCommon page{"/dev/Device.ini", "/panel/QD"};
    outside_test::TestHost host;
    CProperty sheet{"Group", host};
};

TEST_F(SubvarixTest, ListsTheVariablesAndWritesTheChangedAddressOnApply)
{
    EXPECT_EQ(page.AddUnit(&container), 2);
    EXPECT_EQ(page.GetVarCount(), 2);
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        ListView* list = d.GetListView(CSubvarixCommon::kIdVars);
        EXPECT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->GetItemText(1, 0), "Write");
        EXPECT_EQ(d.GetItemText(CSubvarixCommon::kIdAddress), "PSW 10");
        // Selecting row 1 moves the address box from a to b; the text set next shows in the list
        // at once, while b keeps "PSW 20" until Apply.
        Select(d, CSubvarixCommon::kIdVars, 1);
        SetText(d, CSubvarixCommon::kIdAddress, "PSW 30");
        EXPECT_EQ(list->GetItemText(1, 1), "PSW 30");
        EXPECT_EQ(b.address, "PSW 20");
        s.PressApply();
        EXPECT_EQ(b.address, "PSW 30");
        s.PressCancel();
    });
    sheet.DoModal();
    EXPECT_EQ(a.address, "PSW 10");
    EXPECT_EQ(seenPaths, "/dev/Device.ini|/panel/QD");
}

TEST_F(SubvarixTest, ARefusedAddressKeepsThePageAndCancelWritesNothing)
{
    page.AddUnit(&container);
    prompts.Answer(result::Ok);
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        SetText(d, CSubvarixCommon::kIdAddress, "X1");
        // The host refuses "X1", which costs the one message answered above and leaves the sheet
        // open. The later edit of row 1 is valid but ends in Cancel, so neither unit changes.
        s.PressOK();
        EXPECT_TRUE(s.IsRunningModal());
        Select(d, CSubvarixCommon::kIdVars, 1);
        SetText(d, CSubvarixCommon::kIdAddress, "PSW 99");
        s.PressCancel();
    });
    sheet.DoModal();
    EXPECT_EQ(a.address, "PSW 10");
    EXPECT_EQ(b.address, "PSW 20");
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

TEST_F(SubvarixTest, WithoutARegisteredAccessNoVariableIsFound)
{
    // An empty callback must be tolerated and count as no variables, and so must a null container.
    host.vars = nullptr;
    EXPECT_EQ(page.AddUnit(&container), 0);
    EXPECT_EQ(page.AddUnit(nullptr), 0);
    EXPECT_EQ(page.GetVarCount(), 0);
}

TEST(Addrpane, RecordsItsItemsInTheCallersOrder)
{
    InitGuiTesting();
    CAddrpaneCommon page("/dev/Device.ini", "/panel/QD");
    CUnitVar* var = reinterpret_cast<CUnitVar*>(&page); // any address: the page only keeps it
    EXPECT_EQ(page.AddStation(0), -1); // no item started yet
    EXPECT_EQ(page.AddItem(20, 10), 0);
    // The calls that follow name the item by its index, 0, and the order in which they come is the
    // order kept in groups.
    page.AddUnitType(0);
    page.AddStation(0);
    page.AddObject(0);
    page.AddDataType(0);
    page.SetVar(0, var);
    page.ItemNoObjNO(0);
    ASSERT_EQ(page.Items().size(), 1u);
    const CAddrpaneCommon::Item& item = page.Items()[0];
    EXPECT_EQ(item.x, 20);
    EXPECT_EQ(item.y, 10);
    using G = CAddrpaneCommon::Group;
    EXPECT_EQ(item.groups, (std::vector<G>{G::UnitType, G::Station, G::Object, G::DataType}));
    EXPECT_EQ(item.var, var);
    EXPECT_TRUE(item.noObjectNumber);
    // Just one item exists, so index 1 is out of range and is reported as -1.
    EXPECT_EQ(page.SetVar(1, var), -1);

    CProperty sheet("Object");
    sheet.AddPage(page);
    ModalScript script;
    script.ThenOK();
    sheet.DoModal();
    EXPECT_TRUE(script.Errors().empty());
}

} // namespace
