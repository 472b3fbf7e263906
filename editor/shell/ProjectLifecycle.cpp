/*
 * Carries out the project commands and the questions and reports that go with them. m_projectPath
 * is the shared state: empty means the project has no file yet, so saving asks for a name and the
 * change check compares with the panel template's project instead. Opening runs through CProject,
 * and ProjectLoaded then sets the path and title, upgrades the system templates and brings the
 * frame up to date. Closing first compares the project with its file and may ask to save; the
 * path, the title and the project are cleared only after that.
 */
#include "editor/shell/ProjectLifecycle.h"

#include <cstring>
#include <filesystem>

#include "editor/panel/DeviceList.h"
#include "editor/project/MessagePrompt.h"
#include "editor/project/PicView.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "editor/shell/EditorSeams.h"
#include "editor/shell/NewProject.h"
#include "editor/shell/TemplateProjectUpgrade.h"
#include "editor/panel/LoadPanelIni.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/Library.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;
using platform::res::ResString;

namespace {

constexpr const char* kExtension = ".vqj";
constexpr const char* kBackupFolder = "Backup";
constexpr const char* kAddressLibrary = "Addrpane";
// The name carries stdcall decoration: 8 is the byte count of the arguments, which fits the two
// int32_t of NeedVirtualStationFn. The signature and this name must change together.
constexpr const char* kNeedVirtualStation = "_GetIsNeedVirStaNum@8";
typedef int32_t NeedVirtualStationFn(int32_t plcStation, int32_t downloadStation);

std::string ProjectFilter()
{
    // Label and pattern alternate, separated by bars, and a double bar ends the list.
    return ResString(ProjectLifecycle::kStrProjectFiles) + "|*.vqj|" + ResString(ProjectLifecycle::kStrAllFiles)
        + "|*.*||";
}

// The format version a project file records; nothing for a file that is no project file.
std::optional<uint16_t> StoredFormatVersion(const std::vector<uint8_t>& bytes)
{
    // The size is tested first, so a short file is neither compared nor read past its end.
    if (bytes.size() < kProjectMagicSize + 2 || std::memcmp(bytes.data(), kProjectMagic, kProjectMagicSize) != 0)
        return std::nullopt;
    // The version follows the magic with its low byte first: the bytes 5 and 1 give 5 + 256 = 261.
    return static_cast<uint16_t>(bytes[kProjectMagicSize] | (bytes[kProjectMagicSize + 1] << 8));
}

// Searches depth first and returns the first match in tree order. A leaf without a screen is
// passed over.
CTreeNode* FindLeafWithId(CTreeNode& node, int id)
{
    if (node.m_bLeaf)
        return node.m_pPic && node.m_pPic->m_nId == id ? &node : nullptr;
    for (auto& child : node.m_children)
        if (CTreeNode* found = FindLeafWithId(*child, id))
            return found;
    return nullptr;
}

} // namespace

// ---- Names ---------------------------------------------------------------------------

bool PanelLacksModelTools(const std::string& panelFolder)
{
    // The comparison is case-sensitive and matches anywhere in the folder path, hence the two
    // spellings of some marks. A model folder "QD100" matches too, through "QD10".
    for (const char* mark : {"QB", "qb", "Win", "WIN", "QD10"})
        if (panelFolder.find(mark) != std::string::npos)
            return true;
    return false;
}

std::string WithProjectExtension(const std::string& path)
{
    const std::string ext = std::filesystem::path(path).extension().string();
    // "a.VQJ" is returned unchanged, while "a.txt" becomes "a.txt.vqj" because a foreign extension
    // is kept. The length test comes first since std::equal reads as many characters of kExtension
    // as ext has.
    if (ext.size() == 4 && std::equal(ext.begin(), ext.end(), kExtension, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        }))
        return path;
    return path + kExtension;
}

std::string ProjectFileStem(const std::string& path)
{
    // Separators are converted before the split, so "\work\line1.vqj" gives "line1" also where a
    // backslash is an ordinary file name character.
    return std::filesystem::path(platform::StoredToNative(path)).stem().string();
}

// ---- The object ----------------------------------------------------------------------

ProjectLifecycle::ProjectLifecycle(CProject& project, LifecycleFrame& frame, MessagePrompt& prompt)
    : m_project(project), m_frame(frame), m_prompt(prompt)
{
}

ProjectLifecycle::~ProjectLifecycle() = default;

// True means that the command belongs here, not that it succeeded; a cancelled or failed save
// still returns true.
bool ProjectLifecycle::OnCommand(int commandId)
{
    switch (commandId) {
    case kCmdFileNew: NewProject(); return true;
    case kCmdFileOpen: OpenProject(); return true;
    case kCmdFileClose: CloseProject(); return true;
    case kCmdFileSave: SaveProject(); return true;
    case kCmdFileSaveAs: SaveProjectAs(); return true;
    default: return false;
    }
}

