// The array sheet driven headless: the "Array" page shows the part's count,
// type and index, refuses what the part or its record cannot hold with
// "Invalid Value", and a valid Apply resizes the part and sets its index.
#include <gtest/gtest.h>

#include "editor/parts/PageArray.h"
#include "editor/parts/UnitArray.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;

// Hands the page back as a reference, so there is no null to return: a page of another type raises
// an exception. The ASSERT macros are no help here, since they return without a value and compile
// only in void functions.
CPageArray& ArrayPage(PropertySheet& sheet)
{
    auto* page = dynamic_cast<CPageArray*>(sheet.GetPage(0));
    if (!page)
        throw std::logic_error("the first page is not the array page");
    return *page;
}

// The tests below repeat these numbers as literals: 5 units, index 3, 42 in unit 0 and x = 7. A
// change here has to be carried into their checks.
std::unique_ptr<CUnitArray> SampleArray()
{
    auto array = std::make_unique<CUnitArray>();
    array->SetSizeAndType(5, CUnitArray::kTypeInt);
    const int v = 42;
    array->SetElementValue(0, &v);
    array->m_nIndex = 3;
    array->m_rect = {7, 8, 30, 12};
    return array;
}

TEST(ArraySheet, ThePageShowsTheCountTypeAndIndex)
{
    auto array = SampleArray();
    ModalScript script;
    // ThenSheet only queues the step; it runs while ShowProperties has the sheet open, so the
    // script must be filled before that call and outlive it.
    script.ThenSheet([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Array");
        ASSERT_EQ(sheet.GetPageCount(), 2);
        CPageArray& page = ArrayPage(sheet);
        EXPECT_EQ(page.GetItemText(CPageArray::kIdCount), "5");
        EXPECT_EQ(page.GetItemText(CPageArray::kIdIndex), "3");
        ComboBox* types = page.GetCombo(CPageArray::kIdType);
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->GetCount(), 16);
        EXPECT_EQ(types->GetLBText(0), "COLOR");
        EXPECT_EQ(types->GetLBText(8), "TEXT");
        EXPECT_EQ(types->GetLBText(15), "INDEX");
        // The selected line is compared with the type constant itself, so the order of the list
        // has to follow the constants. The retyping test relies on the same match when it selects
        // a line by kTypeText.
        EXPECT_EQ(types->GetCurSel(), CUnitArray::kTypeInt);
        // Filling the edits as the page opens must not count as a change; only the text set next
        // may mark the page modified.
        EXPECT_FALSE(page.IsModified());
        SetText(page, CPageArray::kIdCount, "6");
        EXPECT_TRUE(page.IsModified());
        auto* position = dynamic_cast<CPlacmoveCommon*>(sheet.GetPage(1));
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->m_nX, 7);
        sheet.PressCancel();
    });
    // The result is 1 although the sheet was cancelled, so it does not tell OK from Cancel.
    EXPECT_EQ(array->ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(array->GetElementCount(), 5); // Cancel writes nothing
}

TEST(ArraySheet, ValuesThePartOrItsRecordCannotHoldAreRefused)
{
    struct Case {
        const char* count;
        const char* index;
    };
    // Five units take the ids 0 to 4, so id 5 is one too high. 65536 is one more than 16 bits
    // hold. In the pair -3 and -5 the id is below the count, so comparing the two is not enough
    // and the signs have to be checked as well.
    const Case cases[] = {{"5", "5"}, {"-1", "0"}, {"-3", "-5"}, {"65536", "0"}, {"5", "-1"}, {"", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " units, id " + c.index);
        auto array = SampleArray();
        ScriptedPrompts prompts;
        bool stayedOpen = false;
        ModalScript script;
        script.ThenSheet([&](PropertySheet& sheet) {
            CPageArray& page = ArrayPage(sheet);
            SetText(page, CPageArray::kIdCount, c.count);
            SetText(page, CPageArray::kIdIndex, c.index);
            sheet.PressOK();
            // A refused OK leaves the sheet running, and the step must then cancel it to end the
            // modal run. The outcome is kept in a variable so that it can be checked after
            // ShowProperties returns.
            stayedOpen = sheet.Result() != result::Ok;
            if (stayedOpen)
                sheet.PressCancel();
        });
        array->ShowProperties(nullptr);
        EXPECT_TRUE(script.Errors().empty());
        EXPECT_TRUE(stayedOpen);
        // One message is expected even where both fields are bad. The ASSERT also guards the
        // indexing below.
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].text, "Invalid Value");
        EXPECT_EQ(prompts.Messages()[0].caption, "Error");
        EXPECT_EQ(prompts.Messages()[0].style & prompt_style::IconMask, prompt_style::IconStop);
        // In most cases one of the two fields is acceptable by itself, so these checks also show
        // that a refusal does not store the good half.
        EXPECT_EQ(array->GetElementCount(), 5);
        EXPECT_EQ(array->m_nIndex, 3);
        EXPECT_EQ(array->m_aElements[0]->value, 42);
    }
}

TEST(ArraySheet, ApplyResizesRetypesAndSetsTheIndex)
{
    auto array = SampleArray();
    ScriptedPrompts prompts;
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        CPageArray& page = ArrayPage(sheet);
        SetText(page, CPageArray::kIdCount, "8");
        // Index 7 does not fit the old 5 units but is the last id of 8, so it has to be checked
        // against the count typed with it.
        SetText(page, CPageArray::kIdIndex, "7");
        sheet.PressApply();
        sheet.PressOK();
    });
    array->ShowProperties(nullptr);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(array->GetElementCount(), 8);
    EXPECT_EQ(array->m_nIndex, 7);
    EXPECT_EQ(array->m_aElements[0]->value, 42); // a new count keeps the values

    ModalScript retype;
    retype.ThenSheet([](PropertySheet& sheet) {
        CPageArray& page = ArrayPage(sheet);
        Select(page, CPageArray::kIdType, CUnitArray::kTypeText);
        EXPECT_TRUE(page.IsModified());
        sheet.PressOK();
    });
    array->ShowProperties(nullptr);
    EXPECT_TRUE(retype.Errors().empty());
    EXPECT_EQ(array->m_nType, CUnitArray::kTypeText);
    EXPECT_EQ(array->GetElementCount(), 8);
    // Retyping keeps the 8 units but not their contents: the 42 in unit 0 does not turn into the
    // text "42".
    EXPECT_EQ(array->ElementText(0), "");
}

} // namespace
