/*
 * Carries a worker's status reports to the dialog and the dialog's stop request to the worker.
 * Each report becomes a small call on the target that Post queues for the UI thread, so the worker
 * does not wait for the dialog to handle it.
 */
#include "editor/image/TransferState.h"

#include "platform/gui/UiThread.h"

TransferState::TransferState(LinkTimings t) : port(t), timings(t) {}

TransferState::~TransferState() = default;

void TransferState::SetStatusTarget(const platform::gui::Window* window, TransferStatusTarget* target)
{
    m_window = window;
    m_target = target;
}

template <class Call> void TransferState::Post(Call call) const
{
    // Without a window or target the report is dropped, so a transfer can run with no dialog.
    if (!m_window || !m_target)
        return;
    // Copied to a local so that the queued call holds the target itself and does not reach back
    // into this object.
    TransferStatusTarget* target = m_target;
    platform::gui::PostToUiThread(*m_window, [target, call = std::move(call)] { call(*target); });
}

void TransferState::SetDownloadStatus(std::string text) const
{
    Post([text = std::move(text)](TransferStatusTarget& t) { t.OnStatusText(text); });
}

void TransferState::SetProgressRange(int lower, int upper) const
{
    Post([lower, upper](TransferStatusTarget& t) { t.OnProgressRange(lower, upper); });
}

void TransferState::SetProgressPos(int pos) const
{
    Post([pos](TransferStatusTarget& t) { t.OnProgressPos(pos); });
}

void TransferState::ShowProgress(bool show) const
{
    Post([show](TransferStatusTarget& t) { t.OnProgressShow(show); });
}

void TransferState::SetButton(std::string text, bool enable) const
{
    Post([text = std::move(text), enable](TransferStatusTarget& t) { t.OnButton(text, enable); });
}

void TransferState::EndDialog(int result) const
{
    Post([result](TransferStatusTarget& t) { t.OnTransferEnd(result); });
}

void TransferState::Stop()
{
    // The flag is cleared before the gate opens and the read ends, so a worker released by either
    // already finds the transfer inactive.
    linkActive = false;
    pauseGate.Set();
    port.WakeRead();
}
