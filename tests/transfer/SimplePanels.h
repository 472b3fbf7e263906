// Small panels for the search and frame tests: a classic panel that answers
// the link, identity and finish commands (at one speed only, or with an
// error byte to the identity query), and a QD-series panel that answers its
// link and finish commands.
#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "editor/image/ByteCommandEngine.h"
#include "editor/image/ClassicFrameEngine.h"
#include "peers/PanelPeer.h"
#include "peers/PseudoTerminal.h"

namespace testing_support {

using Bytes = std::vector<uint8_t>;

struct ClassicPanel {
    int onlyBaud = 0;                       // 0: every speed
    std::optional<uint8_t> identityError;   // answers the identity query with this error byte
    std::optional<uint8_t> finishError;     // and the finish command with this one
};

// The identity record the classic panel answers: bytes 0, 1, 2, ...
inline std::vector<uint8_t> PanelIdentity()
{
    std::vector<uint8_t> record(44);
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<uint8_t>(i);
    return record;
}

// The project-source record it answers to the upload query.
inline std::vector<uint8_t> UploadRecord()
{
    return {0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8};
}

inline std::vector<uint8_t> ClassicErrorReply(uint8_t e)
{
    return {0xA5, 0xFF, e, static_cast<uint8_t>(~(0xFF + e)), 0x5A};
}

// Takes classic frames of commands without payload (4 bytes each).
inline PeerResponder ClassicPanelResponder(const PseudoTerminal& line, ClassicPanel panel)
{
    return [&line, panel](const std::vector<uint8_t>& pending) -> std::optional<PeerAnswer> {
        if (pending.size() < 4)
            return std::nullopt;
        PeerAnswer answer{4, {}, {}};
        if (panel.onlyBaud && line.SlaveBaud() != panel.onlyBaud)
            return answer;
        const uint8_t command = pending[1];
        if (command == classic::kIdentity)
            answer.reply = panel.identityError ? ClassicErrorReply(*panel.identityError)
                                               : ClassicFrame(command, PanelIdentity());
        else if (command == classic::kUploadQuery)
            answer.reply = ClassicFrame(command, UploadRecord());
        else if (command == classic::kFinish && panel.finishError)
            answer.reply = ClassicErrorReply(*panel.finishError);
        else
            answer.reply = ClassicFrame(command);
        return answer;
    };
}

// Takes two-byte requests; link and finish answered 0x81.
inline PeerResponder QDPanelResponder()
{
    return [](const std::vector<uint8_t>& pending) -> std::optional<PeerAnswer> {
        if (pending.size() < 2)
            return std::nullopt;
        PeerAnswer answer{2, {}, {}};
        if (pending[0] == qd::kLink || pending[0] == qd::kFinish)
            answer.reply = QDRequest(0x81);
        return answer;
    };
}

} // namespace testing_support
