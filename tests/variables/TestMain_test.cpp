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
        platform::gui::testing::InitGuiTesting();
        std::string error;
        std::shared_ptr<const platform::res::ResourceModule> module =
            platform::res::ResourceModule::Load("en", &error, VELT_BIN_DIR);
        ASSERT_NE(module, nullptr) << error;
        platform::res::SetResourceModule(module);
        RegisterVarClasses(UnitRegistry::Global());
        UnitRegistry::Global().Register<TestValueUnit>(kTypeTestValue);
    }
    void TearDown() override { platform::res::SetResourceModule(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new VariableEnvironment);

} // namespace
