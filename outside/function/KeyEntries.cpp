// The key lists of the key page: the panel's keys for its combo box and the
// text of every key code.
#include "outside/function/KeyTable.h"
#include "outside/function/LibrarySupport.h"

#include "platform/Library.h"

namespace {

function_lib::KeyTable LoadKeyTable()
{
    return function_lib::KeyTable(function_lib::DataFile("keys.ini"));
}

} // namespace

VELT_STDCALL(int32_t, LoadKeyComboBox, 8, (FunctionTextList * combo, const char* panelFolder))
{
    return function_lib::FillTextList(combo, LoadKeyTable().PanelTexts(panelFolder ? panelFolder : ""));
}

VELT_STDCALL(int32_t, LoadAllKeyCode, 4, (FunctionTextList * out))
{
    return function_lib::FillTextList(out, LoadKeyTable().AllTexts());
}
