// The first page of the project wizard: the panel model, chosen from a tree
// of the catalogue's series and their models, with the model's picture and
// description.
#pragma once

#include <string>
#include <vector>

#include "editor/shell/WizardCatalogue.h"
#include "editor/shell/WizardPageSupport.h"
#include "platform/gui/PropertySheet.h"

class CPageProject1 : public platform::gui::PropertyPage {
public:
    static constexpr int kTemplateId = 107;
    static constexpr int kIdTree = 1104;
    // The pictures of the tree's series and model items.
    static constexpr int kSeriesBitmap = 152;
    static constexpr int kModelBitmap = 246;
    static constexpr int kIdDescription = 24004;
    // Longest description taken from Note.ini.
    static constexpr size_t kMaxDescription = 1023;

    CPageProject1(std::string programDir, std::string languageFolder);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    // What the wizard hands to New project once the page was left.
    // The chosen model's folder, as the project stores it ("\Panel\<series>\<model>").
    const std::string& GetPanelPath() const { return m_panelPath; }
    std::string GetSelectedSerialId() const { return std::to_string(m_serialId); }
    std::string GetSelectedPanelId() const { return std::to_string(m_panelId); }
    const std::vector<int>& GetSerialExpandStates() const { return m_expand; }
    // The chosen model's picture (null when it has none).
    const platform::gui::Bitmap& GetPreview() const { return m_preview; }
    // What the page paints.
    const platform::gui::Bitmap& GetShownPicture() const { return m_picture.Shown(); }

private:
    struct ModelRef {
        int series;
        int model;
    };
    void FillTree();
    void OnSelectionChanged();
    void UpdateButtons();
    std::string Description(const PanelModelEntry& model) const;
    const PanelModelEntry* SelectedModel() const;

    std::string m_programDir;
    std::string m_notePath;             // Note.ini of the language folder
    std::vector<PanelSeriesEntry> m_catalogue;
    std::vector<ModelRef> m_models;     // by item data, in tree order
    platform::gui::Bitmap m_background; // bkImage.bmp of the program folder
    platform::gui::Bitmap m_preview;
    PagePicture m_picture;
    int m_serialId = 0;
    int m_panelId = 0;
    std::vector<int> m_expand;
    std::string m_panelPath;
};
