// The message list of the alarm and the scroll text: per message a count
// (the alarm's message id, the scroll text's number of member parts), a
// one-byte show value and its link. Each message's value and link are its
// own and go with it. The helpers below answer the message ports of both
// parts (PortKind 9, "Scroll Message%d" counted from 1) and read and write
// the list in the saved form both parts share.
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

// The value and link of message n; false (outputs left alone) past the end.
bool ScrollMessagePort(ScrollMessageList& list, int n, int** value, LinkRecord** link);
// The place of the message whose value `value` addresses, -1 when none.
int ScrollMessageIndexOf(const ScrollMessageList& list, const int* value);
// One "Scroll Message%d" bit port per message.
void AppendScrollMessagePortInfo(const ScrollMessageList& list, std::vector<PortInfo>& out);
// A signal port's value: its link's when bound, else the own value as a
// value given by a statement (ValueKind 16).
Value SignalPortValue(CUnit& unit, int value, const LinkRecord& link);

// u16 number of messages, then per message u16 count, u8 value and the link.
void SaveScrollMessages(const CUnit& unit, SaveContext& ctx, const ScrollMessageList& list);
int ScrollMessagesSaveSize(const SaveScope& scope, const ScrollMessageList& list);
// Reads the same into an emptied list; a number of messages that the bytes
// left cannot hold is refused before anything is made.
void LoadScrollMessages(CUnit& unit, platform::ByteReader& in, LoadContext& ctx, ScrollMessageList& list);
