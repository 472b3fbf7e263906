// Sets up every statement test: the English resource library as the
// resource module, the statement classes and the test variable registered.
#include <gtest/gtest.h>

#include "StatementTestSupport.h"
#include "editor/statements/StatementClasses.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/resources/ResourceModule.h"

namespace {

class StatementEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        platform::gui::testing::InitGuiTesting();
        std::string error;
        std::shared_ptr<const platform::res::ResourceModule> module =
            platform::res::ResourceModule::Load("en", &error, VELT_BIN_DIR);
        ASSERT_NE(module, nullptr) << error;
        platform::res::SetResourceModule(module);
        RegisterStatementClasses(UnitRegistry::Global());
        UnitRegistry::Global().Register<TestVar>(kTypeTestVar);
    }
    void TearDown() override { platform::res::SetResourceModule(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new StatementEnvironment);

} // namespace
