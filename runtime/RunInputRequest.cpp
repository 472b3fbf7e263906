#include "runtime/RunInputRequest.h"

#include "runtime/RunContext.h"

void RunInputRequest::Finish(int result, const std::string& text)
{
    if (m_finished.exchange(true))
        return;
    m_bAccepted = result == kInputOk;
    m_text = m_bAccepted ? text : std::string();
    m_nResult = result;
    m_done.Set();
}

int AskPopupInput(RunContext& ctx, RunInputRequest& request)
{
    RunInputRequest* none = nullptr;
    if (!ctx.inputRequester.compare_exchange_strong(none, &request))
        return kInputBusy;
    request.m_bAccepted = false;
    request.m_finished = false;
    request.m_done.Reset();
    request.m_bWaiting = true;
    // The stop looks at the requester after it has set the stop flag: either
    // it finds this request or this request finds the flag.
    if (ctx.stop.load() != 0 || !ctx.postInputRequest)
        request.Finish(kInputCancel);
    else
        ctx.postInputRequest();
    request.m_done.Wait();
    request.m_bWaiting = false;
    ctx.inputRequester = nullptr;
    return request.m_nResult;
}