std::string ProjectLifecycle::PanelTemplateProjectPath() const
{
    // The leading :: is needed to reach the free function, which this member of the same name
    // hides.
    return ::PanelTemplateProjectPath(m_project.Env(), m_project.Settings().panelFolder);
}

void ProjectLifecycle::ReportFileError(const std::string& what, const std::string& error)
{
    m_prompt.ShowMessage({MessageText::Text(what + ":\n" + error)}, MessageText::Id(kStrFileSave), MessageIcon::Stop,
                         MessageButtons::Ok);
}

void ProjectLifecycle::SetTitleFromPath()
{
    m_frame.SetTitle(ProjectFileStem(m_projectPath) + " - " + m_frame.ApplicationTitle());
}

// ---- Close -----------------------------------------------------------------------------

ProjectLifecycle::Change ProjectLifecycle::DetectChange() const
{
    // No modified flag is consulted: the project is written to memory and compared byte for byte
    // with its file. An edit that was undone thus counts as no change, provided the same bytes
    // come out.
    std::vector<uint8_t> bytes;
    try {
        bytes = WriteProjectBytes(m_project.Data(), m_project.Env());
    } catch (const std::exception&) {
        // A project that cannot be written to memory counts as changed, so the user is asked
        // before it is closed.
        return Change::Changed;
    }
    // A project without a file is measured against the panel template's project, so one that still
    // equals it closes without a question.
    const std::string saved = m_projectPath.empty() ? PanelTemplateProjectPath() : m_projectPath;
    if (saved.empty())
        return Change::Changed;
    const auto stored = platform::ReadWholeFile(platform::ResolveCaseInsensitive(saved));
    // A file that is missing or cannot be read also counts as a change.
    return stored && *stored == bytes ? Change::None : Change::Changed;
}

// Returns whether closing may go on. Cancel stops it, No goes on without saving, and Yes goes on
// only if the save succeeds.
bool ProjectLifecycle::AskSave()
{
    const int first = m_projectPath.empty() ? kStrNotSavedYet : kStrHasChanged;
    const MessageAnswer answer =
        m_prompt.ShowMessage({MessageText::Id(first), MessageText::Id(kStrSaveQuestion)}, MessageText::Id(kStrFileSave),
                             MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer != MessageAnswer::Yes)
        return true;
    return SaveBeforeClose();
}

bool ProjectLifecycle::SaveBeforeClose()
{
    std::string path = m_projectPath;
    // Cancelling the file dialog returns false and so keeps the project open. The chosen path is
    // not stored in m_projectPath, since closing clears that member next.
    if (path.empty() && !AskSaveAsPath(path))
        return false;
    return WriteTo(path);
}

bool ProjectLifecycle::CloseProject()
{
    // Lets a caller tell a close that was stopped from other reasons for not going on. It is also
    // set when the user chose to save and the save failed.
    m_closeCancelled = false;
    if (!m_project.IsOpen())
        return true;
    if (DetectChange() == Change::Changed && !AskSave()) {
        m_closeCancelled = true;
        return false;
    }
    // The frame is told while the project still exists, so it can let go of what refers to the
    // project before Close ends it.
    m_frame.ProjectClosing();
    m_projectPath.clear();
    m_frame.SetTitle(m_frame.ApplicationTitle());
    m_project.Close();
    return true;
}

bool ProjectLifecycle::CloseProject(CProject& /*project*/)
{
    return CloseProject();
}

// ---- Save --------------------------------------------------------------------------------

bool ProjectLifecycle::WriteTo(const std::string& path)
{
    // A failure is reported here, so callers just return false and show no second message.
    const platform::FileResult written = m_project.WriteProjectFile(path);
    if (!written) {
        ReportFileError("The project could not be saved to " + path, written.error);
        return false;
    }
    return true;
}

// A file of an older format version is copied to <program folder>/Backup/<name>_<version>.vqj
// before it is overwritten; false (reported) when the copy cannot be made.
bool ProjectLifecycle::BackUpOlderVersion(const std::string& path)
{
    std::string error;
    // Read once and used twice, for the version test and as the content of the copy.
    const auto bytes = platform::ReadWholeFile(path, &error);
    if (!bytes) {
        ReportFileError("The saved project could not be read for its backup", error);
        return false;
    }
    const auto version = StoredFormatVersion(*bytes);
    // A file without the project magic, or one already at the current version or above, needs no
    // backup.
    if (!version || *version >= kProjectFormatVersion)
        return true;
    const std::string folder =
        platform::ResolveCaseInsensitive(platform::JoinPath(m_project.Env().programDir, kBackupFolder));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A file line1.vqj of version 3 is copied to line1_3.vqj, so backups of different versions do
    // not overwrite each other.
    const std::string backup =
        platform::JoinPath(folder, ProjectFileStem(path) + "_" + std::to_string(*version) + kExtension);
    const platform::FileResult copied = platform::WriteFileAtomic(backup, *bytes);
    if (!copied) {
        ReportFileError("The backup " + backup + " could not be written, the project was not saved", copied.error);
        return false;
    }
    return true;
}

