// CDownNode: one node of the download image's tree. The tree is sized in
// one pass and written in a second one into a buffer of the size found;
// every reference inside the image is an absolute u32 offset (the image's
// base added) worked out while writing.
//
// A table node writes its own bytes, then one 6-byte entry per child (u16
// the child's own child count, u32 offset of the child), then the children
// one after the other.
// A keyed node writes one entry per key (the key's bytes, then u32 offset of
// the key's payload), then the payloads in key order. All keys of one keyed
// node have the same length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/RunDataLayout.h"

class CDownNode {
public:
    // A table node with its own bytes (none by default).
    static std::unique_ptr<CDownNode> MakeTable(std::vector<uint8_t> data = {});
    // A keyed node without keys.
    static std::unique_ptr<CDownNode> MakeKeyed();

    // Frees the data and every node below.
    virtual ~CDownNode();
    CDownNode(const CDownNode&) = delete;
    CDownNode& operator=(const CDownNode&) = delete;

    bool IsTable() const { return m_bTable; }
    CDownNode* GetParent() const { return m_pParent; }
    const std::vector<uint8_t>& GetData() const { return m_data; }
    // The table node's children, or the keyed node's key nodes.
    size_t GetChildCount() const { return m_children.size(); }
    CDownNode* GetChild(size_t i) const { return m_children[i].get(); }
    // Of a keyed node: the payload of key i.
    CDownNode* GetPayload(size_t i) const { return m_children[i]->m_children.front().get(); }

    // Table node: appends a child; a 65536th child is refused (DownloadError).
    CDownNode* AddChild(std::unique_ptr<CDownNode> child);
    // Keyed node: appends a key and its payload. A key whose length differs
    // from the first key's is refused (std::logic_error), as is a 65536th key
    // (DownloadError). Answers the payload.
    CDownNode* AddEntry(std::vector<uint8_t> key, std::unique_ptr<CDownNode> payload);

    // Sizes the node and everything below it.
    void ComputeSize();
    // Bytes written at the node's own position.
    size_t GetOwnSize() const { return m_ownSize; }
    // The own size and everything written for the nodes below.
    size_t GetTotalSize() const { return m_totalSize; }

    // Writes the sized node at `position` of `buffer`; offsets are `base` +
    // the position they point at. The node must fit (std::logic_error), and an
    // offset past 32 bits refuses the build (DownloadError).
    void Write(std::span<uint8_t> buffer, size_t position, uint32_t base) const;

private:
    explicit CDownNode(bool table, std::vector<uint8_t> data) : m_bTable(table), m_data(std::move(data)) {}
    size_t KeyLength() const;

    CDownNode* m_pParent = nullptr;
    std::vector<std::unique_ptr<CDownNode>> m_children; // owned, in insertion order
    bool m_bTable;
    std::vector<uint8_t> m_data;
    size_t m_ownSize = 0;
    size_t m_totalSize = 0;
};
