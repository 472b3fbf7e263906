// The system settings record that the Setting command hands to the Project
// plug-in, and back.
#pragma once

#include "editor/project/ComInfo.h"
#include "editor/project/ProjectSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Field order and the offsets up to the first pointer are fixed (the plug-in
// reads the record as it stands); the pointers have the width of this
// platform's pointers. The pointed-to values belong to the project: the
// plug-in may change them in place only when it returns non-zero, and keeps
// no pointer after it returns.
struct SysSetInfo {
    uint32_t startScreen = 0;
    uint32_t passwords[kPasswordLevels] = {}; // levels 1 to 9
    uint16_t screenSaverMinutes = 0;          // 0: no screen saver
    uint16_t screenSaverScreen = 0;           // 0: switch the display off, else the screen to show
    uint32_t networkMode = kNetworkSingle;    // 0 single, 1 host net, 2 slave net
    uint32_t backgroundColor = 0;             // system screens' background, COLORREF
    ComInfo downloadPort;
    ComInfo plcPort;
    RegisterSizes registerSizes;                // PFW, visible PSW, hidden PSW, cache, PSB
    const uint16_t* pfwInitialValues = nullptr; // registerSizes.pfwWords values, read only
    SystemFont* systemFont = nullptr;           // edited in place
    std::string* projectName = nullptr;         // edited in place
    std::string* author = nullptr;              // edited in place
    std::string* remark = nullptr;              // edited in place
    std::string* hostNetStation = nullptr;      // edited in place
};

static_assert(offsetof(SysSetInfo, startScreen) == 0);
static_assert(offsetof(SysSetInfo, passwords) == 4);
static_assert(offsetof(SysSetInfo, screenSaverMinutes) == 40);
static_assert(offsetof(SysSetInfo, screenSaverScreen) == 42);
static_assert(offsetof(SysSetInfo, networkMode) == 44);
static_assert(offsetof(SysSetInfo, backgroundColor) == 48);
static_assert(offsetof(SysSetInfo, downloadPort) == 52);
static_assert(offsetof(SysSetInfo, plcPort) == 88);
static_assert(offsetof(SysSetInfo, registerSizes) == 124);
static_assert(offsetof(SysSetInfo, pfwInitialValues) >= 144);

