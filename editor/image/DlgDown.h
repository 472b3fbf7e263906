// The Download dialog: starts the transfer worker from its first timer tick,
// shows the worker's status and progress, and lets the user hold and cancel
// the transfer. The dialog ends only after its worker has ended: on any end
// it stops the transfer (flag cleared, gate open, pending read woken) and
// waits for the worker while the UI keeps running its events; the worker's
// calls that arrive after the dialog's window is gone are dropped. A worker
// that closes the dialog itself gives it its result even when a click after
// the worker had reported its end (on the button just turned to "OK")
// started the dialog's end first. The
// Upload dialog is the same on controls of its own (CDlgUpload).
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "editor/image/TransferState.h"
#include "platform/gui/Dialog.h"

// The controls and the cancel question of a transfer dialog.
struct TransferDialogIds {
    int statusText;
    int progress;
    int button;
    int cancelQuestion; // string id
};

class CDlgDown : public platform::gui::Dialog, public TransferStatusTarget {
public:
    static constexpr int kDialogId = 197;
    static constexpr int kStatusText = 1117;
    static constexpr int kProgress = 1116;
    static constexpr int kCancelButton = 1121;
    static constexpr int kStartTimer = 1;
    static constexpr int kStartDelayMs = 50;

    // The worker runs the whole transfer on its own thread and reports
    // through `state`.
    using Worker = std::function<void(TransferState& state)>;

    CDlgDown(platform::res::DialogTemplate dialogTemplate, TransferState& state, Worker worker,
             platform::gui::Window* parent = nullptr);
    ~CDlgDown() override;

    bool OnInitDialog() override;
    void OnTimer(int id) override;
    // While the transfer is active: holds the worker at the gate and asks
    // whether to cancel; once it has ended, closes the dialog.
    void OnCancel() override;
    // Closes without asking.
    void OnClose() override;

    void OnStatusText(const std::string& text) override;
    void OnProgressRange(int lower, int upper) override;
    void OnProgressPos(int pos) override;
    void OnProgressShow(bool show) override;
    void OnButton(const std::string& text, bool enable) override;
    void OnTransferEnd(int result) override;

    const std::string& StatusText() const { return m_status; }
    bool WorkerStarted() const { return m_started; }

protected:
    // A transfer dialog with other controls (the Upload dialog).
    CDlgDown(const TransferDialogIds& ids, platform::res::DialogTemplate dialogTemplate, TransferState& state,
             Worker worker, platform::gui::Window* parent);

private:
    void AskCancel();
    // Stops the transfer, waits for the worker and ends the dialog.
    void EndTransfer(int result);
    void WaitForWorker();

    const TransferDialogIds m_ids;
    TransferState& m_state;
    Worker m_worker;
    std::string m_status;
    std::thread m_thread;
    std::atomic<bool> m_workerDone{false};
    std::optional<int> m_workerResult; // the worker's own close, while ending
    bool m_started = false;
    bool m_ending = false;
};
