#include "editor/shell/ShellGlobals.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

panel::ColorRef ReadColor(const platform::IniFile& ini, const char* section)
{
    return panel::Rgb(ini.GetInt(section, "r", 0), ini.GetInt(section, "g", 0), ini.GetInt(section, "b", 0));
}

} // namespace

EditorOptions ReadEditorOptions(const std::string& programDir)
{
    EditorOptions o;
    const platform::IniFile software(platform::JoinPath(programDir, "SoftWare.ini"));
    o.selectWidth = software.GetInt("option", "SelectWidth", 0);
    o.selectDisplayGraphRadi = software.GetInt("option", "SelectDisplayGraphRadi", 0);
    o.groupLock = software.GetInt("option", "GroupLock", 0);
    o.gridRadi = software.GetInt("option", "GridRadi", 0);
    o.drawGridRadi = software.GetInt("option", "DrawGridRadi", 0);
    o.gridOpen = software.GetInt("option", "GridOpen", 0);
    o.freeSelectColor = ReadColor(software, "FreeSelectDisplayGraphColor");
    o.lockSelectColor = ReadColor(software, "LockSelectDisplayGraphColor");

    const platform::IniFile option(platform::JoinPath(programDir, "Option.dat"));
    o.userMode = option.GetInt("software", "UserMode", 0);
    o.defaultComPort = option.GetString("software", "DefaultComPort", "COM1");
    o.savePeriod = option.GetInt("software", "SavePeriod", 0);
    o.viewRatio = option.GetInt("software", "ViewRatio", 100);
    const int uploadLimit = option.GetInt("software", "UploadLimit", 0);
    if (uploadLimit > 0)
        o.uploadLimit = static_cast<uint32_t>(uploadLimit);
    const int closeLimit = option.GetInt("software", "RuntimeCloseLimit", 0);
    if (closeLimit > 0)
        o.runtimeCloseLimit = closeLimit;
    return o;
}

std::string& SoftwareName()
{
    static std::string name = kDefaultSoftwareName;
    return name;
}

EditorOptions& Options()
{
    static EditorOptions options;
    return options;
}

EditFocus& EditFocusOwner()
{
    static EditFocus owner = EditFocus::None;
    return owner;
}
