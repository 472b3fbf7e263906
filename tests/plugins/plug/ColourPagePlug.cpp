// The least a part plug-in with a sheet of its own is: "_OnShowProperty@16"
// builds a CProperty with the outside colour page on the text part it is
// given, its captions from the editor's resource module, and runs it
// modally; the page writes the colour into the part on OK. It links the
// platform and the page libraries of the program folder (their copies in the
// editor's process), nothing of the editor's model.
//
// "_ReportSharedState" lets a test see what the plug-in sees of the process:
// the resource module in use, and a message box raised through the prompt
// service.
#include <cstdint>

#include "editor/parts/UnitText.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/Library.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStringForeColor = 134;       // "Fore Color"
constexpr int kStringBackColor = 136;       // "Back Color"
constexpr int kStringTransparentBack = 178; // "Transparent Back "

} // namespace

VELT_STDCALL(int32_t, OnShowProperty, 16,
             (CUnit * unit, const char* hmiIniPath, const char* /*deviceIniPath*/, void* /*parent*/))
{
    // The template types this plug-in is named for are text parts.
    auto& text = static_cast<CUnitText&>(*unit);
    CProperty sheet(unit->GetName());
    sheet.m_pUnit = unit;
    CHuetabCommon colors;
    sheet.AddPage(colors);
    colors.SetCheckBox(platform::res::ResString(kStringTransparentBack), -1, 1);
    colors.AppendCheck(&text.m_bTransparent);
    colors.AddItem(platform::res::ResString(kStringBackColor), &text.m_crBack);
    colors.AddItem(platform::res::ResString(kStringForeColor), &text.m_crFore);
    colors.SetColorTable(hmiIniPath ? hmiIniPath : "");
    return sheet.DoModal() == platform::gui::result::Ok ? 1 : 0;
}

// The resource module the plug-in finds, and the answer of a message box
// it raises with the module's string `textId`.
struct SharedStateReport {
    const void* resourceModule = nullptr;
    int messageAnswer = 0;
};

VELT_EXPORT void ReportSharedState(int textId, SharedStateReport* report)
{
    report->resourceModule = platform::res::GetResourceModule().get();
    report->messageAnswer = platform::gui::MessageBox(platform::res::ResString(textId), {},
                                                      platform::gui::prompt_style::YesNo);
}
