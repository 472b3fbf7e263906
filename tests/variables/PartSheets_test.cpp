// The sheets of a text part, a read part and a statement, run with the host
// each part's family gives it and no shell: the position, colour and address
// pages write what the user changed into the part on OK, reach the part's
// project (its panel's palette, its device tables) through the host, and
// leave the part as it was on Cancel.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "VarFixture.h"
#include "editor/model/UnitServices.h"
#include "editor/parts/UnitText.h"
#include "editor/statements/UnitActJump.h"
#include "outside/addrpane/CAddrpaneCommon.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/Paths.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

using namespace platform::gui;
using namespace platform::gui::testing;

namespace {

// The sample catalogue's panel, whose hmi.ini holds a palette of 256 colours.
const std::string kPanelFolder = std::string(VELT_BIN_DIR) + "/Panel/QC20/QC20-57";

class PartSheetTest : public VarTest {
protected:
    void SetUp() override
    {
        VarTest::SetUp();
        platform::SetProgramDirForTesting(VELT_BIN_DIR); // the function library reads the palette
        project.panelPath = kPanelFolder;
        project.plugins.deviceIniPath = "/devices/plc.ini";
    }
    void TearDown() override
    {
        platform::SetProgramDirForTesting("");
        VarTest::TearDown();
    }

public:
    // Runs the part's sheet: `edit` works the first page of type Page, then
    // the sheet is confirmed (`ok`) or cancelled.
    template <class Page> void Run(CUnit& part, const std::function<void(Page&)>& edit, bool ok)
    {
        ModalScript script;
        script.ThenSheet([&](PropertySheet& sheet) {
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i))) {
                    ASSERT_TRUE(sheet.SetActivePage(i));
                    edit(*page);
                    break;
                }
            if (ok)
                sheet.PressOK();
            else
                sheet.PressCancel();
        });
        EXPECT_EQ(part.ShowProperties(nullptr), 1);
        EXPECT_TRUE(script.Errors().empty()) << script.Errors()[0];
    }

    // A part of the fixture's project at (10, 20).
    template <class Part> std::unique_ptr<Part> MakePart()
    {
        auto part = std::make_unique<Part>();
        part->BindProject(&project);
        part->m_rect = part->m_rcCommit = UnitRect{10, 20, 40, 16};
        return part;
    }
};

struct SheetCase {
    const char* what;
    std::function<std::unique_ptr<CUnit>(PartSheetTest&)> make;
    // Works its page on the sheet of `part`, then confirms or cancels.
    std::function<void(PartSheetTest&, CUnit& part, bool ok)> run;
    // What the part holds after OK.
    std::function<void(const CUnit& part)> check;
};

TEST_F(PartSheetTest, EachPageWritesThePartOnOKAndNothingOnCancel)
{
    uint32_t chosen = 0; // the palette colour the colour page chose
    const auto placeAt33 = [](CPlacardCommon& page) { SetText(page, CPlacardCommon::kIdX, "33"); };
    const auto moveTo33 = [](CPlacmoveCommon& page) { SetText(page, CPlacmoveCommon::kIdX, "33"); };
    const auto movedTo33 = [](const CUnit& part) {
        EXPECT_EQ(part.m_rect.x, 33);
        EXPECT_EQ(part.m_rcCommit.x, 33);
        EXPECT_EQ(part.m_rect.y, 20);
    };
    const SheetCase cases[] = {
        {"text part, position page", [](PartSheetTest& t) { return t.MakePart<CUnitText>(); },
         [&](PartSheetTest& t, CUnit& part, bool ok) { t.Run<CPlacardCommon>(part, placeAt33, ok); }, movedTo33},
        {"text part, colour page", [](PartSheetTest& t) { return t.MakePart<CUnitText>(); },
         [&](PartSheetTest& t, CUnit& part, bool ok) {
             const uint32_t back = static_cast<CUnitText&>(part).m_crBack;
             t.Run<CHuetabCommon>(part, [&](CHuetabCommon& page) {
                 const std::vector<uint32_t>& palette = page.ColorTable();
                 ASSERT_EQ(palette.size(), 256u); // the panel's, which the host names
                 const int k = palette[1] != back ? 1 : 2;
                 chosen = palette[k];
                 Select(page, CHuetabCommon::kIdItems, 0); // the back colour
                 Select(page, CHuetabCommon::kIdColor, k);
             }, ok);
         },
         [&](const CUnit& part) { EXPECT_EQ(static_cast<const CUnitText&>(part).m_crBack, chosen); }},
        {"read part, position page", [](PartSheetTest& t) { return t.MakePart<CUnitVarRead>(); },
         [&](PartSheetTest& t, CUnit& part, bool ok) { t.Run<CPlacmoveCommon>(part, moveTo33, ok); }, movedTo33},
        {"read part, address page", [](PartSheetTest& t) { return t.MakePart<CUnitVarRead>(); },
         [&](PartSheetTest& t, CUnit& part, bool ok) {
             t.Run<CAddrpaneCommon>(part, [](CAddrpaneCommon& page) {
                 SelectText(page, CAddrpaneCommon::kIdMemory, "Panel memory"); // from the project's tables
                 SelectText(page, CAddrpaneCommon::kIdUnitType, "Word");
                 SelectText(page, CAddrpaneCommon::kIdObject, "PFW");
             }, ok);
         },
         [](const CUnit& part) {
             const PlcAddress& a = static_cast<const CUnitVarRead&>(part).m_addr;
             EXPECT_EQ(a.IsOut, 0);
             EXPECT_EQ(a.ObjectType, kObjectPFW);
         }},
        {"statement, position page", [](PartSheetTest& t) { return t.MakePart<CUnitActJump>(); },
         [&](PartSheetTest& t, CUnit& part, bool ok) { t.Run<CPlacmoveCommon>(part, moveTo33, ok); }, movedTo33},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto part = c.make(*this);
        const Bytes before = UnitToBytes(*part);
        c.run(*this, *part, false);
        EXPECT_EQ(UnitToBytes(*part), before) << "Cancel changed the part";
        c.run(*this, *part, true);
        EXPECT_NE(UnitToBytes(*part), before);
        c.check(*part);
    }
}

// A statement that belongs to no project has a host all the same: its
// position page still writes.
TEST_F(PartSheetTest, APartOfNoProjectIsStillPlacedByItsSheet)
{
    CUnitActJump jump;
    jump.m_rect = jump.m_rcCommit = UnitRect{10, 20, 40, 16};
    Run<CPlacmoveCommon>(jump, [](CPlacmoveCommon& page) { SetText(page, CPlacmoveCommon::kIdY, "44"); }, true);
    EXPECT_EQ(jump.m_rect.y, 44);
    EXPECT_EQ(jump.m_rect.x, 10);
}

} // namespace
