#include "editor/image/DownNode.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "editor/model/DownloadContext.h"

namespace {

constexpr size_t kMaxEntries = 0xFFFF;

void PutU16(std::span<uint8_t> buffer, size_t at, uint16_t v)
{
    buffer[at] = static_cast<uint8_t>(v);
    buffer[at + 1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(std::span<uint8_t> buffer, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        buffer[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Offset(uint32_t base, size_t position)
{
    const uint64_t offset = uint64_t{base} + position;
    if (offset > std::numeric_limits<uint32_t>::max())
        throw DownloadError("The download image is larger than 4 GB");
    return static_cast<uint32_t>(offset);
}

} // namespace

std::unique_ptr<CDownNode> CDownNode::MakeTable(std::vector<uint8_t> data)
{
    return std::unique_ptr<CDownNode>(new CDownNode(true, std::move(data)));
}

std::unique_ptr<CDownNode> CDownNode::MakeKeyed()
{
    return std::unique_ptr<CDownNode>(new CDownNode(false, {}));
}

CDownNode::~CDownNode() = default;

CDownNode* CDownNode::AddChild(std::unique_ptr<CDownNode> child)
{
    if (!m_bTable)
        throw std::logic_error("A keyed download node takes keys, not children");
    if (m_children.size() >= kMaxEntries)
        throw DownloadError("A table of the download image holds more than 65535 entries");
    child->m_pParent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

size_t CDownNode::KeyLength() const
{
    return m_children.empty() ? 0 : m_children.front()->m_data.size();
}

CDownNode* CDownNode::AddEntry(std::vector<uint8_t> key, std::unique_ptr<CDownNode> payload)
{
    if (m_bTable)
        throw std::logic_error("A table download node takes children, not keys");
    if (!m_children.empty() && key.size() != KeyLength())
        throw std::logic_error("The keys of one keyed download node must have one length");
    if (m_children.size() >= kMaxEntries)
        throw DownloadError("A table of the download image holds more than 65535 entries");
    auto keyNode = std::unique_ptr<CDownNode>(new CDownNode(true, std::move(key)));
    keyNode->m_pParent = this;
    payload->m_pParent = keyNode.get();
    CDownNode* raw = payload.get();
    keyNode->m_children.push_back(std::move(payload));
    m_children.push_back(std::move(keyNode));
    return raw;
}

void CDownNode::ComputeSize()
{
    if (m_bTable) {
        m_ownSize = m_data.size() + kDownTableEntrySize * m_children.size();
        m_totalSize = m_ownSize;
        for (const auto& child : m_children) {
            child->ComputeSize();
            m_totalSize += child->m_totalSize;
        }
        return;
    }
    const size_t entry = m_children.empty() ? 0 : KeyLength() + kDownKeyOffsetSize;
    m_ownSize = entry * m_children.size();
    m_totalSize = m_ownSize;
    for (const auto& key : m_children) {
        CDownNode& payload = *key->m_children.front();
        payload.ComputeSize();
        m_totalSize += payload.m_totalSize;
    }
}

void CDownNode::Write(std::span<uint8_t> buffer, size_t position, uint32_t base) const
{
    if (position > buffer.size() || m_totalSize > buffer.size() - position)
        throw std::logic_error("A download node does not fit its buffer");
    size_t next = position + m_ownSize;
    if (m_bTable) {
        if (!m_data.empty())
            std::memcpy(buffer.data() + position, m_data.data(), m_data.size());
        for (size_t j = 0; j < m_children.size(); ++j) {
            const CDownNode& child = *m_children[j];
            const size_t entry = position + m_data.size() + kDownTableEntrySize * j;
            PutU16(buffer, entry, static_cast<uint16_t>(child.m_children.size()));
            PutU32(buffer, entry + 2, Offset(base, next));
            child.Write(buffer, next, base);
            next += child.m_totalSize;
        }
        return;
    }
    const size_t keyLength = KeyLength();
    for (size_t j = 0; j < m_children.size(); ++j) {
        const CDownNode& key = *m_children[j];
        const CDownNode& payload = *key.m_children.front();
        const size_t entry = position + (keyLength + kDownKeyOffsetSize) * j;
        if (keyLength)
            std::memcpy(buffer.data() + entry, key.m_data.data(), keyLength);
        PutU32(buffer, entry + keyLength, Offset(base, next));
        payload.Write(buffer, next, base);
        next += payload.m_totalSize;
    }
}
