// A stand-in for the transfer workers: frame exchanges as the frame
// protocols run them (each try passes the gate first and ends with result 1
// once the transfer is cancelled), and an end as the workers report it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/image/TransferState.h"

namespace testing_support {

using Bytes = std::vector<uint8_t>;

// 0 answered, 1 cancelled, 2 time-out.
inline int TestExchange(TransferState& state, const Bytes& frame, size_t replyBytes)
{
    state.pauseGate.Wait();
    if (!state.linkActive)
        return 1;
    if (state.port.WriteBlock(frame.data(), frame.size()) != frame.size())
        return 2;
    Bytes reply(replyBytes);
    const size_t got = state.port.Read(reply.data(), reply.size());
    if (!state.linkActive)
        return 1;
    return got == replyBytes ? 0 : 2;
}

// The worker's last report: the text shown, the button relabelled and
// enabled, the flag cleared and the port closed.
inline void TestFinish(TransferState& state, const std::string& text)
{
    state.linkActive = true;
    state.SetDownloadStatus(text);
    state.SetButton("OK", true);
    state.linkActive = false;
    state.port.Close();
}

} // namespace testing_support
