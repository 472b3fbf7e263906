/*
 * Copies records and values in and out under the port's locks, so no reference to guarded data
 * leaves the node. Refresh and Age move its life count, and DetachAll clears the pointers that
 * AddSubscriber registered.
 */
#include "runtime/RunRequest.h"

#include <algorithm>

#include "runtime/RunPort.h"

CRunRequest::CRunRequest(const RequestRecord& record, CRunPort& port) : m_record(record), m_port(port) {}

RequestRecord CRunRequest::GetRecord() const
{
    const std::lock_guard lock(m_port.RecordLock());
    return m_record;
}

void CRunRequest::SetRecord(const RequestRecord& record)
{
    const std::lock_guard lock(m_port.RecordLock());
    m_record = record;
}

void CRunRequest::GetValue(CRunValue& out) const
{
    const std::lock_guard lock(m_port.ValueLock());
    out.Copy(m_value);
}

void CRunRequest::GetValueLocked(CRunValue& out) const
{
    out.Copy(m_value);
}

void CRunRequest::SetValue(const CRunValue& value)
{
    const std::lock_guard lock(m_port.ValueLock());
    m_value.Copy(value);
}

void CRunRequest::Refresh()
{
    const std::lock_guard lock(m_port.CountLock());
    // Sets the count instead of adding to it, so many requests in one cycle give no longer life
    // than one.
    m_nRefCount = kRequestLifeCycles;
}

void CRunRequest::Age()
{
    const std::lock_guard lock(m_port.CountLock());
    if (m_nRefCount > 0)
        --m_nRefCount;
}

bool CRunRequest::IsAlive() const
{
    const std::lock_guard lock(m_port.CountLock());
    return m_nRefCount > 0;
}

void CRunRequest::AddSubscriber(CRunRequest** slot)
{
    if (!slot)
        return;
    const std::lock_guard lock(m_lock);
    // Only the slot's address is kept, so the slot must stay in place until DetachAll has emptied
    // the list.
    if (std::find(m_subscribers.begin(), m_subscribers.end(), slot) == m_subscribers.end())
        m_subscribers.push_back(slot);
}

void CRunRequest::DetachAll()
{
    // The value lock comes before the node's own lock; code that needs both must keep this order,
    // or two threads can block each other.
    const std::lock_guard value(m_port.ValueLock());
    const std::lock_guard lock(m_lock);
    // A slot that meanwhile points at another node is left alone.
    for (CRunRequest** slot : m_subscribers)
        if (*slot == this)
            *slot = nullptr;
    m_subscribers.clear();
}