bool ProjectLifecycle::SaveProject()
{
    if (!m_project.IsOpen())
        return false;
    std::string path = m_projectPath;
    // A project whose file has since been moved or deleted is treated like one never saved: the
    // user is asked for a path.
    const auto existing = path.empty() ? std::nullopt : platform::FindCaseInsensitive(path);
    if (existing) {
        path = *existing;
        // Has to run before WriteTo, which replaces the old bytes. A failed backup stops the save
        // and leaves the file as it is.
        if (!BackUpOlderVersion(path))
            return false;
    } else if (!AskSaveAsPath(path)) {
        return false;
    }
    if (!WriteTo(path))
        return false;
    // Compared before the member is overwritten. It is also true when the file was found under a
    // different spelling of upper and lower case.
    const bool renamed = path != m_projectPath;
    m_projectPath = path;
    SetTitleFromPath();
    if (renamed)
        m_frame.ProjectFileNamed(path);
    return true;
}

bool ProjectLifecycle::SaveProjectAs()
{
    if (!m_project.IsOpen())
        return false;
    std::string path;
    // The path and title change only after the write succeeded; on cancel or failure the project
    // stays tied to its earlier file.
    if (!AskSaveAsPath(path) || !WriteTo(path))
        return false;
    m_projectPath = path;
    SetTitleFromPath();
    m_frame.ProjectFileNamed(path);
    return true;
}

bool ProjectLifecycle::AskSaveAsPath(std::string& path)
{
    gui::FileRequest request;
    request.kind = gui::FileRequest::Kind::Save;
    request.title = ResString(kStrSaveTitle);
    request.filter = ProjectFilter();
    request.defaultExtension = "vqj";
    // The settings hold the name in GBK, while the file dialog is given UTF-8.
    request.initialName = platform::GbkToUtf8(m_project.Settings().projectName);
    request.flags = gui::file_flags::HideReadOnly | gui::file_flags::OverwritePrompt;
    const gui::FileResult chosen = gui::AskFile(request);
    if (!chosen.ok || chosen.Path().empty())
        return false;
    path = WithProjectExtension(chosen.Path());
    return true;
}

// ---- Open ----------------------------------------------------------------------------------

bool ProjectLifecycle::OpenProject()
{
    gui::FileRequest request;
    request.kind = gui::FileRequest::Kind::Open;
    request.filter = ProjectFilter();
    request.defaultExtension = "vqj";
    request.flags = gui::file_flags::HideReadOnly | gui::file_flags::FileMustExist;
    const gui::FileResult chosen = gui::AskFile(request);
    if (!chosen.ok || chosen.Path().empty())
        return false;
    return OpenProjectFile(chosen.Path());
}

bool ProjectLifecycle::OpenProjectFile(const std::string& path)
{
    // ProjectLoaded sets this flag during the read below. Without the reset a failed read would
    // return the success of an earlier one.
    m_loaded = false;
    m_closeCancelled = false;
    // What is read belongs to no project until it is in place: nothing is
    // checked against the tables of the project open now.
    m_project.ReadProjectFile(path);
    return m_loaded;
}

bool ProjectLifecycle::OpenUploadedProjectFile(const std::string& path)
{
    // Tells ProjectLoaded to leave the project without a path. It is cleared again right after the
    // read, or the next project opened normally would lose its path too.
    m_untitledRead = true;
    const bool opened = OpenProjectFile(path);
    m_untitledRead = false;
    return opened;
}

bool ProjectLifecycle::ProjectLoaded(CProject& project, const std::string& path)
{
    m_loaded = true;
    if (m_untitledRead) {
        // With the path empty, the first save asks for a name and does not write over the file
        // that was read.
        m_projectPath.clear();
        m_frame.SetTitle(m_frame.ApplicationTitle());
    } else {
        m_projectPath = path;
        SetTitleFromPath();
    }
    // Runs after the path and title are set and before ProjectReady, so the frame is shown the
    // upgraded templates. Its result is not used: after a failed upgrade the project opens with
    // its old templates.
    UpgradeTemplateProject(project.Settings().templateVersion);
    ProjectReady();
    if (!m_untitledRead)
        m_frame.ProjectFileNamed(path);
    // The return value reports only whether the address library was reached; OpenProjectFile
    // relies on m_loaded instead.
    return CallAddressLibrary();
}

