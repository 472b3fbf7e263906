#include "editor/parts/ScrollMessage.h"

#include "common/records/PortKind.h"
#include "editor/model/FixupList.h"
#include "platform/Bytes.h"

namespace {

constexpr const char* kCaptionMessage = "Scroll Message%d";
// The shortest saved message: count, value and a variable link.
constexpr size_t kShortestMessage = 2 + 1 + 4;

} // namespace

int CUnitScrollBase::GetPortCount() const
{
    return FirstMessagePort() + static_cast<int>(m_messages.size());
}

bool CUnitScrollBase::GetPort(int port, int** value, LinkRecord** link)
{
    const int n = port - FirstMessagePort();
    if (n < 0)
        return CUnit::GetPort(port, value, link);
    if (n >= static_cast<int>(m_messages.size()))
        return false;
    ScrollMessage& message = m_messages[static_cast<size_t>(n)];
    if (value)
        *value = message.value.get();
    if (link)
        *link = message.link.get();
    return true;
}

uint8_t CUnitScrollBase::PortIndexOf(const int* value) const
{
    const uint8_t own = CUnit::PortIndexOf(value);
    if (own != kNoPort)
        return own;
    for (size_t i = 0; i < m_messages.size(); ++i) {
        const int port = FirstMessagePort() + static_cast<int>(i);
        if (port >= kNoPort) // a port number beyond a byte cannot be answered
            break;
        if (m_messages[i].value.get() == value)
            return static_cast<uint8_t>(port);
    }
    return kNoPort;
}

void CUnitScrollBase::GetPortInfo(std::vector<PortInfo>& out) const
{
    CUnit::GetPortInfo(out);
    for (size_t i = 0; i < m_messages.size(); ++i)
        out.push_back(PortInfo{0, records::PortKind::Bit, static_cast<int>(i) + 1, kCaptionMessage});
}

Value CUnitScrollBase::GetPortValue(int port)
{
    if (port < FirstMessagePort())
        return CUnit::GetPortValue(port);
    int* value = nullptr;
    LinkRecord* link = nullptr;
    if (!GetPort(port, &value, &link))
        return Value::None(ValueKind::Invalid);
    if (link->IsBound())
        return EvalLink(*link);
    return Value::Integer(ValueKind::Input, *value);
}

std::vector<const LinkRecord*> CUnitScrollBase::MessageLinks() const
{
    std::vector<const LinkRecord*> links;
    for (const ScrollMessage& message : m_messages)
        links.push_back(message.link.get());
    return links;
}

void CUnitScrollBase::SaveMessages(SaveContext& ctx) const
{
    ctx.out.u16(static_cast<uint16_t>(m_messages.size()));
    for (const ScrollMessage& message : m_messages) {
        ctx.out.u16(static_cast<uint16_t>(message.count));
        ctx.out.u8(static_cast<uint8_t>(*message.value));
        SaveLink(ctx, *message.link);
    }
}

int CUnitScrollBase::MessagesSaveSize(const SaveScope& scope) const
{
    int size = 2;
    for (const ScrollMessage& message : m_messages)
        size += 2 + 1 + GetLinkSaveSize(scope, *message.link);
    return size;
}

void CUnitScrollBase::LoadMessages(platform::ByteReader& in, LoadContext& ctx)
{
    m_messages.clear();
    const size_t n = in.count(in.u16(), kShortestMessage, "message count");
    m_messages.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        ScrollMessage message;
        message.count = in.u16();
        *message.value = in.u8();
        LoadLink(in, ctx, *message.link);
        m_messages.push_back(std::move(message));
    }
}
