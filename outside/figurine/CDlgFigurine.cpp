/*
 * Runs the gallery dialog in one of two modes, saving or inserting, picked by m_nFunction, which
 * OnInitDialog and OnOK both read, so the mode has to be set before the dialog is run.
 * OnInitDialog clears the results of an earlier run and shows the controls of the mode. OnOK then
 * leaves either a path to write in m_savePath or the path of the selected entry in m_chosen. After
 * an insert, GetCurFileExt and GetCurUnit work from m_chosen alone.
 */
#include "outside/figurine/CDlgFigurine.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>

#include "editor/model/PluginInterface.h"

#include "outside/propsy/PageTemplate.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/gui/Prompt.h"

namespace {

constexpr const char* kCaption = "Gallery";

platform::res::DialogTemplate FigurineTemplate()
{
    using D = CDlgFigurine;
    propsy::TemplateBuilder b(D::kDialogId, kCaption, 200, 130, true);
    b.Static(D::kIdNameLabel, "Item name:", 7, 9, 50, 8).Edit(D::kIdName, 60, 7, 133, 12);
    b.ListBox(D::kIdItems, 7, 24, 186, 80);
    b.Button(platform::gui::result::Ok, "OK", 88, 110, 50, 14, true);
    b.Button(platform::gui::result::Cancel, "Cancel", 143, 110, 50, 14);
    return b.Template();
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 127 would give where char is signed.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The size test comes first because the subtraction is unsigned and would wrap round for a
    // text shorter than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

CDlgFigurine::CDlgFigurine(platform::gui::Window* parent, PluginServices* makers)
    : Dialog(FigurineTemplate(), parent), m_makers(makers)
{
}

CDlgFigurine::~CDlgFigurine() = default;

std::string CDlgFigurine::GalleryFolder()
{
    return (std::filesystem::path(platform::RegistryFilePath()).parent_path() / "gallery").string();
}

std::vector<std::string> CDlgFigurine::GalleryEntries()
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed, a gallery folder that does not exist yet gives an empty list
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(GalleryFolder(), error)) {
        if (!entry.is_regular_file(error))
            continue;
        const std::string name = entry.path().filename().string();
        const std::string lower = Lower(name);
        if (EndsWith(lower, kItemExtension) || EndsWith(lower, kPictureExtension))
            names.push_back(name);
    }
    // Byte order, so capitals come before small letters: "Zoo.kmt" precedes "apple.kmt".
    std::sort(names.begin(), names.end());
    return names;
}

bool CDlgFigurine::OnInitDialog()
{
    // Both results are dropped here so that a dialog run again and then cancelled does not hand
    // back the previous run's path.
    m_savePath.reset();
    m_chosen.reset();
    const bool saving = m_nFunction == kFunctionSave;
    ShowItem(kIdNameLabel, saving);
    ShowItem(kIdName, saving);
    ShowItem(kIdItems, !saving);
    if (platform::gui::ListBox* list = GetList(kIdItems); list && !saving)
        for (const std::string& name : GalleryEntries())
            list->AddString(name);
    return true;
}

void CDlgFigurine::OnOK()
{
    if (m_nFunction == kFunctionSave) {
        SaveOK();
        return;
    }
    const platform::gui::ListBox* list = GetList(kIdItems);
    const int chosen = list ? list->GetCurSel() : -1;
    // OK with nothing selected still closes the dialog with Ok; m_chosen then stays empty and
    // GetCurUnit gives null.
    if (chosen >= 0)
        m_chosen = (std::filesystem::path(GalleryFolder()) / list->GetItemText(chosen)).string();
    EndDialog(platform::gui::result::Ok);
}

void CDlgFigurine::SaveOK()
{
    std::string name = GetItemText(kIdName);
    if (!platform::IsBareFileName(name)) {
        platform::gui::MessageBox("\"" + name + "\" is no item name: give a name without a folder.", kCaption);
        return; // the dialog stays open
    }
    // "pump" becomes "pump.kmt", while "pump.kmt" is kept as it is.
    if (!EndsWith(name, kItemExtension))
        name += kItemExtension;
    const std::string folder = GalleryFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        platform::gui::MessageBox("The gallery folder " + folder + " cannot be made: " + error.message() + ".", kCaption);
        return;
    }
    const std::string path = (std::filesystem::path(folder) / name).string();
    if (!platform::IsInsideFolder(folder, path)) {
        platform::gui::MessageBox("\"" + name + "\" leads out of the gallery folder.", kCaption);
        return;
    }
    // Set only after every check has passed, so a refused name leaves no path behind and the
    // dialog open for another try.
    m_savePath = path;
    EndDialog(platform::gui::result::Ok);
}

std::string CDlgFigurine::GetCurFileExt() const
{
    if (!m_chosen)
        return {};
    // The name is lowered for the test only, so "A.BMP" counts as a picture while m_chosen keeps
    // its spelling for opening the file.
    return EndsWith(Lower(*m_chosen), kPictureExtension) ? "BMP" : "KMT";
}

CUnit* CDlgFigurine::GetCurUnit(CUnit* /*blank*/)
{
    if (!m_chosen || !m_makers)
        return nullptr;
    std::unique_ptr<CUnit> part = GetCurFileExt() == "BMP" ? m_makers->LoadPictureFile(*m_chosen)
                                                           : m_makers->LoadTemplateFile(*m_chosen);
    // Ownership passes to the caller here; each call loads the file again and gives a separate
    // part.
    return part.release();
}
