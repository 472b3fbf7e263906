// What a transfer dialog and its worker share: the pause gate, the active
// flag, the one port of the transfer and the dialog the status goes to.
// Everything the worker shows reaches the dialog as a call posted to the UI
// thread that carries its own copy of the text, so no string is shared
// between the threads; a call that arrives after the dialog's window is gone
// is dropped.
#pragma once

#include <atomic>
#include <string>

#include "editor/image/LinkTimings.h"
#include "editor/image/SerialPort.h"
#include "platform/Event.h"

namespace platform::gui {
class Window;
}

// The dialog side: what a worker's status calls do there (UI thread).
class TransferStatusTarget {
public:
    virtual ~TransferStatusTarget() = default;
    virtual void OnStatusText(const std::string& text) = 0;
    virtual void OnProgressRange(int lower, int upper) = 0;
    virtual void OnProgressPos(int pos) = 0;
    virtual void OnProgressShow(bool show) = 0;
    // The text and enable state of the dialog's Cancel/OK button.
    virtual void OnButton(const std::string& text, bool enable) = 0;
    // The worker has done its work and closes the dialog with `result`.
    virtual void OnTransferEnd(int /*result*/) {}
};

class TransferState {
public:
    explicit TransferState(LinkTimings timings = {});
    ~TransferState();
    TransferState(const TransferState&) = delete;
    TransferState& operator=(const TransferState&) = delete;

    // Every try of an exchange first passes the gate; the dialog holds it
    // closed while it asks whether to cancel.
    platform::Event pauseGate{platform::Event::Mode::ManualReset, true};
    // Set while the transfer may go on; cleared when the user cancels and
    // when the worker has reported its end.
    std::atomic<bool> linkActive{false};
    CSerialPort port;
    const LinkTimings timings;

    // The dialog and its window that the status goes to (null: none). Set on
    // the UI thread while no worker runs.
    void SetStatusTarget(const platform::gui::Window* window, TransferStatusTarget* target);

    // Worker side, from any thread.
    void SetDownloadStatus(std::string text) const;
    void SetProgressRange(int lower, int upper) const;
    void SetProgressPos(int pos) const;
    void ShowProgress(bool show) const;
    void SetButton(std::string text, bool enable) const;
    // The worker's last call when the dialog is to close by itself.
    void EndDialog(int result) const;

    // Ends the transfer from the dialog's side: clears the flag, opens the
    // gate and ends a pending read.
    void Stop();

private:
    template <class Call> void Post(Call call) const;

    const platform::gui::Window* m_window = nullptr;
    TransferStatusTarget* m_target = nullptr;
};
