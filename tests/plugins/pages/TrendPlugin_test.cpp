// A trend map of the real-time trend template: the template's plug-in shows
// its sheet, and the map never opens its own after it.
#include "TemplatePlugFolder.h"
#include "editor/parts/UnitTrend.h"

namespace {

constexpr int kRealTrendType = 31;

class TrendPlugin : public TemplatePlugFolder {
protected:
    TrendPlugin() : TemplatePlugFolder(kRealTrendType) {}

    void SetUp() override
    {
        TemplatePlugFolder::SetUp();
        project.plugins.pickSaveUnits = [this](const CUnit&) { return &pickSave; };
        map.BindProject(&project);
    }
    void TearDown() override
    {
        pickSave.clear();
        TemplatePlugFolder::TearDown();
    }

    UnitList pickSave;
    CUnitTrend map;
};

TEST_F(TrendPlugin, TheTemplatesSheetRunsInPlaceOfTheMapsOwn)
{
    map.m_nKind = (1 << 16) | kRealTrendType;
    EXPECT_EQ(map.ShowProperties(nullptr), 1);
    EXPECT_EQ(map.m_strName, "edited by plug-in");
    EXPECT_TRUE(script.Captions().empty()) << "the map's own sheet ran: " << script.Captions().front();
}

TEST_F(TrendPlugin, AMapOfNoTemplateOpensItsOwnSheet)
{
    script.ThenSheet([](platform::gui::PropertySheet& sheet) { sheet.PressCancel(); });
    EXPECT_EQ(map.ShowProperties(nullptr), 1);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Trend Map"});
    EXPECT_TRUE(map.m_strName.empty());
}

} // namespace
