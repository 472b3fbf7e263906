#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "platform/gui/testing/GuiTest.h"

namespace {

// The offscreen application, and the build's program folder, where the
// function library that the colour pages use lies.
class OutsideEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        platform::gui::testing::InitGuiTesting();
        platform::SetProgramDirForTesting(VELT_BIN_DIR);
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new OutsideEnvironment);

} // namespace
