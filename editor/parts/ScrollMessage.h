// The message list of the alarm and the scroll text: per message a count
// (the alarm's message id, the scroll text's number of member parts), a
// one-byte show value and its link. Each message's value and link are its
// own and go with it.
//
// CUnitScrollBase holds the list for both parts and answers their ports:
// the class's table first, then one bit port per message ("Scroll
// Message%d" counted from 1, PortKind 9), so that the count, GetPort,
// PortIndexOf, GetPortInfo and GetPortValue always agree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/Unit.h"

struct ScrollMessage {
    int count = 0;
    std::unique_ptr<int> value = std::make_unique<int>(0);
    std::unique_ptr<LinkRecord> link = std::make_unique<LinkRecord>();
};

using ScrollMessageList = std::vector<ScrollMessage>;

class CUnitScrollBase : public CUnit {
public:
    ScrollMessageList m_messages;

    // The table's ports + the number of messages.
    int GetPortCount() const override;
    bool GetPort(int port, int** value, LinkRecord** link) override;
    uint8_t PortIndexOf(const int* value) const override;
    void GetPortInfo(std::vector<PortInfo>& out) const override;
    // The table's ports as the base answers them; a message: its link's
    // value when bound, else its own value (ValueKind 16).
    Value GetPortValue(int port) override;

protected:
    using CUnit::CUnit;

    int FirstMessagePort() const { return static_cast<int>(GetPortTable().size()); }
    // The links of the messages, in list order.
    std::vector<const LinkRecord*> MessageLinks() const;
    // u16 number of messages, then per message u16 count, u8 value and the link.
    void SaveMessages(SaveContext& ctx) const;
    int MessagesSaveSize(const SaveScope& scope) const;
    // Reads the same into an emptied list; a number of messages that the
    // bytes left cannot hold is refused before anything is made.
    void LoadMessages(platform::ByteReader& in, LoadContext& ctx);
};
