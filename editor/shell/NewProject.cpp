/*
 * Builds a fresh project from the answers of a four-page wizard and makes it the open one. The
 * wizard's choices are saved and an open project is closed before the new one is built from the
 * panel's hmi.ini and, where it can be read, the panel template's own project. Values are layered:
 * defaults from the panel come first, then the template's settings and screen tree replace part of
 * them. A missing or unreadable template therefore still leaves a usable project with empty roots.
 * Problems travel back in a report, and messages are shown only after the build.
 */
#include "editor/shell/NewProject.h"

#include <algorithm>
#include <cstring>

#include "editor/panel/SystemFont.h"
#include "editor/project/MessagePrompt.h"
#include "editor/shell/EditorSeams.h"
#include "editor/shell/PageProject1.h"
#include "editor/shell/PageProject2.h"
#include "editor/shell/PageProject3.h"
#include "editor/shell/ProjectLifecycle.h"
#include "editor/shell/WizardCatalogue.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/PropertySheet.h"

namespace gui = platform::gui;

namespace {

constexpr const char* kWizardCaption = "Project wizard";

// A missing key takes the default given here. Negative entries are raised to 0 before the cast,
// since -1 would otherwise turn into 4294967295 registers.
RegisterSizes ReadRegisterSizes(const std::string& hmiIniPath)
{
    const platform::IniFile hmi(hmiIniPath);
    auto get = [&](const char* key, int def) { return static_cast<uint32_t>(std::max(0, hmi.GetInt("Panel", key, def))); };
    RegisterSizes r;
    r.psbSize = get("PSB_Number", 1024);
    r.pfwWords = get("PFW_Number", 1024);
    r.pswVisible = get("PSW_Visible", 1024);
    r.pswHidden = get("PSW_Invisible", 1024);
    r.cacheNumber = get("CACHE_Number", 1);
    return r;
}

// The file depends on the language and the section on the panel. The font read here lasts only if
// no template is taken over, because TakeFromTemplate overwrites it.
void ReadNoteFont(const ProjectFileEnv& env, const std::string& panelFolder, SystemFont& font)
{
    const std::string note = platform::JoinPath(platform::JoinPath(env.programDir, env.languageFolder), "Note.ini");
    panel::ReadLogFont(note, panel::SystemFontSection(panelFolder), font);
}

// What the new project takes from the panel template's own project.
void TakeFromTemplate(ProjectData& d, ProjectData& t)
{
    ProjectSettings& s = d.settings;
    const ProjectSettings& ts = t.settings;
    s.templateVersion = ts.templateVersion;
    // The new project's register count wins: with 1024 words here and 512 in the template, the
    // first 512 are copied and the rest stay 0. A longer template is cut off.
    for (size_t i = 0; i < s.pfwInitialValues.size() && i < ts.pfwInitialValues.size(); ++i)
        s.pfwInitialValues[i] = ts.pfwInitialValues[i];
    s.startScreen = ts.startScreen;
    s.passwords = ts.passwords;
    s.screenSaverMinutes = ts.screenSaverMinutes;
    s.screenSaverScreen = ts.screenSaverScreen;
    s.mergeTemplateGroups = ts.mergeTemplateGroups;
    s.undoEnabled = ts.undoEnabled;
    s.showMouseCursor = ts.showMouseCursor;
    s.hitKeyErrorLimit = ts.hitKeyErrorLimit;
    s.systemFont = ts.systemFont;
    // Moving the roots drops the empty ones made earlier and leaves `t` without its tree, so `t`
    // is good for nothing but its settings afterwards.
    d.roots = std::move(t.roots);
    // Only these two screens are fitted to the chosen panel; the other screens keep the size
    // stored in the template. Either may be absent.
    for (CTreeNode* fixed : {d.roots.alarmScreen.get(), d.roots.printScreen.get()})
        if (fixed && fixed->m_pPic) {
            fixed->m_pPic->m_nWidth = d.panel.GetScreenWidth();
            fixed->m_pPic->m_nHeight = d.panel.GetScreenHeight();
        }
}

} // namespace

std::string PanelTemplateProjectPath(const ProjectFileEnv& env, const std::string& panelFolder)
{
    // Without this check an empty panel folder would yield the path of a project.vqj directly in
    // the language folder.
    if (panelFolder.empty())
        return {};
    // No separator is put between language folder and panel folder, so one of them has to bring
    // it.
    return platform::StoredToNative(env.programDir + "/" + env.languageFolder + panelFolder + "\\project.vqj");
}

