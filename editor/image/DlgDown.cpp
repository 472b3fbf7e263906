/*
 * Runs a transfer worker on its own thread behind a modal dialog. Initialisation prepares the
 * shared transfer state and sets a timer, whose tick starts the thread; the worker's reports come
 * back through the status target methods. A user's cancel first holds the worker at the pause
 * gate, while every regular end goes through EndTransfer, which stops the state, waits for the
 * thread and only then closes the dialog.
 */
#include "editor/image/DlgDown.h"

#include <chrono>

#include "platform/gui/Application.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrPreparingData = 57713; // "Preparing Data..."
constexpr int kStrOk = 57718;            // "OK"
constexpr int kStrCancelQuestion = 57736; // "Cancel Download?"
constexpr int kStrDataDownload = 57737;   // "Data Download"

} // namespace

CDlgDown::CDlgDown(platform::res::DialogTemplate dialogTemplate, TransferState& state, Worker worker,
                   platform::gui::Window* parent)
    : CDlgDown(TransferDialogIds{kStatusText, kProgress, kCancelButton, kStrCancelQuestion}, std::move(dialogTemplate),
               state, std::move(worker), parent)
{
}

CDlgDown::CDlgDown(const TransferDialogIds& ids, platform::res::DialogTemplate dialogTemplate, TransferState& state,
                   Worker worker, platform::gui::Window* parent)
    : Dialog(std::move(dialogTemplate), parent), m_ids(ids), m_state(state), m_worker(std::move(worker))
{
}

CDlgDown::~CDlgDown()
{
    // Covers a dialog destroyed without EndTransfer: destroying a std::thread that is still
    // joinable would terminate the program. The stop comes first so that the join can finish.
    if (m_thread.joinable()) {
        m_state.Stop();
        m_thread.join();
    }
    m_state.SetStatusTarget(nullptr, nullptr);
}

bool CDlgDown::OnInitDialog()
{
    ShowItem(m_ids.progress, false); // the worker shows it when data flows
    m_state.linkActive = true;
    m_state.pauseGate.Set();
    m_state.SetStatusTarget(this, this);
    OnClick(m_ids.button, [this] { OnCancel(); });
    // The timer is set last, so the active flag, the open gate and the status target are in place
    // before the worker can start.
    GetTimers().Set(kStartTimer, kStartDelayMs);
    return true;
}

void CDlgDown::OnTimer(int id)
{
    if (id != kStartTimer)
        return;
    // The timer would go on ticking; one tick is enough, and m_started guards against a second
    // thread.
    GetTimers().Kill(kStartTimer);
    if (m_started || m_ending || !m_worker)
        return;
    m_started = true;
    m_thread = std::thread([this] {
        m_worker(m_state);
        // Set as the worker's last act, so WaitForWorker can poll it and the join that follows is
        // brief.
        m_workerDone = true;
    });
}

void CDlgDown::OnCancel()
{
    if (m_ending)
        return;
    if (m_state.linkActive)
        AskCancel();
    else
        EndTransfer(platform::gui::result::Cancel);
}

void CDlgDown::AskCancel()
{
    namespace style = platform::gui::prompt_style;
    m_state.pauseGate.Reset(); // the worker stops before its next try
    const int answer = platform::gui::MessageBoxById(m_ids.cancelQuestion, platform::res::ResString(kStrDataDownload),
                                                     style::YesNo | style::IconQuestion | style::DefaultButton2);
    // Every answer but Yes opens the gate again and the transfer goes on.
    if (answer != platform::gui::result::Yes) {
        m_state.pauseGate.Set();
        return;
    }
    if (GetItemText(m_ids.button) == platform::res::ResString(kStrOk))
        EnableItem(m_ids.button, false);
    // This only stops the transfer; the dialog stays open until the worker reports its end or the
    // user closes it.
    m_state.Stop();
}

void CDlgDown::OnClose()
{
    if (!m_ending)
        EndTransfer(platform::gui::result::Cancel);
}

void CDlgDown::EndTransfer(int result)
{
    // Set before events are processed below, so that a further click or close does not enter this
    // method again.
    m_ending = true;
    // Must be read before Stop(), which clears linkActive itself; afterwards a finished worker
    // could not be told from a stopped one.
    const bool workerReportedItsEnd = m_started && !m_state.linkActive;
    GetTimers().Kill(kStartTimer);
    m_state.Stop();
    WaitForWorker();
    m_state.SetStatusTarget(nullptr, nullptr);
    // If the user clicks the finished dialog's button, `result` is Cancel; when the worker's own
    // OK arrives during the wait, the dialog ends with OK. A transfer that was still active keeps
    // `result`.
    EndDialog(workerReportedItsEnd ? m_workerResult.value_or(result) : result);
}

void CDlgDown::WaitForWorker()
{
    if (!m_thread.joinable())
        return;
    // A plain join would block the UI thread and hang on a worker that waits for it, as
    // AskUploadCode does; so events are processed between short sleeps.
    while (!m_workerDone) {
        platform::gui::ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    m_thread.join();
    platform::gui::ProcessEvents(); // its last reports, while the dialog still shows
}

void CDlgDown::OnStatusText(const std::string& text)
{
    m_status = text;
    SetItemText(m_ids.statusText, m_status);
    // The button is disabled while exactly this text is shown, so the user cannot cancel by it in
    // that phase; the next different text enables it again.
    EnableItem(m_ids.button, m_status != platform::res::ResString(kStrPreparingData));
}

void CDlgDown::OnProgressRange(int lower, int upper)
{
    if (auto* progress = GetRange(m_ids.progress))
        progress->SetRange(lower, upper);
}

void CDlgDown::OnProgressPos(int pos)
{
    if (auto* progress = GetRange(m_ids.progress))
        progress->SetPos(pos);
}

void CDlgDown::OnProgressShow(bool show)
{
    ShowItem(m_ids.progress, show);
}

void CDlgDown::OnButton(const std::string& text, bool enable)
{
    SetItemText(m_ids.button, text);
    EnableItem(m_ids.button, enable);
}

void CDlgDown::OnTransferEnd(int result)
{
    if (m_ending)
        m_workerResult = result; // the dialog is already waiting for its worker
    else
        EndTransfer(result);
}
