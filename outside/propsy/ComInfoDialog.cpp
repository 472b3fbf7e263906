/*
 * Lets the user pick serial settings from four drop-down lists and returns them to the function
 * library. RegisterComInfoDialog hands over RunComInfoDialog, which runs the dialog on a copy of
 * the settings. OnInitDialog turns each value into a list position, and OnOK turns the positions
 * back into values through the same arrays, so list order and array order must agree.
 */
#include "outside/propsy/ComInfoDialog.h"

#include <iterator>
#include <string>

#include "outside/function/FunctionLibrary.h"
#include "outside/propsy/PageTemplate.h"

namespace propsy {

namespace gui = platform::gui;

namespace {

// The position of a name is the code it stands for, matching kCodes: parity 2 selects "Even".
constexpr const char* kParityNames[] = {"None", "Odd", "Even"};
constexpr const char* kStopBitNames[] = {"1", "1.5", "2"};

platform::res::DialogTemplate ComInfoTemplate()
{
    TemplateBuilder b(ComInfoDialog::kDialogId, "Communication", 160, 100, true);
    b.Static(-1, "Baud rate:", 7, 9, 50, 8).DropList(ComInfoDialog::kIdBaudRate, 60, 7, 90, 100);
    b.Static(-1, "Data bits:", 7, 27, 50, 8).DropList(ComInfoDialog::kIdDataBits, 60, 25, 90, 60);
    b.Static(-1, "Parity:", 7, 45, 50, 8).DropList(ComInfoDialog::kIdParity, 60, 43, 90, 60);
    b.Static(-1, "Stop bits:", 7, 63, 50, 8).DropList(ComInfoDialog::kIdStopBits, 60, 61, 90, 60);
    b.Button(gui::kIdOk, "OK", 46, 81, 50, 14, true).Button(gui::kIdCancel, "Cancel", 100, 81, 50, 14);
    return b.Template();
}

// Fills a list with `names` and selects the entry of `values` equal to
// `current` (the first entry when none is).
template <size_t N>
void FillList(gui::ComboBox* combo, const std::string (&names)[N], const uint32_t (&values)[N], uint32_t current)
{
    if (!combo)
        return;
    // The position in `values` is also the position in the list: 9600 is entry 3 of kBaudRates.
    int selected = 0;
    for (size_t i = 0; i < N; ++i) {
        combo->AddString(names[i]);
        if (values[i] == current)
            selected = static_cast<int>(i);
    }
    combo->SetCurSel(selected);
}

// Gives the value at the selected position, or `old` when the list is missing or the position lies
// outside 0 to N-1.
template <size_t N> uint32_t Chosen(const gui::ComboBox* combo, const uint32_t (&values)[N], uint32_t old)
{
    const int i = combo ? combo->GetCurSel() : gui::kNoItem;
    return i >= 0 && i < static_cast<int>(N) ? values[i] : old;
}

constexpr uint32_t kCodes[] = {0, 1, 2};

} // namespace

// The settings are held by reference and must outlive the dialog.
ComInfoDialog::ComInfoDialog(FunctionComInfo& settings, gui::Window* parent)
    : Dialog(ComInfoTemplate(), parent), m_settings(settings)
{
}

bool ComInfoDialog::OnInitDialog()
{
    // Sized from kBaudRates because FillList takes one N for names and values; arrays of different
    // lengths do not compile.
    std::string bauds[std::size(kBaudRates)];
    for (size_t i = 0; i < std::size(kBaudRates); ++i)
        bauds[i] = std::to_string(kBaudRates[i]);
    std::string bits[std::size(kDataBits)];
    for (size_t i = 0; i < std::size(kDataBits); ++i)
        bits[i] = std::to_string(kDataBits[i]);
    const std::string parities[] = {kParityNames[0], kParityNames[1], kParityNames[2]};
    const std::string stops[] = {kStopBitNames[0], kStopBitNames[1], kStopBitNames[2]};
    FillList(GetCombo(kIdBaudRate), bauds, kBaudRates, m_settings.baudRate);
    FillList(GetCombo(kIdDataBits), bits, kDataBits, m_settings.dataBits);
    FillList(GetCombo(kIdParity), parities, kCodes, m_settings.parity);
    FillList(GetCombo(kIdStopBits), stops, kCodes, m_settings.stopBits);
    return true;
}

void ComInfoDialog::OnOK()
{
    // The values are stored before EndDialog, so they are in place when DoModal returns.
    m_settings.baudRate = Chosen(GetCombo(kIdBaudRate), kBaudRates, m_settings.baudRate);
    m_settings.dataBits = Chosen(GetCombo(kIdDataBits), kDataBits, m_settings.dataBits);
    m_settings.parity = Chosen(GetCombo(kIdParity), kCodes, m_settings.parity);
    m_settings.stopBits = Chosen(GetCombo(kIdStopBits), kCodes, m_settings.stopBits);
    EndDialog(gui::result::Ok);
}

int32_t RunComInfoDialog(FunctionComInfo* settings, void* parent)
{
    if (settings == nullptr)
        return 0;
    // The caller's settings are overwritten only after OK; any other result drops the copy.
    FunctionComInfo edit = *settings;
    // `parent` must have been a gui::Window* when it became void*, since static_cast cannot adjust
    // a pointer to another class.
    ComInfoDialog dialog(edit, static_cast<gui::Window*>(parent));
    if (dialog.DoModal() != gui::result::Ok)
        return 0;
    *settings = edit;
    return 1;
}

bool RegisterComInfoDialog(const function_api::FunctionLibrary& library)
{
    return library.SetComInfoDialog(&RunComInfoDialog);
}

} // namespace propsy
