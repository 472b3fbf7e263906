// The device request libraries of the two ports of one download build, as
// the parts see them: whether a port has one, its entry points and handle,
// and the port's poll table of the screen being written. The builder fills
// its build's ports while it builds and empties them after.
//
// Ports are the editor's: 0 the download port (second device), 1 the PLC
// port (main device).
#pragma once

#include <cstdint>

#include "outside/downlib/DownLoadApi.h"

inline constexpr int kDownloadPortCount = 2;

// A fixed device read, as a read part that polls gives it.
struct PollRead {
    int port = 0;
    uint8_t virStation = 0;
    uint8_t station = 0;
    uint8_t objectType = 0;
    uint32_t first = 0;                         // first address field: the register
    uint32_t second = downlib::kNoSecondField;  // second address field, 0xFFFF when none
    uint32_t count = 1;                         // registers the read covers
};

struct DownloadPort {
    bool loaded = false;
    void* context = nullptr;                       // the library's handle from _InitLibrary@8
    downlib::FrameFormFn* frameForm = nullptr;     // none: blocks stay as merged
    downlib::DownUnitFn* downUnit = nullptr;
    PollTable pollTable{nullptr, 0};               // of the screen being written
};

struct DownloadPorts {
    DownloadPort port[kDownloadPortCount];

    // True when `index` is 0 or 1 and that port's library is loaded.
    bool IsLoaded(int index) const;
    // The port, none for another number.
    const DownloadPort* Get(int index) const;
    DownloadPort* Get(int index);
};
