// Sets up every variable part test: the English resource library as the
// resource module and the part classes registered.
#include <gtest/gtest.h>

#include "VarFixture.h"
#include "editor/variables/VarClasses.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/resources/ResourceModule.h"

namespace {

class VariableEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        RegisterVarClasses(UnitRegistry::Global());
        UnitRegistry::Global().Register<TestValueUnit>(kTypeTestValue);
    }
    void TearDown() override { platform::res::SetResourceModule(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new VariableEnvironment);

} // namespace
