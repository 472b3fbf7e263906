// The records that the editor's backlight, LED light and spell statements
// write, at both catalogue panels, constant and with their one port bound,
// read by the runtime's classes to the last byte with the value the editor
// gave them.
#include <gtest/gtest.h>

#include "EditorReadBack.h"
#include "editor/statements/UnitActDevice.h"
#include "editor/statements/UnitActLight.h"
#include "editor/statements/UnitActSpell.h"
#include "runtime/RunActPassive.h"

namespace {

class EditorPassiveStatements : public EditorReadBack {};

INSTANTIATE_TEST_SUITE_P(Panels, EditorPassiveStatements, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EditorPassiveStatements, TheRecordsAreReadWhole)
{
    for (bool bound : {false, true}) {
        SCOPED_TRACE(bound ? "bound" : "constant");
        CUnitActLcd lcd;
        lcd.m_nValue = 1;
        CUnitActLight light;
        light.SetLeds({3, 7, 12});
        CUnitActSpell spell;
        spell.m_nValue = 2;
        spell.m_items.resize(3);
        if (bound)
            for (CUnitAct* act : {static_cast<CUnitAct*>(&lcd), static_cast<CUnitAct*>(&light),
                                  static_cast<CUnitAct*>(&spell)})
                act->m_linkValue.var = act->AppendAttached(PswRead(6));

        auto& runLcd = ReadBack<CRunActLcd>(lcd);
        EXPECT_EQ(runLcd.m_dwValue, 1u);
        EXPECT_EQ(runLcd.m_value.IsBound(), bound);
        auto& runLight = ReadBack<CRunActLight>(light);
        EXPECT_EQ(runLight.m_dwValue, 3u) << "the LED count";
        EXPECT_EQ(runLight.m_value.IsBound(), bound);
        EXPECT_EQ(runLight.IsLinked(), bound);
        auto& runSpell = ReadBack<CRunActSpell>(spell);
        EXPECT_EQ(runSpell.m_dwValue, 2u);
        EXPECT_EQ(runSpell.m_value.IsBound(), bound);
        for (CRunUnit* unit : {static_cast<CRunUnit*>(&runLcd), static_cast<CRunUnit*>(&runLight),
                               static_cast<CRunUnit*>(&runSpell)})
            EXPECT_EQ(unit->Execute(&ctx, nullptr, nullptr), 1);
    }
}

} // namespace
