/*
 * Starts, runs and ends the editor around one application object. InitInstance builds things in
 * the order they depend on each other: the function library names the language folder, the folder
 * yields the resource module, and the menus, texts and main frame draw on that module. A failed
 * start returns false and leaves what is already set up for ExitInstance, which the destructor
 * calls if something is still held. Run needs the frame that InitInstance made. The commands are
 * mapped in the constructor, before any frame exists, so their handlers test m_mainFrame each time
 * they run.
 */
#include "editor/shell/DisplayApp.h"

#include <cstdio>

#include <QApplication>

#include "editor/model/SharedFunctionLibrary.h"
#include "editor/project/TreeNode.h"
#include "editor/screen/DlgReplaceVar.h"
#include "editor/shell/AboutDlg.h"
#include "editor/shell/DocTemplate.h"
#include "editor/shell/EditorSeams.h"
#include "editor/shell/MainFrame.h"
#include "editor/shell/ShellGlobals.h"
#include "editor/shell/SplashWnd.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "platform/gui/Application.h"
#include "platform/gui/ModalWindow.h"
#include "platform/gui/Prompt.h"

namespace {

CDisplayApp* g_app = nullptr;

constexpr int kStrAppTitleTail = 127; // " Edit Tool"

// Command ids the application answers.
constexpr int kCmdAppAbout = 57664;
constexpr int kCmdAppExit = 57665;
constexpr int kCmdFileSave = 57603;
constexpr int kCmdDownload = 32878;
constexpr int kCmdRunOffLine = 32798;
constexpr int kCmdRunOnLine = 32779;
constexpr int kCmdBuildScada = 32807;
constexpr int kCmdUpload = 33027;

} // namespace

CDisplayApp* GetDisplayApp()
{
    return g_app;
}

CDisplayApp::CDisplayApp() : m_recentFiles(kRecentFileKey, kRecentFileCount)
{
    g_app = this;
    MapCommands();
}

CDisplayApp::~CDisplayApp()
{
    // Covers a start that failed halfway or an owner that did not call ExitInstance. The services
    // flag is set early in InitInstance, so it also stands for a loaded resource module.
    if (m_mainFrame || m_docTemplate || m_servicesSet)
        ExitInstance();
    // Another application object created later would have taken over the pointer; it is cleared
    // only while it still names this one.
    if (g_app == this)
        g_app = nullptr;
}

// Keeps the message for StartupError, then traces and shows it. The result is always false, so
// that a failing step of InitInstance can return the call itself.
bool CDisplayApp::Fail(const std::string& message)
{
    m_startupError = message;
    std::fprintf(stderr, "velt: %s\n", message.c_str());
    platform::gui::MessageBox(message, "Velt", platform::gui::prompt_style::IconStop);
    return false;
}

bool CDisplayApp::InitInstance(const std::vector<std::string>& args)
{
    platform::gui::EnsureApplication();
    m_startupError.clear();
    // An ordinary start, as every start from the command line is, shows the splash window.
    CSplashWnd::EnableSplashScreen(true);
    // The plug-ins reach the editor through this object from now on.
    SetPluginServices(this);
    // Set before the first step that can fail, so that ExitInstance withdraws the services after
    // an incomplete start too.
    m_servicesSet = true;

    // The function library, which names the language folder; it also learns
    // how to walk the editor's parts.
    ReloadSharedFunctionLibrary();
    function_api::FunctionLibrary& function = SharedFunctionLibrary();
    if (!function.IsLoaded())
        return Fail("The function library cannot be loaded (" + function.LoadError() +
                    "). The editor cannot start without it.");
    const std::optional<std::string> language = function.GetVeltLanguage();
    if (!language)
        return Fail("The function library names no language folder (its entry _GetVeltLanguage@4 is missing "
                    "or gives no folder). The editor cannot start without it.");
    // From here on the folder selects the resource library, so the function library has to be
    // loaded before any resource.
    m_languageFolder = *language;

    m_programDir = platform::GetProgramDir();

    // The resource library becomes the resource module of the whole process.
    std::string error;
    std::unique_ptr<platform::res::ResourceModule> module =
        platform::res::ResourceModule::Load(m_languageFolder, &error, m_programDir);
    if (!module)
        return Fail("The resource library of language \"" + m_languageFolder + "\" cannot be loaded (" + error +
                    "). The editor cannot start without it.");
    m_language = std::move(module);
    // The module that was current before is kept, because ExitInstance puts it back when this one
    // goes.
    m_previousResources = platform::res::GetResourceModule();
    platform::res::SetResourceModule(m_language);
    // Lets the GUI layer turn text ids into texts of the current resource module; message boxes
    // asked for by id come after this point.
    platform::gui::SetStringLookup([](int id) { return platform::res::ResString(id); });

    // A menu that the library lacks is no reason to stop: the member then stays an empty menu.
    if (const auto* menu = m_language->FindMenu(kMenuProject))
        m_projectMenu = *menu;
    if (const auto* menu = m_language->FindMenu(kMenuEmptyProject))
        m_emptyMenu = *menu;

    std::string name = platform::GbkToUtf8(platform::ReadIniString(platform::JoinPath(m_programDir, "custom.dat"),
                                                                   "option", "SoftWareName", kDefaultSoftwareName));
    if (name.size() > kMaxSoftwareName)
        name.resize(kMaxSoftwareName);
    SoftwareName() = name;
    platform::gui::SetApplicationCaption(name);

    LoadRecentFiles();

    // Screens are opened through this template only.
    m_docTemplate = std::make_unique<CMultiDocTemplate>(kDocTemplateResource, m_screenHost);

    m_mainFrame = std::make_unique<CMainFrame>(*this);
    // This failure does not go through Fail, so no message box is shown here. The frame is
    // dropped, which makes Run return 1 if it is called anyway.
    if (!m_mainFrame->LoadFrame(kMainFrameResource)) {
        m_mainFrame.reset();
        m_startupError = "the main frame could not be created";
        return false;
    }
    // The template had to exist before the frame, so it learns of the frame only now.
    m_docTemplate->SetFrame(m_mainFrame.get());
    // Edit/Replace runs the screen editor's Replace dialog.
    m_mainFrame->SetReplaceDialog([this] { RunReplaceVarDialog(m_screenHost, m_mainFrame.get()); });
    m_mainFrame->ShowMaximized();

    // The part classes, the page writers and the project's services reach
    // the libraries before any project is read.
    RegisterEditorSeams(*this);

    // Only the first argument is used, and an empty one counts as none.
    if (!args.empty() && !args.front().empty()) {
        m_mainFrame->ReadProjectFile(args.front());
        // A file that could not be read is no project of this run: no
        // autosave may write over it.
        if (m_mainFrame->Project().IsOpen() && Options().savePeriod > 0)
            m_mainFrame->Timers().Set(kTimerAutoSave, Options().savePeriod);
    }
    return true;
}

