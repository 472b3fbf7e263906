// CDlgFigurine: the gallery dialog. Set to function 1 (saving) it asks for
// the name of a new gallery item and hands back the item's file path; the
// caller writes the file. The gallery is a folder beside the registry file
// under the user's configuration folder.
#pragma once

#include <optional>
#include <string>

#include "platform/Export.h"
#include "platform/gui/Dialog.h"

VELT_API_BEGIN

class CDlgFigurine : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 30700;
    static constexpr int kIdName = 1001;
    static constexpr int kFunctionSave = 1;
    static constexpr const char* kItemExtension = ".kmt";

    explicit CDlgFigurine(platform::gui::Window* parent = nullptr);
    ~CDlgFigurine() override;

    void SetFunction(int function) { m_nFunction = function; }
    int GetFunction() const { return m_nFunction; }
    // The path of the item the user named, once the dialog ended with OK
    // while saving; none otherwise.
    std::optional<std::string> GetSaveFilePath() const { return m_savePath; }

    // The gallery folder: "gallery" beside the registry file.
    static std::string GalleryFolder();

    bool OnInitDialog() override;
    void OnOK() override;

private:
    int m_nFunction = 0;
    std::optional<std::string> m_savePath;
};

VELT_API_END
