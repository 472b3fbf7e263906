// The workers and the beeper of CRunMainWnd, and the hand-over of a unit to a worker.
#include "runtime/RunMainWnd.h"

#include "runtime/OperateLog.h"
#include "runtime/RunUnit.h"

namespace {

// A continuous beep sounds in pieces this long, so that a beep-off or the
// stop ends it within one of them.
constexpr int kContinuousPieceMs = 100;

} // namespace

bool DispatchToWorker(CRunUnit* unit, RunContext* ctx, int value)
{
    if (!ctx || !unit)
        return false;
    WorkerSlot* free = nullptr;
    {
        const std::lock_guard lock(ctx->registerLock);
        for (WorkerSlot& slot : ctx->workers)
            if (!slot.unit) {
                free = &slot;
                slot.unit = unit;
                slot.value = value;
                break;
            }
    }
    if (!free) {
        WriteOperateLog("All five workers are busy; the actions of a touch were dropped.");
        return false;
    }
    free->event.Set();
    return true;
}

void CRunMainWnd::RunWorker(WorkerSlot& slot)
{
    CRunUnit* unit = nullptr;
    {
        const std::lock_guard lock(m_ctx.registerLock);
        unit = slot.unit;
    }
    if (!unit)
        return;
    unit->Execute(&m_ctx, nullptr, nullptr);
    const std::lock_guard lock(m_ctx.registerLock);
    slot.unit = nullptr;
}

void CRunMainWnd::WorkerThread(int /*index*/)
{
    WorkerSlot* mine = nullptr;
    {
        const std::lock_guard lock(m_ctx.registerLock);
        for (WorkerSlot& slot : m_ctx.workers)
            if (!slot.busy) {
                slot.busy = 1;
                mine = &slot;
                break;
            }
    }
    if (!mine)
        return;
    for (;;) {
        mine->event.Wait();
        if (m_ctx.stop.load() != 0)
            return;
        RunWorker(*mine);
    }
}

void CRunMainWnd::BeepThread()
{
    for (;;) {
        m_ctx.beepEvent.Wait();
        if (m_ctx.stop.load() != 0)
            return;
        Beep();
    }
}

bool CRunMainWnd::BeepStep()
{
    if (!m_ctx.beepEvent.WaitFor(std::chrono::milliseconds(0)))
        return false;
    Beep();
    return true;
}

void CRunMainWnd::Beep()
{
    const int ms = m_ctx.beepMs.load();
    if (ms == kBeepContinuous) {
        while (m_ctx.stop.load() == 0 && m_ctx.beepMs.load() == kBeepContinuous)
            m_services.beeper->Beep(kBeepHertz, kContinuousPieceMs);
    } else {
        m_services.beeper->Beep(kBeepHertz, ms);
    }
    m_ctx.beepMs = kDefaultBeepMs;
}
