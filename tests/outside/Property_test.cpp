/*
 * Checks how a property sheet treats its pages: their order, their titles, and the way a page
 * reaches the part and view it edits. Small pages write a line to a shared log when applied, and
 * the static lookups of CProperty lead from a page back to its sheet. The same kind of page is
 * then run on a plain sheet, where the lookup has to come back empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTestSupport.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/testing/ModalScript.h"

using namespace platform::gui;
using namespace platform::gui::testing;
namespace res = platform::res;

namespace {

res::DialogTemplate OwnTemplate(int id, const char* caption)
{
    res::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.style = res::style::Child;
    t.cx = 100;
    t.cy = 50;
    return t;
}

// A part's own page: on Apply it finds the part through the sheet.
class OwnPage : public PropertyPage {
public:
    // Keeps a reference to the log, so the vector must outlive the page. Two pages share one
    // vector, which makes their apply order visible.
    OwnPage(int id, const char* caption, std::vector<std::string>& log)
        : PropertyPage(OwnTemplate(id, caption)), m_log(log)
    {
    }
    bool OnApply() override
    {
        // UnitOf yields null on a plain PropertySheet, and the text then ends in "sees none".
        m_log.push_back(Title() + (CProperty::UnitOf(*this) ? " sees the part" : " sees none"));
        return true;
    }

private:
    std::vector<std::string>& m_log;
};

TEST(Property, KeepsItsCaptionAndRunsThePagesInTheOrderAdded)
{
    InitGuiTesting();
    std::string caption = "Text";
    CProperty sheet(caption, nullptr, 0);
    caption = "gone"; // the caller's temporary text
    CUnit part;
    UnitView view;
    sheet.m_pUnit = &part;
    sheet.m_pView = &view;
    std::vector<std::string> log;
    OwnPage own(301, "Own", log), second(302, "Second", log);
    CPlacmoveCommon position;
    sheet.AddPage(own);
    sheet.AddPage(second);
    sheet.AddPage(position);

    ModalScript script;
    script.ThenSheet([&](PropertySheet& s) {
        std::vector<std::string> titles;
        for (int i = 0; i < s.GetPageCount(); ++i) {
            s.SetActivePage(i);
            titles.push_back(s.GetActivePage()->Title());
        }
        EXPECT_EQ(titles, (std::vector<std::string>{"Own", "Second", "Position"}));
        s.PressOK();
    });
    sheet.DoModal();
    // The caller's string was overwritten before the showing, so the sheet must hold its own copy.
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Text"});
    // One OK applies both pages although a different page was active last.
    EXPECT_EQ(log, (std::vector<std::string>{"Own sees the part", "Second sees the part"}));
    EXPECT_EQ(CProperty::Of(own), &sheet);
    EXPECT_EQ(CProperty::ViewOf(own), &view);

    // A page on another kind of sheet finds no part.
    PropertySheet plain("Plain");
    std::vector<std::string> plainLog;
    OwnPage alone(303, "Alone", plainLog);
    plain.AddPage(alone);
    script.ThenOK();
    plain.DoModal();
    EXPECT_EQ(plainLog, std::vector<std::string>{"Alone sees none"});
}

} // namespace
