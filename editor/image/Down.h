// The download worker: it finds the port on which a panel answers, sets up
// the link, hands over to the conversation of the panel's family (classic
// frame protocol or the QD series' byte commands) and ends with one result
// text in the dialog. The search and link functions serve the upload worker
// too, which reports through its own dialog.
//
// The state of one transfer is a CDown that the command makes for it and
// hands to the worker; its members keep the names the transfer code has
// always given them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/image/ByteCommandEngine.h"
#include "editor/image/ClassicFrameEngine.h"

class ConfirmedCode;
struct ProjectData;
struct QDFile;
class TransferState;

// The largest zipped project source that an upload reads unless the
// options say otherwise: 16 MB.
inline constexpr uint32_t kDefaultUploadLimit = 16u << 20;

// What the command hands the worker when it starts it: copies of the
// editor's options, since the worker runs apart from the UI.
struct DownloadJob {
    // The project to download. The UI thread neither writes nor walks it
    // while the worker runs.
    ProjectData* project = nullptr;
    std::string defaultComPort = "COM1"; // Option.dat [software] DefaultComPort
    int userMode = 0;                    // Option.dat [software] UserMode
    // Called on the worker with the port that answered, after Option.dat
    // has it (the command posts it to the UI thread).
    std::function<void(const std::string& port)> keepDefaultPort;
    // Upload: asks the user for the upload code and waits for the answer
    // (nullopt: cancelled), and the largest zipped source it reads
    // (Option.dat [software] UploadLimit).
    std::function<std::optional<uint32_t>()> askUploadCode;
    uint32_t uploadLimit = kDefaultUploadLimit;
    // The user's confirmed code, asked about on the UI thread before the
    // worker starts; the worker's builds only read it.
    ConfirmedCode* confirmedCode = nullptr;
};

class CDown {
public:
    explicit CDown(DownloadJob job = {}) : job(std::move(job)) {}

    int m_nRetries = 3;              // tries per classic frame exchange
    bool m_bDownloading = false;     // the download worker runs (else the upload worker)
    TransferState* m_pDownDlg = nullptr;
    TransferState* m_pUpDlg = nullptr;
    bool m_bQDPanel = false;
    uint32_t m_nLastFileError = 0;   // a QD-series panel's Win32 error code
    std::string m_strCurrentFile;    // the file a QD-series transfer handles
    std::string m_strResultText;     // the final text of result kOwnText
    classic::IdentityRecord m_panelIdentity{}; // the classic panel's answer to the identity query
    classic::UploadSource m_uploadRecord{};    // its answer to the upload query
    std::string m_strUploadedProject;          // the project file an upload unpacked

    DownloadJob job;

    // The running dialog's transfer: the download's or the upload's (set).
    TransferState& Transfer() const { return m_bDownloading ? *m_pDownDlg : *m_pUpDlg; }
    ClassicFrameEngine Classic() { return {Transfer(), m_nRetries}; }
    ByteCommandEngine QD() { return {Transfer(), m_nLastFileError}; }
};

// The worker's entry: the whole download on `dialog`'s transfer.
void DownloadThread(CDown& down, TransferState& dialog);

// Finds and opens the panel's port: 0, or 1, 2, 10 or a panel's code.
int FindPanelPort(CDown& down);
// The classic link probe on one COM port (the download's link and identity
// query, or the upload query).
int ProbePanel(CDown& down, const std::string& port);
// The QD series' link probe on one port or the USB device.
int ProbeQDPanel(CDown& down, const std::string& name, const std::string& device, uint32_t readTimeoutMs);
// The COM names of SoftWare.ini [SerialDevices], in file order, whose device
// exists; without that section COM1 to COM16 whose default device exists.
// False when there is none.
bool ListComPorts(std::vector<std::string>& out);

// The status text to the running dialog.
void SetDownloadStatus(const CDown& down, std::string text);
// The final text of `code`.
std::string DownloadResultText(const CDown& down, int code);
// Tells the panel that the conversation ends (for a code that asks it and
// while the port is open), shows the code's text and ends; the code.
int ReportDownloadResult(CDown& down, int code);
// Code 12 ends with the version check's own `text`; others are reported as above.
int ReportCheckResult(CDown& down, int code, const std::string& text);
// The end of every download: the saved device ini back, the text shown,
// the dialog's button made "OK", the transfer ended and the port closed. 0.
int FinishDownload(CDown& down, const std::string& text);

// The conversations of the two families after the link is up; each reports
// its own result.
int DownloadClassic(CDown& down);
int DownloadQD(CDown& down);

// The classic panel's identity (kept by the probe) against the project's
// panel template: 0 to go on, with the panel's memory limit (0: none) and
// whether it needs new firmware; else a result code (3, or 12 with
// `message`). Nothing is reported here.
int CheckClassicVersion(CDown& down, uint32_t& memoryLimit, bool& firmwareNeeded, std::string& message);
// New firmware for a classic panel (BuildClassicFirmware), with
// `downloadDeviceIni` the download port's device of this download: 0, or
// the code that ends the download (ours, with its text, when the firmware
// cannot be put together; nothing was sent then).
int ClassicFirmwareUpdate(CDown& down, const std::string& downloadDeviceIni);

// The QD-series panel's identity against the project's panel template: 0
// when the download may go on; otherwise the check has reported its end
// (code 3, 12 with its refusal, or the identity exchange's code).
int CheckQDVersion(CDown& down);
// One file to a QD-series panel: opened, then skipped when Version.ini
// names it with the panel's version (other than 0), else sent whole and
// closed. A local copy that cannot be read answers 193 for the system's
// code 2; the caller reports every code.
int SendQDFile(CDown& down, const QDFile& file);
// The run-data file and the screen library of a QD-series download; every
// failure is reported here.
int WritePanelRunData(CDown& down);
// Links the QD-series panel's screen library from the build's function
// numbers: false at once without any, else whether the library was made.
bool LinkScreenLibrary(const std::vector<uint32_t>& functionNumbers);
