// Walking the editor's units: paths of member and attached indices, every
// unit below a part, and the trend parts handed over before a download.
#include "FunctionTestSupport.h"

#include "outside/function/FunctionLibrary.h"

#include <gtest/gtest.h>

using namespace function_api;
using function_test::TestUnit;

namespace {

// root
//   m1          attached: v1, v2, v3
//     m1.1
//       m1.1.1  attached: w1
//     m1.2
//   m2
class FunctionUnits : public testing::Test {
protected:
    FunctionLibrary function{VELT_BIN_DIR};
    TestUnit root{"root", {}, {}};

    void SetUp() override
    {
        ASSERT_TRUE(function.SetUnitAccess(function_test::TestUnitAccess()));
        TestUnit* m1 = root.AddMember("m1");
        m1->Attach("v1");
        m1->Attach("v2");
        m1->Attach("v3");
        m1->AddMember("m1.1")->AddMember("m1.1.1")->Attach("w1");
        m1->AddMember("m1.2");
        root.AddMember("m2");
    }
    void TearDown() override { function.SetUnitAccess(nullptr); }

    std::string Find(const std::vector<int32_t>& steps)
    {
        auto unit = function.FindUnit(root.handle(), steps);
        return unit ? TestUnit::NameOf(*unit) : "(not there)";
    }
};

} // namespace

TEST_F(FunctionUnits, FindUnitFollowsMemberAndAttachedSteps)
{
    struct Case {
        std::vector<int32_t> steps;
        const char* expected;
    } cases[] = {
        {{}, "root"},
        {{1}, "m1"},
        {{2}, "m2"},
        {{1, 2}, "m1.2"},
        {{1, 1, 1}, "m1.1.1"},
        {{1, -1}, "v1"},
        {{1, -3}, "v3"},
        {{1, 1, 1, -1}, "w1"},
        {{1, 0}, "m1"},
        {{0, 0, 2}, "m2"},
        {{3}, "(none)"},       // past the last member
        {{1, -4}, "(none)"},   // past the last attached unit
        {{2, 1}, "(none)"},    // a unit without members
        {{3, 1}, "(none)"},    // nothing below a step that left the tree
    };
    for (const Case& c : cases) {
        std::string path;
        for (int32_t s : c.steps)
            path += std::to_string(s) + " ";
        EXPECT_EQ(Find(c.steps), c.expected) << path;
    }
}

TEST_F(FunctionUnits, FindUnitTakesTheVariadicStepsAsCalled)
{
    auto* fn = function.Bind<FunctionFindUnit>(kFindUnit);
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(TestUnit::NameOf(fn(root.handle(), 3, 1, 1, 1)), "m1.1.1");
    EXPECT_EQ(TestUnit::NameOf(fn(root.handle(), 2, 1, -2)), "v2");
    EXPECT_EQ(fn(root.handle(), -1), nullptr);
    EXPECT_EQ(fn(nullptr, 1, 1), nullptr);
}

TEST_F(FunctionUnits, GetSubUnitGivesThePartAndEveryMemberBelowDepthFirst)
{
    auto units = function.GetSubUnit(root.handle());
    ASSERT_TRUE(units);
    std::vector<std::string> names;
    for (FunctionUnit* u : *units)
        names.push_back(TestUnit::NameOf(u));
    // Attached units are not members and stay out.
    EXPECT_EQ(names, (std::vector<std::string>{"root", "m1", "m1.1", "m1.1.1", "m1.2", "m2"}));

    auto leaf = function.GetSubUnit(root.members[1]->handle());
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->size(), 1u);
}

TEST_F(FunctionUnits, WithoutAccessNoUnitIsWalked)
{
    function.SetUnitAccess(nullptr);
    EXPECT_EQ(Find({1}), "(none)");
    EXPECT_EQ(Find({}), "(none)");
    EXPECT_EQ(function.GetSubUnit(root.handle()), std::vector<FunctionUnit*>{});
}

TEST_F(FunctionUnits, EachSaveObjectEntryHoldsWhatItWasLastHanded)
{
    std::vector<FunctionUnit*> parts{root.handle(), root.members[0]->handle()};
    for (int i = 0; i < kSaveObjectCount; ++i) {
        auto which = static_cast<SaveObject>(i);
        EXPECT_EQ(function.SetSaveObject(which, parts), 2) << kSaveObjectNames[i];
        EXPECT_EQ(function.SetSaveObject(which, {parts[0]}), 1) << kSaveObjectNames[i];
        EXPECT_EQ(function.SetSaveObject(which, {}), 0) << kSaveObjectNames[i];
    }
    auto* fn = function.Bind<FunctionSetSaveObject>(kSaveObjectNames[0]);
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn(nullptr, 5), 0);
}
