// The search for the port on which a panel answers, and the link probes.
#include <cctype>
#include <filesystem>
#include <thread>

#include "editor/image/Down.h"
#include "editor/image/DownResult.h"
#include "editor/image/TransferState.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/SerialDevices.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrLinking = 57719;     // "Linking "
constexpr int kStrCantOpen = 57720;    // "Can't open"
constexpr int kStrLinkedPanel = 57721; // "Linked panel"

constexpr uint32_t kFastBaud = 115200;
constexpr uint32_t kSlowBaud = 57600;
constexpr int kProbeTries = 3;
constexpr int kListedComPorts = 16; // the ports the option dialog offers
constexpr const char* kUsbDevice = "\\\\.\\wceusbsh001";

// Compares without regard to case, so "com3" and "COM3" are one port.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

uint32_t ProbeTimeoutMs(const CDown& down)
{
    return static_cast<uint32_t>(down.Transfer().timings.readTimeout.count());
}

// A port that failed to open: told, a pause, result 10.
int CannotOpen(const CDown& down, const std::string& name)
{
    SetDownloadStatus(down, platform::res::ResString(kStrCantOpen) + name + " !");
    std::this_thread::sleep_for(down.Transfer().timings.afterFailedOpen);
    return down_result::kNoComPort;
}

// A name that maps to no device path, or a path that cannot be checked, counts as absent.
bool DeviceExists(std::string_view name, const std::string& softwareIni)
{
    const auto device = platform::SerialDevicePath(name, softwareIni);
    std::error_code ec;
    return device && std::filesystem::exists(*device, ec);
}

// The link command of the running worker: the download's link or the
// upload query; one try.
int FirstExchange(CDown& down)
{
    // The retry count belongs to the whole CDown, so it is put back whatever the exchange
    // returned. A single try is enough here because ProbePanel repeats the whole probe.
    const int saved = down.m_nRetries;
    down.m_nRetries = 1;
    ClassicFrameEngine engine = down.Classic();
    const int code = down.m_bDownloading ? engine.ClassicLink() : engine.ClassicUploadQuery(down.m_uploadRecord);
    down.m_nRetries = saved;
    return code;
}

// One try of the classic probe: the link at 115200 baud, else at 57600, then
// the identity query of a download. -1 when the port would not open.
int ProbeClassicOnce(CDown& down, const std::string& port)
{
    CSerialPort& serial = down.Transfer().port;
    const uint32_t timeout = ProbeTimeoutMs(down);
    if (!serial.Open(port, kFastBaud, timeout))
        return -1;
    int code = FirstExchange(down);
    // Only a time-out leads to the slower speed; any other code, a cancel included, is kept. The
    // port is closed first because the speed is set by Open.
    if (code == down_result::kTimeOut) {
        serial.Close();
        if (!serial.Open(port, kSlowBaud, timeout))
            return -1;
        code = FirstExchange(down);
    }
    // The identity code replaces the link's, so a time-out here makes ProbePanel start again from
    // the link.
    if (code == down_result::kOk && down.m_bDownloading) {
        std::this_thread::sleep_for(down.Transfer().timings.afterLink);
        code = down.Classic().ClassicIdentity(down.m_panelIdentity);
    }
    return code;
}

} // namespace

// On success the port stays open at the speed that answered; on every other way out it is closed.
// A silent port costs up to six link exchanges, three tries at two speeds. Only time-outs are
// repeated, and a port that does not open ends the probe at once.
int ProbePanel(CDown& down, const std::string& port)
{
    SetDownloadStatus(down, platform::res::ResString(kStrLinking) + port + "...");
    for (int attempt = 0; attempt < kProbeTries; ++attempt) {
        const int code = ProbeClassicOnce(down, port);
        if (code < 0)
            return CannotOpen(down, port);
        if (code == down_result::kOk) {
            SetDownloadStatus(down, platform::res::ResString(kStrLinkedPanel));
            return code;
        }
        down.Transfer().port.Close();
        if (code != down_result::kTimeOut)
            return code;
    }
    return down_result::kTimeOut;
}

