// The editor's one handle on the function library (function.so in the
// program folder), shared by every caller in the editor.
#pragma once

#include "outside/function/FunctionLibrary.h"

// The shared handle; loaded by absolute path from the program folder on
// first use. A missing library gives a handle that answers "not there".
function_api::FunctionLibrary& SharedFunctionLibrary();
// Loads the library again into the shared handle (from the program folder
// as it is now) and registers how it walks units, for the editor and for
// the plug-ins that load it while the editor holds it.
void ReloadSharedFunctionLibrary();
// Loads the library again when its language entry no longer resolves
// through the shared handle (a plug-in may have unloaded it); true when it
// resolves afterwards.
bool EnsureSharedFunctionLibrary();
