#include "editor/screen/DlgTemptype.h"

#include "platform/resources/ResourceModule.h"

namespace {

// The types in list order: a string-table id, or a text of the type's own.
struct TypeText {
    int stringId;
    const char* text;
};

constexpr TypeText kTypeTexts[CDlgTemptype::kTypeCount] = {
    {57766, nullptr}, // 0 QC20X text
    {57767, nullptr}, // 1 QC20X dynamic text
    {57768, nullptr}, // 2 QC20X Lamp
    {57769, nullptr}, // 3 QC20X Bit Button
    {57770, nullptr}, // 4 QC20X Lamp Button
    {57771, nullptr}, // 5 QC20X Screen Jump
    {202, nullptr}, // 6 Display Digital
    {269, nullptr}, // 7 Display Alarm
    {201, nullptr}, // 8 Display Text
    {207, nullptr}, // 9 Digital Input
    {57668, nullptr}, // 10 Digital Key Board
    {46, nullptr}, // 11 User Input
    {17, nullptr}, // 12 Call Window
    {57772, nullptr}, // 13 QC20X Dynamic Map
    {57773, nullptr}, // 14 QC20X Screen Jump(Limit)
    {57774, nullptr}, // 15 QC20X Stick(vertical)
    {57775, nullptr}, // 16 QC20X Stick(Horizon)
    {57776, nullptr}, // 17 QC20X Data Input(Key Board)
    {57671, nullptr}, // 18 Warn List
    {57777, nullptr}, // 19 QB20 Data Input
    {57778, nullptr}, // 20 QB20 Bit Button
    {57779, nullptr}, // 21 QB20 Screen Jump
    {236, nullptr}, // 22 Window Button
    {57672, nullptr}, // 23 Print List
    {256, nullptr}, // 24 ASCII Input
    {57673, nullptr}, // 25 Data Set
    {57674, nullptr}, // 26 Text Key Board(Big)
    {57675, nullptr}, // 27 Text Key Board(Small)
    {232, nullptr}, // 28 Down Recipe
    {57781, nullptr}, // 29 Up Recipe
    {57781, nullptr}, // 30 Up Recipe
    {57782, nullptr}, // 31 Display Real Trend
    {57783, nullptr}, // 32 Real Trend Sample Save
    {57784, nullptr}, // 33 QB20 Window Button
    {57785, nullptr}, // 34 QB20 Set Data
    {57786, nullptr}, // 35 QB20 Up Recipe
    {57787, nullptr}, // 36 QB20 Down Recipe
    {57788, nullptr}, // 37 QC Function Button
    {57789, nullptr}, // 38 Discrete Trend Map
    {57679, nullptr}, // 39 Display Date
    {281, nullptr}, // 40 Clock
    {57790, nullptr}, // 41 SubFunction_Set Coil
    {57791, nullptr}, // 42 SubFunction_Reset Coil
    {57792, nullptr}, // 43 SubFunction_Reverse Coil
    {57793, nullptr}, // 44 SubFunction_Copy Coil
    {57794, nullptr}, // 45 SubFunction_Screen Jump
    {57795, nullptr}, // 46 SubFunction_Set Data
    {57796, nullptr}, // 47 SubFunction_Copy Register
    {57797, nullptr}, // 48 SubFunction_User Input
    {57798, nullptr}, // 49 SubFunction_Open Window
    {57799, nullptr}, // 50 SubFunction_Close Window
    {57800, nullptr}, // 51 SubFunction_Down Recipe
    {57801, nullptr}, // 52 SubFunction_Up Recipe
    {57873, nullptr}, // 53 SubFunction_Data Block Transmit
    {57802, nullptr}, // 54 SubFunction_Arithmetic
    {57803, nullptr}, // 55 Real Trend Line
    {57804, nullptr}, // 56 QB Function Button
    {57805, nullptr}, // 57 Continue Trend Map
    {57684, nullptr}, // 58 Indirect Seek
    {57684, nullptr}, // 59 Indirect Seek
    {12, nullptr}, // 60 Buzzer
    {57, nullptr}, // 61 LCD Light Control
    {57806, nullptr}, // 62 QCChinese Input
    {57807, nullptr}, // 63 QC Valve
    {329, nullptr}, // 64 Pipe
    {57808, nullptr}, // 65 Pump
    {332, nullptr}, // 66 Auto Wind
    {57809, nullptr}, // 67 QB Valve
    {335, nullptr}, // 68 Display Histroy Event
    {57685, nullptr}, // 69 Event Save
    {349, nullptr}, // 70 Real Time Event
    {57686, nullptr}, // 71 Event Button
    {57810, nullptr}, // 72 Next Event
    {57811, nullptr}, // 73 Back Page
    {57812, nullptr}, // 74 Next Page
    {57813, nullptr}, // 75 Empty Record
    {57814, nullptr}, // 76 Histroy Event Line
    {57815, nullptr}, // 77 Real Event Line
    {57816, nullptr}, // 78 Resize Dynamic Text
    {0, ""}, // 79
    {377, nullptr}, // 80 Histroy data map
    {378, nullptr}, // 81 histroy data map unit
    {389, nullptr}, // 82 LampEx
    {57769, nullptr}, // 83 QC20X Bit Button
    {57770, nullptr}, // 84 QC20X Lamp Button
    {396, nullptr}, // 85 Retort
    {57848, nullptr}, // 86 Function Key EX
    {57808, nullptr}, // 87 Pump
    {332, nullptr}, // 88 Auto Wind
    {57785, nullptr}, // 89 QB20 Set Data
    {57773, nullptr}, // 90 QC20X Screen Jump(Limit)
    {46, nullptr}, // 91 User Input
    {236, nullptr}, // 92 Window Button
    {397, nullptr}, // 93 Motor
    {57807, nullptr}, // 94 QC Valve
    {57809, nullptr}, // 95 QB Valve
    {57778, nullptr}, // 96 QB20 Bit Button
    {57787, nullptr}, // 97 QB20 Down Recipe
    {57786, nullptr}, // 98 QB20 Up Recipe
    {57784, nullptr}, // 99 QB20 Window Button
    {57785, nullptr}, // 100 QB20 Set Data
    {57779, nullptr}, // 101 QB20 Screen Jump
    {57686, nullptr}, // 102 Event Button
    {408, nullptr}, // 103 Standard Key Input
    {409, nullptr}, // 104 Instrument
    {0, "BitButtonEx2"}, // 105
    {0, "ScreenJumpEx2"}, // 106
    {0, "SetDataEx2"}, // 107
    {0, "UserInputEx2"}, // 108
    {0, "WinButtonEx2"}, // 109
    {0, "LampEx2"}, // 110
    {0, "LampButtonEx2"}, // 111
    {0, "StaticTextEx"}, // 112
    {0, "DynaTextEx"}, // 113
    {0, "DynaTextAccordToValueEx"}, // 114
    {0, ""}, // 115
    {0, "DispPLCEx"}, // 116
    {0, "WarnDispEx"}, // 117
    {0, "DispAscEx"}, // 118
    {0, "QC10 Entrix"}, // 119
    {0, "qb10 Entrix"}, // 120
    {0, "AscInputEx"}, // 121
    {0, "ChineseInputEx"}, // 122
    {0, "Stick"}, // 123
    {0, "QC10 ValveEx2"}, // 124
    {0, "Qb10 ValveEx2"}, // 125
    {0, "PipeEx2"}, // 126
    {0, "PumpEx2"}, // 127
    {0, "AutoWindEx2"}, // 128
    {0, "Scale"}, // 129
    {0, "ScreenJumpEx3"}, // 130
    {0, "HorseLamp"}, // 131
    {0, "HorseText"}, // 132
    {0, "HorseData"}, // 133
    {0, "Grid"}, // 134
    {0, "GridTextCall"}, // 135
    {0, "GridInputWrite"}, // 136
    {0, "GridOnClick"}, // 137
    {57972, nullptr}, // 138 XYTrend
    {0, "XYTrend_PickSave"}, // 139
    {0, "function_Code"}, // 140
    {0, "ScreenJumpEx3_QB"}, // 141
    {0, "QA10 Entrix"}, // 142
    {0, "AlarmListEx"}, // 143
    {0, "TimeTrend"}, // 144
    {0, "TimeTrend Pick Save"}, // 145
    {0, "Pick Save Export"}, // 146
    {0, "Sub Func Import"}, // 147
    {0, "Sub Func Export"}, // 148
    {58065, nullptr}, // 149 XY Poly Map
};

} // namespace

