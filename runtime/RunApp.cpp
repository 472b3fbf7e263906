/*
 * Brackets the life of one main window between two log lines; when the services bring no string
 * lookup, a line's text is "#" and the string's number.
 */
#include "runtime/RunApp.h"

#include "runtime/OperateLog.h"

CRunApp::CRunApp(RunServices services) : m_services(std::move(services)) {}

bool CRunApp::InitInstance()
{
    const auto text = [this](int id) { return m_services.strings ? m_services.strings(id) : "#" + std::to_string(id); };
    WriteOperateLog(text(kStringRunning));
    m_pMainWnd = std::make_unique<CRunMainWnd>(m_services);
    if (!m_pMainWnd->Start()) {
        m_pMainWnd.reset();
        return false;
    }
    return true;
}

int CRunApp::ExitInstance()
{
    // Harmless without a window, so this also works after a failed InitInstance.
    m_pMainWnd.reset();
    WriteOperateLog(m_services.strings ? m_services.strings(kStringExited) : "#" + std::to_string(kStringExited));
    return 0;
}
