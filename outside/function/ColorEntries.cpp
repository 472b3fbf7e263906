// The panel's colour table for the colour pages and the system screens.
#include "outside/function/ColorTable.h"
#include "outside/function/LibrarySupport.h"

#include "platform/Library.h"

// Checks the callback before any file is read, then passes the colours on one by one in order. The
// result 0 stands for a refused call as well as for an empty colour table.
VELT_STDCALL(int32_t, GetColorTable, 8, (const char* hmiIniPath, FunctionColorList* table))
{
    if (table == nullptr || table->add == nullptr)
        return 0;
    std::string path = function_lib::NativePath(hmiIniPath);
    if (path.empty())
        return 0;
    auto colors = function_lib::ReadPanelColors(path, function_lib::DataFile("colors.ini"));
    if (!colors)
        return 0;
    for (uint32_t c : *colors)
        table->add(table->context, c);
    return static_cast<int32_t>(colors->size());
}
