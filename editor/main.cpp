// Velt, the panel editor: starts the application object, runs the event
// loop and ends. A project file named as the first argument is opened.
#include <string>
#include <vector>

#include "editor/shell/DisplayApp.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    CDisplayApp app;
    if (!app.InitInstance(args)) {
        app.ExitInstance();
        return 1;
    }
    const int code = app.Run();
    return code != 0 ? code : app.ExitInstance();
}
