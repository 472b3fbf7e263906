// An LCD statement of a template kind: the template's plug-in shows its
// sheet and the statement never opens its own after it; without a template
// kind the statement's own sheet opens.
#include "TemplatePlugFolder.h"
#include "editor/statements/UnitActDevice.h"

namespace {

class LcdPlugin : public TemplatePlugFolder {
protected:
    void SetUp() override
    {
        TemplatePlugFolder::SetUp();
        lcd.BindProject(&project);
    }

    CUnitActLcd lcd;
};

TEST_F(LcdPlugin, ThePluginsSheetRunsInPlaceOfTheStatementsOwn)
{
    lcd.m_nKind = kTemplateKind;
    EXPECT_EQ(lcd.ShowProperties(nullptr), 1);
    EXPECT_EQ(lcd.m_strName, "edited by plug-in");
    EXPECT_TRUE(script.Captions().empty()) << "the statement's own sheet ran: " << script.Captions().front();
}

TEST_F(LcdPlugin, AStatementOfNoTemplateOpensItsOwnSheet)
{
    script.ThenSheet([](platform::gui::PropertySheet& sheet) { sheet.PressCancel(); });
    EXPECT_EQ(lcd.ShowProperties(nullptr), 1);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"LCD Light Control"});
}

// A template kind whose type names no plug-in: the statement's own sheet.
TEST_F(LcdPlugin, AKindWithoutAPluginOpensItsOwnSheet)
{
    lcd.m_nKind = (1 << 16) | (kTemplateType + 1);
    script.ThenSheet([](platform::gui::PropertySheet& sheet) { sheet.PressCancel(); });
    EXPECT_EQ(lcd.ShowProperties(nullptr), 1);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"LCD Light Control"});
}

} // namespace