void ProjectLifecycle::ProjectReady()
{
    ProjectInPlace(m_project);
    m_frame.ProjectOpened();
    m_frame.StartTimer(kFirstScreenTimer, kFirstScreenDelay);
    EnableToolsForModel();
    m_frame.DeviceListChanged(panel::LoadDeviceList(m_project.Env().programDir));
}

// The address-page library learns the virtual stations of both ports; true
// when it and its entry point are there.
bool ProjectLifecycle::CallAddressLibrary()
{
    auto library = platform::Library::Open(kAddressLibrary, m_project.Env().programDir);
    auto* need = library ? library->Function<NeedVirtualStationFn>(kNeedVirtualStation) : nullptr;
    if (!need)
        return false;
    const ProjectSettings& s = m_project.Settings();
    need(static_cast<int32_t>(s.plcPort.VirtualStation), static_cast<int32_t>(s.downloadPort.VirtualStation));
    return true;
}

// ---- After opening -------------------------------------------------------------------------

void ProjectLifecycle::OpenFirstScreen()
{
    if (!m_project.IsOpen() || !m_project.Roots().screen)
        return;
    // The first screen is the one with id 1, wherever it stands in the tree. If there is none,
    // nothing is opened or selected.
    CTreeNode* leaf = FindLeafWithId(*m_project.Roots().screen, 1);
    if (!leaf)
        return;
    void* item = m_frame.FindTreeItem(*leaf);
    // Without an opener no view appears, but the tree item is still selected.
    if (PicViewOpener* opener = m_frame.ViewOpener())
        leaf->m_pPic->OpenView(*opener, item);
    m_frame.SelectTreeItem(item);
}

void ProjectLifecycle::EnableToolsForModel()
{
    m_frame.EnableModelTools(!PanelLacksModelTools(m_project.Settings().panelFolder));
}

bool ProjectLifecycle::UpgradeTemplateProject(uint16_t projectTemplateVersion)
{
    ProjectSettings& s = m_project.Settings();
    const auto templateVersion = ReadProjectTemplateVersion(PanelTemplateProjectPath());
    // Without a readable template version there is nothing to compare with, which counts as
    // success.
    if (!templateVersion)
        return true;
    uint16_t from = projectTemplateVersion;
    // A project that records version 0 is taken as version 6 on certain panels. With a template of
    // version 8 it is then upgraded from 6 to 8; with one of version 6 only the recorded number
    // changes from 0 to 6.
    if (from == 0 && CountsAsTemplateVersion6(s.panelFolder))
        from = 6;
    // A project of a newer template than the panel's has nothing to upgrade.
    if (from >= *templateVersion) {
        if (from == *templateVersion)
            s.templateVersion = *templateVersion;
        return true;
    }
    ProjectRoots& roots = m_project.Roots();
    const ProjectFileEnv& env = m_project.Env();
    TemplateUpgradeRequest request;
    request.programDir = env.programDir;
    request.languageFolder = env.languageFolder;
    request.hmiIniPath = panel::PanelIniPath(env.programDir, s.panelFolder);
    request.currentTemplatePath = PanelTemplateProjectPath();
    request.fromVersion = from;
    request.toVersion = *templateVersion;
    // The request only borrows the two trees, which the project goes on owning until they are
    // replaced after success.
    request.screens = roots.sysScreen.get();
    request.windows = roots.sysWindow.get();
    request.background = s.backgroundColor;
    request.defaults = m_project.Context().screenDefaults;
    TemplateUpgradeResult result;
    // Both trees are required; if either is missing, the upgrade is not started and the error text
    // goes into the message below.
    if (request.screens && request.windows)
        result = RunTemplateUpgrade(request);
    else
        result.error = "the project has no system templates";
    if (!result.ok) {
        // The message names the version the project recorded, which can be 0 where the upgrade
        // counted from 6.
        m_prompt.ShowMessage({MessageText::Text("The system templates of the project could not be upgraded to "
                                                "template version "
                                                + std::to_string(*templateVersion) + ": " + result.error
                                                + ".\nThe project keeps template version "
                                                + std::to_string(projectTemplateVersion) + ".")},
                             MessageText::Text(m_frame.ApplicationTitle()), MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    // Trees and version number are replaced together and only after success, so the recorded
    // version matches the templates in the project. The pointers in the request must not be used
    // from here on.
    roots.sysScreen = std::move(result.screens);
    roots.sysWindow = std::move(result.windows);
    s.templateVersion = *templateVersion;
    return true;
}
