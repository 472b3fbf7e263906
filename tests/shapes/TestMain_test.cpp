// Sets up every shape test: the English resource library as the resource
// module and the shape classes registered.
#include <gtest/gtest.h>

#include "editor/model/UnitRegistry.h"
#include "editor/shapes/ShapeParts.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/resources/ResourceModule.h"
#include "support/TestShape.h"

namespace {

class ShapeEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        RegisterShapeParts(UnitRegistry::Global());
        UnitRegistry::Global().Register<TestShape>(TestShape::kType);
    }
    void TearDown() override { platform::res::SetResourceModule(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ShapeEnvironment);

} // namespace
