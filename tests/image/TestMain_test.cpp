// Sets up every image test: the offscreen GUI (fonts are measured and
// drawn) and the part classes registered for the download copies (text,
// trend map, read and write parts, the statements, the test parts).
#include <gtest/gtest.h>

#include "TreeTestSupport.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitText.h"
#include "editor/parts/UnitTrend.h"
#include "editor/statements/StatementClasses.h"
#include "editor/variables/VarClasses.h"
#include "platform/gui/testing/GuiTest.h"

namespace {

class ImageEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        platform::gui::testing::InitGuiTesting();
        RegisterTextParts(UnitRegistry::Global());
        RegisterGroupParts(UnitRegistry::Global());
        RegisterTrendParts(UnitRegistry::Global());
        RegisterVarClasses(UnitRegistry::Global());
        RegisterStatementClasses(UnitRegistry::Global());
        RegisterTreeParts();
    }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ImageEnvironment);

} // namespace
