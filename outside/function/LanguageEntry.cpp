// The name of the language folder below the program folder, from the
// library's language.ini ([Language] Folder); "en" when the file names none.
#include "outside/function/LibrarySupport.h"

#include "platform/IniFile.h"
#include "platform/Library.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kDefaultLanguage = "en";

} // namespace

VELT_STDCALL(int32_t, GetVeltLanguage, 4, (FunctionText * out))
{
    std::string name =
        platform::ReadIniString(function_lib::DataFile("language.ini"), "Language", "Folder", kDefaultLanguage);
    // The name becomes part of library paths: only a bare folder name is given out.
    if (!platform::IsBareFileName(name)) {
        function_lib::FillText(out, "");
        return 0;
    }
    return function_lib::FillText(out, name) ? 1 : 0;
}
