// The serial-settings dialog. The dialog itself is registered by the
// user-interface layer (FunctionSetComInfoDialog); this file holds what the
// settings must be: the values the dialog offers, the defaults it starts a
// value from when the settings hold one it does not offer, and the rule that
// the caller's settings change only on OK with valid, different values.
#include "outside/function/LibrarySupport.h"

#include "platform/Library.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

FunctionComInfoDialog g_dialog = nullptr;

constexpr std::array<uint32_t, 9> kBaudRates{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500};
constexpr std::array<uint32_t, 2> kDataBits{7, 8};
// Stop bits by their code: 0 one, 1 one and a half, 2 two.
constexpr std::array<uint32_t, 3> kStopBits{0, 1, 2};
constexpr uint32_t kMostParity = 2;

constexpr uint32_t kDefaultBaudRate = 9600;
constexpr uint32_t kDefaultDataBits = 8;
constexpr uint32_t kDefaultParity = 0;
constexpr uint32_t kDefaultStopBits = 0;

template <size_t N> bool Offered(const std::array<uint32_t, N>& values, uint32_t v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

bool IsValid(const FunctionComInfo& c)
{
    return Offered(kBaudRates, c.baudRate) && Offered(kDataBits, c.dataBits) && c.parity <= kMostParity
        && Offered(kStopBits, c.stopBits);
}

// The values the dialog starts with.
FunctionComInfo Shown(const FunctionComInfo& settings)
{
    FunctionComInfo c = settings;
    if (!Offered(kBaudRates, c.baudRate))
        c.baudRate = kDefaultBaudRate;
    if (!Offered(kDataBits, c.dataBits))
        c.dataBits = kDefaultDataBits;
    if (c.parity > kMostParity)
        c.parity = kDefaultParity;
    if (!Offered(kStopBits, c.stopBits))
        c.stopBits = kDefaultStopBits;
    return c;
}

} // namespace

VELT_EXPORT void FunctionSetComInfoDialog(FunctionComInfoDialog dialog)
{
    g_dialog = dialog;
}

VELT_STDCALL(int32_t, OnComInfoSet, 8, (FunctionComInfo * settings, void* parent))
{
    if (settings == nullptr || g_dialog == nullptr)
        return 0;
    FunctionComInfo edit = Shown(*settings);
    if (g_dialog(&edit, parent) != 1 || !IsValid(edit))
        return 0;
    if (std::memcmp(&edit, settings, sizeof edit) == 0)
        return 0;
    *settings = edit;
    return 1;
}
