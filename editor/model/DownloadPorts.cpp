#include "editor/model/DownloadPorts.h"

bool DownloadPorts::IsLoaded(int index) const
{
    const DownloadPort* p = Get(index);
    return p && p->loaded;
}

const DownloadPort* DownloadPorts::Get(int index) const
{
    return index >= 0 && index < kDownloadPortCount ? &port[index] : nullptr;
}

DownloadPort* DownloadPorts::Get(int index)
{
    return index >= 0 && index < kDownloadPortCount ? &port[index] : nullptr;
}
