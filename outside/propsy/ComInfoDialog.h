// The serial-settings dialog that the function library's _OnComInfoSet@8
// runs: baud rate, data bits, parity and stop bits of one port, each a
// drop-down list. The dialog edits the settings it is given only when it is
// closed with OK; the library decides whether they reach its caller.
#pragma once

#include <cstdint>

#include "outside/function/FunctionApi.h"
#include "platform/gui/Dialog.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace function_api {
class FunctionLibrary;
}

namespace propsy {

class ComInfoDialog : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 30800;
    static constexpr int kIdBaudRate = 1001;
    static constexpr int kIdDataBits = 1002;
    static constexpr int kIdParity = 1003;
    static constexpr int kIdStopBits = 1004;

    // The values offered, in list order. Parity: 0 none, 1 odd, 2 even;
    // stop bits: 0 one, 1 one and a half, 2 two.
    static constexpr uint32_t kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500};
    static constexpr uint32_t kDataBits[] = {7, 8};

    ComInfoDialog(FunctionComInfo& settings, platform::gui::Window* parent);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    FunctionComInfo& m_settings;
};

// The dialog as the function library calls it: `parent` is the
// platform::gui::Window that asked (or null). 1 on OK, 0 on Cancel.
int32_t RunComInfoDialog(FunctionComInfo* settings, void* parent);

// Hands RunComInfoDialog to the loaded function library; false when the
// library or its seam is not there.
bool RegisterComInfoDialog(const function_api::FunctionLibrary& library);

} // namespace propsy

VELT_API_END
