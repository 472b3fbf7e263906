// The line settings of a serial link as one termios record: raw bytes at a
// given speed and character frame, no flow control of either kind, the modem
// lines left alone and every byte passed as received.
#pragma once

#include <optional>

#include <termios.h>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

enum class Parity { None, Odd, Even };

struct SerialFrame {
    int baud = 115200;
    int dataBits = 8;     // 5 to 8
    Parity parity = Parity::Even;
    int stopBits = 1;     // 1 or 2
};

// The termios speed constant of a baud rate; nullopt for a rate the
// terminal driver has no constant for.
std::optional<speed_t> TermiosSpeed(int baud);

// The raw-mode record for `frame`: no echo, no line editing, no signals, no
// output processing, no CR/LF or case translation, no 8th-bit stripping, no
// RTS/CTS and no XON/XOFF, the receiver on and the modem status ignored, no
// hang-up on close, reads that answer at once (the link waits with poll).
// With parity the check is on and a byte that fails it is dropped rather
// than replaced or marked, so a frame that held it reads short. Nullopt for
// an unknown speed or an impossible frame.
std::optional<termios> MakeSerialTermios(const SerialFrame& frame);

} // namespace platform

VELT_API_END
