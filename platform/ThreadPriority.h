// A raised scheduling priority for the calling thread while a transfer's
// data flows, as a best effort: on Linux an unprivileged thread may not
// lower its nice value, and then nothing changes. The thread's own priority
// comes back when the object ends.
#pragma once

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

class RaisedThreadPriority {
public:
    RaisedThreadPriority();
    ~RaisedThreadPriority();
    RaisedThreadPriority(const RaisedThreadPriority&) = delete;
    RaisedThreadPriority& operator=(const RaisedThreadPriority&) = delete;

    // True when the priority was raised.
    bool Raised() const { return m_raised; }

private:
    int m_nice = 0;
    bool m_raised = false;
};

} // namespace platform

VELT_API_END
