// What the new-project wizard reads beside the program: the panel catalogue
// (series and models below Panel), and the choices it remembers in Option.dat.
#pragma once

#include <string>
#include <vector>

struct PanelModelEntry {
    std::string folder;     // model folder name ("QC20-57")
    std::string name;       // shown name (custom.dat [Panel_Model_Name]; the folder name when none)
    std::string panelPath;  // the project's panel folder: "\Panel\<series>\<model>"
};

struct PanelSeriesEntry {
    std::string folder;     // series folder name below Panel
    std::string name;       // shown name (custom.dat [Panel_Serial_Name]; the folder name when none)
    std::vector<PanelModelEntry> models;
};

// Panel\descript.ini [option] number and [serial<i>] filename, each series'
// descript.ini [option] number and [panel<j>] filename. Missing files give
// no series or no models; an entry whose folder is empty or not a bare name
// is left out.
std::vector<PanelSeriesEntry> LoadPanelCatalogue(const std::string& programDir);

// The choices the wizard remembers, in Option.dat of the program folder.
struct WizardChoices {
    int serialId = 0;              // [Panel] SelectedSerialID, 0-based
    int panelId = 0;               // [Panel] SelectedPanelID, 0-based in its series
    std::vector<int> serialExpand; // [SerialExpand] Serial<i>, 1 when series i was expanded
    int mainItem = 0;              // [Device] MainSelectedItem
    int slaveItem = -1;            // [Device] SlaveSelectedItem, -1: the download port unused
};

std::string OptionDatPath(const std::string& programDir);
// The stored choices; `series` expand flags are read (0 when missing).
WizardChoices ReadWizardChoices(const std::string& programDir, size_t series);
// Writes every key in one replace of the file; false when it cannot be written.
bool WriteWizardChoices(const std::string& programDir, const WizardChoices& choices);
