// Settings of one serial port of the panel (the download port or the PLC port).
#pragma once

#include <cstddef>
#include <cstdint>

// Parity values of ComInfo::Parity.
enum ComParity : uint32_t {
    kParityNone = 0,
    kParityOdd = 1,
    kParityEven = 2,
};

// The record the editor and the Project plug-in exchange, in its fixed 36-byte
// layout. Field names follow the device ini keys of section "Communication"
// from which a device's defaults come. The defaults here are those a panel
// template gives when its ini file names none.
struct ComInfo {
    uint32_t BaudRate = 9600;
    uint32_t DataBits = 8;
    uint32_t Parity = kParityEven; // 0 none, 1 odd, 2 even
    uint32_t StopBits = 1;         // as the serial settings page stores it
    uint16_t WaitTime = 0;
    uint16_t StationNo = 0;        // station number of the panel
    uint32_t IsSend = 1;           // send flag
    uint32_t ExchangeWord = 0;     // word exchange flag
    uint32_t Retry = 3;            // retry count
    uint32_t VirtualStation = 0;   // virtual station number

    bool operator==(const ComInfo&) const = default;
};

static_assert(sizeof(ComInfo) == 36);
static_assert(offsetof(ComInfo, BaudRate) == 0);
static_assert(offsetof(ComInfo, DataBits) == 4);
static_assert(offsetof(ComInfo, Parity) == 8);
static_assert(offsetof(ComInfo, StopBits) == 12);
static_assert(offsetof(ComInfo, WaitTime) == 16);
static_assert(offsetof(ComInfo, StationNo) == 18);
static_assert(offsetof(ComInfo, IsSend) == 20);
static_assert(offsetof(ComInfo, ExchangeWord) == 24);
static_assert(offsetof(ComInfo, Retry) == 28);
static_assert(offsetof(ComInfo, VirtualStation) == 32);
