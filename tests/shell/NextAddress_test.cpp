// The step to the next register of an alarm or print window's trigger.
#include <gtest/gtest.h>

#include <cstring>

#include "ShellFixture.h"
#include "common/records/PanelMemory.h"
#include "editor/shell/NextAddress.h"

namespace {

devopt::DeviceFieldRecord Field(uint32_t radix, uint32_t lower, uint32_t upper)
{
    devopt::DeviceFieldRecord f;
    f.radix = radix;
    f.lowerIndex = lower;
    f.upperIndex = upper;
    return f;
}

devopt::DeviceObjectEntry Object(const char* name, uint8_t id, uint8_t kind,
                                 std::vector<devopt::DeviceFieldRecord> fields)
{
    devopt::DeviceObjectEntry e;
    std::strncpy(e.record.name, name, sizeof e.record.name - 1);
    e.record.objectId = id;
    e.record.unitType = kind;
    e.record.fieldCount = static_cast<uint32_t>(fields.size());
    e.fields = std::move(fields);
    return e;
}

PlcAddress Bit(int isOut, uint8_t object, std::vector<uint32_t> fields)
{
    PlcAddress a;
    a.IsOut = isOut;
    a.ObjectType = object;
    a.SegValue = std::move(fields);
    return a;
}

} // namespace

TEST(NextAddress, StepsTheLastFieldAndCarries)
{
    panel::DeviceObjectTables tables;
    // Device: a register object of number 1 (not a bit object), the decimal
    // bit object 1 with a bit field 0-15, the octal object 2, the hexadecimal
    // object 3 with two hex fields.
    tables.mainObjects.push_back(Object("DW", 1, 1, {Field(10, 0, 9999)}));
    tables.mainObjects.push_back(Object("M", 1, 0, {Field(10, 0, 9999), Field(10, 0, 15)}));
    tables.mainObjects.push_back(Object("X", 2, 0, {Field(8, 0, 0377)}));
    tables.mainObjects.push_back(Object("H", 3, 0, {Field(16, 0x10, 0xFF), Field(16, 0, 0xF)}));
    tables.panelObjects.push_back(Object("PSB", 1, 0, {Field(10, 0, 255)}));
    struct Case {
        const char* what;
        PlcAddress from;
        std::vector<uint32_t> to;
    };
    const Case cases[] = {
        {"last field below its upper index", Bit(1, 1, {20, 3}), {20, 4}},
        {"last field at its upper index carries", Bit(1, 1, {20, 15}), {21, 0}},
        {"a carry through two fields", Bit(1, 3, {0xFE, 0xF}), {0xFF, 0}},
        {"a carry out of the first field", Bit(1, 3, {0xFF, 0xF}), {0x10, 0}},
        {"a decimal field", Bit(1, 1, {9999, 14}), {9999, 15}},
        {"an octal field stops at its last number", Bit(1, 2, {0376}), {0377}},
        {"an octal field past its last number wraps", Bit(1, 2, {0377}), {0}},
        {"a hexadecimal field at 0xF carries instead of giving 0x10", Bit(1, 3, {0x20, 0xF}), {0x21, 0}},
        {"panel memory takes the panel list", Bit(0, 1, {254}), {255}},
        {"an object no list knows stays", Bit(0, 7, {5}), {5}},
    };
    for (const Case& c : cases) {
        PlcAddress a = c.from;
        NextAddress(a, tables);
        EXPECT_EQ(a.SegValue, c.to) << c.what;
    }
}

// A project on the catalogue panel: its panel objects' number fields end at
// the project's register sizes, while the bit within a PSW word keeps .0 to
// .F, so that the step from .F carries into the next word.
TEST_F(ShellTest, ThePanelsBitInAWordEndsAtItsLastBitWhateverTheRegisterSizes)
{
    ProjectData d = SampleProject();
    d.settings.registerSizes.pswVisible = 300;
    d.settings.registerSizes.psbSize = 200;
    d.settings.registerSizes.pfwWords = 400;
    d.settings.pfwInitialValues.assign(400, 0);
    const std::string path = dir / "sizes.vqj";
    ASSERT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(d, ProjectFileEnv{dir.path(), "en"})));
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    const panel::DeviceObjectTables& tables = frame->Project().DeviceObjects();

    // Every panel object of the catalogue panel, by name and kind: the
    // upper index of each of its fields.
    struct Limits {
        const char* name;
        uint8_t kind;
        std::vector<uint32_t> upper;
    };
    const Limits limits[] = {
        {"PSB", kUnitBit, {199}},     {"PSW", kUnitBit, {299, 15}}, {"PSW", kUnitRegister, {299}},
        {"PFW", kUnitRegister, {399}}, {"PSW", kUnitRegisters, {299}}, {"PFW", kUnitRegisters, {399}},
    };
    ASSERT_EQ(tables.panelObjects.size(), std::size(limits));
    for (size_t i = 0; i < std::size(limits); ++i) {
        const devopt::DeviceObjectEntry& entry = tables.panelObjects[i];
        SCOPED_TRACE(std::string(entry.record.name) + " of kind " + std::to_string(entry.record.unitType));
        EXPECT_STREQ(entry.record.name, limits[i].name);
        EXPECT_EQ(entry.record.unitType, limits[i].kind);
        std::vector<uint32_t> upper;
        for (const devopt::DeviceFieldRecord& field : entry.fields)
            upper.push_back(field.upperIndex);
        EXPECT_EQ(upper, limits[i].upper);
    }

    struct Case {
        const char* what;
        uint8_t object;
        std::vector<uint32_t> from, to;
    };
    const Case cases[] = {
        {"a bit below .F", kObjectPSW, {5, 3}, {5, 4}},
        {"bit .E steps to .F", kObjectPSW, {5, 0xE}, {5, 0xF}},
        {"bit .F carries into the next word", kObjectPSW, {5, 0xF}, {6, 0}},
        {"the last word's .F wraps to the first word", kObjectPSW, {299, 0xF}, {0, 0}},
        {"a PSB bit", kObjectPSB, {198}, {199}},
        {"the last PSB bit wraps", kObjectPSB, {199}, {0}},
    };
    for (const Case& c : cases) {
        PlcAddress a;
        a.IsOut = 0;
        a.ObjectType = c.object;
        a.SegValue = c.from;
        NextAddress(a, tables);
        EXPECT_EQ(a.SegValue, c.to) << c.what;
    }
}
