// A pop-up text input that a worker asks the main window for (the character
// input statement asks for one): the rectangle and the length limit go to
// the UI thread, which runs the input dialog on them and hands the text
// back on OK; the worker waits until the UI thread, or the stop, ends the
// request. One is served at a time.
#pragma once

#include <atomic>
#include <string>

#include "platform/Event.h"
#include "platform/gui/Geometry.h"

struct RunContext;

inline constexpr int kInputOk = 1;      // the dialog's results
inline constexpr int kInputCancel = 2;
inline constexpr int kInputBusy = -1;   // another pop-up input is being served

class RunInputRequest {
public:
    RunInputRequest() = default;
    RunInputRequest(const RunInputRequest&) = delete;
    RunInputRequest& operator=(const RunInputRequest&) = delete;
    virtual ~RunInputRequest() = default;

    // What the dialog shows: its rectangle relative to the LCD and the
    // longest text it takes (bytes of the panel's code page).
    platform::gui::Rect m_rect;
    int m_nMaxLength = 0;

    // What the dialog handed back: the text on OK (in the panel's code
    // page, at most the limit long) and the result.
    std::string m_text;
    bool m_bAccepted = false;
    int m_nResult = kInputCancel;
    // While the worker waits for the dialog.
    std::atomic<bool> m_bWaiting{false};

    // The serving side ends the request: on OK with the text, else without;
    // the waiting worker goes on. Once per request (a second end is ignored).
    void Finish(int result, const std::string& text = {});

private:
    friend int AskPopupInput(RunContext& ctx, RunInputRequest& request);
    platform::Event m_done{platform::Event::Mode::ManualReset};
    std::atomic<bool> m_finished{false};
};

// On a worker: makes `request` the context's pop-up requester, carries it
// to the UI thread and waits until it ends. The dialog's result (kInputOk
// with the text in the request, kInputCancel), or kInputBusy when another
// request is being served (nothing is asked then). A request made once the
// run stops is cancelled at once.
int AskPopupInput(RunContext& ctx, RunInputRequest& request);
