/*
 * Checks three address helpers: the code of a data type, the text of an address in its object's
 * notation, and the default object picked from a device table. The table entries are built in
 * place, so each expected result can be worked out from the arguments beside it.
 */
#include <gtest/gtest.h>

#include "VarFixture.h"
#include "editor/variables/PlcAddress.h"

namespace {

TEST(DataTypeCode, IsLogTwoPlusOne)
{
    // A power of two gives its exponent plus one, so 8 gives 4. Other values round down, 3 giving
    // 2, and 0, which has no logarithm, gives 1.
    const std::pair<uint8_t, uint8_t> cases[] = {{1, 1}, {2, 2}, {4, 3}, {8, 4}, {16, 5}, {0, 1}, {3, 2}};
    for (auto [type, code] : cases)
        EXPECT_EQ(DataTypeCode(type), code) << int(type);
}

TEST(AddressText, RegisterHundredInEachRadix)
{
    struct Case {
        uint32_t radix;
        const char* prefix;
        std::vector<uint32_t> fields;
        const char* text;
    };
    const Case cases[] = {
        {10, "", {100}, "D100"}, {16, "", {100}, "D64"},  {8, "", {100}, "D144"},
        {16, "", {255}, "Dff"},  {10, "#", {7}, "D#7"},   {12, "", {100}, "D"}, // no such radix: nothing
        {10, "", {}, "D"},
    };
    for (const Case& c : cases) {
        devopt::DeviceObjectEntry d = Entry("D", 1, 5, 4, 16, {{c.prefix, c.radix}});
        EXPECT_EQ(FormatAddressText(d, c.fields), c.text) << c.radix;
    }
    // Two fields, each with its own prefix and radix; a value beyond the
    // object's fields adds nothing.
    devopt::DeviceObjectEntry db = Entry("DB", 1, 7, 4, 16, {{"", 10}, {".", 16}});
    EXPECT_EQ(FormatAddressText(db, {12, 10}), "DB12.a");
    EXPECT_EQ(FormatAddressText(db, {12, 10, 3}), "DB12.a");
}

TEST(DeviceObjectDefaults, FirstEntryOfTheKindWithItsLowestDataType)
{
    // D and DB are both of kind 1, and D wins by standing first. Its data types are the mask 4 | 8
    // | 16, whose lowest bit is 4. The three old fields are replaced by a single 0, as D has one
    // field.
    const devopt::DeviceObjectList table = {Entry("X", 0, 3, 1, 1, {{"", 8}}),
                                            Entry("D", 1, 5, 4 | 8 | 16, 16, {{"", 10}}),
                                            Entry("DB", 1, 7, 8, 16, {{"", 10}, {".", 16}})};
    uint8_t object = 0xEE, dataType = 0xEE;
    std::vector<uint32_t> fields = {9, 9, 9};
    ASSERT_TRUE(FindDeviceObjectDefaults(table, 1, &object, &dataType, &fields));
    EXPECT_EQ(object, 5);
    EXPECT_EQ(dataType, 4);
    EXPECT_EQ(fields, std::vector<uint32_t>{0});
    // None of that kind: nothing is written.
    EXPECT_FALSE(FindDeviceObjectDefaults(table, 2, &object, &dataType, &fields));
    EXPECT_EQ(object, 5);
    EXPECT_EQ(fields, std::vector<uint32_t>{0});
}

} // namespace
