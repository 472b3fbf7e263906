#include "editor/shell/WizardCatalogue.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

constexpr size_t kMaxName = 259;

std::string Bare(const std::string& value)
{
    const std::string name = value.substr(0, kMaxName);
    return platform::IsBareFileName(name) ? name : std::string();
}

std::vector<PanelModelEntry> LoadModels(const std::string& programDir, const std::string& series,
                                        const platform::IniFile& custom)
{
    std::vector<PanelModelEntry> models;
    const platform::IniFile descript(platform::JoinPath(programDir, "Panel/" + series + "/descript.ini"));
    const int count = descript.GetInt("option", "number", 0);
    for (int j = 1; j <= count; ++j) {
        const std::string folder = Bare(descript.GetString("panel" + std::to_string(j), "filename"));
        if (folder.empty())
            continue;
        const std::string name = custom.GetString("Panel_Model_Name", folder, folder);
        models.push_back({folder, name, "\\Panel\\" + series + "\\" + folder});
    }
    return models;
}

} // namespace

std::vector<PanelSeriesEntry> LoadPanelCatalogue(const std::string& programDir)
{
    std::vector<PanelSeriesEntry> series;
    const platform::IniFile descript(platform::JoinPath(programDir, "Panel/descript.ini"));
    const platform::IniFile custom(platform::JoinPath(programDir, "custom.dat"));
    const int count = descript.GetInt("option", "number", 0);
    for (int i = 1; i <= count; ++i) {
        const std::string folder = Bare(descript.GetString("serial" + std::to_string(i), "filename"));
        if (folder.empty())
            continue;
        series.push_back({folder, custom.GetString("Panel_Serial_Name", folder, folder),
                          LoadModels(programDir, folder, custom)});
    }
    return series;
}

std::string OptionDatPath(const std::string& programDir)
{
    return platform::JoinPath(programDir, "Option.dat");
}

WizardChoices ReadWizardChoices(const std::string& programDir, size_t series)
{
    const platform::IniFile ini(OptionDatPath(programDir));
    WizardChoices c;
    c.serialId = ini.GetInt("panel", "SelectedSerialID", 0);
    c.panelId = ini.GetInt("panel", "SelectedPanelID", 0);
    for (size_t i = 0; i < series; ++i)
        c.serialExpand.push_back(ini.GetInt("SerialExpand", "Serial" + std::to_string(i), 0));
    c.mainItem = ini.GetInt("device", "MainSelectedItem", 0);
    c.slaveItem = ini.GetInt("device", "SlaveSelectedItem", -1);
    return c;
}

bool WriteWizardChoices(const std::string& programDir, const WizardChoices& c)
{
    const std::string path = OptionDatPath(programDir);
    platform::IniFile ini(path);
    ini.SetString("Panel", "SelectedSerialID", std::to_string(c.serialId));
    ini.SetString("Panel", "SelectedPanelID", std::to_string(c.panelId));
    ini.SetString("Device", "MainSelectedItem", std::to_string(c.mainItem));
    ini.SetString("Device", "SlaveSelectedItem", std::to_string(c.slaveItem));
    for (size_t i = 0; i < c.serialExpand.size(); ++i)
        ini.SetString("SerialExpand", "Serial" + std::to_string(i), std::to_string(c.serialExpand[i]));
    return ini.Save(path);
}
