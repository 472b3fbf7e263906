/*
 * Makes a new part from the command id of an editor tool. CreatePartFromCommand looks in the
 * template table first and then in the class table, and passes the id on to CreatePartFromTemplate
 * or to the class registry. On the template way the id gives a number, the number a key, the key a
 * file named by the panel's ini, and the loaded file the part. Each of these steps can end without
 * a part, so callers must be ready for null. The tables are constant and nothing is kept between
 * calls.
 */
#include "editor/screen/PartFactory.h"

#include <algorithm>
#include <string>

#include "editor/model/ModelPluginServices.h"
#include "editor/model/PartTemplatePath.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "platform/DebugReport.h"
#include "platform/IniFile.h"

namespace {

// Decides which ids may go to the registry. CreatePartFromCommand tests the id alone and the
// registry then makes the class registered under it, so className has no part in the making. A new
// class needs a row here as well as its registration, or its id is turned away with a debug
// report. The search is linear and does not rely on the order of the rows.
constexpr PartClassEntry kClassTable[] = {
    {107, "CUnitGroup"},
    {109, "CUnitNop"},
    {32776, "CUnitPaintBlockEx"},
    {32780, "CUnitActCharacterInput"},
    {32781, "CUnitLog"},
    {32785, "CUnitActComSend"},
    {32801, "CUnitPaintLine"},
    {32802, "CUnitPaintRect"},
    {32803, "CUnitPaintEllipse"},
    {32804, "CUnitText"},
    {32809, "CUnitPaintRectRound"},
    {32827, "CUnitScrollText"},
    {32833, "CUnitActConvertEx"},
    {32834, "CUnitPaintArc"},
    {32835, "CUnitPaintFold"},
    {32836, "CUnitActBenchmark"},
    {32837, "CUnitMap"},
    {32838, "CUnitXYTrend"},
    {32839, "CUnitAlterSwitch"},
    {32840, "CUnitActNot"},
    {32841, "CUnitTable"},
    {32854, "CUnitAlarm"},
    {32856, "CUnitActInput"},
    {32858, "CUnitKey"},
    {32859, "CUnitActJump"},
    {32860, "CUnitArray"},
    {32861, "CUnitVarRead"},
    {32862, "CUnitVarWrite"},
    {32863, "CUnitAlterIf"},
    {32872, "CUnitActIOExport"},
    {32873, "CUnitScatrix"},
    {32881, "CUnitActCall"},
    {32882, "CUnitActPassword"},
    {32883, "CUnitActRange"},
    {32884, "CUnitActInputdata"},
    {32885, "CUnitActIOImport"},
    {32897, "CUnitActOpenpassword"},
    {32899, "CUnitTimeChart"},
    {32920, "CUnitFrame"},
    {32922, "CUnitActSpecial"},
    {32926, "CUnitActOpteGeneral"},
    {32928, "CUnitActOpteLogic"},
    {32931, "CUnitActOpteCompare"},
    {32934, "CUnitActEdge"},
    {32935, "CUnitActWnd"},
    {32938, "CUnitActConvert"},
    {32939, "CUnitBlock"},
    {32942, "CUnitWnd"},
    {32943, "CUnitActRtc"},
    {32944, "CUnitActCounter"},
    {32946, "CUnitActPulse"},
    {32951, "CUnitActLight"},
    {32954, "CUnitPrint"},
    {32957, "CUnitActDataValue"},
    {32958, "CUnitActDataAssign"},
    {32973, "CUnitTrend"},
    {32974, "CUnitActQueuePick"},
    {32975, "CUnitActQueueRecord"},
    {32976, "CUnitActStruct"},
    {32989, "CUnitActSpell"},
    {32990, "CUnitActTriangle"},
    {32991, "CUnitActATriangle"},
    {32992, "CUnitActExponentPow"},
    {32993, "CUnitActExponentSqrt"},
    {32995, "CUnitActBeep"},
    {32996, "CUnitActLcd"},
    {33012, "CUnitActQueueLocate"},
    {33014, "CUnitActQueueSearch"},
    {33019, "CUnitActFor"},
    {33020, "CUnitActDatalocationInput"},
    {33024, "CUnitActCode"},
    {33025, "CUnitActAnimalRotate"},
    {33026, "CUnitMoveAnimal"},
};

// No id here stands in kClassTable as well; if one were put in both, CreatePartFromCommand would
// follow the template. TemplateNumberOf stops at the first match, so a second row for the same id
// would have no effect.
constexpr PartTemplateEntry kTemplateTable[] = {
    {110, 32},
    {111, 69},
    {411, 139},
    {32772, 115},
    {32773, 114},
    {32775, 80},
    {32777, 93},
    {32778, 85},
    {32782, 103},
    {32784, 104},
    {32815, 129},
    {32831, 131},
    {32845, 138},
    {32847, 134},
    {32867, 143},
    {32868, 146},
    {32880, 110},
    {32887, 112},
    {32889, 113},
    {32890, 105},
    {32892, 116},
    {32893, 118},
    {32894, 117},
    {32895, 130},
    {32896, 108},
    {32898, 119},
    {32900, 144},
    {32917, 10},
    {32918, 13},
    {32919, 12},
    {32923, 111},
    {32940, 123},
    {32941, 16},
    {32955, 109},
    {32956, 121},
    {32959, 107},
    {32969, 97},
    {32970, 98},
    {32971, 26},
    {32978, 30},
    {32980, 31},
    {32983, 86},
    {32984, 38},
    {32986, 40},
    {32987, 39},
    {32988, 57},
    {32994, 59},
    {32997, 60},
    {33000, 61},
    {33002, 122},
    {33006, 124},
    {33007, 126},
    {33008, 127},
    {33015, 66},
    {33016, 128},
    {33021, 68},
    {33022, 102},
    {33023, 70},
    {33028, 149},
};

// The inverter alarm information: its key comes from the main device.
constexpr unsigned kInverterAlarmInfo = 32772;
// These two numbers only build keys for kInverterAlarmInfo in KeyOf: the first names the entry to
// look up, the second the value used when there is no such entry.
constexpr int kInverterTemplate = 115;
constexpr int kVariationalTextTemplate = 114;

std::string TemplateKey(int templateNumber)
{
    return "TempName" + std::to_string(templateNumber);
}

bool InClassTable(unsigned id)
{
    return std::any_of(std::begin(kClassTable), std::end(kClassTable),
                       [id](const PartClassEntry& e) { return e.id == id; });
}

// The [UnitTempPath] key of a template part.
std::string KeyOf(unsigned id, int templateNumber, const ProjectContext& project)
{
    if (id != kInverterAlarmInfo)
        return TemplateKey(templateNumber);
    // The value read is itself the key for the panel's ini, not a path. By default it is
    // TempName114, the key that id 32773 gets from the table. The row for 32772 must stay in the
    // table all the same, because CreatePartFromTemplate gives up on an id without a number before
    // it asks for the key.
    return platform::ReadIniString(project.plugins.deviceIniPath, "Template", TemplateKey(kInverterTemplate),
                                   TemplateKey(kVariationalTextTemplate));
}

} // namespace

