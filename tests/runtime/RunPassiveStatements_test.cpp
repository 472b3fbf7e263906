// The backlight, LED light and spell statements at run time: their records
// worked out by hand from the editor's writers, read to the last byte,
// constant and with a bound operand; on the PC they do nothing, let the
// list run on and leave the result alone; the spell statement answers
// every attribute with an empty value.
#include <gtest/gtest.h>

#include <typeindex>

#include "RunRecordBuilder.h"
#include "RunStatementFixture.h"
#include "common/RunValue.h"
#include "common/records/RecordCodes.h"
#include "runtime/RunActPassive.h"

namespace {

class RunPassiveStatementTest : public RunStatementFixture {
protected:
    RunPassiveStatementTest() : RunStatementFixture(16, 16, 16) {}
};

TEST_F(RunPassiveStatementTest, TheRecordsAreReadToTheirLastByteAndNothingIsDone)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::type_index type;
        uint32_t value;
        bool bound;
    };
    const Case cases[] = {
        // Backlight: always linked; switch 1, an unbound reference.
        {"backlight", {0x45, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00}, typeid(CRunActLcd), 1, false},
        {"backlight bound to PSW2",
         {0x45, 0xFF, 0x01, 0x00, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF,
          0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00},
         typeid(CRunActLcd), 0, true},
        // LED light: three LED numbers 3, 7, 12 after the count.
        {"LED light", {0x38, 0x00, 0x00, 0x00, 0x00, 0x03, 0x03, 0x07, 0x0C}, typeid(CRunActLight), 3, false},
        {"LED light, empty", {0x38, 0x00, 0x00, 0x00, 0x00, 0x00}, typeid(CRunActLight), 0, false},
        {"LED light, linked", {0x38, 0xFF, 0x00, 0x00, 0x00, 0x02, 0x00, 0x09, 0xFF}, typeid(CRunActLight), 2,
         false},
        // Spell: always linked; input state 2, an unbound reference, 3 items.
        {"spell", {0x3F, 0xFF, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03}, typeid(CRunActSpell), 2, false},
    };
    // The bound case as the record builder writes it.
    EXPECT_EQ(Bytes(RunRecord(0x45, true, {PswWordRead(2)}).U8(0).UnitRef(1)), cases[1].bytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRunUnit> unit = Load(c.bytes);
        EXPECT_EQ(consumed, c.bytes.size()) << "the record is read to its last byte";
        EXPECT_EQ(std::type_index(typeid(*unit)), c.type);
        auto& act = dynamic_cast<CRunAct&>(*unit);
        EXPECT_EQ(act.m_dwValue, c.value);
        EXPECT_EQ(act.m_value.IsBound(), c.bound);
        CRunValue result;
        result.SetLong(41);
        EXPECT_EQ(unit->Execute(&ctx, nullptr, &result), 1);
        EXPECT_EQ(result.GetKind(), kValueLong) << "the result is left alone";
        EXPECT_EQ(result.GetLong(), 41);
        for (size_t cut = 0; cut < c.bytes.size(); ++cut)
            EXPECT_ANY_THROW(Load(Bytes(c.bytes.begin(), c.bytes.begin() + static_cast<long>(cut)))) << cut;
    }
}

TEST_F(RunPassiveStatementTest, AttributesOfTheBacklightLightAndSpell)
{
    std::unique_ptr<CRunUnit> lcd = Load({0x45, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00});
    std::unique_ptr<CRunUnit> light = Load({0x38, 0x00, 0x00, 0x00, 0x00, 0x01, 0x05});
    std::unique_ptr<CRunUnit> spell = Load({0x3F, 0xFF, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03});
    for (CRunUnit* unit : {lcd.get(), light.get()}) {
        CRunValue v;
        ASSERT_TRUE(unit->GetProperty(0, &v)) << "the value as a long";
        EXPECT_EQ(v.GetLong(), 1);
        EXPECT_FALSE(unit->GetProperty(1, &v));
    }
    for (int attribute : {0, 1, 2, 7}) {
        CRunValue v;
        v.SetLong(5);
        EXPECT_TRUE(spell->GetProperty(attribute, &v)) << attribute;
        EXPECT_EQ(v.GetKind(), kValueEmpty) << attribute;
    }
    EXPECT_TRUE(spell->GetProperty(0, nullptr));
}

TEST_F(RunPassiveStatementTest, ALightCountPastTheRecordFailsTheLoad)
{
    EXPECT_THROW(Load({0x38, 0x00, 0x00, 0x00, 0x00, 0x04, 0x03, 0x07}), platform::TruncatedInput);
}

} // namespace