// `name` is what the user sees and `device` what is opened; they differ for the USB port. Unlike
// the classic probe this one uses a single speed. The port is left open only on success.
int ProbeQDPanel(CDown& down, const std::string& name, const std::string& device, uint32_t readTimeoutMs)
{
    SetDownloadStatus(down, platform::res::ResString(kStrLinking) + name + "...");
    CSerialPort& serial = down.Transfer().port;
    for (int attempt = 0; attempt < kProbeTries; ++attempt) {
        if (!serial.Open(device, kSlowBaud, readTimeoutMs))
            return CannotOpen(down, name);
        const int code = down.QD().QDLink();
        if (code == down_result::kOk) {
            SetDownloadStatus(down, platform::res::ResString(kStrLinkedPanel));
            return code;
        }
        serial.Close();
        if (code != down_result::kTimeOut)
            return code;
    }
    return down_result::kTimeOut;
}

bool ListComPorts(std::vector<std::string>& out)
{
    out.clear();
    const std::string softwareIni = platform::JoinPath(platform::GetProgramDir(), "SoftWare.ini");
    const platform::IniFile ini(softwareIni);
    // A section in SoftWare.ini replaces the COM1 to COM16 scan entirely, even when none of its
    // devices exist. The USB name is left out because FindPanelPort probes that port itself for QD
    // panels.
    if (ini.HasSection(platform::kSerialDevicesSection)) {
        for (const std::string& key : ini.Keys(platform::kSerialDevicesSection))
            if (!SameName(key, std::string(platform::kUsbPortName)) && DeviceExists(key, softwareIni))
                out.push_back(key);
    } else {
        for (int n = 1; n <= kListedComPorts; ++n) {
            const std::string name = "COM" + std::to_string(n);
            if (DeviceExists(name, softwareIni))
                out.push_back(name);
        }
    }
    return !out.empty();
}

// Tries USB first for a QD panel, then the default port, then the other listed ports, until one
// answers or the user cancels. On success the port is left open for the transfer.
int FindPanelPort(CDown& down)
{
    const uint32_t timeout = ProbeTimeoutMs(down);
    const auto probe = [&](const std::string& port) {
        return down.m_bQDPanel ? ProbeQDPanel(down, port, port, timeout) : ProbePanel(down, port);
    };
    const auto ends = [](int code) { return code == down_result::kOk || code == down_result::kCancelled; };
    if (down.m_bQDPanel) {
        const int code = ProbeQDPanel(down, std::string(platform::kUsbPortName), kUsbDevice, timeout);
        // In user mode 0 a QD panel is looked for on USB only, so the USB result is final whatever
        // it is.
        if (down.job.userMode == 0 || ends(code))
            return code;
    }
    std::vector<std::string> ports;
    // With no port listed the search ends here, before the default port is tried.
    if (!ListComPorts(ports))
        return down_result::kNoComPort;
    // The default port goes first, whether listed or not, and is skipped in the loop so that it is
    // not probed twice. With default COM3 and the list COM1, COM3, COM4 the order is COM3, COM1,
    // COM4.
    std::string answered = down.job.defaultComPort;
    int code = probe(answered);
    for (size_t i = 0; !ends(code) && i < ports.size(); ++i) {
        if (SameName(ports[i], down.job.defaultComPort))
            continue;
        answered = ports[i];
        code = probe(answered);
    }
    // Only a port that answered becomes the new default, which the next search tries first. A QD
    // panel found by the USB probe has returned above and leaves the default as it was.
    if (code == down_result::kOk) {
        platform::WriteIniString(platform::JoinPath(platform::GetProgramDir(), "Option.dat"), "software",
                                 "DefaultComPort", answered);
        if (down.job.keepDefaultPort)
            down.job.keepDefaultPort(answered);
    }
    // When no port answered, this is the code of the port probed last; the results of earlier
    // ports are not kept.
    return code;
}
