// CDlgFigurine: the gallery dialog. Set to function 1 (saving) it asks for
// the name of a new gallery item and hands back the item's file path; the
// caller writes the file. Set to function 0 (inserting, the default) it lists
// the gallery's items (".kmt") and pictures (".bmp") and hands back a new
// part made from the one chosen. It makes no part itself: the caller hands
// it the services that read a part template file and a bitmap file. The
// gallery is a folder beside the registry file under the user's
// configuration folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/gui/Dialog.h"

class CUnit;
class PluginServices;

VELT_API_BEGIN

class CDlgFigurine : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 30700;
    static constexpr int kIdName = 1001;
    static constexpr int kIdItems = 1002;
    static constexpr int kIdNameLabel = 1003;
    static constexpr int kFunctionInsert = 0;
    static constexpr int kFunctionSave = 1;
    static constexpr const char* kItemExtension = ".kmt";
    static constexpr const char* kPictureExtension = ".bmp";

    // `makers`: where the parts of the chosen item come from (borrowed; none
    // while only saving).
    explicit CDlgFigurine(platform::gui::Window* parent = nullptr, PluginServices* makers = nullptr);
    ~CDlgFigurine() override;

    void SetFunction(int function) { m_nFunction = function; }
    int GetFunction() const { return m_nFunction; }
    // The path of the item the user named, once the dialog ended with OK
    // while saving; none otherwise.
    std::optional<std::string> GetSaveFilePath() const { return m_savePath; }

    // After OK while inserting: a new part, owned by the caller, from the
    // item chosen (a gallery item read as a part template file, a picture as
    // a new picture part); none when nothing was chosen, there are no
    // makers, or the file gives no part. `blank` is the caller's empty
    // picture part; it is never what comes back.
    CUnit* GetCurUnit(CUnit* blank);
    // "KMT" for a gallery item, "BMP" for a picture; empty when nothing was chosen.
    std::string GetCurFileExt() const;

    // The gallery folder: "gallery" beside the registry file.
    static std::string GalleryFolder();
    // The file names of the gallery's items and pictures, sorted; other
    // files and folders are left out.
    static std::vector<std::string> GalleryEntries();

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void SaveOK();

    int m_nFunction = kFunctionInsert;
    PluginServices* m_makers;
    std::optional<std::string> m_savePath;
    std::optional<std::string> m_chosen; // the path of the item chosen while inserting
};

VELT_API_END
