// The conditional containers of a template kind: the template's plug-in
// shows its sheet and the container's own never opens after it; without a
// plug-in for the kind the container's own sheet opens.
#include <memory>

#include "TemplatePlugFolder.h"
#include "editor/parts/UnitAlter.h"

namespace {

class AlterPlugin : public TemplatePlugFolder {};

TEST_F(AlterPlugin, TheTemplatesSheetRunsInPlaceOfTheContainersOwn)
{
    CUnitAlterIf ifPart;
    CUnitAlterSwitch switchPart;
    for (CUnitAlter* alter : {static_cast<CUnitAlter*>(&ifPart), static_cast<CUnitAlter*>(&switchPart)}) {
        alter->BindProject(&project);
        alter->m_nKind = kTemplateKind;
        EXPECT_EQ(alter->ShowProperties(nullptr), 1);
        EXPECT_EQ(alter->m_strName, "edited by plug-in");
    }
    EXPECT_TRUE(script.Captions().empty()) << "a container's own sheet ran: " << script.Captions().front();
}

TEST_F(AlterPlugin, AKindWithoutPlugInOpensTheContainersOwnSheet)
{
    CUnitAlterSwitch alter;
    alter.BindProject(&project);
    alter.m_nKind = (1 << 16) | (kTemplateType + 1);
    script.ThenSheet([](platform::gui::PropertySheet& sheet) { sheet.PressCancel(); });
    EXPECT_EQ(alter.ShowProperties(nullptr), 1);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Switch"});
    EXPECT_TRUE(alter.m_strName.empty());
}

} // namespace
