#include "outside/figurine/CDlgFigurine.h"

#include <filesystem>
#include <system_error>

#include "outside/propsy/PageTemplate.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/gui/Prompt.h"

namespace {

constexpr const char* kCaption = "Gallery";

platform::res::DialogTemplate FigurineTemplate()
{
    using D = CDlgFigurine;
    propsy::TemplateBuilder b(D::kDialogId, kCaption, 200, 60, true);
    b.Static(-1, "Item name:", 7, 9, 50, 8).Edit(D::kIdName, 60, 7, 133, 12);
    b.Button(platform::gui::result::Ok, "OK", 88, 40, 50, 14, true);
    b.Button(platform::gui::result::Cancel, "Cancel", 143, 40, 50, 14);
    return b.Template();
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

CDlgFigurine::CDlgFigurine(platform::gui::Window* parent) : Dialog(FigurineTemplate(), parent) {}

CDlgFigurine::~CDlgFigurine() = default;

std::string CDlgFigurine::GalleryFolder()
{
    return (std::filesystem::path(platform::RegistryFilePath()).parent_path() / "gallery").string();
}

bool CDlgFigurine::OnInitDialog()
{
    m_savePath.reset();
    return true;
}

void CDlgFigurine::OnOK()
{
    if (m_nFunction != kFunctionSave) {
        EndDialog(platform::gui::result::Ok);
        return;
    }
    std::string name = GetItemText(kIdName);
    if (!platform::IsBareFileName(name)) {
        platform::gui::MessageBox("\"" + name + "\" is no item name: give a name without a folder.", kCaption);
        return; // the dialog stays open
    }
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
    m_savePath = path;
    EndDialog(platform::gui::result::Ok);
}
