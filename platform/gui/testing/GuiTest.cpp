/*
 * Prepares a test process to run gui code without a display and can load a language library as the
 * process-wide resource module.
 */
#include "platform/gui/testing/GuiTest.h"

#include <cstdlib>

#include "platform/gui/Application.h"
#include "platform/resources/ResourceModule.h"

namespace platform::gui::testing {

void InitGuiTesting()
{
    // The final 0 keeps a platform already set in the environment. Qt reads the variable while the
    // application object is constructed, so it is set first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureApplication();
}

std::string UseLanguageResources(const std::string& programDir)
{
    InitGuiTesting();
    std::string error;
    std::shared_ptr<const res::ResourceModule> module = res::ResourceModule::Load("en", &error, programDir);
    if (!module)
        return error.empty() ? "the language library did not load" : error;
    res::SetResourceModule(module);
    return {};
}

} // namespace platform::gui::testing
