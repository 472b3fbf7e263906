// Sets up every part test: the English resource library as the resource
// module and the part classes registered.
#include <gtest/gtest.h>

#include "editor/model/UnitRegistry.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitArray.h"
#include "editor/parts/UnitBlock.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitKey.h"
#include "editor/parts/UnitMap.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "editor/parts/UnitNop.h"
#include "editor/parts/UnitText.h"
#include "editor/parts/UnitTimeChart.h"
#include "editor/parts/UnitTrend.h"
#include "editor/parts/UnitScatrix.h"
#include "editor/parts/UnitWnd.h"
#include "editor/parts/UnitAlarm.h"
#include "editor/variables/VarClasses.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/resources/ResourceModule.h"

namespace {

// Prepares the state that the tests in this program share: the resource module and the classes in
// UnitRegistry::Global(). GoogleTest calls SetUp before the first test and TearDown after the last
// one. The resources are loaded first, and a failure there ends SetUp before anything is
// registered.
class PartEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // An empty string means success; any other text shows up in the failure message. After a
        // fatal failure in an environment's SetUp, GoogleTest runs no tests.
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        RegisterTextParts(UnitRegistry::Global());
        RegisterPictureParts(UnitRegistry::Global());
        RegisterPlaceholderParts(UnitRegistry::Global());
        RegisterAlterParts(UnitRegistry::Global());
        RegisterKeyParts(UnitRegistry::Global());
        RegisterGroupParts(UnitRegistry::Global());
        RegisterBlockParts(UnitRegistry::Global());
        RegisterArrayParts(UnitRegistry::Global());
        RegisterTimeChartParts(UnitRegistry::Global());
        RegisterMoveAnimalParts(UnitRegistry::Global());
        RegisterTrendParts(UnitRegistry::Global());
        RegisterWndParts(UnitRegistry::Global());
        RegisterScrollParts(UnitRegistry::Global());
        RegisterScatrixParts(UnitRegistry::Global());
        RegisterVarClasses(UnitRegistry::Global());
    }
    void TearDown() override { platform::res::SetResourceModule(nullptr); }
};

// Added during static initialisation, so the environment is known before the tests are started.
// GoogleTest takes ownership of the object and deletes it, so nothing here may do so.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new PartEnvironment);

} // namespace