std::span<const PartClassEntry> PartClassTable()
{
    return kClassTable;
}

std::span<const PartTemplateEntry> PartTemplateTable()
{
    return kTemplateTable;
}

std::optional<int> TemplateNumberOf(unsigned id)
{
    for (const PartTemplateEntry& e : kTemplateTable)
        if (e.id == id)
            return e.templateNumber;
    return std::nullopt;
}

std::unique_ptr<CUnit> CreatePartFromCommand(unsigned id, const ProjectContext& project)
{
    if (TemplateNumberOf(id))
        return CreatePartFromTemplate(id, project);
    // Tested before the class table, which does not hold this id, so that choosing the select tool
    // writes no debug report.
    if (id == kSelectTool)
        return nullptr;
    if (!InClassTable(id)) {
        platform::DebugReport("no part is made for command id " + std::to_string(id));
        return nullptr;
    }
    // Only ids of the class table get this far, the largest being 33026, so the value fits an int.
    std::unique_ptr<CUnit> part = UnitRegistry::Global().Create(static_cast<int>(id));
    if (!part)
        platform::DebugReport("the class of command id " + std::to_string(id) + " is not registered");
    return part;
}

std::unique_ptr<CUnit> CreatePartFromTemplate(unsigned id, const ProjectContext& project)
{
    const std::optional<int> number = TemplateNumberOf(id);
    // An id that is no template part and a project without a panel ini both end here without a
    // report.
    if (!number || project.plugins.hmiIniPath.empty())
        return nullptr;
    // Id 110 has the template number 32, so the path is looked up under the key TempName32.
    const PartTemplatePath path = ResolvePartTemplate(project.plugins.hmiIniPath, KeyOf(id, *number, project));
    // Tested before the empty file name, so that a refused path is reported even if no file name
    // comes with it, while a path that is merely missing gives none without a report from here.
    if (path.outside) {
        platform::DebugReport("the template of command id " + std::to_string(id)
                              + " lies outside the program folder and is not opened");
        return nullptr;
    }
    if (path.file.empty())
        return nullptr;
    std::unique_ptr<CUnit> part = GetPluginServices().LoadTemplateFile(path.file);
    // Overrides whatever visibility the template file was saved with; parts from the class
    // registry do not pass through here and keep the state they were made in.
    if (part)
        part->m_bShow = true;
    return part;
}
