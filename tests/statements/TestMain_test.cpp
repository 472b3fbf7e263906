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
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        RegisterStatementClasses(UnitRegistry::Global());
        UnitRegistry::Global().Register<TestVar>(kTypeTestVar);
    }
    void TearDown() override { platform::res::SetResourceModule(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new StatementEnvironment);

} // namespace
