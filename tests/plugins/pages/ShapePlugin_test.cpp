// A rectangle of a template kind: the template's plug-in shows its sheet,
// and the rectangle never opens its own after it.
#include "TemplatePlugFolder.h"
#include "editor/shapes/UnitPaintRect.h"

namespace {

class ShapePlugin : public TemplatePlugFolder {
protected:
    void SetUp() override
    {
        TemplatePlugFolder::SetUp();
        rect.BindProject(&project);
    }

    CUnitPaintRect rect;
};

TEST_F(ShapePlugin, TheTemplatesSheetRunsInPlaceOfTheRectanglesOwn)
{
    rect.m_nKind = (1 << 16) | kTemplateType;
    EXPECT_EQ(rect.ShowProperties(nullptr), 1);
    EXPECT_EQ(rect.m_strName, "edited by plug-in");
    EXPECT_TRUE(script.Captions().empty()) << "the rectangle's own sheet ran: " << script.Captions().front();
}

TEST_F(ShapePlugin, ARectangleOfNoTemplateOpensItsOwnSheet)
{
    script.ThenSheet([](platform::gui::PropertySheet& sheet) { sheet.PressCancel(); });
    EXPECT_EQ(rect.ShowProperties(nullptr), 1);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Rectangle"});
}

} // namespace
