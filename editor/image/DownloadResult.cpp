// The end of a transfer: the result code's text, the finish command that
// tells the panel the conversation ends, and the dialog's last state.
#include <array>
#include <utility>

#include "editor/image/Down.h"
#include "editor/image/DownResult.h"
#include "editor/image/SystemErrorText.h"
#include "editor/image/TransferState.h"
#include "editor/project/ProjectFile.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrOk = 57718; // "OK"

// Texts by string id.
constexpr std::array<std::pair<int, int>, 8> kResultStrings{{
    {down_result::kOk, 57715},             // "Download finish !"
    {down_result::kCancelled, 57726},      // "Download canceled"
    {down_result::kTimeOut, 57727},        // "Time out, check cable please !"
    {down_result::kPanelMismatch, 57728},  // "Panel not consistant, can't Download !"
    {down_result::kPanelMismatch2, 57729}, // "Panel not consistant, can't Download !"
    {down_result::kPanelMemory, 57730},    // "Inadequate panel memory, can't Download !"
    {down_result::kNoComPort, 57851},      // "No useful com port !"
    {down_result::kPswLack, 386},          // "PSW Lack!"
}};

// A classic panel's error bytes 1 to 6.
constexpr std::array<const char*, 6> kPanelErrorTexts{
    "write_Flash-ROM address error !",
    "write Flash-ROM length error !",
    "can not erase Flash-ROM !",
    "can not write data into Flash-ROM !",
    "password locked !",
    "without project source data !",
};

std::string WithoutLineEnd(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::string FileErrorText(const CDown& down)
{
    const std::string system = WithoutLineEnd(SystemErrorText(down.m_nLastFileError));
    return "QD file error (" + down.m_strCurrentFile + ") !  ( " + system + " )";
}

// The codes after which the panel is told that the conversation ends.
bool SendsFinish(int code)
{
    return code != down_result::kOk && code != down_result::kCancelled && code != down_result::kTimeOut
           && code != down_result::kNoComPort;
}

} // namespace

std::string DownloadResultText(const CDown& down, int code)
{
    for (const auto& [result, id] : kResultStrings)
        if (result == code)
            return platform::res::ResString(id);
    const int panelError = code - down_result::kPanelErrorBase;
    if (panelError >= 1 && panelError <= static_cast<int>(kPanelErrorTexts.size()))
        return kPanelErrorTexts[static_cast<size_t>(panelError - 1)];
    if (code == down_result::kQDFileError)
        return FileErrorText(down);
    if (code == down_result::kOwnText)
        return down.m_strResultText;
    return {};
}

int ReportDownloadResult(CDown& down, int code)
{
    // A probe that failed has closed the port: nothing to send it on.
    if (SendsFinish(code) && down.Transfer().port.IsOpen()) {
        if (down.m_bQDPanel)
            down.QD().QDFinish();
        else
            down.Classic().ClassicFinish();
    }
    FinishDownload(down, DownloadResultText(down, code));
    return code;
}

int ReportCheckResult(CDown& down, int code, const std::string& text)
{
    if (code != down_result::kCheckText)
        return ReportDownloadResult(down, code);
    FinishDownload(down, text);
    return code;
}

int FinishDownload(CDown& down, const std::string& text)
{
    TransferState& transfer = down.Transfer();
    transfer.linkActive = true;
    SetDownloadStatus(down, text);
    transfer.SetButton(platform::res::ResString(kStrOk), true);
    transfer.linkActive = false;
    transfer.port.Close();
    return 0;
}
