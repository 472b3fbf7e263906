#include "editor/parts/ScrollMessage.h"

#include "common/records/PortKind.h"
#include "editor/model/FixupList.h"
#include "platform/Bytes.h"

namespace {

constexpr const char* kCaptionMessage = "Scroll Message%d";
// The shortest saved message: count, value and a variable link.
constexpr size_t kShortestMessage = 2 + 1 + 4;

} // namespace

bool ScrollMessagePort(ScrollMessageList& list, int n, int** value, LinkRecord** link)
{
    if (n < 0 || n >= static_cast<int>(list.size()))
        return false;
    ScrollMessage& message = list[static_cast<size_t>(n)];
    if (value)
        *value = message.value.get();
    if (link)
        *link = message.link.get();
    return true;
}

int ScrollMessageIndexOf(const ScrollMessageList& list, const int* value)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].value.get() == value)
            return static_cast<int>(i);
    return -1;
}

void AppendScrollMessagePortInfo(const ScrollMessageList& list, std::vector<PortInfo>& out)
{
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(PortInfo{0, records::PortKind::Bit, static_cast<int>(i) + 1, kCaptionMessage});
}

Value SignalPortValue(CUnit& unit, int value, const LinkRecord& link)
{
    if (link.IsBound())
        return unit.EvalLink(link);
    return Value::Integer(ValueKind::Input, value);
}

void SaveScrollMessages(const CUnit& unit, SaveContext& ctx, const ScrollMessageList& list)
{
    ctx.out.u16(static_cast<uint16_t>(list.size()));
    for (const ScrollMessage& message : list) {
        ctx.out.u16(static_cast<uint16_t>(message.count));
        ctx.out.u8(static_cast<uint8_t>(*message.value));
        unit.SaveLink(ctx, *message.link);
    }
}

int ScrollMessagesSaveSize(const SaveScope& scope, const ScrollMessageList& list)
{
    int size = 2;
    for (const ScrollMessage& message : list)
        size += 2 + 1 + CUnit::GetLinkSaveSize(scope, *message.link);
    return size;
}

void LoadScrollMessages(CUnit& unit, platform::ByteReader& in, LoadContext& ctx, ScrollMessageList& list)
{
    list.clear();
    const size_t n = in.count(in.u16(), kShortestMessage, "message count");
    list.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        ScrollMessage message;
        message.count = in.u16();
        *message.value = in.u8();
        unit.LoadLink(in, ctx, *message.link);
        list.push_back(std::move(message));
    }
}
