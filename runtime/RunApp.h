// CRunApp: Simtera's application object. InitInstance logs that the
// application runs and starts the main window; ExitInstance logs the exit.
// The two locks of the run live in the main window's run context.
#pragma once

#include <memory>

#include "runtime/RunMainWnd.h"

class CRunApp {
public:
    static constexpr const char* kVersion = kRunVersion;

    explicit CRunApp(RunServices services = {});
    // The running line, then the main window's Start; false (and no window)
    // when the run data did not load.
    bool InitInstance();
    // The exit line; the window, when there is one, is stopped first.
    int ExitInstance();
    CRunMainWnd* MainWnd() const { return m_pMainWnd.get(); }

private:
    RunServices m_services;
    std::unique_ptr<CRunMainWnd> m_pMainWnd;
};