std::string TemplateTypeText(int type)
{
    if (type < 0 || type >= CDlgTemptype::kTypeCount)
        return {};
    const TypeText& entry = kTypeTexts[type];
    return entry.stringId ? platform::res::ResString(entry.stringId) : std::string(entry.text);
}

CDlgTemptype::CDlgTemptype(bool openFileDialog, std::string defaultExtension, std::string fileName, uint32_t flags,
                           std::string filter, platform::gui::Window* parent)
    : CTemplateFileDialog(kTemplateId, openFileDialog, std::move(defaultExtension), std::move(fileName), flags,
                          std::move(filter), parent)
{
}

bool CDlgTemptype::OnInitDialog()
{
    SetItemInt(kVersionEdit, m_nVersion);
    if (platform::gui::ComboBox* types = GetCombo(kTypeCombo)) {
        types->ResetContent();
        for (int type = 0; type < kTypeCount; ++type)
            types->AddString(TemplateTypeText(type));
        types->SetCurSel(m_nType >= 0 && m_nType < kTypeCount ? m_nType : kTypeCount - 1);
    }
    return true;
}

void CDlgTemptype::OnDestroy()
{
    if (const platform::gui::ComboBox* types = GetCombo(kTypeCombo))
        m_nType = types->GetCurSel();
    m_nVersion = GetItemDecimal(kVersionEdit);
}