// `report` may be null; the project is built the same way and the problems go unreported.
ProjectData BuildNewProject(const NewProjectChoices& c, const ProjectFileEnv& env, NewProjectReport* report)
{
    ProjectData d;
    ProjectSettings& s = d.settings;
    s.panelFolder = c.panelFolder;
    s.plcDeviceIni = c.plcDeviceIni;
    s.downloadDeviceIni = c.downloadDeviceIni;
    s.plcPort = c.plcPort;
    s.downloadPort = c.downloadPort;
    // The wizard's texts arrive as UTF-8 and are kept in the project as GBK.
    s.projectName = platform::Utf8ToGbk(c.name);
    s.author = platform::Utf8ToGbk(c.author);
    s.remark = platform::Utf8ToGbk(c.remark);

    const std::string hmiIni = panel::PanelIniPath(env.programDir, c.panelFolder);
    // Has to run before the lines below, which take screen size and background from the loaded
    // panel.
    const panel::PanelIniReport panelReport = panel::LoadPanelIni(hmiIni, d.panel);
    const PicDefaults defaults{d.panel.GetScreenWidth(), d.panel.GetScreenHeight(), d.panel.GetBackground()};
    d.roots = ProjectRoots::CreateEmpty(defaults);
    s.backgroundColor = d.panel.GetBackground();
    s.registerSizes = ReadRegisterSizes(hmiIni);
    // Fixes the length that TakeFromTemplate later fills but never changes.
    s.pfwInitialValues.assign(s.registerSizes.pfwWords, 0);
    ReadNoteFont(env, c.panelFolder, s.systemFont);
    if (report)
        report->panelIni = panelReport;

    const std::string templatePath = PanelTemplateProjectPath(env, c.panelFolder);
    const auto bytes = platform::ReadWholeFile(platform::ResolveCaseInsensitive(templatePath));
    // A template that cannot be opened is not reported; the project simply starts empty.
    if (!bytes)
        return d;
    // The template is parsed completely into `t` before `d` is touched, so a ProjectFileError
    // leaves the defaults intact.
    try {
        ProjectData t = ReadProjectBytes(*bytes, env);
        TakeFromTemplate(d, t);
    } catch (const ProjectFileError& e) {
        if (report)
            report->templateProblem = templatePath + ": " + e.what();
    }
    return d;
}

bool ProjectLifecycle::NewProject()
{
    const ProjectFileEnv& env = m_project.Env();
    CPageProject1 panelPage(env.programDir, env.languageFolder);
    CPageProject2 plcPage(env.programDir);
    CPageProject2 downloadPage(env.programDir);
    downloadPage.SetDownloadPort();
    // This page keeps a pointer to the panel page, which is declared first and so outlives it.
    CPageProject3 projectPage(&panelPage);
    gui::PropertySheet sheet(kWizardCaption, m_frame.ParentWindow());
    for (gui::PropertyPage* page : std::initializer_list<gui::PropertyPage*>{&panelPage, &plcPage, &downloadPage,
                                                                              &projectPage})
        sheet.AddPage(*page);
    sheet.SetWizardMode();
    if (sheet.DoModal() != gui::result::WizardFinish)
        return false;

    // The download page counts its "not used" entry; the stored index does not.
    WizardChoices remembered;
    remembered.serialId = std::stoi(panelPage.GetSelectedSerialId());
    remembered.panelId = std::stoi(panelPage.GetSelectedPanelId());
    remembered.serialExpand = panelPage.GetSerialExpandStates();
    remembered.mainItem = std::stoi(plcPage.GetSelectedItem());
    // Entry 0, "not used", is stored as -1, and entry 3 as 2.
    remembered.slaveItem = std::stoi(downloadPage.GetSelectedItem()) - 1;
    WriteWizardChoices(env.programDir, remembered);

    // Asked only after the wizard is finished, so cancelling the wizard leaves the open project
    // alone. If closing fails, nothing is built, but the choices saved above remain.
    if (m_project.IsOpen() && !CloseProject())
        return false;
    NewProjectChoices choices;
    choices.panelFolder = panelPage.GetPanelPath();
    choices.plcDeviceIni = plcPage.GetDeviceIniPath();
    choices.downloadDeviceIni = downloadPage.GetDeviceIniPath();
    plcPage.GetComSettings(&choices.plcPort);
    downloadPage.GetComSettings(&choices.downloadPort);
    choices.name = projectPage.GetName();
    choices.author = projectPage.GetAuthor();
    choices.remark = projectPage.GetRemark();

    NewProjectReport report;
    ProjectData data = BuildNewProject(choices, env, &report);
    if (report.panelIni.NeedsMessage())
        m_prompt.ShowMessage({MessageText::Text(panel::kCheckIniMessage)}, MessageText::Text(m_frame.ApplicationTitle()),
                             MessageIcon::Stop, MessageButtons::Ok);
    if (!report.templateProblem.empty())
        m_prompt.ShowMessage({MessageText::Text("The panel template's project cannot be read, the new project "
                                                "starts empty:\n" + report.templateProblem)},
                             MessageText::Text(m_frame.ApplicationTitle()), MessageIcon::Warning, MessageButtons::Ok);
    m_project.Open(std::move(data));
    // The new project has no file yet, so the path of an earlier one must not stay behind.
    m_projectPath.clear();
    ProjectReady();
    return true;
}