// Can be called twice: each step tests what it releases, so a second call finds nothing left to do
// and again returns 0.
int CDisplayApp::ExitInstance()
{
    // The project is closed while the frame that owns it still exists.
    if (m_mainFrame)
        m_mainFrame->Project().Close();
    m_mainFrame.reset();
    m_docTemplate.reset();
    if (m_language) {
        // The process-wide module and the text lookup are switched back before this object lets go
        // of its own module, so neither refers to it afterwards.
        platform::res::SetResourceModule(m_previousResources);
        platform::gui::SetStringLookup({});
        m_language.reset();
        m_previousResources.reset();
    }
    if (m_servicesSet) {
        SetPluginServices(nullptr);
        m_servicesSet = false;
    }
    return 0;
}

int CDisplayApp::Run()
{
    if (!m_mainFrame)
        return 1;
    CMainFrame* frame = m_mainFrame.get();
    // Has to be registered before exec, which does not return until the loop ends; closing the
    // frame is what ends it.
    frame->OnClosed([] { QApplication::quit(); });
    return QApplication::exec();
}

void CDisplayApp::LoadRecentFiles()
{
    m_recentFiles.Load();
}

void CDisplayApp::AddRecentFile(const std::string& path)
{
    // The list is stored only when Add reports a change. A failed store is traced and nothing
    // more: the list in memory is not rolled back.
    if (m_recentFiles.Add(path) && !m_recentFiles.Save())
        std::fprintf(stderr, "velt: the recent-file list could not be stored in %s\n",
                     platform::RegistryFilePath().c_str());
}

void CDisplayApp::RemoveRecentFile(const std::string& path)
{
    if (m_recentFiles.Remove(path) && !m_recentFiles.Save())
        std::fprintf(stderr, "velt: the recent-file list could not be stored in %s\n",
                     platform::RegistryFilePath().c_str());
}

// ---- Commands ------------------------------------------------------------------

void CDisplayApp::MapCommands()
{
    OnCommand(kCmdAppAbout, [this] { OnAppAbout(); });
    // Exit closes the frame instead of quitting directly, so it takes the same way out as closing
    // the window, through the handler set in Run.
    OnCommand(kCmdAppExit, [this] {
        if (m_mainFrame)
            m_mainFrame->Close();
    });
    // A project is open exactly while the project tree is enabled.
    const auto projectOpen = [this] {
        // Evaluated at each update and not when the commands are mapped, since m_mainFrame is
        // still null then.
        return m_mainFrame && m_mainFrame->Exists() && m_mainFrame->IsProjectTreeEnabled();
    };
    OnUpdate(kCmdFileSave, [projectOpen](platform::gui::CommandState& s) { s.enabled = projectOpen(); });
    for (int id : {kCmdDownload, kCmdRunOffLine, kCmdRunOnLine, kCmdBuildScada})
        OnUpdate(id, [projectOpen](platform::gui::CommandState& s) { s.enabled = projectOpen(); });
    // Upload stays enabled without an open project, unlike the commands above.
    OnUpdate(kCmdUpload, [](platform::gui::CommandState& s) { s.enabled = true; });
}

std::string CDisplayApp::AboutVersionText() const
{
    return SoftwareName() + platform::res::ResString(kStrAppTitleTail) + "\n " + kEditorVersion;
}

void CDisplayApp::OnAppAbout()
{
    // Without a resource module, or without the dialog in it, the command does nothing.
    if (!m_language)
        return;
    auto dialogTemplate = m_language->Dialog(CAboutDlg::kDialogId);
    if (!dialogTemplate)
        return;
    CAboutDlg about(*dialogTemplate, AboutVersionText(), GetProgramDir());
    about.DoModal();
}
