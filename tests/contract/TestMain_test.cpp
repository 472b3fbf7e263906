// Sets up the contract tests: the English resource library as the resource module.
#include <gtest/gtest.h>

#include "platform/gui/testing/GuiTest.h"
#include "platform/resources/ResourceModule.h"

namespace {

class ContractEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), ""); }
    void TearDown() override { platform::res::SetResourceModule(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ContractEnvironment);

} // namespace
